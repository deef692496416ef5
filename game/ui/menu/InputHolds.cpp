/*
 * Describes in one line of text what is currently keeping touches from the controls, and logs it
 * with a press that nothing took. DescribeInputHolds gathers short phrases in a fixed order, with
 * helpers that append those for the button lock and the menu root. It only reads state, so it can
 * be called at any moment without changing what it reports.
 */
#include "game/ui/menu/InputHolds.h"

#include "engine/base/Log.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/InputLock.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

namespace VQX::GameManager {
namespace {

std::string DescribeButton(const ButtonController& button)
{
    return fmt::format("{} (down {}, armed {}, hold {}, enabled {}, visible {})", button.GetGameObject()->Path(),
                       button.IsDown(), button.IsPointerPush(), button.IsHold(), button.IsEnable(), button.IsVisible());
}

void AddLockHolds(std::vector<std::string>& holds)
{
    // The holder need not be a ButtonController; for another component only its path is given. The
    // waiting state is reported only when there is no holder.
    if (const Ref<Component> holder = InputBtnCtrl()) {
        const auto* button = dynamic_cast<const ButtonController*>(holder.Get());
        holds.push_back("the button lock is held by " +
                        (button ? DescribeButton(*button) : holder->GetGameObject()->Path()));
    } else if (GetInputBtnFlg() == InputBtnFlg::Wait) {
        holds.emplace_back("the button lock is about to be free");
    }
    // Listed for every scale other than 1, slowed, stopped or sped up alike.
    if (Time::Scale() != 1)
        holds.push_back(fmt::format("the time scale is {}", Time::Scale()));
}

void AddMenuHolds(std::vector<std::string>& holds)
{
    const Ref<Menu::MenuSceneCtrl> menu = Menu::MenuSceneCtrl::Instance();
    if (!menu)
        return;
    // Added whenever a menu root exists, as context for the phrases after it, and written as the
    // plain number of the step.
    holds.push_back(fmt::format("menu step {}", static_cast<int>(menu->Step())));
    if (!menu->IsRaycaterEnable())
        holds.emplace_back("the menu's touches are off");
    if (!menu->IsStatusBarRaycaster())
        holds.emplace_back("the status bar's touches are off");
    if (menu->BlocksButtons())
        holds.emplace_back("the menu blocks buttons");
    // There may be no current screen, in which case nothing is said about its touches.
    if (const Ref<Menu::MenuScene> screen = menu->NowMenuScene(); screen && !screen->IsRaycasterEnabled())
        holds.push_back(fmt::format("the touches of {} are off", screen->GetGameObject()->Name()));
}

} // namespace

std::string DescribeInputHolds()
{
    std::vector<std::string> holds;
    if (!IsEnableEventSystem())
        holds.emplace_back("the event system is off");
    if (IsLoadingScene())
        holds.emplace_back("a scene is loading");
    if (IsOpenWindow())
        holds.emplace_back("a window is open");
    if (const int waits = ContactLoadingUIRequestCount(); waits > 0)
        holds.push_back(fmt::format("{} wait overlay request(s)", waits));
    AddLockHolds(holds);
    AddMenuHolds(holds);
    // With an open window and two overlay requests the text begins "a window is open; 2 wait
    // overlay request(s)".
    return holds.empty() ? "nothing holds" : fmt::format("{}", fmt::join(holds, "; "));
}

void LogUntakenPress(const Engine::UntakenPress& press)
{
    std::string what = "nothing";
    // From the most to the least specific: a target that is a button is given with its state,
    // another target with its path, and an object that was hit without a target is marked as
    // taking no press. With none of these the text stays "nothing".
    if (const auto* button = press.target ? press.target->GetComponent<ButtonController>().Get() : nullptr)
        what = DescribeButton(*button);
    else if (press.target)
        what = press.target->Path();
    else if (press.hit)
        what = press.hit->Path() + ", which takes no press";
    Log::Info("** Tap taken by no control at {0} {1}: {2}; {3}", press.position.x, press.position.y, what,
              DescribeInputHolds());
}

} // namespace VQX::GameManager
