/*
 * Lists the player's unit cards and turns one tap into the new favourite. The mark is kept twice,
 * in the rows of the working copy and in the card sack, and ApplyStoredFavorite carries it from
 * the first to the second, on opening and again after a save. StartUp builds the page before it
 * applies the mark and sets isChoosing last. _OnUnit uses that flag up, and SaveAndLeave then
 * saves, reads the mark back and returns to the previous menu.
 */
#include "game/menus/lists/MenuFavoriteList.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

UserUnitCardSack& Cards()
{
    return GameManager::GetUserData().UnitCardSack();
}

// Marks every row of that card's kind in the working copy, and no other; none for no card.
SaveFailure SaveFavorite(const std::shared_ptr<UserUnitCardData>& card)
{
    const std::string masterId = card ? card->MasterCardID() : std::string();
    return PlayerFiles::UpdateWorkingCopy([masterId](PrefsData::DATA_USER& player) {
        for (ResponseUserCardData_Shallow& row : player.card_list)
            row.is_favorite = !masterId.empty() && row.card_master_id == masterId ? 1 : 0;
    });
}

} // namespace

VQX_COMPONENT(MenuFavoriteList, "VQX.Menu.MenuFavoriteList");

void MenuFavoriteList::OnCreate()
{
    MenuListAll2::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    page.UnwrapPattern();
    SetSortButton(ListGroup());
}

Task MenuFavoriteList::StartUp(SceneArgs arguments)
{
    SetRaycastEnable(false);
    co_await MenuListAll2::StartUp(arguments);

    ListGroup()->Find<TextController>("Text_Title")->SetText(MenuText("FAVORITE_LIST_TITLE"));
    BuildUnitCardPage(page, bundleList, Bind(this, &MenuFavoriteList::FillIcon));
    ApplyStoredFavorite();
    co_await OpenAnimation();

    isChoosing = true;
    SetRaycastEnable(true);
}

Task MenuFavoriteList::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(arguments);
    // The icons were built with bundleList, so the page is emptied before the bundles are
    // released.
    page.Clear();
    bundleList.Release();
}

void MenuFavoriteList::OnDestroy()
{
    MenuListAll2::OnDestroy();
    GameManager::RemoveNewItem(Cards().GetUserCardIdList());
    GameManager::SaveNewItem();
}

void MenuFavoriteList::FillIcon(UIUnitIcon2& icon, std::shared_ptr<UserUnitCardData> card)
{
    FillCardIcon(
        icon, card,
        {.onTap = Bind(this, &MenuFavoriteList::_OnUnit), .onHold = Bind(this, &MenuFavoriteList::_OpenDetailesInfo)});
    icon.SettingCondition(GameDefine::EIconConditionScene::FavoriteList);
}

// Where the working copy marks no card, its first one is the favourite.
void MenuFavoriteList::ApplyStoredFavorite()
{
    if (const auto file = PlayerFiles::LoadTempUserData(); file && !file->card_list.empty()) {
        // The first marked row wins. If cards 5 and 9 are of one kind and 9 was tapped, both rows
        // are marked, and 5 is selected if it stands earlier in the file.
        const auto marked = std::ranges::find(file->card_list, 1, &ResponseUserCardData_Shallow::is_favorite);
        selectUserID = (marked == file->card_list.end() ? file->card_list.front() : *marked).user_card_id;
        Cards().SetFavorite(selectUserID);
        Cards().FavoriteIndexClear();
    }
    // Runs even when the file could not be loaded or has no cards, since on opening this call is
    // what fills the page.
    _UpdateSort();
}

void MenuFavoriteList::_UpdateSort()
{
    const ListRules rules = Rules();
    const auto sorted = Cards().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
    ShowUnitCardCounts(*CountGroup());
    ShowSortBtn(rules);
    page.Show(FindShown(sorted, &UserData::GetUserData_UnitCard_ByID), "BLANK_FORMATION_MAIN");
}

void MenuFavoriteList::OnLifting()
{
    // The base flips the order and refreshes the page first, so the lock waits for the pictures of
    // the new order.
    MenuListAll2::OnLifting();
    Start(LockLiftingWhileLoading(page.List()));
}

void MenuFavoriteList::_OnUnit(int userCardID)
{
    // Taking the flag lets one tap through per visit. A tap before StartUp has finished, or a
    // second one while the save runs, ends here.
    if (!std::exchange(isChoosing, false))
        return;

    // A tap on the current favourite selects 0. If the sack has no card for 0, SaveFavorite clears
    // the marks and ApplyStoredFavorite falls back to the first card.
    selectUserID = userCardID == selectUserID ? 0 : userCardID;
    for (const Ref<UIUnitIcon2>& icon : page.Rows()) {
        if (icon->IsActiveInHierarchy() && icon->UnitCardData())
            icon->SetFavorite(icon->UnitCardData()->UserCardID() == selectUserID);
    }
    Start(SaveAndLeave());
}

Task MenuFavoriteList::SaveAndLeave()
{
    SetRaycastEnable(false);
    // A failed save delays the return only until its report is done. The read below then takes
    // what the working copy holds, not what was tapped.
    if (const SaveFailure failure = SaveFavorite(Cards().GetDataByID(selectUserID)); failure != SaveFailure::None)
        co_await ReportFailedSave(failure);
    ApplyStoredFavorite();

    co_await NextFrame();
    co_await WaitUntil([this] { return !ctrl->IsBusy(); });
    ctrl->BackMenu();
}

void MenuFavoriteList::_OpenDetailesInfo(int userCardID)
{
    GameManager::CreateDetailsUnitWindow({.data = Cards().GetDataByID(userCardID)});
}

} // namespace VQX::Menu
