#include "game/menus/swords/MenuOkatanaLimitBreak.h"

#include "engine/base/Fault.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/swords/MenuOkatanaList.h"
#include "game/network/Contact.h"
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

ChildRow RowOf(SceneName requested)
{
    if (requested == SceneName::Sozai_Select)
        return {"Okatana_LimitBreak", "okatanaLimitBreakSelectMaterial", {}};
    return {"List_okatana_okatana", "MenuOkatanaList", {MenuOkatanaList::ProcessType::LimitBreak}};
}

bool IsBuilt(SceneName requested)
{
    return requested == SceneName::Okatana_List;
}

} // namespace

Task okatanaLimitBreakScene::change(name requested, Ref<MenuOkatanaLimitBreak> host, Ref<MenuSceneCtrl> root)
{
    if (nowSceneChange || requested == nowSceneName)
        co_return;
    nowSceneChange = true;
    co_await Switch(requested, std::move(host), std::move(root));
    nowSceneName = requested;
}

Task okatanaLimitBreakScene::Switch(name requested, Ref<MenuOkatanaLimitBreak> host, Ref<MenuSceneCtrl> root)
{
    sceneChangeComp = false;
    host->SetRaycastEnable(false);
    co_await CloseShown(host);

    if (!IsBuilt(requested)) {
        NotBuilt("the limit break's material selection");
        co_return;
    }
    const ChildRow row = RowOf(requested);
    bool isFailed = false;
    const auto adopt = [this, host](const std::string&, const std::string&, Ref<MenuScene> child) {
        child->SetParentMenu(host);
        nowScene = std::move(child);
    };
    co_await host->LoadChildMenu({.assetName = row.scene,
                                  .bundleName = MenuOkatanaLimitBreak::SCENE_BUNDLE,
                                  .startUpArg = row.arguments,
                                  .addComponentType = SceneNodeType::Named(std::string("VQX.Menu.") + row.screenClass),
                                  .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN,
                                  .loadedChildMenuCallback = adopt},
                                 [&isFailed](const ContactResult&) { isFailed = true; });
    if (isFailed || !nowScene) {
        // The switcher stays marked busy: the screen is on its way to the title.
        root->RequestReturnTitle();
        co_return;
    }

    co_await NextFrame();
    co_await nowScene->OpenAnimation();
    while (!sceneChangeComp)
        co_await NextFrame();
    nowWindow = false;
    host->SetRaycastEnable(true);
    nowSceneChange = false;
}

Task okatanaLimitBreakScene::CloseShown(Ref<MenuOkatanaLimitBreak> host)
{
    if (!nowScene)
        co_return;
    oldScene = std::exchange(nowScene, {});
    co_await oldScene->CloseAnimation();
    const ChildRow row = RowOf(nowSceneName);
    co_await host->UnLoadChildMenu(row.scene, MenuOkatanaLimitBreak::SCENE_BUNDLE);
    oldScene = {};
    co_await GameManager::UnloadUnusedAssets();
}

Ref<MenuOkatanaLimitBreak> MenuOkatanaLimitBreak::HostOf(const MenuScene& child)
{
    const Ref<MenuScene> parent = child.ParentMenu();
    return parent ? parent.As<MenuOkatanaLimitBreak>() : Ref<MenuOkatanaLimitBreak>();
}

Task MenuOkatanaLimitBreak::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    PreselectFromHistory(arguments);
    // The money-shortage and confirmation dialogs belong to the material selection, which loads with them.
    co_await scene.change(SceneName::Okatana_List, this, ctrl);
}

// A return through the menu history brings back the sword chosen last; a sword no longer owned is forgotten.
void MenuOkatanaLimitBreak::PreselectFromHistory(const SceneArgs& arguments)
{
    const int* userWeaponId = arguments.empty() ? nullptr : std::any_cast<int>(&arguments.front());
    if (!userWeaponId)
        return;
    if (auto sword = GameManager::GetUserData().WeaponSack().GetDataByID(*userWeaponId))
        SetSelectWeaponData(std::move(sword));
}

Task MenuOkatanaLimitBreak::CleanUp(SceneArgs arguments)
{
    co_await UnloadChildScenes();
    co_await MenuScene::CleanUp(std::move(arguments));
}

Task MenuOkatanaLimitBreak::OnPostClose()
{
    co_await MenuScene::OnPostClose();
    if (selectWeaponData)
        historyGiveArg = {static_cast<int>(selectWeaponData->UserWeaponID())};
}

void MenuOkatanaLimitBreak::sceneChange(okatanaLimitBreakScene::name requested)
{
    Start(scene.change(requested, this, ctrl));
}

void MenuOkatanaLimitBreak::SetSelectWeaponData(std::shared_ptr<UserWeaponData> sword)
{
    if (sword)
        sword->SetMasterData(GameManager::GetMasterData_Weapon(sword->MasterWeaponID()));
    selectWeaponData = std::move(sword);
}

} // namespace VQX::Menu
