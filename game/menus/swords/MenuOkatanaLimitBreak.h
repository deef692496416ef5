#pragma once

#include "game/core/run/ContactResult.h"
#include "game/data/master/Coefficient.h"
#include "game/menus/swords/okatanaLimitBreakSelectMaterialDialog.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/dialogs/costs/SysCmnGameMoneyShortageDialogWindow.h"

#include <optional>

namespace VQX {
class UserWeaponData;
} // namespace VQX

namespace VQX::Menu {

class MenuOkatanaLimitBreak;
class MenuSceneCtrl;

// Shows the limit-break screen's children one at a time. A switch asked for while one runs, or to the child shown
// now, is dropped.
class okatanaLimitBreakScene {
public:
    enum class name { Inv = -1, Okatana_List, Sozai_Select, Okatana_Detail, Ensyutu };

    Task change(name requested, Ref<MenuOkatanaLimitBreak> host, Ref<MenuSceneCtrl> root);
    void changeComp() { sceneChangeComp = true; }

    name nowSceneName = name::Inv;
    Ref<MenuScene> nowScene;
    Ref<MenuScene> oldScene;
    bool nowWindow = false;
    bool sceneChangeComp = false;
    bool nowSceneChange = false;

private:
    Task Switch(name requested, Ref<MenuOkatanaLimitBreak> host, Ref<MenuSceneCtrl> root);
    Task CloseShown(Ref<MenuOkatanaLimitBreak> host);
};

// The sword limit break: the list of swords that can pass level 6, then the materials fed to the one chosen.
class MenuOkatanaLimitBreak : public MenuScene {
public:
    static constexpr const char* SCENE_BUNDLE = "menu/okatana/scene-ui-okatana";

    using ParamCallback = std::function<void(std::optional<CoefficientList>)>;
    using ReinforceCallback = std::function<void(bool isSuccess, std::shared_ptr<UserWeaponData> after)>;
    using MaterialList = std::vector<std::shared_ptr<UserWeaponData>>;

    // The host of a child screen, which is its parent.
    static Ref<MenuOkatanaLimitBreak> HostOf(const MenuScene& child);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OnPostClose() override;

    // Returns at once; the switch runs as a task of the screen.
    void sceneChange(okatanaLimitBreakScene::name requested);
    // A child calls this at the end of its start-up.
    void sceneChangeComp() { scene.changeComp(); }

    const std::shared_ptr<UserWeaponData>& SelectWeaponData() const { return selectWeaponData; }
    // Attaches the sword's master row.
    void SetSelectWeaponData(std::shared_ptr<UserWeaponData> sword);

    // Each waits while its dialog is open.
    Task weaponKeikokuDialogOpen(okatanaLimitBreakSelectMaterialDialog::Settings settings,
                                 Ref<okatanaLimitBreakSelectMaterial> screen);
    Task gameMoneyDialogOpen(SysCmnGameMoneyShortageDialogWindow::Settings settings);

    // Feeds the materials, in the order given, to the sword; the callback gets the sword as the server returns it.
    Task reinforceConnection(std::shared_ptr<UserWeaponData> base, int addExp, int cost, MaterialList materials,
                             ReinforceCallback callback);
    // The callback gets none when the tuning could not be loaded.
    static Task loadParam(ParamCallback callback);
    // The sword collection as the server now has it.
    static Task _UpdateUserData(DelegateContactEnd callback);

private:
    void PreselectFromHistory(const SceneArgs& arguments);
    Task LoadDialogs(bool* isLoaded);
    void OnReinforced(const ContactResult& result, int cost, ReinforceCallback callback);

    okatanaLimitBreakScene scene;
    std::shared_ptr<UserWeaponData> selectWeaponData;
    Ref<okatanaLimitBreakSelectMaterialDialog> kakuninDialog;
    Ref<SysCmnGameMoneyShortageDialogWindow> gameMoneyDialog;
};

} // namespace VQX::Menu
