#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIDetailNameUnit;
class UISkillInfomationSimple2;
class UIStatusInfomationUnit;
} // namespace VQX

namespace VQX::Menu {

// The friend-support editor's first screen: the lent unit with her auxiliary unit, sword and amulet, her parameters
// or her skills, the ways to the four choosers, the three remove buttons and the decide button.
class MenuReliefTop : public MenuScene {
public:
    static constexpr std::array<const char*, 2> TOP_ANIM_HASH = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
    static constexpr std::array<const char*, 2> BUTTON_ANIM_HASH = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_STATUS";
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_SKILL";

    Task OnPreOpen() override;
    Task OnPostClose() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // Keeps input off while the sword's window may still be sending its lock.
    Task waitOkatanaLockConnection(TaskHandle task, std::function<void()> callback);

    bool IsSkillView() const { return viewSwitch; }
    int SkillPanelCount() const { return static_cast<int>(skill_List.size()); }

protected:
    void OnCreate() override;

private:
    // A piece of the slot: the button of its base, the icon on it and the button that takes it off.
    struct EquipItem {
        Ref<ButtonController> base_Button;
        Ref<ButtonController> icon_Button;
        Ref<ButtonController> remove_Button;
    };

    void BindParts();
    void BindEquipItem(EquipItem& item, const std::string& base, const std::string& icon, const std::string& remove,
                       int hierarchy);
    void _refreshEquipData(const UserPartyUnitData& inUnitData);
    void RefreshCutIn(const UserPartyUnitData& slot);
    void BindHold(EquipItem& item, bool isSet, std::function<void()> open);
    void FillSkills(const UserPartyUnitData& slot);
    void AddSkillPanel(const std::function<void(UISkillInfomationSimple2&)>& fill);
    void ClearSkills();
    void _refreshView();
    void OnRemove(int kind);

    Ref<Animator> top_Animator;
    Ref<Animator> topBtn_Animator;
    Ref<ButtonController> decide_Button;
    Ref<ButtonController> switch_Button;
    Ref<TextController> switchButton_Text;
    Ref<ButtonController> reliefSelect_Button;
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
    EquipItem equipUnit_Item;
    EquipItem equipWeapon_Item;
    EquipItem equipAmulet_Item;
    Ref<GameObject> skillContent_GO;
    Ref<GameObject> skillBase_GO;
    Ref<ScrollRect> skillScroll;
    std::vector<Ref<GameObject>> skill_List;
    bool viewSwitch = false;
};

} // namespace VQX::Menu
