#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <array>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class TextController;
class UIDetailNameUnit;
class UISkillInfomationSimple2;
class UIStatusInfomationUnit;
} // namespace VQX

namespace VQX::Menu {

class MenuPartyCtrl;

// One unit slot of the party in full: her cut-in, her sword, amulet and auxiliary unit, her parameters and her skills.
// From here the slot editors open; the decide button keeps what they changed, the back buttons ask before dropping it.
class MenuPartyBattleUnit : public MenuScene {
public:
    static constexpr std::array<const char*, 2> TOP_ANIM_HASH = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
    static constexpr std::array<const char*, 2> BUTTON_ANIM_HASH = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
    static constexpr const char* NOT_SAVE_RETURN_QUESTION_TEXT_ID = "PARTY_BATTLE_UNIT_NOT_SAVE_RETURN_QUESTION";
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_STATUS";
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_SKILL";

    Task OnPreOpen() override;
    Task OnPostClose() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // Keeps input off while the sword's window may still be talking about its lock.
    Task waitOkatanaLockConnection(TaskHandle routine, std::function<void()> callback);

protected:
    void OnCreate() override;

private:
    // A part of the slot: the button of its base and the icon on it.
    struct EquipPart {
        Ref<ButtonController> base_Button;
        Ref<GameObject> icon_GO;
        Ref<ButtonController> icon_Button;
        Ref<ButtonController> remove_Button;
    };

    static Ref<MenuPartyCtrl> Root();

    void BindParts();
    void BindEquipPart(EquipPart& part, const std::string& base, const std::string& icon, const std::string& remove,
                       int hierarchy);
    void _refreshUnit();
    void _refreshCutIn(const std::shared_ptr<UserPartyUnitData>& slot);
    void _refreshEquipData();
    void FillEquipParts(const std::shared_ptr<UserPartyUnitData>& slot);
    void BindDetails(const std::shared_ptr<UserPartyUnitData>& slot);
    void FillSkills(const std::shared_ptr<UserPartyUnitData>& slot);
    void AddSkillPanel(const std::function<void(UISkillInfomationSimple2&)>& fill);
    void ClearSkills();
    void _refreshView();
    void OnRemove(int kind);
    void OnBack(std::function<void()> afterBack);
    void GoBack(bool isKeep, const std::function<void()>& afterBack);

    Ref<Animator> top_Animator;
    Ref<Animator> topBtn_Animator;
    Ref<ButtonController> unitCut_Button;
    Ref<ImageAssetController> unitCut_Image;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<UIUnitIcon2> equipUnit_Icon;
    Ref<UIWeaponIcon2> equipWeapon_Icon;
    Ref<UIAmuletIcon> equipAmulet_Icon;
    EquipPart equipUnit_Item;
    EquipPart equipWeapon_Item;
    EquipPart equipAmulet_Item;
    Ref<UIDetailNameUnit> unitBasicInfo_Item;
    Ref<UIStatusInfomationUnit> unitStatusInfo_Item;
    Ref<GameObject> skillContent_GO;
    Ref<GameObject> skillBase_GO;
    std::vector<Ref<GameObject>> skillPanels;
    Ref<ScrollRect> scrollSkill;
    Ref<GameObject> viewStatus_GO;
    Ref<GameObject> viewSkill_GO;
    Ref<ButtonController> decide_Button;
    Ref<ButtonController> switch_Button;
    Ref<TextController> switchButton_Text;
    bool viewSwitch = false;
};

} // namespace VQX::Menu
