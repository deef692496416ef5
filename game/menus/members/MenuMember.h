#pragma once

#include "game/ui/menu/MenuScene.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX {
class ImageAssetController;
} // namespace VQX

namespace VQX::Menu {

// The member hub: the ways to the party, the card list, strengthening, dress-up and the lent unit, under the portrait
// of the selected party's leader.
class MenuMember : public MenuScene {
public:
    enum class ETopAnimType { In, Max };

    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    Task OpenAnimation() override;

private:
    void BindButtons();
    void ShowReliefUnit();
    void ShowLeader();

    Ref<ImageAssetController> leaderChara_Image;
    Ref<Animator> top_Animator;
};

} // namespace VQX::Menu
