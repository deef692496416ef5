#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <cstdint>

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UINumberTexture;
} // namespace VQX

namespace VQX::Battle {

class BattleObject;
class BattleSupport;
class UIBattleSelectCursor3;

// One card of the support hand: its picture, cost, skill icon, reservation plate, highlight and target cursor.
class UIBattleSupportIcon : public Component {
public:
    static const int BTL_SUPPORT_MOVE1;
    static const int BTL_SUPPORT_MOVEIN;
    static const int BTL_SUPPORT_MOVEOUT;
    static constexpr int MoveLayer = 0;
    static constexpr int EnterExitLayer = 1;
    static constexpr int NotPlaced = 0;

    // The two plates of the status group.
    struct AssetStatus {
        std::array<Ref<GameObject>, 2> plates;
        std::array<Ref<TextController>, 2> texts;
    };

    void Init();
    void SetData(Ref<BattleSupport> data);
    Ref<BattleSupport> AssignedSupport() const { return assignedSupport; }
    bool IsReserved() const { return dispReservedNo >= 0; }

    // Plays the move into place `idx` (1 at the deck's top, up to 4); +1 forward, -1 back, 0 when already there.
    int SetPosMove(int idx, bool isSkip);
    int PosIndex() const { return posIndex; }
    // Back to not placed and not reserved, with the look refreshed.
    void ResetState();

    void UpdateState();
    void SetCost(int cost, int col_index);
    void SetLeverageAlpha(int inValue);
    int LeverageLevel() const { return leverageLevel; }
    int ShownCost() const { return shownCost; }
    int CostColorIndex() const;

    Ref<ButtonController> Button() const { return btnCtrl; }
    Ref<UIBattleSelectCursor3> Cursor() const { return selCursor; }
    Ref<Animator> GetAnimator() const { return topAnimator; }

    // Written by the hand.
    int ctrlNo = 0;
    std::int32_t reservedNo = -1;
    int dispReservedNo = -1;
    Ref<BattleObject> reservedTarget; // the main target chosen as the card was reserved; none for a card without one
    TaskHandle removeTask;
    bool isLackSp = false;
    bool isSklUseCond = false;
    bool isSealed = false;
    bool isSelect = false;

    bool IsHighlighted() const;
    int HighlightColorIndex() const;
    std::string PlateText() const;

protected:
    void OnCreate() override;

private:
    void PlayMove(int state, float normalizedTime, float speed);

    Ref<GameObject> topGO;
    Ref<Animator> topAnimator;
    Ref<ButtonController> btnCtrl;
    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> blinkGO;
    Ref<ImageAssetController> blinkImage;
    Ref<ImageAssetController> base_Image;
    Ref<ImageAssetController> charIcon_Image;
    Ref<ImageAssetController> frame_Image;
    Ref<TextController> numTexCost;
    Ref<GameObject> plusCostGO;
    Ref<GameObject> costEffectGO;
    Ref<ImageAssetController> skillIcon;
    Ref<UINumberTexture> numTexForce;
    Ref<GameObject> shadowGO;
    AssetStatus status;
    Ref<UIBattleSelectCursor3> selCursor;
    Ref<GameObject> leverageGO;
    Ref<ImageAssetController> leverageImage;
    int posIndex = NotPlaced;
    int leverageLevel = 0;
    int shownCost = 0;
    Ref<BattleSupport> assignedSupport;
    bool isInit = false;
};

} // namespace VQX::Battle
