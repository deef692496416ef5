/*
 * Presses a window's button, then waits for the task behind the window to end.
 */
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

// Longer than any window's opening.
constexpr float SettleSeconds = 0.5f;

} // namespace

void MenuTest::Answer(const TaskHandle& run, std::string_view button, const std::string& picture)
{
    if (!picture.empty()) {
        Wait(button);
        // The button can be there while its window still moves, which would blur the comparison of
        // pictures.
        Sleep(SettleSeconds);
        Shot(picture);
    }
    Tap(button);
    WaitForEnd(run);
}

void MenuTest::WaitForEnd(const TaskHandle& run)
{
    WaitUntil("the end of a task", [&run] { return !run; });
}

} // namespace VQX::Testing
