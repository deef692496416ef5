/*
 * Decides for each card in the unit list whether the slot being edited may take it, and applies a
 * tap to that slot through MenuPartyCtrl. _refreshItems_ButtonState gives a refused card no tap
 * handler, so _pushIcon_Success has two cases left: the slot's own unit, which may be taken out,
 * and another one, which replaces it. Both end in _equip. The back handling is put in before the
 * opening animation and taken out before the closing one.
 */
#include "game/menus/party/MenuPartyMainUnitSelect.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using GameDefine::EIconCondition;
using EOrganizeResult = UserPartyData::EOrganizeResult;
using EPartyMenuHierarchy = MenuPartyCtrl::EPartyMenuHierarchy;

// Taking a unit out leaves at least this many in the party.
constexpr int MinimumUnitsToRemove = 2;

// The mark that tells the player why a unit cannot be chosen.
EIconCondition ConditionOf(EOrganizeResult result)
{
    switch (result) {
    case EOrganizeResult::Error_MainUnit_SameUnitAlreadyEquippedInMainUnit:
        return EIconCondition::Party;
    case EOrganizeResult::Error_MainUnit_SameCharacterAlreadyEquippedInMainUnit:
        return EIconCondition::SameChara;
    case EOrganizeResult::Error_MainUnit_SameUnitAlreadyEquippedInEquipUnit:
        return EIconCondition::Append;
    // Success and the results without a badge of their own end here, so a card can be greyed and
    // still carry no badge.
    default:
        return EIconCondition::None;
    }
}

// A null or empty slot matches no card, so with such a slot a tap always means putting a unit in.
bool IsSlotUnit(const std::shared_ptr<UserPartyUnitData>& slot, int userCardID)
{
    return slot && !slot->IsEmpty() && slot->UserUnitCardID() == userCardID;
}

} // namespace

VQX_COMPONENT(MenuPartyMainUnitSelect, "VQX.Menu.MenuPartyMainUnitSelect");

Ref<MenuPartyCtrl> MenuPartyMainUnitSelect::Root()
{
    return MenuPartyCtrl::Instance();
}

Task MenuPartyMainUnitSelect::StartUp(SceneArgs arguments)
{
    co_await MenuMainUnitSelectBase::StartUp(arguments);
    // Read once per start; Rules() relies on this flag and on the sort slot chosen with it.
    isTower = GameManager::GetUserData().SelectTowerFloor() != nullptr;
    if (isTower)
        sortIndex = ListRules::Slot::TowerPartyUnit;
}

Task MenuPartyMainUnitSelect::OnPreOpen()
{
    co_await MenuMainUnitSelectBase::OnPreOpen();
    // Back passes true as the second argument, while _pushIcon_Success passes false after setting
    // a unit.
    Root()->PartyMenuStatusBar().SetBackButtonCallback(
        [](const std::string&, const std::string&) { Root()->RequestBackHierarchy(false, true); });
    ShowUnits();
    LockScrollForTutorial();
}

// The status bar's left button, and the device's back key, leave this level once without keeping its change.
void MenuPartyMainUnitSelect::SetBackHandling()
{
    // The screen may be gone when the press arrives, so the callback holds a Ref and tests it
    // first.
    ctrl->SetCallbackPushLeftButton([self = Ref<MenuPartyMainUnitSelect>(this)] {
        if (!self)
            return;
        Root()->RequestBackHierarchy(false, true);
        self->ctrl->SetCallbackPushLeftButtonDefault();
    });
}

Task MenuPartyMainUnitSelect::OpenAnimation()
{
    // Set before the animation starts, so a press while the level is still opening already gets
    // this handling.
    SetBackHandling();
    co_await MenuMainUnitSelectBase::OpenAnimation();
}

Task MenuPartyMainUnitSelect::CloseAnimation()
{
    // Needed even though the callback restores the default itself: when the level closes after a
    // choice, that callback has never run.
    ctrl->SetCallbackPushLeftButtonDefault();
    co_await MenuMainUnitSelectBase::CloseAnimation();
}

ListRules MenuPartyMainUnitSelect::Rules() const
{
    ListRules rules = ListRules::UnitCards(sortIndex);
    if (isTower)
        rules.addSortKeys = &ListRules::SortSettings::SetTowerUnitCardItems;
    return rules;
}

int MenuPartyMainUnitSelect::FirstUnitID() const
{
    // Reads the slot's Clone, where the tap and icon code reads the Actual one. 0 means that the
    // slot holds no unit.
    const auto slot = Root()->SettingTargetUnitData_Clone();
    return slot && !slot->IsEmpty() ? slot->UserUnitCardID() : 0;
}

void MenuPartyMainUnitSelect::ShowCard(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card)
{
    icon.SetIconNotUnloadImage(true);
    icon.SetData(card);
}

void MenuPartyMainUnitSelect::_refreshItems_ButtonState(UIUnitIcon2& icon,
                                                        const std::shared_ptr<UserUnitCardData>& card)
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto party = root->SettingTargetPartyData_Actual();
    const auto slot = root->SettingTargetUnitData_Actual();
    const RowHandlers handlers{.onTap = Bind(this, &MenuPartyMainUnitSelect::_pushIcon_Success),
                               .onHold = Bind(this, &MenuPartyMainUnitSelect::_openMainUnitDetails)};
    // The slot's own unit skips the party check and keeps its tap, since that tap is how it is
    // taken out. The result of SetTowerUseCount is ignored here for the same reason: a unit short
    // of uses can still be removed.
    if (IsSlotUnit(slot, card->UserCardID())) {
        BindRowButton(icon.Button(), card->UserCardID(), handlers);
        icon.SetCondition(EIconCondition::None, false);
        icon.SetSettingIconVisible(false);
        icon.SetRemoveIconVisible(true);
        icon.SetTowerUseCount(root->PatryMenuSettings());
        return;
    }
    // Without a party the result is an error, so each card that gets this far is greyed and takes
    // no tap.
    const EOrganizeResult result = party ? party->CheckOrganizeResultMainUnit(root->SettingTargetPartyUnitIndex(), card)
                                         : EOrganizeResult::Error_Invalid;
    icon.SetCondition(ConditionOf(result), false);
    icon.SetRemoveIconVisible(false);
    icon.SetNewIconVisible(GameManager::IsNewItem(card->UserCardID()));
    icon.SetTokkou(root->BoostEffectMasterList());
    const bool isShortOfUses = icon.SetTowerUseCount(root->PatryMenuSettings());
    // A card the player does not own is only a picture in the collection: it can never be chosen.
    const bool isChoosable = result == EOrganizeResult::Success && card->isHaveCard();
    // A card that passes the check and is owned, but is short of tower uses, is greyed like a
    // refused one.
    icon.SetFilterVisible(!isChoosable || isShortOfUses);
    RowHandlers shown = handlers;
    if (!isChoosable || isShortOfUses)
        shown.onTap = nullptr;
    // Only onTap was cleared in the copy, so holding a greyed icon still opens its details.
    BindRowButton(icon.Button(), card->UserCardID(), shown);
}

void MenuPartyMainUnitSelect::_pushIcon_Success(int userCardID)
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto party = root->SettingTargetPartyData_Actual();
    if (!party)
        return;
    // Another unit goes in at once, without a question, and the level is left.
    if (!IsSlotUnit(root->SettingTargetUnitData_Actual(), userCardID)) {
        _equip(userCardID);
        root->RequestBackHierarchy(false, false);
        return;
    }
    // With 1 unit, 1 < 2 shows the error and nothing changes; with 2 the question is asked and one
    // unit remains.
    if (party->UnitDataNum() < MinimumUnitsToRemove) {
        GameManager::CreateDecideWindow({.text = MenuText(PARTY_ALL_EMPTY_ERROR_TEXT_ID)});
        return;
    }
    AskRemoval(userCardID);
}

void MenuPartyMainUnitSelect::AskRemoval(int userCardID)
{
    const bool isDefault = Root()->PatryMenuSettings().mode == EMenuPartyMode::Default;
    const char* message =
        isDefault ? "PARTY_MAIN_UNIT_SELECT_REMOVE_MESSAGE_00" : "PARTY_MAIN_UNIT_SELECT_REMOVE_MESSAGE_01";
    GameManager::CreateSelectWindow(
        {.title = MenuText("PARTY_MAIN_UNIT_SELECT_REMOVE_TITLE"),
         .text = MenuText(message),
         .endCallback = [self = Ref<MenuPartyMainUnitSelect>(this), userCardID](auto result) {
             // The answer comes later: a closed screen, or any button but the right one, leaves
             // the slot as it is.
             if (!self || result.pushButton != PUSH_BUTTON::RIGHT)
                 return;
             self->_equip(userCardID);
             // Goes straight to the top level instead of asking for one step back.
             Root()->RequestChangeHierarchy(EPartyMenuHierarchy::Top, false, true);
         }});
}

// The slot's own unit is taken out; any other becomes the slot's.
void MenuPartyMainUnitSelect::_equip(int userCardID)
{
    const Ref<MenuPartyCtrl> root = Root();
    // Works as a toggle, with 0 for taking out. If the slot holds card 57, _equip(57) sends 0 and
    // _equip(80) sends 80. The slot is compared at this moment, so it must not be changed before
    // the call.
    root->SetMainUnit_SelectUnit(IsSlotUnit(root->SettingTargetUnitData_Actual(), userCardID) ? 0 : userCardID);
}

} // namespace VQX::Menu
