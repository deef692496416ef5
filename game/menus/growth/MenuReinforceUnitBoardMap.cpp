#include "game/menus/growth/MenuReinforceUnitBoardMap.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/core/define/Display.h"
#include "game/data/player/cards/UnitBoardGridData.h"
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
constexpr const char* SelectMarkPath = "SELECT";
constexpr const char* GridPrefix = "LAN_";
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
    for (const Ref<ButtonController>& button : GetGameObject()->GetComponentsInChildren<ButtonController>()) {
        if (button->GetGameObject()->Name().starts_with(GridPrefix))
            gridList.push_back(button);
    }
    cameraAttentionList = GetGameObject()->GetComponentsInChildren<UIReinforceUnitBoardCameraAttention>();
    for (const Ref<ButtonController>& grid : gridList) {
        if (const Ref<GameObject> mark = grid->GetGameObject()->FindDeep(SelectMarkPath))
            mark->SetActive(false);
    }

    pinchController = Find(PinchPath)->AddComponent<PinchTouchScaleController>();
    pinchController->SetContentTrans(Find(ContentPath)->GetTransform());
    pinchController->SetMoveRectSizeMax({MAP_SIZE_X, MAP_SIZE_Y});
    pinchController->SetScalePower(MAP_PINCH_SCALE_POWER);
    pinchController->SetScaleMin(MAP_SCALE_MIN);
    pinchController->SetScaleMax(MAP_SCALE_MAX);
    pinchController->SetDefaultScale(MAP_SCALE_DEFAULT);
    pinchController->GetRectTransform()->SetSizeDelta(
        {static_cast<float>(GameManager::SetupScreenWidth()), static_cast<float>(GameManager::SetupScreenHeight())});
    pinchController->SetRaycastTarget(true);
    pinchController->IsSmooth = true;
    for (const Ref<ButtonController>& grid : gridList)
        pinchController->RegistChildButton(grid);
}

Ref<ButtonController> MenuReinforceUnitBoardMap::GetGridUI_ByID(const std::string& gridID) const
{
    const auto found = std::ranges::find_if(gridList, [&gridID](const Ref<ButtonController>& grid) {
        return grid && grid->GetGameObject()->Name() == gridID;
    });
    return found != gridList.end() ? *found : Ref<ButtonController>();
}

void MenuReinforceUnitBoardMap::SetGridButtonLabel(const UnitBoardGridData& grid) const
{
    if (const Ref<ButtonController> button = GetGridUI_ByID(grid.GridID()))
        button->SetLabel(grid.GridID());
}

void MenuReinforceUnitBoardMap::SetGridButtonPushCallback(const UnitBoardGridData& grid,
                                                          ButtonController::PushCallback callback) const
{
    if (const Ref<ButtonController> button = GetGridUI_ByID(grid.GridID()))
        button->SetPushCallback(std::move(callback));
}

void MenuReinforceUnitBoardMap::SelectGrid(const UnitBoardGridData& grid) const
{
    const Ref<ButtonController> button = GetGridUI_ByID(grid.GridID());
    if (const Ref<GameObject> mark = button ? button->GetGameObject()->FindDeep(SelectMarkPath) : nullptr)
        mark->SetActive(true);
}

void MenuReinforceUnitBoardMap::ClearSelectAll() const
{
    for (const Ref<ButtonController>& grid : gridList) {
        if (const Ref<GameObject> mark = grid ? grid->GetGameObject()->FindDeep(SelectMarkPath) : nullptr)
            mark->SetActive(false);
    }
}

Ref<UIReinforceUnitBoardCameraAttention> MenuReinforceUnitBoardMap::_getCameraAttention(int group) const
{
    const auto found = std::ranges::find_if(cameraAttentionList,
                                            [group](const auto& point) { return point && point->groupID == group; });
    return found != cameraAttentionList.end() ? *found : nullptr;
}

Task MenuReinforceUnitBoardMap::MoveAttemtion(int group, float offsetX, float offsetY)
{
    if (!pinchController)
        co_return;
    co_await pinchController->MoveScaleAnim(MAP_SCALE_DEFAULT, ZoomSeconds);
    const Ref<UIReinforceUnitBoardCameraAttention> point = _getCameraAttention(group);
    if (!point)
        co_return;
    const Vector2 target = GetMapGrobalPosition() - point->GrobalPosition2D() + Vector2(offsetX, offsetY);
    co_await pinchController->MovePositionAnim(target, PanSeconds);
}

Vector2 MenuReinforceUnitBoardMap::GetMapLocalPosition() const
{
    const Ref<Transform> content = pinchController ? pinchController->ContentTrans() : nullptr;
    return content ? XY(content->LocalPosition()) : Vector2{};
}

Vector2 MenuReinforceUnitBoardMap::GetMapGrobalPosition() const
{
    const Ref<Transform> content = pinchController ? pinchController->ContentTrans() : nullptr;
    return content ? XY(content->Position()) : Vector2{};
}

// --- The background -------------------------------------------------------------------------------------------------

void MenuReinforceUnitBGCtrl::OnCreate()
{
    MenuScene::OnCreate();
    resizer = Find(BackgroundPath)->GetOrAddComponent<RectTransformResizer>();
    resizer->AddSettings(
        {.screenRatio = GameDefine::SCREEN_16_9_RATIO, .rectSize = {GameDefine::GAME_SCREEN_WIDTH, 1280}});
    resizer->AddSettings({.screenRatio = GameDefine::SCREEN_2_0_RATIO, .rectSize = {1580, 1580}});
    resizer->RefreshSize();
}

} // namespace VQX::Menu
