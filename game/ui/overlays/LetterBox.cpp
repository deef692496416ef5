#include "game/ui/overlays/LetterBox.h"

#include "engine/base/PerRun.h"
#include "game/core/define/Display.h"
#include "game/ui/overlays/MenuDashBoard.h"
#include "game/ui/overlays/OverlayScene.h"
#include "game/ui/overlays/SysLetterBox.h"

namespace VQX::GameManager {
namespace {

using Menu::ELetterBoxDir;

struct State {
    Ref<Menu::SysLetterBox> letterBoxUISystem;
    Ref<Menu::MenuDashBoard> dashBoard;
};

PerRun<State> state;

} // namespace

Task Init_LetterBoxUI()
{
    constexpr const char* Scene = "LetterBox";
    co_await LoadScene(Scene);
    state->letterBoxUISystem =
        TakeOverlay<Menu::SysLetterBox>(Scene, "Canvas_LetterBox", GameDefine::RENDER_SORT_ORDER_SYSTEM_LETTER_BOX);

    using enum ELetterBoxDir;
    SetLetterBoxActive(true);
    for (const ELetterBoxDir dir : {Top, Bottom, Left, Right, LeftWide, RightWide})
        SetLetterBoxActiveDir(dir, dir == Top || dir == Bottom);
}

void SetLetterBoxActive(bool inbActive)
{
    if (state->letterBoxUISystem)
        state->letterBoxUISystem->SetMenuActive(inbActive);
}

void SetLetterBoxActiveDir(ELetterBoxDir inDir, bool inbActive)
{
    if (state->letterBoxUISystem)
        state->letterBoxUISystem->SetActiveDir(inDir, inbActive);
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
