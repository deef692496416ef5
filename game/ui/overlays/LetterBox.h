#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
}

namespace VQX::Menu {
class MenuDashBoard;

enum class ELetterBoxDir { Top, Bottom, Left, Right, LeftWide, RightWide, Num };
} // namespace VQX::Menu

// The two overlays that stay for the whole run: the bars that cover what lies outside 16:9, and the dashboard.
namespace VQX::GameManager {

void SetLetterBoxActive(bool inbActive);
void SetLetterBoxActiveDir(Menu::ELetterBoxDir inDir, bool inbActive);
// Whether the canvas is the bars'. They change only as these two set them, which `LetterBoxBars` tells: one bit for
// each side shown, where the window has room for the bars at all.
bool IsLetterBoxCanvas(const Canvas& canvas);
unsigned LetterBoxBars();

Ref<Menu::MenuDashBoard> DashBoard();

// For the hub.
Task Init_LetterBoxUI();
Task Init_DashBoard();

} // namespace VQX::GameManager
