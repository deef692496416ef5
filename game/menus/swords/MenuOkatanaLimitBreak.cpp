/*
 * Runs the sword limit break as a parent menu that swaps child screens and owns what they share:
 * the chosen sword, two dialogs and the calls to the server. StartUp loads the dialogs first and
 * shows the sword list only when both are there. The list stores its choice through
 * SetSelectWeaponData and then asks for the material selection through sceneChange. A switch
 * closes the old child, loads and opens the new one, and ends only when that child has reported
 * through sceneChangeComp. Results of server calls go back to the child through callbacks.
 */
#include "game/menus/swords/MenuOkatanaLimitBreak.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/menus/swords/LimitBreakRule.h"
#include "game/menus/swords/MenuOkatanaList.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/menus/swords/okatanaLimitBreakSelectMaterial.h"
#include "game/network/Contact.h"
#include "game/network/calls/StoreCalls.h"
#include "game/network/calls/WeaponCalls.h"
#include "game/resources/ResourceLoader.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuOkatanaLimitBreak, "VQX.Menu.MenuOkatanaLimitBreak");

namespace {

using SceneName = okatanaLimitBreakScene::name;

struct ChildRow {
    const char* scene;
    const char* screenClass;
    SceneArgs arguments;
};

// Gives what is needed to load a child. CloseShown takes the scene name for unloading from here
// too, so a name must give the same row both times. Every name but Sozai_Select leads to the list.
ChildRow RowOf(SceneName requested)
{
    if (requested == SceneName::Sozai_Select)
        return {"Okatana_LimitBreak", "okatanaLimitBreakSelectMaterial", {}};
    // The list looks for exactly a ProcessType in its first argument; an int in its place would
    // leave it in plain List mode.
    return {"List_okatana_okatana", "MenuOkatanaList", {MenuOkatanaList::ProcessType::LimitBreak}};
}

} // namespace

Task okatanaLimitBreakScene::change(name requested, Ref<MenuOkatanaLimitBreak> host, Ref<MenuSceneCtrl> root)
{
    if (nowSceneChange || requested == nowSceneName)
        co_return;
    // Set before the first wait, so that a second press during the closing or loading already
    // finds the switcher busy.
    nowSceneChange = true;
    co_await Switch(requested, std::move(host), std::move(root));
    // Changed only after the switch, because CloseShown still needs the name of the outgoing child
    // to unload its scene.
    nowSceneName = requested;
}

Task okatanaLimitBreakScene::Switch(name requested, Ref<MenuOkatanaLimitBreak> host, Ref<MenuSceneCtrl> root)
{
    // Cleared before the load, since the child reports at the end of its own start-up. Clearing it
    // after the load could wipe out that report, and the loop below would then wait without end.
    sceneChangeComp = false;
    host->SetRaycastEnable(false);
    co_await CloseShown(host);

    const ChildRow row = RowOf(requested);
    bool isFailed = false;
    // Takes over the child as soon as it is loaded. The parent link has to be set here because
    // HostOf finds this menu through it, and the list relies on that to report.
    const auto adopt = [this, host](const std::string&, const std::string&, Ref<MenuScene> child) {
        child->SetParentMenu(host);
        // The page stands bare and fills itself while it starts up: it is kept out of sight until its opening.
        host->Start(Entrance::HoldPageUntilItsOpening(child));
        nowScene = std::move(child);
    };
    co_await host->LoadChildMenu({.assetName = row.scene,
                                  .bundleName = MenuOkatanaLimitBreak::SCENE_BUNDLE,
                                  .startUpArg = row.arguments,
                                  .addComponentType = SceneNodeType::Named(std::string("VQX.Menu.") + row.screenClass),
                                  .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN,
                                  .loadedChildMenuCallback = adopt},
                                 [&isFailed](const ContactResult&) { isFailed = true; });
    // Two ways to fail: the load reported an error, or it ended without handing over a child.
    if (isFailed || !nowScene) {
        // The switcher stays marked busy: the screen is on its way to the title.
        root->RequestReturnTitle();
        co_return;
    }

    co_await NextFrame();
    // A child whose start-up failed has asked for the title and is gone with the menu: as after a load error, the
    // switcher stays marked busy.
    if (!nowScene)
        co_return;
    co_await nowScene->OpenAnimation();
    Entrance::ShowPage(nowScene);
    // Looks once a frame for the child's report. The child itself is tested each round as well, so
    // the wait also ends when it disappears.
    while (!sceneChangeComp) {
        if (!nowScene)
            co_return;
        co_await NextFrame();
    }
    nowWindow = false;
    // Touches come back and the busy mark goes only here, after the child has opened and reported;
    // the early exits above leave both as they are.
    host->SetRaycastEnable(true);
    nowSceneChange = false;
}

Task okatanaLimitBreakScene::CloseShown(Ref<MenuOkatanaLimitBreak> host)
{
    // On the first switch nothing is shown yet, so there is nothing to close.
    if (!nowScene)
        co_return;
    // Empties nowScene while the next child loads, which lets Switch tell from an empty nowScene
    // that no new child arrived.
    oldScene = std::exchange(nowScene, {});
    co_await oldScene->CloseAnimation();
    // Going from the list to the materials, nowSceneName is still Okatana_List here, so
    // List_okatana_okatana is the scene unloaded.
    const ChildRow row = RowOf(nowSceneName);
    co_await host->UnLoadChildMenu(row.scene, MenuOkatanaLimitBreak::SCENE_BUNDLE);
    // Let go before the unused assets are unloaded, so that this reference no longer holds the old
    // child.
    oldScene = {};
    co_await GameManager::UnloadUnusedAssets();
}

// Gives an empty reference for a child without a parent, so callers test the result before using
// it.
Ref<MenuOkatanaLimitBreak> MenuOkatanaLimitBreak::HostOf(const MenuScene& child)
{
    const Ref<MenuScene> parent = child.ParentMenu();
    return parent ? parent.As<MenuOkatanaLimitBreak>() : Ref<MenuOkatanaLimitBreak>();
}

Task MenuOkatanaLimitBreak::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    PreselectFromHistory(arguments);
    bool isLoaded = false;
    co_await LoadDialogs(&isLoaded);
    // Without both dialogs no child is opened, which is why the methods that open them use them
    // without a test.
    if (isLoaded)
        co_await scene.change(SceneName::Okatana_List, this, ctrl);
}

// Both stay loaded, hidden, while the screen lives.
Task MenuOkatanaLimitBreak::LoadDialogs(bool* isLoaded)
{
    LoadChildMenusSettings batch;
    batch.AddRequest({.assetName = SysCmnGameMoneyShortageDialogWindow::SceneName,
                      .bundleName = SysCmnGameMoneyShortageDialogWindow::BundleName,
                      .addComponentType = SceneNodeType::Of<SysCmnGameMoneyShortageDialogWindow>(),
                      .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                      .isLoadedNonActive = true});
    batch.AddRequest({.assetName = okatanaLimitBreakSelectMaterialDialog::SceneName,
                      .bundleName = SCENE_BUNDLE,
                      .addComponentType = SceneNodeType::Of<okatanaLimitBreakSelectMaterialDialog>(),
                      .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                      .isLoadedNonActive = true});
    // Stays empty unless the batch reports something. Success needs that and both lookups below,
    // so a dialog that is merely absent counts as a failure too.
    Outcome<ContactResult> failure;
    co_await LoadChildMenus(std::move(batch), failure.Setter());
    gameMoneyDialog = ChildMenu<SysCmnGameMoneyShortageDialogWindow>();
    kakuninDialog = ChildMenu<okatanaLimitBreakSelectMaterialDialog>();
    *isLoaded = !failure && gameMoneyDialog && kakuninDialog;
}

Task MenuOkatanaLimitBreak::weaponKeikokuDialogOpen(okatanaLimitBreakSelectMaterialDialog::Settings settings,
                                                    Ref<okatanaLimitBreakSelectMaterial> screen)
{
    kakuninDialog->Open(std::move(settings), std::move(screen));
    // The condition holds its own reference to the dialog and also ends when the dialog is gone,
    // so the caller is not left waiting on a destroyed window.
    co_await WaitWhile([dialog = kakuninDialog] { return dialog && dialog->IsOpen(); });
}

Task MenuOkatanaLimitBreak::gameMoneyDialogOpen(SysCmnGameMoneyShortageDialogWindow::Settings settings)
{
    // The dialog was loaded inactive, so its object is switched on before it opens.
    gameMoneyDialog->GetGameObject()->SetActive(true);
    gameMoneyDialog->Open(std::move(settings));
    co_await WaitWhile([dialog = gameMoneyDialog] { return dialog && dialog->IsOpen(); });
}

Task MenuOkatanaLimitBreak::reinforceConnection(std::shared_ptr<UserWeaponData> base, int addExp, int cost,
                                                MaterialList materials, ReinforceCallback callback)
{
    // Holds for the length of the call; OnReinforced moves the step on for success and failure
    // alike.
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    const RequestLimitBreakWeaponData request =
        LimitBreakRule::BuildRequest(*base, {.exp = addExp, .cost = cost}, materials);
    Log::Info("addExp:{} money:{} id:{} itemCnt:{}", request.add_exp, request.game_money, request.userWeaponId,
              materials.size());
    // The cost travels with the reply handler because it is charged locally only once the server
    // has accepted the call.
    co_await GameManager::ReinforceWeapon(
        request, Bind(this, [callback, cost](MenuOkatanaLimitBreak& screen, const ContactResult& result) {
            screen.OnReinforced(result, cost, callback);
        }));
}

void MenuOkatanaLimitBreak::OnReinforced(const ContactResult& result, int cost, ReinforceCallback callback)
{
    Log::Info("ret result:{} suc:{} error:{}", result.resultStr, result.IsSuccess(),
              static_cast<int>(result.errorCode));
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    if (result.IsError()) {
        Log::Error("ErrorType:{}", static_cast<int>(result.errorCode));
        // Only errors marked for it lead to the title. The callback hears of the failure in either
        // case, so the child can always finish its own wait.
        if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
            ctrl->RequestReturnTitle();
        callback(false, nullptr);
        return;
    }
    ResponseReinforceWeaponData reply;
    Json::Read(result.resultStr, reply);
    auto after = std::make_shared<UserWeaponData>();
    after->SetData_Shallow(*reply.reinforce_weapon_data, true);
    // The returned sword and the cost are passed on to the local player data before the callback
    // runs, so the child already works with the new state.
    HeldGoods::KeepSword(*reply.reinforce_weapon_data);
    SwordScreens::PayMoneyLocally(cost);
    callback(true, std::move(after));
}

Task MenuOkatanaLimitBreak::loadParam(ParamCallback callback)
{
    constexpr const char* TuningAsset = "OKATANA_DEFINE";
    ResourceLoader loader;
    loader.RequestLoadElem(ResourceLoader::EElemType::Text, TuningAsset, "other_param", TuningAsset);
    co_await loader.PrefetchLoadAssetBundle();
    Outcome<ContactResult> result;
    co_await loader.LoadResource(ResourceLoader::EElemType::Invalid, result.Setter());
    // The loader reports only a failure.
    if (result && result->IsError()) {
        callback(std::nullopt);
        co_return;
    }
    // The text is fetched under the same name it was requested with.
    callback(LimitBreakRule::ReadTuning(loader.GetText(TuningAsset)));
}

Task MenuOkatanaLimitBreak::_UpdateUserData(DelegateContactEnd callback)
{
    // The request is kept in a variable because its result is read after the wait. The callback
    // gets that result on failure as well.
    const auto request = GameManager::UpdateWeaponSack();
    co_await request;
    callback(request->Result());
}

// A return through the menu history brings back the sword chosen last; a sword no longer owned is forgotten.
void MenuOkatanaLimitBreak::PreselectFromHistory(const SceneArgs& arguments)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so foreign
    // arguments simply leave nothing chosen.
    const int* userWeaponId = arguments.empty() ? nullptr : std::any_cast<int>(&arguments.front());
    if (!userWeaponId)
        return;
    if (auto sword = GameManager::GetUserData().WeaponSack().GetDataByID(*userWeaponId))
        SetSelectWeaponData(std::move(sword));
}

Task MenuOkatanaLimitBreak::CleanUp(SceneArgs arguments)
{
    // The children go first, while this menu is still whole.
    co_await UnloadChildScenes();
    co_await MenuScene::CleanUp(std::move(arguments));
}

Task MenuOkatanaLimitBreak::OnPostClose()
{
    co_await MenuScene::OnPostClose();
    // The cast matters: PreselectFromHistory accepts exactly an int and would ignore an id stored
    // as another integer type. With no sword chosen the history argument is left alone.
    if (selectWeaponData)
        historyGiveArg = {static_cast<int>(selectWeaponData->UserWeaponID())};
}

void MenuOkatanaLimitBreak::sceneChange(okatanaLimitBreakScene::name requested)
{
    // The task belongs to this menu and not to the calling child, which the switch is about to
    // close and unload.
    Start(scene.change(requested, this, ctrl));
}

void MenuOkatanaLimitBreak::SetSelectWeaponData(std::shared_ptr<UserWeaponData> sword)
{
    // An empty pointer is allowed and clears the choice.
    if (sword)
        sword->SetMasterData(GameManager::GetMasterData_Weapon(sword->MasterWeaponID()));
    selectWeaponData = std::move(sword);
}

} // namespace VQX::Menu
