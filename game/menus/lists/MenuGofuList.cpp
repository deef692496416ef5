/*
 * Shows the player's amulets in recycled rows after asking the server for them. StartUp waits for
 * the answer and, if it is good, has _UpdateGofuList size the page and show the first result. From
 * then on a change of the rules or the closing of the details only runs _UpdateSort, which picks
 * the records and leaves FillRow to dress the rows.
 */
#include "game/menus/lists/MenuGofuList.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/network/Contact.h"
#include "game/network/calls/StoreCalls.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/amulets/UIAmuletListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using Badge = UIAmuletListItem2::InfoImgIdx;

UserAmuletSack& Amulets()
{
    return GameManager::GetUserData().AmuletSack();
}

// The two tests are independent, so an amulet can have both badges, with Equip first, or none.
std::vector<Badge> CheckCondition(const std::shared_ptr<UserAmuletData>& amulet)
{
    std::vector<Badge> badges;
    if (GameManager::GetUserData().PartySack().IsEquippedAmulet(amulet->UserAmuletID()))
        badges.push_back(Badge::Equip);
    if (amulet->IsReliefEquip())
        badges.push_back(Badge::ReliefEquip);
    return badges;
}

} // namespace

VQX_COMPONENT(MenuGofuList, "VQX.Menu.MenuGofuList");

void MenuGofuList::OnCreate()
{
    MenuListAll2::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    SetSortButton(ListGroup());
}

Task MenuGofuList::StartUp(SceneArgs arguments)
{
    co_await MenuListAll2::StartUp(arguments);
    ListGroup()->Find<TextController>("Text_label")->SetText(MenuText("GOFU_LIST_TITLE"));

    const auto request = GameManager::UpdateAmuletSack();
    co_await request;
    // On an error the list is hidden and its entrance skipped. Only the ReturnTitle action also
    // leads to the title; other errors leave the player in this menu.
    if (request->IsError()) {
        ListGroup()->SetActive(false);
        if (request->Result().errorAction == GameDefine::VQXErrorAction::ReturnTitle)
            ctrl->RequestReturnTitle();
        co_return;
    }

    _UpdateGofuList();
    co_await OpenAnimation();
}

void MenuGofuList::OnDestroy()
{
    MenuListAll2::OnDestroy();
    GameManager::RemoveNewItem(Amulets().GetUserAmuletIdList());
    GameManager::SaveNewItem();
}

void MenuGofuList::_UpdateGofuList()
{
    // The page is sized for the whole sack, not for the refined result, so a later _UpdateSort can
    // show more records without building again.
    page.Build(Amulets().DataNum(), Bind(this, &MenuGofuList::FillRow),
               [](UIAmuletListItem2& row) { return row.AmuletIcon() && row.AmuletIcon()->IsIconLoading(); });
    _UpdateSort();
}

void MenuGofuList::FillRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet)
{
    const auto openDetails = Bind(this, &MenuGofuList::_OpenDetailesGofuInfo);
    row.Icon()->SetParentScrollRect(page.View());
    row.SetData(amulet);
    // The buttons carry the amulet's id rather than a row number, because a recycled row stands
    // for different amulets in turn. The record must not be null here.
    BindRowButtons(row, amulet->UserAmuletID(),
                   {.onTap = openDetails, .onHold = openDetails, .sound = SoundDefine::ESECommonUI::None});
    row.SettingCondition(GameDefine::EIconConditionScene::List, nullptr, CheckCondition);
}

void MenuGofuList::_UpdateSort()
{
    const ListRules rules = Rules();
    const auto sorted = Amulets().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
    // The left number counts what passes the refinement, the right one is the sack's limit: 12
    // shown with room for 200 gives 12 and 200.
    ShowCounts(sorted.DisplayNum(), Amulets().Limit());
    ShowSortBtn(rules);
    // isRefine answers from the last ShowSortBtn, so the header must be updated before the text
    // for an empty page is chosen.
    page.Show(FindShown(sorted, &UserData::GetUserData_Amulet_ByID), isRefine() ? "BLANK_GOFU_NARROW" : "BLANK_GOFU");
}

void MenuGofuList::_OpenDetailesGofuInfo(int userAmuletID)
{
    GameManager::CreateDetailsGofuWindow({.amuletData = Amulets().GetData_ByUserAmuletID(userAmuletID, true),
                                          .endCallback = Bind(this, &MenuGofuList::_UpdateSort)});
}

} // namespace VQX::Menu
