#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
}

namespace VQX::Menu {

class MenuEpisodeCtrl;

// The first page of the episode library: a button for each kind of story, lit while the player has one of it.
// Entered from the quest screens' choice of a part, it passes straight on to the main story.
class MenuEpisodeTop : public MenuScene {
public:
    struct EpisodeItem {
        Ref<GameObject> topGO;
        Ref<ButtonController> button;
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    static const std::array<int, 2> TOP_ANIM_HASH; // in, out

    // Asks the host for the page of the kind of story with that number.
    void _OnEpisode(const std::string& label);

protected:
    void OnCreate() override;

private:
    Ref<MenuEpisodeCtrl> epiCtrl;
    Ref<Animator> top_Animator;
    std::vector<EpisodeItem> epiItemList;
};

} // namespace VQX::Menu
