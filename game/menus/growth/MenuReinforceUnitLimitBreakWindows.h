#pragma once

#include "game/menus/growth/MenuReinforceUnitMaterialDialog.h"
#include "game/menus/growth/MenuReinforceUnitMaterialWindow.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"

#include <array>

namespace VQX {
class TextExGroup;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

class UIReinforceUnitMaterialItem;
class UIReinforceUnitMaterialItemButton;

// What one more limit break brings a unit of the top rarity: its parameters, its skills' levels, the extra skill's
// lock, and the one material that pays for it, whose cell is the window's limit-break button.
class MenuReinforceUnitLimitBreakWindow : public MenuReinforceUnitMaterialWindow {
public:
    static constexpr GameDefine::EUnitParameterType PARAM_LIST[] = {
        GameDefine::EUnitParameterType::PRM_HP, GameDefine::EUnitParameterType::PRM_OFF,
        GameDefine::EUnitParameterType::PRM_PHY, GameDefine::EUnitParameterType::PRM_DEF,
        GameDefine::EUnitParameterType::PRM_MEN};

    struct Settings : MaterialSettings<ReinforceItemInfo> {
        // A need of 0 is no material.
        void AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
        {
            if (need != 0)
                itemInfo = {std::move(item), need, have};
        }
    };

    // One skill's row: its kind, name and icon, and what the next limit break adds or unlocks.
    class UISkill : public LockableSkillRow {
    public:
        void Bind(Ref<GameObject> top);
        void SetData(GameDefine::ESkillType inSkillType, const std::shared_ptr<MASTER_DATA_SKILL>& inSkillMaster,
                     int level, int nextLevel, int PlusUnlockLevel);
        void SetLockOpenModeActive(bool isActive);
        void SetLockModeActive(bool isActive);

    private:
        Ref<GameObject> Dark_Lock_Open_GO;
    };

    class UISkills : public SkillRowList<UISkill, 6> {
    public:
        // Into the first row not in use; with all six in use, nothing.
        void AddSkill(GameDefine::ESkillType type, const std::shared_ptr<MASTER_DATA_SKILL>& master, int level,
                      int nextLevel, bool isLock, bool isOpen, int plusUnlockLevel);
    };

    void Open(Settings settings);

protected:
    void SetUp() override;

private:
    void Decide();
    void FillSkills(const UserUnitCardData& unit);

    Ref<ButtonController> limitBreak_Button;
    Ref<UIReinforceUnitMaterialItemButton> itemList;
    Ref<TextExGroup> limitBreak_TextGroup;
    UISkills skills_UI;
    std::array<Ref<UIReinforceUnitParamValueItem>, std::size(PARAM_LIST)> paramUI_List;
};

// Asks once more before a limit break, with the material it takes.
class MenuReinforceUnitLimitBreakDialog : public MenuReinforceUnitMaterialDialog {};

} // namespace VQX::Menu
