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
class UISkillIconSimple;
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

    // One skill of the skill view.
    class UISkill : public SkillRow {
    public:
        void Bind(Ref<GameObject> top);
        void SetData(GameDefine::ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& skill, int level,
                     int finalLevel);
        void SetLockModeActive(bool isActive) const;

        int PlusUnlockLevel = 0;

    private:
        Ref<TextController> name_Text;
        Ref<TextController> lv_Text;
        Ref<TextController> skillTypeName_Text;
        Ref<UISkillIconSimple> skill_Icon;
        Ref<GameObject> Dark_Lock_GO;
        Ref<TextController> Dark_Lock_UnlockText;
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
    void SetGameMoney(int value) const;
    void SetZelvoMoney(int value) const;
    void SetZelvoMoneyButtonCallback(ButtonController::PushCallback callback) const;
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
    void ClearUpValues();
    void AddUpValue(GameDefine::EUnitParameterType type, int value);
    // Each parameter with its previewed change beside it.
    void RefreshParameters() const;

    Ref<UIUnitIcon2> unit_Icon;
    Ref<TextController> name_Text;
    Ref<TextExGroup> lv_TextGroup;
    Ref<UIReinforceUnitBaseUpIconGroup> baseUp_UI;
    Ref<UIUnitLimitBreakItem> limitBreak_UI;
    Ref<TextController> gameMoney_Text;
    Ref<TextController> zelvoMoney_Text;
    Ref<ButtonController> chargeZelvoMoney_Button;
    std::array<CParamUpValue, 5> paramUpValueList{{{GameDefine::EUnitParameterType::PRM_HP},
                                                   {GameDefine::EUnitParameterType::PRM_OFF},
                                                   {GameDefine::EUnitParameterType::PRM_DEF},
                                                   {GameDefine::EUnitParameterType::PRM_MEN},
                                                   {GameDefine::EUnitParameterType::PRM_PHY}}};
    Ref<GameObject> param_GO;
    UISkills skills_UI;
    Ref<ButtonController> infoSwitch_Button;
    Ref<TextController> infoSwitchButton_Text;
    std::shared_ptr<UserUnitCardData> unitData;
    int nowViewIndex = 0;
};

} // namespace VQX::Menu
