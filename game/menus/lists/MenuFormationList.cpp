/*
 * Shows the player's formations in rows that are built once and then rearranged. StartUp refreshes
 * the formation sack, builds the rows and calls _UpdateSort, which places them by the stored rules
 * and has UpdateIconData fill them. Tap and hold both open the details, and closing these fills
 * the rows again.
 */
#include "game/menus/lists/MenuFormationList.h"

#include "engine/base/ScopeExit.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/menus/details/SysDetailsFormationWindow2.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIFormationListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

UserFormationSack& Formations()
{
    return GameManager::GetUserData().FormationSack();
}

} // namespace

VQX_COMPONENT(MenuFormationList, "VQX.Menu.MenuFormationList");

void MenuFormationList::OnCreate()
{
    MenuListAll2::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    SetSortButton(ListGroup());
}

Task MenuFormationList::StartUp(SceneArgs arguments)
{
    bool isLoaded = false;
    // Should the coroutine end before isLoaded is set, for instance by an exception from an await,
    // this asks for the return to the title. It refers to isLoaded, which must be declared first
    // so that it is still alive when the guard runs.
    const ScopeExit leaveUnlessLoaded([&] {
        if (!isLoaded && ctrl)
            ctrl->RequestReturnTitle();
    });
    co_await MenuListAll2::StartUp(arguments);
    GameManager::UpdateFormationSack();
    co_await NextFrame();
    isLoaded = true;

    ListGroup()->Find<TextController>("Text_Title")->SetText(MenuText("FORMATION_LIST_TITLE"));
    BuildRows();
    _UpdateSort();
    co_await OpenAnimation();
}

void MenuFormationList::OnDestroy()
{
    MenuListAll2::OnDestroy();
    GameManager::RemoveNewItem(Formations().GetUserFormationIdList());
    GameManager::SaveNewItem();
}

void MenuFormationList::BuildRows()
{
    const auto openDetails = Bind(this, &MenuFormationList::OpenDetails);
    itemList.Build(page, {.onTap = openDetails, .onHold = openDetails});
}

void MenuFormationList::_UpdateSort()
{
    const ListRules rules = Rules();
    const auto sorted = Formations().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
    CountGroup()->SetText("leftValue", std::to_string(sorted.DisplayNum()));
    ShowSortBtn(rules);

    // The rows are placed before they are filled, because UpdateIconData looks up each record by
    // the formation id that the row carries.
    itemList.Place(sorted);
    page.ShowBlank(sorted.DisplayNum() == 0, "BLANK_LIST_FORMATION");
    UpdateIconData();
}

void MenuFormationList::UpdateIconData()
{
    for (const FormationRows::Row& row : itemList.Rows()) {
        row.item->SetData(Formations().GetData_ByUserFormationID(row.userFormationID));
        row.item->SettingCondition(GameDefine::EIconConditionScene::List);
    }
}

void MenuFormationList::OpenDetails(int userFormationID)
{
    // Closing the details refreshes the contents but does not sort. A formation whose sort value
    // has changed keeps its place until the next _UpdateSort.
    GameManager::CreateDetailsFormationWindow({.data = Formations().GetData_ByUserFormationID(userFormationID),
                                               .endCallback = Bind(this, &MenuFormationList::UpdateIconData)});
}

} // namespace VQX::Menu
