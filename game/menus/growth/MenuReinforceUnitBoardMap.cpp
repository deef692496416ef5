/*
 * Drives a unit's board as a map that can be pinched and dragged, along with its camera points and
 * the background behind it. OnCreate collects the grids and points once, and the later calls work
 * on those lists. Callers pass model grids; GetGridUI_ByID matches them by id to the objects in
 * the scene, and a grid without a match is passed over silently. Scale and position belong to the
 * pinch controller, so MoveAttemtion moves the view through it and the position getters read its
 * content.
 */
#include "game/menus/growth/MenuReinforceUnitBoardMap.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/core/define/Display.h"
#include "game/data/player/cards/UnitBoardGridData.h"
#include "game/menus/growth/UIReinforceUnitBoardGrid.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/toolkit/gestures/PinchTouchScaleController.h"
#include "game/ui/toolkit/layout/RectTransformResizer.h"
#include "game/ui/toolkit/layout/Resolution.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(UIReinforceUnitBoardCameraAttention, "VQX.Menu.UIReinforceUnitBoardCameraAttention");
VQX_COMPONENT(MenuReinforceUnitBoardMap, "VQX.Menu.MenuReinforceUnitBoardMap");
VQX_COMPONENT(MenuReinforceUnitBGCtrl, "VQX.Menu.MenuReinforceUnitBGCtrl");

namespace {

constexpr const char* PinchPath = "anchor_main/anim_main";
constexpr const char* ContentPath = "anchor_main/anim_main/reSize_main";
constexpr const char* BackgroundPath = "anchor_main/Image_base/bg_00_1";
constexpr float ZoomSeconds = 0.1f;
constexpr float PanSeconds = 0.2f;

Vector2 XY(Vector3 position)
{
    return {position.x, position.y};
}

} // namespace

// --- Attention points -----------------------------------------------------------------------------------------------

void UIReinforceUnitBoardCameraAttention::OnCreate()
{
    const Ref<GameObject> parent = GetGameObject()->Parent();
    const std::string name = parent ? parent->Name() : std::string();
    // The group is the number in the last two characters of the parent's name: a parent called
    // Point_07 gives 7. The length test comes first because size() - 2 would wrap round on a
    // shorter name. Without a number groupID keeps its initial value and a warning is logged.
    const auto parsed = name.size() >= 2 ? Strings::ParseInt64(name.substr(name.size() - 2)) : std::nullopt;
    if (parsed)
        groupID = static_cast<int>(*parsed);
    else
        Log::Warning("UIReinforceUnitBoardCameraAttention: field create id");
}

Vector2 UIReinforceUnitBoardCameraAttention::LocalPosition2D() const
{
    return XY(GetTransform()->LocalPosition());
}

Vector2 UIReinforceUnitBoardCameraAttention::GrobalPosition2D() const
{
    return XY(GetTransform()->Position());
}

// --- The board ------------------------------------------------------------------------------------------------------

// The grids and attention points are those active when the board is made; a drag that starts on a grid still pans.
void MenuReinforceUnitBoardMap::OnCreate()
{
    MenuScene::OnCreate();
    gridList = GetGameObject()->GetComponentsInChildren<UIReinforceUnitBoardGridBase>();
    cameraAttentionList = GetGameObject()->GetComponentsInChildren<UIReinforceUnitBoardCameraAttention>();

    pinchController = Find(PinchPath)->AddComponent<PinchTouchScaleController>();
    pinchController->SetUpMap({.content = Find(ContentPath)->GetTransform(),
                               .moveRectSizeMax = {MAP_SIZE_X, MAP_SIZE_Y},
                               .scalePower = MAP_PINCH_SCALE_POWER,
                               .scaleMin = MAP_SCALE_MIN,
                               .scaleMax = MAP_SCALE_MAX,
                               .defaultScale = MAP_SCALE_DEFAULT});
    for (const Ref<UIReinforceUnitBoardGridBase>& grid : gridList) {
        // A grid may come without a button; it stays in gridList and can still be drawn and
        // selected.
        if (grid->Button())
            pinchController->RegistChildButton(grid->Button());
    }
}

Ref<UIReinforceUnitBoardGridBase> MenuReinforceUnitBoardMap::GetGridUI_ByID(const std::string& gridID) const
{
    // The first grid with the id wins, so ids should be unique on a board. The search also passes
    // over references that have gone empty, and an empty result means no match, which the callers
    // test for.
    const auto found = std::ranges::find_if(gridList, [&gridID](const Ref<UIReinforceUnitBoardGridBase>& grid) {
        return grid && grid->GridID() == gridID;
    });
    return found != gridList.end() ? *found : Ref<UIReinforceUnitBoardGridBase>();
}

void MenuReinforceUnitBoardMap::SetGridButtonLabel(const UnitBoardGridData& grid) const
{
    // The label is the grid's own id, so a callback shared by many grids can tell which one was
    // pushed.
    if (const Ref<UIReinforceUnitBoardGridBase> ui = GetGridUI_ByID(grid.GridID()))
        ui->Button()->SetLabel(grid.GridID());
}

void MenuReinforceUnitBoardMap::SetGridButtonPushCallback(const UnitBoardGridData& grid,
                                                          ButtonController::PushCallback callback) const
{
    if (const Ref<UIReinforceUnitBoardGridBase> ui = GetGridUI_ByID(grid.GridID()))
        ui->Button()->SetPushCallback(std::move(callback));
}

void MenuReinforceUnitBoardMap::SetGridButtonPushSE(const UnitBoardGridData& grid, std::string bankName,
                                                    std::string cueID) const
{
    const Ref<UIReinforceUnitBoardGridBase> ui = GetGridUI_ByID(grid.GridID());
    if (!ui)
        return;
    // The common sound is switched off before the bank and cue are set, so that the button is left
    // with the grid's own sound.
    ui->Button()->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    ui->Button()->SetPushSEBankName(std::move(bankName));
    ui->Button()->SetPushSECueID_Str(std::move(cueID));
}

void MenuReinforceUnitBoardMap::SelectGrid(const UnitBoardGridData& grid) const
{
    // Leaves the other grids as they are; to move a selection, call ClearSelectAll first.
    if (const Ref<UIReinforceUnitBoardGridBase> ui = GetGridUI_ByID(grid.GridID()))
        ui->SetSelect(true);
}

void MenuReinforceUnitBoardMap::ClearSelectAll() const
{
    for (const Ref<UIReinforceUnitBoardGridBase>& grid : gridList) {
        if (grid)
            grid->SetSelect(false);
    }
}

void MenuReinforceUnitBoardMap::UpdateGrid(const UnitBoardGridData& grid, bool inbWithConnectGrid) const
{
    DrawGrid(grid);
    if (!inbWithConnectGrid)
        return;
    // Goes one link deep: a grid with three neighbours leads to four draws at most, and the
    // neighbours' own neighbours are not touched. An index that yields no grid is skipped.
    for (int index = 0; index < grid.ChainGridNum(); ++index) {
        if (const auto neighbour = grid.GetChainGrid_ByIndex(index))
            DrawGrid(*neighbour);
    }
}

// The board scene gives each grid object the script of its model grid's kind.
void MenuReinforceUnitBoardMap::DrawGrid(const UnitBoardGridData& grid) const
{
    const Ref<UIReinforceUnitBoardGridBase> ui = GetGridUI_ByID(grid.GridID());
    if (!ui)
        return;
    // Null when the grid is not of the normal kind, which is why the free-grid test below checks
    // the pointer before using it.
    const auto* normal = dynamic_cast<const UnitBoardNormalGridData*>(&grid);
    // The kind of the model grid picks the branch, and the scene object must then carry the
    // matching script. If it carries another, the cast comes back empty and the object keeps its
    // present look.
    if (grid.IsAwakeGrid()) {
        if (const Ref<UIReinforceUnitBoardGridAwake> awake = ui.As<UIReinforceUnitBoardGridAwake>())
            awake->SetGridData(dynamic_cast<const UnitBoardAwakeGridData*>(&grid));
    } else if (normal && normal->IsFreeGrid()) {
        if (const Ref<UIReinforceUnitBoardGridFree> free = ui.As<UIReinforceUnitBoardGridFree>())
            free->SetGridData(normal);
    } else if (const Ref<UIReinforceUnitBoardGridNormal> parameter = ui.As<UIReinforceUnitBoardGridNormal>()) {
        parameter->SetGridData(normal);
    }
}

Ref<UIReinforceUnitBoardCameraAttention> MenuReinforceUnitBoardMap::_getCameraAttention(int group) const
{
    // Points whose parent name gave the same number share a group, and the first in the list is
    // used.
    const auto found = std::ranges::find_if(cameraAttentionList,
                                            [group](const auto& point) { return point && point->groupID == group; });
    return found != cameraAttentionList.end() ? *found : nullptr;
}

Task MenuReinforceUnitBoardMap::MoveAttemtion(int group, float offsetX, float offsetY)
{
    if (!pinchController)
        co_return;
    // The zoom has to finish before any position is read, since scaling the content moves the
    // points within it. A target worked out earlier would miss once the scale changed.
    co_await pinchController->MoveScaleAnim(MAP_SCALE_DEFAULT, ZoomSeconds);
    // An unknown group ends here, with the board already back at the default scale but not panned.
    const Ref<UIReinforceUnitBoardCameraAttention> point = _getCameraAttention(group);
    if (!point)
        co_return;
    // This is where the content must stand for the point to land on the offset. With the content
    // at (100, 0), the point at (340, 50) and an offset of (0, -20), the target is (-240, -70);
    // the point lies (240, 50) from the content and so comes to (0, -20).
    const Vector2 target = GetMapGrobalPosition() - point->GrobalPosition2D() + Vector2(offsetX, offsetY);
    co_await pinchController->MovePositionAnim(target, PanSeconds);
}

Vector2 MenuReinforceUnitBoardMap::GetMapLocalPosition() const
{
    const Ref<Transform> content = pinchController ? pinchController->ContentTrans() : nullptr;
    // Without a controller or content the answer is (0, 0), which a caller can't tell from a board
    // that really stands there.
    return content ? XY(content->LocalPosition()) : Vector2{};
}

Vector2 MenuReinforceUnitBoardMap::GetMapGrobalPosition() const
{
    const Ref<Transform> content = pinchController ? pinchController->ContentTrans() : nullptr;
    // World coordinates, to match GrobalPosition2D; MoveAttemtion subtracts one from the other, so
    // both must stay in the same space.
    return content ? XY(content->Position()) : Vector2{};
}

// --- The background -------------------------------------------------------------------------------------------------

void MenuReinforceUnitBGCtrl::OnCreate()
{
    MenuScene::OnCreate();
    resizer = Find(BackgroundPath)->GetOrAddComponent<RectTransformResizer>();
    // Both sizes are registered before RefreshSize, so that it has the 16:9 and the 2:1 entry to
    // go by when it sizes the image.
    resizer->AddSettings(
        {.screenRatio = GameDefine::SCREEN_16_9_RATIO, .rectSize = {GameDefine::GAME_SCREEN_WIDTH, 1280}});
    resizer->AddSettings({.screenRatio = GameDefine::SCREEN_2_0_RATIO, .rectSize = {1580, 1580}});
    resizer->RefreshSize();
}

} // namespace VQX::Menu
