#pragma once

#include "engine/scene/Component.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/menus/growth/MenuReinforceUnitChoiceWindows.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"

#include <array>
#include <memory>

namespace VQX {
class ButtonController;
class TextController;
class TextExGroup;
class UIStatusInfomationUnitBasic;
class UIUnitIcon2;
class UIUnitLimitBreakItem;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

struct SReleaseGridRequests;

// The growth board's unit panel: its name and board level, the player's money, and by the switch its parameters
// (beside each the change that the action in view would bring) or its skills on one page or two.
class UIReinforceUnitUnitData : public Component {
public:
    // What the action in view would add to one parameter.
    struct CParamUpValue {
        GameDefine::EUnitParameterType paramType;
        int upValue = 0;
    };

    // The parameter view: the table of the five parameters, each as the action in view would leave it against what it
    // is now, and the player's money and 灯石 with the charge button.
    class UIParameter {
    public:
        // The table asks `panel`, which owns this view, for its values.
        void Bind(Ref<GameObject> top, Ref<UIReinforceUnitUnitData> panel);
        void SetUnitData(std::shared_ptr<UserUnitCardData> unit);
        void SetActive(bool isActive) const;
        void RefreshDisp() const;

        void ClearUpValues();
        // A kind the view does not show is left out.
        void AddUpValue(GameDefine::EUnitParameterType type, int value);
        template <class GainOf>
        void SetUpValues(GainOf gainOf)
        {
            for (CParamUpValue& entry : paramUpValueList)
                entry.upValue = gainOf(entry.paramType);
        }

        void SetGameMoney(int value) const;
        void SetZelvoMoney(int value) const;
        void SetZelvoMoneyButtonCallback(ButtonController::PushCallback callback) const;

        bool IsEmpty() const;
        // The value after the action in view, and the present one.
        int NowParam(GameDefine::EUnitParameterType type) const;
        int CompParam(GameDefine::EUnitParameterType type) const;

    private:
        Ref<GameObject> top_GO;
        Ref<UIStatusInfomationUnitBasic> status_UI;
        Ref<TextController> zelvoMoney_Text;
        Ref<TextController> gameMoney_Text;
        Ref<ButtonController> chargeZelvoMoney_Button;
        std::shared_ptr<UserUnitCardData> unitData;
        std::array<CParamUpValue, 5> paramUpValueList{{{GameDefine::EUnitParameterType::PRM_HP},
                                                       {GameDefine::EUnitParameterType::PRM_OFF},
                                                       {GameDefine::EUnitParameterType::PRM_DEF},
                                                       {GameDefine::EUnitParameterType::PRM_MEN},
                                                       {GameDefine::EUnitParameterType::PRM_PHY}}};
    };

    // One skill of the skill view.
    class UISkill : public LockableSkillRow {
    public:
        void SetData(GameDefine::ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& skill, int level,
                     int finalLevel);
        void SetLockModeActive(bool isActive) const;

        int PlusUnlockLevel = 0;
    };

    // Three rows, filled from the first hidden one; a fourth skill on a page is dropped.
    class UISkills : public SkillRowList<UISkill, 3> {
    public:
        void AddSkill(GameDefine::ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& skill, int level,
                      int finalLevel, bool isLock, int plusUnlockLevel);
        void SetActive(bool isActive) const;
    };

    void SetUnitData(std::shared_ptr<UserUnitCardData> unit);
    void SwitchInfo(int view);
    // Each preview first clears the one before.
    void SetUnitUpParameter_ByGridReleaseReqs(const SReleaseGridRequests& requests);
    void SetUnitUpParameter_ByFreeReleaseReqs(const MenuReinforceUnitFreeReleaseWindow::Settings& settings);
    void SetUnitUpParameter_ByBaseUpReqs(const UserUnitCardData& unit);
    void SetUnitUpParameter_ByLimitBreakReqs(const UserUnitCardData& unit);
    void CleatUnitUpParameter();
    void SetGameMoney(int value) const { param_UI.SetGameMoney(value); }
    void SetZelvoMoney(int value) const { param_UI.SetZelvoMoney(value); }
    void SetZelvoMoneyButtonCallback(ButtonController::PushCallback callback) const
    {
        param_UI.SetZelvoMoneyButtonCallback(std::move(callback));
    }
    void NextInfo() { SwitchInfo(nowViewIndex + 1); }
    int NowViewIndex() const { return nowViewIndex; }
    // The icon's button carries the shown card's user id as its label.
    Ref<UIUnitIcon2> UnitIcon() const { return unit_Icon; }

protected:
    void OnCreate() override;

private:
    int ViewCount() const;
    void ShowSwitchLabel(int views) const;
    void FillSkillPage(int page);

    Ref<UIUnitIcon2> unit_Icon;
    Ref<TextController> name_Text;
    Ref<TextExGroup> lv_TextGroup;
    Ref<UIReinforceUnitBaseUpIconGroup> baseUp_UI;
    Ref<UIUnitLimitBreakItem> limitBreak_UI;
    UIParameter param_UI;
    UISkills skills_UI;
    Ref<ButtonController> infoSwitch_Button;
    Ref<TextController> infoSwitchButton_Text;
    std::shared_ptr<UserUnitCardData> unitData;
    int nowViewIndex = 0;
};

} // namespace VQX::Menu
