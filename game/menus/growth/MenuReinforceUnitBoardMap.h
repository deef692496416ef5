#pragma once

#include "engine/scene/Component.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <string>
#include <vector>

namespace VQX {
class PinchTouchScaleController;
class RectTransformResizer;
class UnitBoardGridData;
} // namespace VQX

namespace VQX::Menu {

class UIReinforceUnitBoardGridBase;

// Marks where a group of grids sits on the board, for the view to move there. Its group is the last two digits of
// its parent's name.
class UIReinforceUnitBoardCameraAttention : public Component {
public:
    int groupID = 0;

    Vector2 LocalPosition2D() const;
    Vector2 GrobalPosition2D() const;

protected:
    void OnCreate() override;
};

// The board's view, the child screen of one board layout: its grid objects, found by their ids, with their selection
// marks; one finger pans the board, two zoom it, and a window that opens moves the view to its group.
class MenuReinforceUnitBoardMap : public MenuScene {
public:
    static constexpr const char* AWAKE_GRID_ID = "LAN_00";
    static constexpr float MAP_SCALE_MIN = 0.6f;
    static constexpr float MAP_SCALE_MAX = 1.8f;
    static constexpr float MAP_SCALE_DEFAULT = 1.0f;
    static constexpr float MAP_PINCH_SCALE_POWER = 0.5f;
    static constexpr float MAP_SIZE_X = 2560;
    static constexpr float MAP_SIZE_Y = 1440;

    Ref<UIReinforceUnitBoardGridBase> GetGridUI_ByID(const std::string& gridID) const;
    Ref<UIReinforceUnitBoardGridBase> GetAwakeGridUI() const { return GetGridUI_ByID(AWAKE_GRID_ID); }
    void SetGridButtonLabel(const UnitBoardGridData& grid) const;
    void SetGridButtonPushCallback(const UnitBoardGridData& grid, ButtonController::PushCallback callback) const;
    // The grid's tap plays this cue instead of the common tap sound.
    void SetGridButtonPushSE(const UnitBoardGridData& grid, std::string bankName, std::string cueID) const;
    void SelectGrid(const UnitBoardGridData& grid) const;
    void ClearSelectAll() const;
    // Draws the grid on its object by its kind, and with `inbWithConnectGrid` its linked neighbours too.
    void UpdateGrid(const UnitBoardGridData& grid, bool inbWithConnectGrid) const;
    // Zooms back to the default and centres the group, shifted by the offset.
    Task MoveAttemtion(int group, float offsetX, float offsetY);
    Vector2 GetMapLocalPosition() const;
    Vector2 GetMapGrobalPosition() const;
    Ref<PinchTouchScaleController> BG_Button() const { return pinchController; }

protected:
    void OnCreate() override;

private:
    Ref<UIReinforceUnitBoardCameraAttention> _getCameraAttention(int group) const;

    void DrawGrid(const UnitBoardGridData& grid) const;

    std::vector<Ref<UIReinforceUnitBoardGridBase>> gridList;
    std::vector<Ref<UIReinforceUnitBoardCameraAttention>> cameraAttentionList;
    Ref<PinchTouchScaleController> pinchController;
};

// The board's background, a child screen sized to the screen's shape.
class MenuReinforceUnitBGCtrl : public MenuScene {
protected:
    void OnCreate() override;

private:
    Ref<RectTransformResizer> resizer;
};

} // namespace VQX::Menu
