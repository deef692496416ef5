/*
 * Plays the panel animation on a board that lives as a child of the caller's menu. `LoadBoard`
 * makes sure that the child exists, and `Execute` then looks it up, starts it and waits frame by
 * frame until it is idle. A missing host, a failed load and a missing board all end as
 * `Contact_Error`.
 */
#include "game/flows/FlowGachaPanel.h"

#include "game/core/define/Display.h"
#include "game/flows/FlowEnd.h"
#include "game/menus/gacha/panel/MenuGachaPanelResultAnimation.h"
#include "game/ui/scenes/SceneNodeType.h"

namespace VQX::Flow::FlowGachaPanel {
namespace {

using Menu::MenuGachaPanelResultAnimation;

// These names must match the built assets: the scene, its bundle and the object in it that the
// component is put on.
constexpr const char* BoardScene = "Gacha_PanelAnim";
constexpr const char* BoardBundle = "menu/gacha/scene-ui-gacha-panel-anim";
constexpr const char* BoardObject = "Canvas_Cmn_Dialog_000_Bulk_Comment";
// Just below the system windows, so that the prize window opens over it.
constexpr int BoardSortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 10;

// Once per host: the board stays for its later draws.
Task LoadBoard(Ref<Menu::MenuScene> parent, std::shared_ptr<ContactResult> loadResult)
{
    if (parent->ChildMenu<MenuGachaPanelResultAnimation>())
        co_return;
    // The callback shares ownership of `loadResult`, so it can still write there if this task has
    // been stopped meanwhile. When the board is already there, the result stays as created.
    co_await parent->LoadChildMenu<MenuGachaPanelResultAnimation>(
        {.assetName = BoardScene,
         .bundleName = BoardBundle,
         .addComponentObjectName = BoardObject,
         .sortOrder = BoardSortOrder,
         .isLoadedNonActive = true},
        [loadResult](const ContactResult& result) { *loadResult = result; });
}

} // namespace

Task Execute(Settings settings, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);
    const auto loadResult = std::make_shared<ContactResult>();
    if (settings.parentMenu)
        co_await LoadBoard(settings.parentMenu, loadResult);
    // The host is tested again, because it may have gone during the load.
    const Ref<MenuGachaPanelResultAnimation> board =
        settings.parentMenu ? settings.parentMenu->ChildMenu<MenuGachaPanelResultAnimation>() : nullptr;
    if (loadResult->IsError() || !board) {
        result = {.state = EResultState::Contact_Error, .contactResult = *loadResult};
        // The board can be missing without a failed load, for instance when there is no host. An
        // error code is then filled in, so that the caller doesn't get a `Contact_Error` without
        // one.
        if (!loadResult->IsError())
            result.contactResult.errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Level;
        co_return;
    }
    board->StartAnimation({.panelData = settings.panelData,
                           .getPanelItemData = settings.getPanelItemData,
                           .isNextSheet = settings.isNextSheet,
                           .isAllComplete = settings.isAllComplete});
    // The board is tested before each look at it, so the wait also ends if the board goes away
    // with its menu. The result is `Success` in both cases.
    while (board && !board->IsIdle())
        co_await NextFrame();
}

} // namespace VQX::Flow::FlowGachaPanel
