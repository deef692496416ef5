/*
 * Keeps the letter box and the dashboard, and tells the canvas scaler how much room the bars leave
 * the screens. Each change goes to the overlay first, then into `state`, from which the frame is
 * worked out anew. Until the letter box has loaded, requests to change it are dropped and not made
 * up for later.
 */
#include "game/ui/overlays/LetterBox.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/device/Screen.h"
#include "game/core/define/Display.h"
#include "game/ui/overlays/MenuDashBoard.h"
#include "game/ui/overlays/OverlayScene.h"
#include "game/ui/overlays/SysLetterBox.h"

#include <array>

namespace VQX::GameManager {
namespace {

using Menu::ELetterBoxDir;

// The screens' own size, which the bars frame.
constexpr Vector2 ScreenSize{1280, 720};
// The wide side bars stand this far out on either side.
constexpr float WideHalfWidth = 720;

// `shown` keeps each side's choice while `isActive` is false, so switching the whole box on again
// brings back the same bars.
struct State {
    Ref<Menu::SysLetterBox> letterBoxUISystem;
    Ref<Menu::MenuDashBoard> dashBoard;
    bool isActive = false;
    std::array<bool, static_cast<std::size_t>(ELetterBoxDir::Num)> shown{};
};

PerRun<State> state;

bool IsShown(ELetterBoxDir dir)
{
    return state->isActive && state->shown[static_cast<std::size_t>(dir)];
}

// A window of the screens' own shape leaves the bars no room: they lie beyond its edges and show nothing.
bool HasRoomForBars()
{
    // Compares the shapes by cross-multiplying. 1920x1080 gives 1382400 on both sides, so no room;
    // 1920x1200 gives 1382400 against 1536000, so there is some.
    return static_cast<float>(Screen::Width()) * ScreenSize.y != static_cast<float>(Screen::Height()) * ScreenSize.x;
}

// The screens stay between the bars that are shown, so that nothing that takes a touch lies under one.
void FrameScreens()
{
    using enum ELetterBoxDir;
    // An axis is framed only if both its bars are shown, else it stays 0. The narrow side pair
    // goes before the wide one, which gives 2 * 720 = 1440.
    float width = 0;
    if (IsShown(Left) && IsShown(Right))
        width = ScreenSize.x;
    else if (IsShown(LeftWide) && IsShown(RightWide))
        width = 2 * WideHalfWidth;
    const float height = IsShown(Top) && IsShown(Bottom) ? ScreenSize.y : 0;
    CanvasScaler::SetScreenFrame({width, height});
}

} // namespace

Task Init_LetterBoxUI()
{
    constexpr const char* Scene = "LetterBox";
    co_await LoadScene(Scene);
    state->letterBoxUISystem =
        TakeOverlay<Menu::SysLetterBox>(Scene, "Canvas_LetterBox", GameDefine::RENDER_SORT_ORDER_SYSTEM_LETTER_BOX);

    using enum ELetterBoxDir;
    // These calls need `letterBoxUISystem`, so they come after it is set. The box starts with top
    // and bottom only, which makes the frame 0 by 720.
    SetLetterBoxActive(true);
    for (const ELetterBoxDir dir : {Top, Bottom, Left, Right, LeftWide, RightWide})
        SetLetterBoxActiveDir(dir, dir == Top || dir == Bottom);
}

void SetLetterBoxActive(bool inbActive)
{
    if (!state->letterBoxUISystem)
        return;
    state->letterBoxUISystem->SetMenuActive(inbActive);
    state->isActive = inbActive;
    FrameScreens();
}

void SetLetterBoxActiveDir(ELetterBoxDir inDir, bool inbActive)
{
    if (!state->letterBoxUISystem)
        return;
    state->letterBoxUISystem->SetActiveDir(inDir, inbActive);
    // Keeps `Num`, which is no side, from writing past the array.
    if (const auto index = static_cast<std::size_t>(inDir); index < state->shown.size())
        state->shown[index] = inbActive;
    FrameScreens();
}

bool IsLetterBoxCanvas(const Canvas& canvas)
{
    return state->letterBoxUISystem && Canvas::Around(*state->letterBoxUISystem->GetGameObject()) == &canvas;
}

unsigned LetterBoxBars()
{
    if (!HasRoomForBars())
        return 0;
    unsigned bars = 0;
    // The bit is the side's place in the enum: top and bottom alone give 1 | 2 = 3.
    for (std::size_t dir = 0; dir < state->shown.size(); ++dir)
        bars |= IsShown(static_cast<ELetterBoxDir>(dir)) ? 1u << dir : 0u;
    return bars;
}

Task Init_DashBoard()
{
    constexpr const char* Scene = "DashboardWindow";
    co_await LoadScene(Scene);
    state->dashBoard = TakeOverlay<Menu::MenuDashBoard>(Scene, "Canvas_DashboardWindow",
                                                        GameDefine::RENDER_SORT_ORDER_MENU_DASH_BOARD);
}

Ref<Menu::MenuDashBoard> DashBoard()
{
    return state->dashBoard;
}

} // namespace VQX::GameManager
