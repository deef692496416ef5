/*
 * Shows one party slot with its unit, the equipped auxiliary unit, sword and amulet, and its
 * skills, and opens the selection for whichever part is pressed. BindParts has to run first, as it
 * finds the widgets and sets the push callbacks, which stay the same for each slot. ShowUnit and
 * ShowPartsAndSkills then fill in a slot and set the hold callbacks, which belong to that slot's
 * cards. One flag, viewSwitch, chooses between the status and skill views.
 */
#include "game/menus/party/PartyUnitScreen.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIDetailNameUnit.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitCutIn.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
// After a sword's window the input stays off for this many frame ends, as long as its lock may still be sent.
constexpr int LockWaitFrames = 3;

} // namespace

void PartyUnitScreen::BindParts()
{
    const Ref<GameObject> main = Find(MainPath);
    top_Animator = main->GetComponent<Animator>();
    topBtn_Animator = Find<Animator>(ButtonsPath);
    top_Animator->SetEnabled(true);
    topBtn_Animator->SetEnabled(true);

    switch_Button = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_switch/BUTTON_SWITCH");
    switch_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
    switchButton_Text = switch_Button->GetGameObject()->Find<TextController>("gfx/Text00");
    // The press only flips the flag; _refreshView brings the two views and the button's text in
    // line with it.
    switch_Button->SetPushCallback(Bind(this, [](PartyUnitScreen& screen, auto&&...) {
        screen.viewSwitch = !screen.viewSwitch;
        screen._refreshView();
    }));

    const Ref<GameObject> contents = main->Find("Asset_UnitData/Contents");
    viewStatus_GO = contents->Find("Status");
    viewSkill_GO = contents->Find("Skill");
    skillScroll = viewSkill_GO->Find<ScrollRect>("Scroll View");
    skills.Bind(viewSkill_GO->Find("Scroll View/Viewport/Content"));
    // The unit's icon and its large picture share this callback, so a press on either opens the
    // same selection.
    const auto toMainUnit = Bind(this, [](PartyUnitScreen& screen, auto&&...) { screen.OpenMainUnitSelect(); });
    unit_Icon = viewStatus_GO->Find<UIUnitIcon2>("Asset_mainIcon2");
    unit_Icon->Button()->SetPushCallback(toMainUnit);
    unitBasicInfo_Item = viewStatus_GO->Find<UIDetailNameUnit>("Asset_unitName");
    unitStatusInfo_Item = viewStatus_GO->Find<UIStatusInfomationUnit>("Asset_Parameters/Contents_parameters");

    const Ref<GameObject> unit = main->Find("Asset_unit");
    unitCut_Button = unit->Find<ButtonController>("Base_Unit");
    unitCut_Button->SetPushCallback(toMainUnit);
    unitCut_Image = unit->Find<ImageAssetController>("Base_Unit/gfx/Image");
    BindEquipPart(equipUnit_Item, "Base_append", "gfx/Asset_mainIcon2", "Button_Remove_Append", EEquipKind::Unit);
    BindEquipPart(equipWeapon_Item, "Base_okatana", "gfx/Asset_Katana2", "Button_Remove_Weapon", EEquipKind::Weapon);
    BindEquipPart(equipAmulet_Item, "Base_gohu", "gfx/Asset_Gofu2", "Button_Remove_Gofu", EEquipKind::Amulet);
    equipUnit_Icon = unit->Find<UIUnitIcon2>("Base_append/gfx/Asset_mainIcon2");
    equipWeapon_Icon = unit->Find<UIWeaponIcon2>("Base_okatana/gfx/Asset_Katana2");
    equipAmulet_Icon = unit->Find<UIAmuletIcon>("Base_gohu/gfx/Asset_Gofu2");
}

// Serves the three equipment parts alike. The callbacks capture the kind by value, and that is how
// OpenEditor and OnRemove learn which part was pressed.
void PartyUnitScreen::BindEquipPart(EquipPart& part, const std::string& base, const std::string& icon,
                                    const std::string& remove, EEquipKind kind)
{
    const Ref<GameObject> unit = Find(std::string(MainPath) + "/Asset_unit");
    part.base_Button = unit->Find<ButtonController>(base);
    // The icon's button may be absent and is tested here and in BindDetails; the base and remove
    // buttons must exist.
    part.icon_Button = unit->Find(base + "/" + icon)->Find<ButtonController>("");
    part.remove_Button = unit->Find<ButtonController>(remove);
    const auto open = Bind(this, [kind](PartyUnitScreen& screen, auto&&...) { screen.OpenEditor(kind); });
    part.base_Button->SetPushCallback(open);
    if (part.icon_Button) {
        part.icon_Button->SetEnable(true);
        part.icon_Button->SetPushCallback(open);
    }
    part.remove_Button->SetPushCallback(
        Bind(this, [kind](PartyUnitScreen& screen, auto&&...) { screen.OnRemove(kind); }));
}

void PartyUnitScreen::ShowUnit(const std::shared_ptr<UserPartyUnitData>& slot)
{
    // A missing slot and an empty one both count as no card, which leaves the ID at 0 and makes
    // the hold below do nothing.
    const auto card = slot && !slot->IsEmpty() ? slot->readUserUnitCardData : nullptr;
    unit_Icon->SetData(slot ? slot->readUserUnitCardData : nullptr);
    const int userCardID = card ? card->UserCardID() : 0;
    // The ID is captured by value, so a hold opens the unit shown at this call. After a change of
    // unit ShowUnit has to run again, or the hold would still open the former one.
    unit_Icon->Button()->SetHoldStartCallback([userCardID](const std::string&) {
        if (userCardID > 0)
            GameManager::CreateDetailsUnitWindow(userCardID, nullptr);
    });
    ShowCutIn(slot);
}

void PartyUnitScreen::ShowCutIn(const std::shared_ptr<UserPartyUnitData>& slot)
{
    ShowUnitCutIn(unitCut_Image, slot && !slot->IsEmpty() ? slot->readUserUnitCardData : nullptr);
}

void PartyUnitScreen::ShowPartsAndSkills(const std::shared_ptr<UserPartyUnitData>& slot)
{
    skills.Show(slot);
    ExtScrollRect::VQX_RegistButtonControll(skillScroll);
    BindDetails(slot);
}

// Needs a slot that is not null, though it may be empty: unlike ShowUnit and ShowCutIn, it reads
// the slot without a test. The IDs are copied into the callbacks, so this has to run again after
// each change of equipment.
void PartyUnitScreen::BindDetails(const std::shared_ptr<UserPartyUnitData>& slot)
{
    // A part with nothing set gets a null hold callback, which replaces the one of the slot shown
    // before, and its remove button is disabled.
    const auto bind = [](EquipPart& part, bool isSet, std::function<void()> open) {
        if (part.icon_Button)
            part.icon_Button->SetHoldStartCallback(
                isSet ? ButtonController::HoldStartCallback([open](const std::string&) { open(); }) : nullptr);
        part.remove_Button->SetEnable(isSet);
    };
    const int swordID = slot->UserWeaponID();
    bind(equipWeapon_Item, !slot->IsEmptyEquipWeapon(), [this, swordID] {
        // Of the three detail windows only the sword's passes a follow-up, which starts the wait
        // that keeps input off until the window's routine has ended.
        GameManager::CreateDetailsWeaponWindow(swordID, Bind(this, [](PartyUnitScreen& screen, TaskHandle routine) {
                                                   screen.Start(screen.waitOkatanaLockConnection(routine, nullptr));
                                               }));
    });
    const int amuletID = slot->UserAmuletID();
    bind(equipAmulet_Item, !slot->IsEmptyEquipAmulet(),
         [amuletID] { GameManager::CreateDetailsGofuWindow(amuletID, nullptr); });
    const int auxiliaryID = slot->UserAppendUnitCardID();
    bind(equipUnit_Item, !slot->IsEmptyEquipUnit(),
         [auxiliaryID] { GameManager::CreateDetailsUnitWindow(auxiliaryID, nullptr); });
}

// The button names the view that a press leads to, not the current one: while the skills are shown
// it offers the status.
void PartyUnitScreen::_refreshView()
{
    viewStatus_GO->SetActive(!viewSwitch);
    viewSkill_GO->SetActive(viewSwitch);
    switchButton_Text->SetText(
        MenuText(viewSwitch ? PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID : PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID));
}

Task PartyUnitScreen::OnPostClose()
{
    // The skill list is emptied at each close, so ShowPartsAndSkills has to fill it again for the
    // next opening.
    skills.Clear();
    co_await MenuScene::OnPostClose();
}

Task PartyUnitScreen::OpenAnimation()
{
    // The title comes in completely before the screen's own parts and buttons start.
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopIn(top_Animator, topBtn_Animator);
}

Task PartyUnitScreen::CloseAnimation()
{
    // The title's exit is not awaited; closing waits only for the screen's parts and buttons.
    MenuTitleAnimation::outAnim(top_GO);
    co_await Entrance::PlayTopOut(top_Animator, topBtn_Animator);
}

// Blocks input on this screen and on the menu controller, waits for the given routine, runs the
// callback and only then lets input in again. With a null routine the block lasts three frame ends
// and one more frame.
Task PartyUnitScreen::waitOkatanaLockConnection(TaskHandle routine, std::function<void()> callback)
{
    for (int frame = 0; frame < LockWaitFrames; ++frame) {
        // Both switches are set again on each pass, so input that other code turns on in between
        // is turned off again.
        SetRaycastEnable(false);
        ctrl->SetIsRaycaterEnable(false);
        co_await EndOfFrame();
    }
    if (routine)
        co_await Wait(routine);
    else
        co_await NextFrame();
    // Runs while input is still off, so the player can't press anything before the callback has
    // done its work.
    if (callback)
        callback();
    SetRaycastEnable(true);
    ctrl->SetIsRaycaterEnable(true);
}

} // namespace VQX::Menu
