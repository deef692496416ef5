#pragma once

#include "game/ui/menu/MenuScene.h"

#include <map>

namespace VQX::Menu {

// What the party menu and the friend-support editor share: they show one of their levels' screens at a time, each
// loaded the first time it is shown and then kept, hidden while another one is shown, until the host ends.
class MenuLevelHost : public MenuScene {
protected:
    // The scene of a level, and the screen's component to add to it.
    struct LevelScene {
        std::string sceneName;
        std::string bundleName; // empty for a built-in scene
        SceneNodeType codeType;
    };

    bool IsLevelLoaded(int level) const { return loadedSceneDic.contains(level); }
    // Makes the level's screen the shown one, loading it the first time. A failed load leaves the shown one as it
    // was, so a host closes it first (CloseNowScene) to have none shown after a failure.
    Task LoadLevelScene(int level, LevelScene scene, DelegateContactEnd errorCallback = {});
    // Plays the shown screen's closing and hides it; then none is shown.
    Task CloseNowScene();
    // Shows the screen and lets it prepare; its opening is played apart, so that the host can act in between.
    Task ActivateNowScene();
    Task OpenNowScene();

    // The host opens its first level after its start-up, so the menu root would come to rest while that level still
    // loads and takes no input. The start-up holds the root's step instead, and the first opening gives it back once
    // the level takes input, or once it has failed in a way that leaves the host through the root.
    void HoldMenuRootUntilOpen();
    void ReleaseMenuRoot();

    Ref<MenuScene> nowScene;

private:
    std::map<int, Ref<MenuScene>> loadedSceneDic;
    bool isHoldingMenuRoot = false;
};

} // namespace VQX::Menu
