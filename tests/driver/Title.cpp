/*
 * Brings the driver from the title to the menus by watching the game's own state between touches.
 * Three small checks tell whether the title menu, the menus or the terms are ready, and each gives
 * false while its object does not exist. The public functions wait on these checks before they
 * touch or return, so LogInFromTitle belongs after one of the two that reach the title menu.
 */
#include "tests/driver/Title.h"

#include "game/title/TitleMainCtrl.h"
#include "game/title/TitleSceneCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysToSWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"
#include "tests/driver/Menus.h"

namespace Journey {
namespace {

using namespace VQX;
using Title::TitleMainCtrl;

Ref<SceneNode> TitleScreen(std::string_view sceneName)
{
    const Ref<Title::TitleSceneCtrl> root = Title::TitleSceneCtrl::Instance();
    return root ? root->FindChildScene(sceneName) : nullptr;
}

bool IsTitleMenuWaiting()
{
    const Ref<TitleMainCtrl> menu = TitleScreen("title_ui_main").As<TitleMainCtrl>();
    return menu && menu->Step() == TitleMainCtrl::EStep::SelectMenu_Main && !GameManager::IsFadeRunning();
}

bool AreMenusWaiting()
{
    const Ref<Menu::MenuSceneCtrl> menus = Menu::MenuSceneCtrl::Instance();
    return menus && !menus->IsBusy();
}

bool AreTermsShown()
{
    const auto window = GameManager::SysWindowInstance().As<Menu::SysToSWindow>();
    return window && !window->IsEnd();
}

} // namespace

void ReachTitleMenu(Driver& driver)
{
    // Either state ends the wait, since the title may come up without logos; only then is the
    // board held.
    driver.WaitUntil("the title", [] { return TitleScreen("title_ui_logo") || IsTitleMenuWaiting(); });
    if (TitleScreen("title_ui_logo"))
        driver.Hold("anchor_white_board", 1.2f);
    driver.WaitUntil("the title menu", IsTitleMenuWaiting);
}

void ReachTitleMenuWithoutLogos(Driver& driver)
{
    driver.WaitUntil("the title menu", [] {
        // Stands inside the condition, so that logos which appear during the wait count too.
        if (TitleScreen("title_ui_logo"))
            throw Failure("the title shows its logos again, where a return from inside the game skips them");
        return IsTitleMenuWaiting();
    });
}

void LogInFromTitle(Driver& driver)
{
    driver.Tap("ButtonTTS");
    driver.WaitUntil("the terms or the menus", [] { return AreTermsShown() || AreMenusWaiting(); });
    if (AreTermsShown())
        driver.Tap("Button_Yes");
    driver.WaitUntil("the menus", AreMenusWaiting);
    // Instance() is used without a check here, which holds because AreMenusWaiting has just found
    // it.
    WaitForMenu(driver, Menu::MenuSceneCtrl::Instance()->NowMenuType());
}

} // namespace Journey
