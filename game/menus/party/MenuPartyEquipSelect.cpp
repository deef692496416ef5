/*
 * Fits the sword, amulet and auxiliary unit pickers to one slot of the party being edited. The
 * pickers hold no party of their own: the helpers in PartyEquip look up the menu root on each
 * call, and reads, writes and back requests go through it. For swords and amulets, the decide
 * button gathers the selected id, the equipped id and a possible holder into a Choice, then Decide
 * writes the slot and asks to go back, or first puts a question to the player. Rows are drawn from
 * the party's own check of each piece, as bit flags for swords and units but as one whole value
 * for amulets.
 */
#include "game/menus/party/MenuPartyEquipSelect.h"

#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using GameDefine::EIconCondition;
using EWeaponResult = UserPartyData::EWeaponOrganizeResult;
using EAmuletResult = UserPartyData::EAmuletOrganizeResult;
using EUnitResult = UserPartyData::EEquipUnitOrganizeResult;

// Sword results are tested bit by bit, since one result may carry several refusals at once; this
// gives the int for the mask.
constexpr int Bit(EWeaponResult result)
{
    return static_cast<int>(result);
}

UserData& Player()
{
    return GameManager::GetUserData();
}

// Null when the root is gone; the row checks then report 0, which reads as no objection.
std::shared_ptr<UserPartyData> EditedParty()
{
    const Ref<MenuPartyCtrl> root = PartyEquip::Root();
    return root ? root->SettingTargetPartyData_Actual() : nullptr;
}

// The 0 given without a root never reaches a party check: callers here test for a party first, and
// a party can only come from a live root.
int TargetIndex()
{
    const Ref<MenuPartyCtrl> root = PartyEquip::Root();
    return root ? root->SettingTargetPartyUnitIndex() : 0;
}

// Replaces the first "{0}" only, 3 being its length: in "Take it from {0}?" it is found at 13 and
// the name goes in there. Text without the mark comes back unchanged.
std::string ReplaceName(std::string text, const std::string& name)
{
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, name);
    return text;
}

} // namespace

// --- What the three share ---

Ref<MenuPartyCtrl> PartyEquip::Root()
{
    return MenuPartyCtrl::Instance();
}

// Gives a shared empty slot when there is no root or no target, so callers need no null check. The
// result is a plain reference that keeps nothing alive, so read it at once instead of storing it.
const UserPartyUnitData& PartyEquip::TargetSlot()
{
    static const UserPartyUnitData none;
    const Ref<MenuPartyCtrl> root = Root();
    const auto slot = root ? root->SettingTargetUnitData_Actual() : nullptr;
    return slot ? *slot : none;
}

// A missing root counts as busy. The decide handlers rely on this: once past their idle check they
// use Root() without testing it.
bool PartyEquip::IsIdle()
{
    const Ref<MenuPartyCtrl> root = Root();
    return root && root->IsIdle();
}

// Needs a live root. The callback captures nothing and finds the root again when pressed, so it
// does not depend on the picker that set it.
void PartyEquip::SetBackButton()
{
    Root()->PartyMenuStatusBar().SetBackButtonCallback(
        [](const std::string&, const std::string&) { PartyEquip::RequestBack(false); });
}

// The root's second flag asks for the old data back, hence the inversion: keeping the choice sends
// (false, false), dropping it sends (false, true).
void PartyEquip::RequestBack(bool keepsChoice)
{
    if (const Ref<MenuPartyCtrl> root = Root())
        root->RequestBackHierarchy(false, !keepsChoice);
}

// Returns as soon as the window is requested; the answer arrives later in the callback. A missing
// holder, or one without a card, leaves the name in the message empty.
void PartyEquip::AskMove(const char* titleID, const char* messageID, const std::shared_ptr<UserPartyUnitData>& holder,
                         std::function<void()> moved)
{
    const auto unit = holder ? holder->readUserUnitCardData : nullptr;
    GameManager::CreateSelectWindow(
        {.title = MenuText(titleID),
         .text = ReplaceName(MenuText(messageID), unit ? unit->CardName_FromMaster() : std::string()),
         .endCallback = [moved = std::move(moved)](SysCmnSelectDialogWindow::Result result) {
             // Only the right button means yes; any other result leaves the slot and the picker as
             // they are.
             if (result.pushButton == PUSH_BUTTON::RIGHT && moved)
                 moved();
         }});
}

// With 7 in the slot, choosing 7 writes 0 and takes it off, choosing a free 9 writes 9, and
// choosing 0 writes nothing; all three then go back. If another slot holds 9, nothing is written
// until the player answers.
void PartyEquip::Decide(const Choice& choice, const char* titleID, const char* messageID,
                        std::function<bool(int id)> write)
{
    if (choice.selected != 0 && choice.selected == choice.equipped) {
        write(0);
    } else if (choice.isHeldElsewhere) {
        // The id and `write` are captured by value because `choice` belongs to the caller and is
        // gone by the time of the answer. When `write` reports that the picker has gone, no back
        // request is sent, as it would leave some other level.
        AskMove(titleID, messageID, choice.holder, [write, selected = choice.selected] {
            if (write(selected))
                RequestBack(true);
        });
        // Skips the back request below, so the picker stays open behind the question and is still
        // there after a no.
        return;
    } else if (choice.selected != 0) {
        write(choice.selected);
    }
    RequestBack(true);
}

// --- The sword ---

VQX_COMPONENT(MenuPartyEquipWeaponSelect, "VQX.Menu.MenuPartyEquipWeaponSelect");

void MenuPartyEquipWeaponSelect::OnCreate()
{
    MenuReliefEquipWeaponSelect::OnCreate();
    if (const Ref<TextController> caption = ListGroup()->Find<TextController>("Text_label"))
        caption->SetText(MenuText(SUB_EXPLAIN_TEXT_ID));
    if (const Ref<TextController> held = Find<TextController>("anchor_main/anim_main/Data/Asset_equip/Text_Caption"))
        held->SetText(MenuText(EQUIP_NOW_TEXT_ID));
}

void MenuPartyEquipWeaponSelect::WriteChoice(int id)
{
    PartyEquip::Root()->SetEquipWeapon_SelectUnit(id);
}

int MenuPartyEquipWeaponSelect::WeaponCheck(const std::shared_ptr<UserWeaponData>& sword) const
{
    const auto party = EditedParty();
    return party ? static_cast<int>(party->CheckOrganizeResultEquipWeapon(TargetIndex(), sword)) : 0;
}

// Marks both the slot's own sword and one held elsewhere in the party. The id test keeps an id of
// 0 from matching a slot that holds nothing.
bool MenuPartyEquipWeaponSelect::ShowsEquipped(int id, int result) const
{
    return (result & Bit(EWeaponResult::Error_EquipWeapon_AlreadyEquippedInParty)) != 0 ||
           (id != 0 && id == EquipedID());
}

// Sets the badge in both directions, so an icon reused for another sword loses a badge it no
// longer earns.
void MenuPartyEquipWeaponSelect::ShowBoostBadge(UIWeaponIcon2& icon, const std::shared_ptr<UserWeaponData>& sword) const
{
    const Ref<MenuPartyCtrl> root = PartyEquip::Root();
    icon.SetBoostEffect(root && sword && sword->CheckBoostEffectTarget(root->BoostEffectMasterList()));
}

// A sword that another slot holds moves only after the player has agreed to take it from there.
void MenuPartyEquipWeaponSelect::_pushDecideButton()
{
    if (!IsHostIdle())
        return;
    PartyEquip::Choice choice{.selected = SelectedID(), .equipped = EquipedID()};
    // An empty selection or the slot's own sword needs no check: isHeldElsewhere stays false and
    // Decide handles both directly.
    if (const auto party = PartyEquip::Root()->SettingTargetPartyData_Clone();
        party && choice.selected != 0 && choice.selected != choice.equipped) {
        const auto sword = Player().GetUserData_Weapon_ByID(choice.selected);
        const int result = static_cast<int>(party->CheckOrganizeResultEquipWeapon(TargetIndex(), sword));
        choice.isHeldElsewhere = (result & Bit(EWeaponResult::Error_EquipWeapon_AlreadyEquippedInParty)) != 0;
        // The holder serves only to name its unit in the question.
        if (choice.isHeldElsewhere)
            choice.holder = party->GetUnitData_ByEquipUserWeaponID(choice.selected, true);
    }
    PartyEquip::Decide(choice, ALREADY_EQUIP_ERROR_TITLE_TEXT_ID, ALREADY_EQUIP_ERROR_MSG_TEXT_ID,
                       [self = Ref<MenuPartyEquipWeaponSelect>(this)](int id) {
                           // The question can outlast the picker, so the reference is tested at
                           // the time of writing and the outcome is passed back to Decide.
                           if (self)
                               self->WriteChoice(id);
                           return static_cast<bool>(self);
                       });
}

// --- The amulet ---

VQX_COMPONENT(MenuPartyEquipAmuletSelect, "VQX.Menu.MenuPartyEquipAmuletSelect");

void MenuPartyEquipAmuletSelect::WriteChoice(int id)
{
    PartyEquip::Root()->SetEquipAmulet_SelectUnit(id);
}

int MenuPartyEquipAmuletSelect::AmuletCheck(int id) const
{
    const auto party = EditedParty();
    const auto amulet = Player().GetUserData_Amulet_ByID(id);
    return party ? static_cast<int>(party->CheckOrganizeResultEquipAmulet(TargetIndex(), amulet)) : 0;
}

// The id tests come first, so the party check is skipped for 0 and for the slot's own amulet.
// Unlike the sword's flags, the amulet result is compared as a whole.
bool MenuPartyEquipAmuletSelect::ShowsEquipped(int id) const
{
    return id != 0 && (id == EquipedID() ||
                       AmuletCheck(id) == static_cast<int>(EAmuletResult::Error_EquipAmulet_AlreadyEquippedInParty));
}

void MenuPartyEquipAmuletSelect::_pushDecideButton()
{
    if (!IsHostIdle())
        return;
    PartyEquip::Choice choice{.selected = SelectedID(), .equipped = EquipedID()};
    if (const auto party = PartyEquip::Root()->SettingTargetPartyData_Clone();
        party && choice.selected != 0 && choice.selected != choice.equipped) {
        const auto amulet = Player().GetUserData_Amulet_ByID(choice.selected);
        // Equality, not a mask: any other amulet result leaves isHeldElsewhere false, and Decide
        // then writes without asking.
        choice.isHeldElsewhere = party->CheckOrganizeResultEquipAmulet(TargetIndex(), amulet) ==
                                 EAmuletResult::Error_EquipAmulet_AlreadyEquippedInParty;
        if (choice.isHeldElsewhere)
            choice.holder = party->GetUnitData_ByEquipUserAmuletID(choice.selected, true);
    }
    PartyEquip::Decide(choice, ALREADY_EQUIP_ERROR_TITLE_TEXT_ID, ALREADY_EQUIP_ERROR_MSG_TEXT_ID,
                       [self = Ref<MenuPartyEquipAmuletSelect>(this)](int id) {
                           if (self)
                               self->WriteChoice(id);
                           return static_cast<bool>(self);
                       });
}

// --- The auxiliary unit ---

VQX_COMPONENT(MenuPartyEquipUnitSelect, "VQX.Menu.MenuPartyEquipUnitSelect");

void MenuPartyEquipUnitSelect::WriteChoice(int id)
{
    PartyEquip::Root()->SetEquipUnit_SelectUnit(id);
}

void MenuPartyEquipUnitSelect::_refreshItemInformation(MenuReliefEquipUnitFrame& frame)
{
    const Ref<UIUnitIcon2> icon = frame.UnitIcon();
    const int id = RowButtonID(icon->Button());
    // A row without a unit keeps whatever its frame already shows.
    if (id == 0)
        return;
    const auto card = Player().GetUserData_UnitCard_ByID(id);
    const auto party = EditedParty();
    const bool isHeld = id == EquipedID();
    // The unit already in this slot is not checked against the party, so its result stays 0 and,
    // if owned, it is not greyed.
    const int result =
        party && !isHeld ? static_cast<int>(party->CheckOrganizeResultEquipUnit(TargetIndex(), card)) : 0;
    const bool isMainUnit =
        (result & static_cast<int>(EUnitResult::Error_EquipUnit_SameUnitAlreadyEquippedInMainUnit)) != 0;
    // A card the player does not own is only a picture in the collection: it can never be chosen.
    const bool isChoosable = result == 0 && card && card->isHaveCard();
    // Being a main unit outranks the other marks: a result with that bit and another one still
    // shows Party. Append covers the slot's own auxiliary unit and every other refusal.
    EIconCondition condition = EIconCondition::None;
    if (isMainUnit)
        condition = EIconCondition::Party;
    else if (isHeld || result != 0)
        condition = EIconCondition::Append;
    icon->SetCondition(condition, false);
    icon->SetFilterVisible(!isChoosable);
    if (const Ref<MenuPartyCtrl> root = PartyEquip::Root())
        icon->SetTokkou(root->BoostEffectMasterList());
    icon->SetRemoveIconVisible(IsRemoval(id));
    // Marks a pending choice only; the unit already in the slot is told apart by the second flag
    // of SetSelect.
    icon->SetUnderEquipIconVisible(IsSelected(id) && !isHeld);
    frame.SetSelect(IsSelected(id), isHeld);
}

} // namespace VQX::Menu
