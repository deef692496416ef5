#pragma once

#include "engine/scene/Component.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"

#include <array>
#include <memory>

namespace VQX {
class ButtonController;
class TextController;
class UISkillIconSimple;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

// The growth board's unit panel, as far as it switches: its parameters, or its skills on one page or two.
class UIReinforceUnitUnitData : public Component {
public:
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
    void NextInfo() { SwitchInfo(nowViewIndex + 1); }
    int NowViewIndex() const { return nowViewIndex; }

protected:
    void OnCreate() override;

private:
    int ViewCount() const;
    void ShowSwitchLabel(int views) const;
    void FillSkillPage(int page);

    Ref<GameObject> param_GO;
    UISkills skills_UI;
    Ref<ButtonController> infoSwitch_Button;
    Ref<TextController> infoSwitchButton_Text;
    std::shared_ptr<UserUnitCardData> unitData;
    int nowViewIndex = 0;
};

} // namespace VQX::Menu
