#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/icons/skills/UnitSkillList.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIDetailNameUnit;
class UIStatusInfomationUnit;
} // namespace VQX

namespace VQX::Menu {

// What the party's unit screen and the friend-support editor's first screen share: one unit slot seen whole, her
// cut-in, the sword, amulet and auxiliary unit that open their editors and come off with their buttons, her name,
// and her parameters or her skills behind the page switch.
class PartyUnitScreen : public MenuScene {
public:
    static constexpr std::array<const char*, 2> TOP_ANIM_HASH = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
    static constexpr std::array<const char*, 2> BUTTON_ANIM_HASH = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_STATUS";
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_SKILL";

    Task OnPostClose() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // Keeps input off while the sword's window may still be sending its lock.
    Task waitOkatanaLockConnection(TaskHandle routine, std::function<void()> callback);

    bool IsSkillView() const { return viewSwitch; }
    int SkillPanelCount() const { return skills.Count(); }

protected:
    static constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";

    enum class EEquipKind { Weapon, Amulet, Unit };

    // A part of the slot: the button of its base, the icon on it and the button that takes it off.
    struct EquipPart {
        Ref<ButtonController> base_Button;
        Ref<ButtonController> icon_Button;
        Ref<ButtonController> remove_Button;
    };

    // Finds the parts; their presses go to the editors below.
    void BindParts();
    virtual void OpenMainUnitSelect() = 0;
    virtual void OpenEditor(EEquipKind kind) = 0;
    virtual void OnRemove(EEquipKind kind) = 0;

    // The unit's icon, which opens her details on a long press, and her cut-in; none for an empty slot.
    void ShowUnit(const std::shared_ptr<UserPartyUnitData>& slot);
    // A part that holds something opens its details on a long press and can be taken off; an empty one can do
    // neither. The skills follow the slot.
    void ShowPartsAndSkills(const std::shared_ptr<UserPartyUnitData>& slot);
    // The switch names the view it would show.
    void _refreshView();

    Ref<Animator> top_Animator;
    Ref<Animator> topBtn_Animator;
    Ref<ButtonController> switch_Button;
    Ref<TextController> switchButton_Text;
    Ref<GameObject> viewStatus_GO;
    Ref<GameObject> viewSkill_GO;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<UIDetailNameUnit> unitBasicInfo_Item;
    Ref<UIStatusInfomationUnit> unitStatusInfo_Item;
    Ref<ButtonController> unitCut_Button;
    Ref<ImageAssetController> unitCut_Image;
    Ref<UIUnitIcon2> equipUnit_Icon;
    Ref<UIWeaponIcon2> equipWeapon_Icon;
    Ref<UIAmuletIcon> equipAmulet_Icon;
    EquipPart equipUnit_Item;
    EquipPart equipWeapon_Item;
    EquipPart equipAmulet_Item;
    Ref<ScrollRect> skillScroll;
    UnitSkillList skills;
    bool viewSwitch = false;

private:
    void BindEquipPart(EquipPart& part, const std::string& base, const std::string& icon, const std::string& remove,
                       EEquipKind kind);
    void ShowCutIn(const std::shared_ptr<UserPartyUnitData>& slot);
    void BindDetails(const std::shared_ptr<UserPartyUnitData>& slot);
};

} // namespace VQX::Menu
