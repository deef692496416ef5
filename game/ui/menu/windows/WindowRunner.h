#pragma once

#include "engine/base/Event.h"
#include "game/ui/menu/windows/SysWindow.h"

#include <functional>

// Shows system windows, one at a time: a run waits for the slot, loads its window under the current root, hands it
// its settings, waits for its end and unloads it. Runs live on the hub and outlive their callers.
//
// A run also ends when its window fails to load or is destroyed. Its callback is not called then, so take a missing
// answer for a refusal.
namespace VQX::GameManager {

using WindowHandOver = std::function<void(Menu::SysWindow& window)>;

// A cached window stays loaded until the menu root changes its screen. The task ends with the run.
Task _execWindow(Menu::ESysWindowType type, bool isCached, WindowHandOver handOver);

// Starts a run. Without a hand-over, the window has to set itself up.
TaskHandle RunWindow(Menu::ESysWindowType type, bool isCached = false, WindowHandOver handOver = {});

template <std::derived_from<Menu::SysWindow> Window>
WindowHandOver HandOverOf(typename Window::Settings settings)
{
    return [settings = std::move(settings)](Menu::SysWindow& window) { dynamic_cast<Window&>(window).Set(settings); };
}

// The body of a window's opener: starts a run that calls the window's Set with its own copy of the settings.
template <std::derived_from<Menu::SysWindow> Window>
TaskHandle RunWindow(Menu::ESysWindowType type, typename Window::Settings settings, bool isCached = false)
{
    return RunWindow(type, isCached, HandOverOf<Window>(std::move(settings)));
}

// For the built-in dialog that a failed load shows. It borrows the slot from a run that is still loading its bundle,
// since that may be the very load that waits for the answer.
TaskHandle RunLoadErrorWindow(Menu::ESysWindowType type, WindowHandOver handOver);

// For a page that sets itself up and has no answer: `endCallback` is called once it has been closed and unloaded.
TaskHandle RunWindowThen(Menu::ESysWindowType type, std::function<void()> endCallback);

// From the start of a run, even one that still waits for the slot, until the last run has ended.
bool IsOpenWindow();
// While a run holds the slot.
bool IsSystemWindowOpenReqest();
// The window of that run, once it has loaded.
Ref<Menu::SysWindow> SysWindowInstance();

int CacheSystemWindowNum();
TaskHandle UnloadCacheSystemWindows();

// Raised when a run takes the slot, and when it gives it up.
Subscription RegistSystemWindowOpenEvent(std::function<void()> handler);
void UnRegistSystemWindowOpenEvent(Subscription subscription);
Subscription RegistSystemWindowCloseEvent(std::function<void()> handler);
void UnRegistSystemWindowCloseEvent(Subscription subscription);

} // namespace VQX::GameManager
