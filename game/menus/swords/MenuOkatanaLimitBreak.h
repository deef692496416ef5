#pragma once

#include "game/ui/menu/MenuScene.h"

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

private:
    void PreselectFromHistory(const SceneArgs& arguments);

    okatanaLimitBreakScene scene;
    std::shared_ptr<UserWeaponData> selectWeaponData;
};

} // namespace VQX::Menu
