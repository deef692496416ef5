/*
 * Runs a scrolling list of unit cards from which the unit lent to friends is chosen. Opening the
 * screen sets up the icons, then sorts, filters and counts the cards; a later change of sort
 * repeats just that second step. A tap writes the chosen card into the slot held by MenuReliefCtrl
 * and asks it to go back to the top screen, so the choice lives there and not in the list. The
 * lent unit's ID is read from that slot whenever it is needed, with 0 for an empty slot. A small
 * separate class drives the icon and cursor of one cell in another picker.
 */
#include "game/menus/inventory/MenuReliefSelect.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/inventory/MenuReliefCtrl.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/units/UIUnitIcon2.h"

#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include <algorithm>

#include "engine/canvas/widgets/ScrollRect.h"

namespace VQX::Menu {
namespace {

using GameDefine::EIconCondition;
using EPartyMenuHierarchy = MenuReliefCtrl::EPartyMenuHierarchy;

// Image numbers handed to the cursor's SetImage, so they have to keep to the order of the images
// in that controller.
constexpr int CursorRemoveImage = 0;
constexpr int CursorSelectImage = 1;

UserUnitCardSack& Units()
{
    return GameManager::GetUserData().UnitCardSack();
}

Ref<MenuReliefCtrl> Root()
{
    return MenuReliefCtrl::Instance();
}

int LentUnitID()
{
    const UserPartyUnitData& slot = Root()->ReliefChangeData();
    return slot.IsEmpty() ? 0 : slot.UserUnitCardID();
}

} // namespace

// --- What the choices of a main unit share ---

void MenuMainUnitSelectBase::OnCreate()
{
    MenuListAll2::OnCreate();
    unitPage.Attach(ListGroup()->Find("Scroll View"));
    unitPage.UnwrapPattern();
    SetSortButton(ListGroup());
}

// Drops the marks here as well as in OnPostClose, which covers a screen destroyed without having
// been closed first.
void MenuMainUnitSelectBase::OnDestroy()
{
    MenuListAll2::OnDestroy();
    RemoveNewMarks();
}

Task MenuMainUnitSelectBase::OnPostClose()
{
    co_await MenuListAll2::OnPostClose();
    RemoveNewMarks();
}

// Works on the IDs of the whole collection and not on the cards shown, so a card that the current
// filter hides loses its mark too. The save comes after the removal, or the cleared marks would be
// missing from what is saved.
void MenuMainUnitSelectBase::RemoveNewMarks()
{
    GameManager::RemoveNewItem(Units().GetUserCardIdList());
    GameManager::SaveNewItem();
}

void MenuMainUnitSelectBase::OnLifting()
{
    MenuListAll2::OnLifting();
    Start(LockLiftingWhileLoading(unitPage.List()));
}

// Empties the page and lets go of the bundles of the last opening before building again. The sort
// comes last because it hands the page the cards to show, which the callback set up in
// _createItems then draws.
void MenuMainUnitSelectBase::ShowUnits()
{
    ListGroup()->Find<TextController>("Text_label")->SetText(MenuText(PARTY_MAIN_UNIT_SELECT_SUB_TITLE_TEXT_ID));
    unitPage.Clear();
    bundleList.Release();
    _createItems();
    _refreshItems_Sort();
}

void MenuMainUnitSelectBase::LockScrollForTutorial()
{
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->CheckTrigger(SceneTrigger::MEMBER_SELECT))
        return;
    unitPage.View()->SetVertical(false);
    Start(EnableScrollAfterTutorial());
}

// Waits a frame before the first look at IsRun, which gives the tutorial time to start. If the
// tutorial manager itself goes away, the loop ends as well and the list scrolls again.
Task MenuMainUnitSelectBase::EnableScrollAfterTutorial()
{
    co_await NextFrame();
    while (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        if (!tutorial->IsRun())
            break;
        co_await NextFrame();
    }
    unitPage.View()->SetVertical(true);
}

void MenuMainUnitSelectBase::_createItems()
{
    BuildUnitCardPage(unitPage, bundleList, [this](UIUnitIcon2& icon, std::shared_ptr<UserUnitCardData> card) {
        ShowCard(icon, card);
        // The label lets a receiver find this icon by its master card ID. It is set again with
        // each card shown, so it follows the icon's present card.
        icon.GetGameObject()->GetOrAddComponent<AdventureButtonReceiver>()->LabelID = std::string(card->MasterCardID());
        _refreshItems_ButtonState(icon, card);
    });
}

void MenuMainUnitSelectBase::_refreshItems_Sort()
{
    const ListRules rules = Rules();
    // The ID in the last argument is the card to put first, whatever the order; it is 0 when no
    // unit is chosen.
    const auto sorted =
        Units().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0), 0, std::vector<int>{FirstUnitID()});
    auto shown = FindShown(sorted, &UserData::GetUserData_UnitCard_ByID);
    std::erase_if(shown, [this](const auto& card) { return !IsListed(*card); });
    // Held of listed, as the card list counts: a placeholder may be listed, as a picture, but is not held.
    const auto& all = Units().DataList();
    const auto listed = std::ranges::count_if(all, [this](const auto& card) { return IsListed(*card); });
    const auto held = std::ranges::count_if(shown, [](const auto& card) { return card->isHaveCard(); });
    // Both counts are taken before the cards are moved into the page. For the lent unit, with 120
    // records of which 80 are owned and 30 owned ones left by the sort, held is 30 and listed is
    // 80.
    ShowCounts(static_cast<int>(held), static_cast<int>(listed));
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits(0));
    unitPage.Show(std::move(shown), "BLANK_MEMBER_MAIN");
}

// While a tutorial runs, a hold does nothing, so no details window can cover the guided step.
void MenuMainUnitSelectBase::_openMainUnitDetails(int userCardID)
{
    if (GetTutorialState().isRun)
        return;
    GameManager::CreateDetailsUnitWindow({.data = Units().GetDataByID(userCardID)});
}

// --- The lent unit ---

VQX_COMPONENT(MenuReliefSelect, "VQX.Menu.MenuReliefSelect");

Task MenuReliefSelect::OnPreOpen()
{
    co_await MenuMainUnitSelectBase::OnPreOpen();
    // The controller is looked up again at each press instead of being captured. A press is
    // dropped while it is not waiting for a request, so a second change of screen can't start
    // during the first.
    Root()->SetBackButtonCallback([] {
        if (const Ref<MenuReliefCtrl> root = Root(); root && root->IsRequestWait())
            root->RequestBackHierarchy();
    });
    ShowUnits();
    LockScrollForTutorial();
}

int MenuReliefSelect::FirstUnitID() const
{
    return LentUnitID();
}

void MenuReliefSelect::ShowCard(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card)
{
    icon.SetData(card);
    icon.SetTokkou(Root()->BoostEffectMasterList());
    icon.setOvraBonus(0);
}

bool MenuReliefSelect::IsListed(const UserUnitCardData& card) const
{
    return card.isHaveCard();
}

void MenuReliefSelect::_refreshItems_ButtonState(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card)
{
    const auto openDetails = Bind(this, &MenuReliefSelect::_openMainUnitDetails);
    // The lent card gets a hold but no tap, so its details can still be read though it can't be
    // chosen again.
    if (card->UserCardID() == LentUnitID()) {
        icon.SetCondition(EIconCondition::SameChara, false);
        icon.SetFilterVisible(true);
        BindRowButton(icon.Button(), card->UserCardID(), {.onHold = openDetails});
        return;
    }
    icon.SetNewIconVisible(GameManager::IsNewItem(card->UserCardID()));
    icon.SetRemoveIconVisible(false);
    BindRowButton(icon.Button(), card->UserCardID(),
                  {.onTap = Bind(this, &MenuReliefSelect::_pushIcon_Success), .onHold = openDetails});
}

void MenuReliefSelect::_pushIcon_Success(int userCardID)
{
    // Checks against the slot as it is now, not as it was when the button was bound. With 7 lent,
    // a tap on 42 makes 42 the lent unit, and a second quick tap on 42 ends here.
    if (userCardID == LentUnitID())
        return;
    _equip(userCardID);
    Root()->RequestChangeHierarchy(EPartyMenuHierarchy::ReliefTop);
}

// A new lent unit comes without the equipment of the last one.
void MenuReliefSelect::_equip(int inUserID)
{
    const Ref<MenuReliefCtrl> root = Root();
    const int lentID = LentUnitID();
    root->SetMainUnit_SelectUnit(lentID > 0 && inUserID == lentID ? 0 : inUserID);
    root->SetEquipAmulet_SelectUnit(0);
    root->SetEquipUnit_SelectUnit(0);
    root->SetEquipWeapon_SelectUnit(0);
}

// --- One cell of the auxiliary-unit picker ---

MenuReliefEquipUnitFrame::MenuReliefEquipUnitFrame(Ref<GameObject> inTopGO) : top_GO(std::move(inTopGO))
{
    // The icon may sit on a named child or on the cell's own object; the child is tried first.
    unit_Icon = top_GO->Find<UIUnitIcon2>("Asset_mainIcon2");
    if (!unit_Icon)
        unit_Icon = top_GO->GetComponent<UIUnitIcon2>();
    cursor_Image = top_GO->Find<ImageAssetController>("gfx/Image_SelectFrame");
    if (cursor_Image)
        cursor_Image->GetGameObject()->SetActive(false);
}

void MenuReliefEquipUnitFrame::SetSelect(bool inbSwitch, bool inbRemove)
{
    if (!cursor_Image)
        return;
    cursor_Image->GetGameObject()->SetActive(inbSwitch);
    // The image is changed only when the cursor is shown, so inbRemove has no effect when
    // inbSwitch is false.
    if (inbSwitch)
        cursor_Image->SetImage(inbRemove ? CursorRemoveImage : CursorSelectImage);
}

// Clears the handle after destroying the object, so a second call does nothing.
void MenuReliefEquipUnitFrame::Destroy()
{
    if (top_GO)
        top_GO->Destroy();
    top_GO = nullptr;
}

} // namespace VQX::Menu
