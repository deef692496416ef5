/*
 * Runs system windows one at a time. A run waits for the single slot, takes it, gets its window
 * from the cache or by loading, shows it until it reports its end, and then caches or unloads it.
 * The runs share one Windows record, and scope guards undo their changes to it, so that a run
 * which ends early still gives the slot back. Only the error window of a failed load can borrow a
 * slot that is taken, while its holder is still loading.
 */
#include "game/ui/menu/windows/WindowRunner.h"

#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/InputLock.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/scenes/SceneRootBridge.h"

#include <map>

namespace VQX::GameManager {
namespace {

using Menu::ESysWindowType;
using Menu::SysWindow;

struct Windows {
    int runCount = 0; // those that wait for the slot too
    bool mbSysWindowOpenRequest = false;
    bool isLoadingFromBundle = false; // the holder of the slot is
    bool isSlotLent = false;          // to a load's error dialog
    Ref<SysWindow> mSysWindowInstance;
    std::map<ESysWindowType, Ref<SysWindow>> cacheSystemWindowList;
    Event<> systemWindowOpenEvent;
    Event<> systemWindowCloseEvent;
};

PerRun<Windows> windows;

void TakeSlot()
{
    // Set before the event, so that a handler which asks finds the slot taken.
    windows->mbSysWindowOpenRequest = true;
    windows->systemWindowOpenEvent.Raise();
    HoldEventSystemOn(true);
}

void FreeSlot()
{
    // Both are reset before the close event, whose handlers therefore see no window and a free
    // slot.
    windows->mSysWindowInstance = nullptr;
    windows->mbSysWindowOpenRequest = false;
    HoldEventSystemOn(false);
    windows->systemWindowCloseEvent.Raise();
}

Task LoadWindow(ESysWindowType type, Outcome<Ref<SysWindow>> window)
{
    // With a root scene the window becomes its child; otherwise it is loaded alone. Unload tells
    // the two apart by the parent.
    const Ref<SceneRootBridge> bridge = SceneRootBridge::Instance();
    const auto load = LoadSysWindow(type, bridge ? bridge->NowRoot() : nullptr);
    co_await load;
    window.Set(load->LoadedWindow());
}

// For the run that holds the slot.
Task FetchWindow(ESysWindowType type, Outcome<Ref<SysWindow>> window)
{
    auto& cache = windows->cacheSystemWindowList;
    // An entry can outlast its window, for example when a later run of the same kind unloads it.
    // Such an entry is erased below, since Cache does not replace an existing one.
    if (const auto cached = cache.find(type); cached != cache.end() && cached->second) {
        window.Set(cached->second);
        co_return;
    }
    cache.erase(type);

    // Only a load from a bundle lets an error window borrow the slot.
    windows->isLoadingFromBundle = !std::string_view(_getSysWindowInfo(type).bundleName).empty();
    const ScopeExit endLoad([] { windows->isLoadingFromBundle = false; });
    co_await LoadWindow(type, window);
    // An error window may still be up when the load ends. Going on at once would put two windows
    // in the slot.
    co_await WaitWhile([] { return windows->isSlotLent; });
}

// A fault in the hand-over ends the run, since a window that is half set up may never be closed.
bool Show(SysWindow& window, ESysWindowType type, const WindowHandOver& handOver)
{
    bool isSetUp = false;
    RunGuarded(_getSysWindowInfo(type).codeType, [&] {
        window.SetMenuActive(true);
        if (handOver)
            handOver(window);
        PlaceSysWindow(window, type);
        // Comes last, so a fault in any earlier step leaves it false.
        isSetUp = true;
    });
    return isSetUp;
}

Task Unload(Ref<SysWindow> window, ESysWindowType type)
{
    if (const Ref<SceneNode> parent = window->ParentNode())
        co_await parent->UnLoadChildScene(window->SceneName(), window->BundleName());
    else
        co_await UnloadSysWindow(type, true);
}

void Cache(const Ref<SysWindow>& window, ESysWindowType type)
{
    // A window that came from the cache is already listed, so nothing is inserted and its flag is
    // not set again.
    if (windows->cacheSystemWindowList.try_emplace(type, window).second)
        window->SetIsUIDestroyManage(true);
}

// From a loaded window, if there is one, until it is put away.
Task Present(Ref<SysWindow> window, ESysWindowType type, bool isCached, WindowHandOver handOver)
{
    if (!window)
        co_return;
    windows->mSysWindowInstance = window;
    const bool isShown = Show(*window, type, handOver);
    // Also ends when the window has gone away by other means, hence the checks of the reference
    // below.
    if (isShown)
        co_await WaitUntil([&window] { return !window || window->IsEnd(); });

    // A window whose set-up failed is unloaded even if caching was asked for.
    if (window && isShown && isCached)
        Cache(window, type);
    else if (window)
        co_await Unload(window, type);
}

Task RunAfterFailedLoad(ESysWindowType type, WindowHandOver handOver)
{
    windows->runCount++;
    const ScopeExit endRun([] { windows->runCount--; });

    // Goes on when the slot is free, or when its holder is loading from a bundle and has not lent
    // it already.
    co_await WaitUntil(
        [] { return !IsSystemWindowOpenReqest() || (windows->isLoadingFromBundle && !windows->isSlotLent); });
    // With a free slot this becomes an ordinary run. It then counts twice in runCount, which
    // IsOpenWindow does not notice, as it only tests for more than zero.
    if (!IsSystemWindowOpenReqest()) {
        co_await _execWindow(type, false, std::move(handOver));
        co_return;
    }

    // The holder keeps the slot itself, so a loan raises neither the open nor the close event.
    windows->isSlotLent = true;
    const ScopeExit returnSlot([] { windows->isSlotLent = false; });
    const Outcome<Ref<SysWindow>> window;
    co_await LoadWindow(type, window);
    co_await Present(*window, type, false, std::move(handOver));
}

Task UnloadCache()
{
    // The list is emptied before the first wait, so a run that starts meanwhile cannot pick a
    // window that is being unloaded, nor change the map under this loop.
    for (const auto& [type, window] : std::exchange(windows->cacheSystemWindowList, {})) {
        if (window)
            co_await Unload(window, type);
    }
}

Task RunThen(ESysWindowType type, std::function<void()> endCallback)
{
    Outcome<bool> wasShown;
    // The hand-over sets the flag, so a window that failed to load does not trigger the end
    // callback.
    co_await _execWindow(type, false, wasShown.SetterOf(true));
    if (wasShown && endCallback)
        endCallback();
}

} // namespace

Task _execWindow(ESysWindowType type, bool isCached, WindowHandOver handOver)
{
    windows->runCount++;
    const ScopeExit endRun([] { windows->runCount--; });

    // Nothing may be awaited between this check and TakeSlot, or two waiting runs could both find
    // the slot free.
    co_await WaitWhile(IsSystemWindowOpenReqest);
    TakeSlot();
    // Declared after endRun and so executed before it: during the close event, IsOpenWindow still
    // returns true.
    const ScopeExit freeSlot([] { FreeSlot(); });

    const Outcome<Ref<SysWindow>> window;
    co_await FetchWindow(type, window);
    co_await Present(*window, type, isCached, std::move(handOver));
}

TaskHandle RunLoadErrorWindow(ESysWindowType type, WindowHandOver handOver)
{
    return StartTask(RunAfterFailedLoad(type, std::move(handOver)));
}

TaskHandle RunWindow(ESysWindowType type, bool isCached, WindowHandOver handOver)
{
    return StartTask(_execWindow(type, isCached, std::move(handOver)));
}

TaskHandle RunWindowThen(ESysWindowType type, std::function<void()> endCallback)
{
    return StartTask(RunThen(type, std::move(endCallback)));
}

bool IsOpenWindow()
{
    // Runs that are still queued count too, so this stays true between two windows in a row.
    return windows->runCount > 0;
}

bool IsSystemWindowOpenReqest()
{
    return windows->mbSysWindowOpenRequest;
}

Ref<SysWindow> SysWindowInstance()
{
    return windows->mSysWindowInstance;
}

int CacheSystemWindowNum()
{
    // Counts entries, including those whose window is gone.
    return static_cast<int>(windows->cacheSystemWindowList.size());
}

TaskHandle UnloadCacheSystemWindows()
{
    return StartTask(UnloadCache());
}

Subscription RegistSystemWindowOpenEvent(std::function<void()> handler)
{
    return windows->systemWindowOpenEvent.Subscribe(std::move(handler));
}

void UnRegistSystemWindowOpenEvent(Subscription subscription)
{
    windows->systemWindowOpenEvent.Unsubscribe(subscription);
}

Subscription RegistSystemWindowCloseEvent(std::function<void()> handler)
{
    return windows->systemWindowCloseEvent.Subscribe(std::move(handler));
}

void UnRegistSystemWindowCloseEvent(Subscription subscription)
{
    windows->systemWindowCloseEvent.Unsubscribe(subscription);
}

} // namespace VQX::GameManager
