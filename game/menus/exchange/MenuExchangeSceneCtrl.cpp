/*
 * Runs the start, the page changes and the end of the exchange shop. StartUp shuts off input,
 * reads the settings, waits for the offers and only then opens the first page. The chosen group is
 * remembered by its master ID and looked up in the user data at each use, so a new fetch needs no
 * update here. Icon bundles are loaded when the list is requested and released when another
 * group's are loaded or the screen is cleaned up.
 */
#include "game/menus/exchange/MenuExchangeSceneCtrl.h"

#include "engine/base/Log.h"
#include "game/data/player/UserData.h"
#include "game/menus/exchange/MenuExchangeList.h"
#include "game/network/calls/ShopCalls.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"

#include <any>
#include <utility>

namespace VQX::Menu {

VQX_COMPONENT(MenuExchangeSceneCtrl, "VQX.Menu.MenuExchangeSceneCtrl");

namespace {

using EStep = MenuSceneCtrl::EStep;
using EUpdateType = UserItemExchangeData::EUpdateType;
using EExchangeGroupType = UserItemExchangeGroupData::EExchangeGroupType;

// Derives a page's names from two strings: scene "List_change" with class "MenuExchangeList" gives
// the root object "Canvas_List_change" and the type "VQX.Menu.MenuExchangeList". That type name
// has to match the name the page's component is registered under.
MenuHierarchyCtrl::SHierarchyInfo PageRow(MenuExchangeSceneCtrl::EHierarchy page, const char* scene,
                                          const char* pageClass)
{
    return {.hierarchy = static_cast<int>(page),
            .sceneName = scene,
            .bundleName = MenuExchangeSceneCtrl::PAGE_BUNDLE,
            .codeType = SceneNodeType::Named(std::string("VQX.Menu.") + pageClass),
            .rootObjectName = std::string("Canvas_") + scene};
}

// A page needs a row here to be reachable by its EHierarchy value; StartHierarchy and
// RequestChangeHierarchy are given the same integer cast.
std::vector<MenuHierarchyCtrl::SHierarchyInfo> HIERARCHY_INFO_LIST()
{
    using EHierarchy = MenuExchangeSceneCtrl::EHierarchy;
    return {
        PageRow(EHierarchy::Top, "Change_Top", "MenuExchangeTop"),
        PageRow(EHierarchy::List, "List_change", "MenuExchangeList"),
    };
}

} // namespace

Ref<MenuExchangeSceneCtrl> MenuExchangeSceneCtrl::Instance()
{
    return MenuHierarchyCtrl::Instance().As<MenuExchangeSceneCtrl>();
}

void MenuExchangeSceneCtrl::OnCreate()
{
    MenuHierarchyCtrl::OnCreate();
    AddHierarchyInfoList(HIERARCHY_INFO_LIST());
}

Task MenuExchangeSceneCtrl::StartUp(SceneArgs arguments)
{
    // Input is turned off in two places, here and on the menu controller, and both have to be
    // turned on again below.
    SetRaycastEnable(false);
    ctrl->SetIsRaycaterEnable(false);
    // The settings have to be read before the next line, which moves the arguments away.
    TakeSettings(arguments);
    co_await MenuHierarchyCtrl::StartUp(std::move(arguments));

    // Stays empty if no callback arrives, as when the settings name neither a group nor a type and
    // UpdateSack fetches nothing. An empty result counts as no error, and the start goes on.
    Outcome<ContactResult> result;
    co_await UpdateSack(result.Setter());
    if (result && result->IsError()) {
        // Input stays off: the title takes over.
        RequestReturnTitle();
        co_return;
    }

    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuExchangeSceneCtrl::RequestBackHierarchy));
    // Without a group in the settings the earlier choice is kept, not cleared.
    if (!nowSettings.exchangeGroupMasterID.empty())
        selectExchangeGroupMasterID = nowSettings.exchangeGroupMasterID;
    playVoice = false;
    SetRaycastEnable(true);
    ctrl->SetIsRaycaterEnable(true);
    StartHierarchy(static_cast<int>(nowSettings.startHierarchy));
}

Task MenuExchangeSceneCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuHierarchyCtrl::CleanUp(std::move(arguments));
    ReleaseIconBundles();
}

// A return through the menu history restarts the screen with the same settings.
void MenuExchangeSceneCtrl::TakeSettings(const SceneArgs& arguments)
{
    // Reset first, so that a start without arguments does not run on the settings of the one
    // before.
    nowSettings = {};
    if (arguments.empty())
        return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // argument leaves the default settings in place.
    if (const auto* settings = std::any_cast<Settings>(&arguments.front())) {
        nowSettings = *settings;
        historyGiveArg = {*settings};
    }
}

Task MenuExchangeSceneCtrl::UpdateSack(DelegateContactEnd callback)
{
    // A group ID wins over a group type, so at most one request is sent. With neither, the task
    // ends without calling the callback.
    if (!nowSettings.exchangeGroupMasterID.empty())
        co_await GameManager::GetItemExchangeListSingle(std::move(callback), nowSettings.exchangeGroupMasterID);
    else if (nowSettings.exchangeGroupType != EExchangeGroupType::None)
        co_await GameManager::GetItemExchangeList(std::move(callback), nowSettings.exchangeGroupType);
}

std::shared_ptr<UserItemExchangeGroupData> MenuExchangeSceneCtrl::SelectExchangeGroupData() const
{
    // No group has been chosen yet; callers have to allow for null, as SelectExchangeItemDataNum
    // does by counting 0.
    if (selectExchangeGroupMasterID.empty())
        return nullptr;
    return GameManager::GetUserData().ExchangeSack().GetGroupData_ByMasterID(selectExchangeGroupMasterID);
}

int MenuExchangeSceneCtrl::SelectExchangeItemDataNum() const
{
    const auto group = SelectExchangeGroupData();
    return group ? group->ItemDataNum() : 0;
}

std::string MenuExchangeSceneCtrl::GetExchangeUpdateTypeText(EUpdateType type)
{
    switch (type) {
    case EUpdateType::Monthly:
        return MenuText("EXCHANGE_ITEM_UPDATE_TYPE_MONTHLY_TITLE");
    case EUpdateType::Weekly:
        return MenuText("EXCHANGE_ITEM_UPDATE_TYPE_WEEKLY_TITLE");
    // Daily shares this branch with any value not named above.
    default:
        return MenuText("EXCHANGE_ITEM_UPDATE_TYPE_DAILY_TITLE");
    }
}

void MenuExchangeSceneCtrl::RequestChangeHierarchy_List(const std::string& groupMasterID)
{
    // Stored before the lookup below, which reads it. It stays changed even if the request is not
    // taken up.
    selectExchangeGroupMasterID = groupMasterID;
    RequestChangeHierarchy(static_cast<int>(EHierarchy::List));
    const auto group = SelectExchangeGroupData();
    // The controller's step shows whether the request was taken up; if not, no bundles are loaded
    // for a list that will not open.
    if (group && ctrl->Step() == EStep::ChangeHierarchy_Ready)
        LoadIconBundles(*group);
}

// The list takes the bundles for its rows itself; these references only bring the loads forward.
void MenuExchangeSceneCtrl::LoadIconBundles(const UserItemExchangeGroupData& group)
{
    // Gives back the previous group's bundles first, because the assignment below overwrites the
    // only record of them.
    ReleaseIconBundles();
    iconBundles = MenuExchangeList::IconBundlesOf(group);
    for (const std::string& bundle : iconBundles)
        AssetBundleManager::LoadAssetBundle(bundle);
}

void MenuExchangeSceneCtrl::ReleaseIconBundles()
{
    // The exchange empties the member as the loop takes the names, so each load is matched by one
    // unload and a second call finds nothing to do.
    for (const std::string& bundle : std::exchange(iconBundles, {}))
        AssetBundleManager::UnloadAssetBundle(bundle, false, false);
}

void MenuExchangeSceneCtrl::RequestReturnHome()
{
    ctrl->RequestChangeMenu(MenuDefine::EMenuType::Home);
}

} // namespace VQX::Menu
