#pragma once

#include "game/ui/menu/MenuScene.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace VQX {
class ButtonController;
class PinchTouchScaleController;
} // namespace VQX

namespace VQX::Menu {

// The expedition map behind the top screen: one button for each place on it, dragged and pinched (or zoomed with the
// wheel) within its limits. It marks the selected place and pans it into view; the top screen gives the buttons their
// areas, and the map itself knows no game data. A place's label shows only while it lies wholly in the map's view,
// below the header and the title plate.
class MenuExpeditionMap : public MenuScene {
public:
    static constexpr float MAP_SCALE_MIN = 0.5f;
    static constexpr float MAP_SCALE_MAX = 2.0f;
    static constexpr float MAP_SCALE_DEFAULT = 1.0f;
    static constexpr float MAP_PINCH_SCALE_POWER = 0.5f;
    static constexpr float MAP_SIZE_X = 2800;
    static constexpr float MAP_SIZE_Y = 1800;
    // The selected place comes to rest this far right of the middle, clear of the list and the panel.
    static constexpr Vector2 SelectedPlaceOffset{420, 0};
    static constexpr float SelectPanSeconds = 0.5f;

    int ButtonNum() const { return static_cast<int>(btnList.size()); }
    // The screen's own wake may not have run yet when the top screen asks.
    Ref<ButtonController> GetButton(int index);
    // Marks that place alone (-1 none) and pans to it.
    void SetSelectMap(int index);
    Task MovePosition_Coroutine(int index, float time);
    // Where the content comes to rest for that place.
    static Vector2 PanTarget(Vector2 placePosition) { return -placePosition + SelectedPlaceOffset; }
    // Whether that place's label is shown, as the last frame left it.
    bool IsLabelShown(int index) const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct AreaButton {
        Ref<GameObject> topGO;
        Ref<GameObject> selectGO;
        Ref<ButtonController> btnCtrl;
        Ref<CanvasGroup> labelGroup;
    };

    void Awake();
    void ShowLabelsInView();

    std::vector<AreaButton> btnList;
    Ref<PinchTouchScaleController> pinchController;
    Ref<RectTransform> view;
    bool isAwake = false;
};

} // namespace VQX::Menu
