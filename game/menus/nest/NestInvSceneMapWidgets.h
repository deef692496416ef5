#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/menus/nest/NestInvMapFigures.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class NestInvMapPanelData;
} // namespace VQX

// The parts of the nest map that its view builds from its scene's objects. They decide nothing: the view tells them
// what to show, and they show it through their animators' states. An animated change is a task that ends when its state
// has played.
namespace VQX::NestInvSceneMapParts {

using NestInvMapFigures::EUIPanelState;

// One square of the map: its face, its markers and stars, and the tap button that carries its place.
class UIPanel : public std::enable_shared_from_this<UIPanel> {
public:
    explicit UIPanel(Ref<GameObject> inTopGO);

    Ref<GameObject> GetGameObject() const { return top_GO; }
    Ref<GameObject> PlayerAttach() const { return playerAttach_Trans; }
    int PosX() const { return posID_X; }
    int PosY() const { return posID_Y; }
    EUIPanelState NowState() const { return nowState; }

    // Labels the tap button "03:01" and picks the checkerboard face.
    void SetPositionID(int x, int y);
    void SetPanelData(const NestInvMapPanelData& inData, bool inbAdjacentPlayer, bool inbLock);
    void SetState(EUIPanelState inState);
    void SetDiscover_Treasure(bool inbSwitch);
    void SetDiscover_Recover(bool inbSwitch);
    void SetDiscover_Boss(bool inbSwitch, bool inbLock);
    // A panel without stars shows no star picture.
    void SetLevel(int inLevel);
    void SetTouchActive(bool bActive);
    Ref<ButtonController> TrapButton() const { return trap_Button; }
    void SetSiblingIndex_Default();
    void SetSiblingIndex_Last();
    // Plays the change from the present state; a change to the same state ends at once.
    Task PlayStateChange_Coroutine(EUIPanelState inNextState);

private:
    Ref<GameObject> top_GO;
    Ref<Animator> panel_Anim;
    Ref<Animator> box_Anim;
    Ref<Animator> firstaid_Anim;
    Ref<Animator> boss_Anim;
    Ref<Animator> enemy_Anim;
    Ref<ImageAssetController> level_Image;
    Ref<ImageAssetController> normalPanel_Image;
    Ref<GameObject> playerAttach_Trans;
    Ref<ButtonController> trap_Button;
    int posID_X = 0;
    int posID_Y = 0;
    EUIPanelState nowState = EUIPanelState::Empty;
    int defaultSiblingIndex = 0;
};

// The party's small figure, standing on a panel.
class UIPlayer {
public:
    explicit UIPlayer(Ref<GameObject> inTopGO);

    // The leader's four pictures, from the scene's loader; the figure shows the first.
    void SetCharImage(const std::string& inCharMasterID);
    void AttachPanel(std::shared_ptr<UIPanel> inPanel, bool inbDeep);
    // Inside the panel (deep) it would move with the panel's animation; the map stands it beside the panels.
    void ChangeAttachType(bool inbDeep);

private:
    Ref<GameObject> top_GO;
    Ref<Animator> player_Anim;
    std::shared_ptr<UIPanel> attach_Panel;
    Ref<ImageAssetController> char_Image;
    Ref<GameObject> defaultParent_Trans;
};

// What a treasure gave, rising from its panel. Built with the map, kept out of sight.
class UIItemPopup {
public:
    explicit UIItemPopup(Ref<GameObject> inTopGO);

private:
    Ref<GameObject> top_GO;
    Ref<Animator> pop_Anim;
    Ref<GameObject> center_Trans;
    Ref<ImageAssetController> pop_Image;
    Ref<ImageAssetController> popEff_Image;
};

// The full-screen effects of the map, each on an animator of its own.
class UIScreenEffect {
public:
    enum class EUIScreenAnimType { Start = 0, Heal = 1, Battle = 2, Unlock = 3, Num = 4 };

    explicit UIScreenEffect(Ref<GameObject> inTopGO);

    // Ends at once for a kind that the scene has no animator for.
    Task PlayAnim_Coroutine(EUIScreenAnimType inType);

private:
    Ref<GameObject> top_GO;
    std::array<Ref<Animator>, static_cast<int>(EUIScreenAnimType::Num)> animators;
};

// The counters of closed treasure and missing keys, drawn as two digit pictures each.
class UIMapInfomation {
public:
    explicit UIMapInfomation(Ref<GameObject> inTopGO);

    void RefreshTreasureNum(int num);
    void RefreshKeyNum(int num);

private:
    static void ShowDigits(const Ref<ImageAssetController>& tens, const Ref<ImageAssetController>& ones, int num);

    Ref<GameObject> top_GO;
    Ref<GameObject> treasureTop_GO;
    Ref<ImageAssetController> treasureNum10_ImageAsset;
    Ref<ImageAssetController> treasureNum01_ImageAsset;
    Ref<GameObject> keyTop_GO;
    Ref<ImageAssetController> keyNum10_ImageAsset;
    Ref<ImageAssetController> keyNum01_ImageAsset;
};

} // namespace VQX::NestInvSceneMapParts
