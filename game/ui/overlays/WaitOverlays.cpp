/*
 * Runs two overlays from request counts, one for server calls and one for scene loads. Changing a
 * count shows nothing by itself: the update functions compare it with the overlay's state and open
 * or close the screen once the difference has lasted for the margin. The Init tasks load the
 * screens, and until then nothing can open. Scene loads displace pending calls, and some stages of
 * the download screen hold the loading overlay as it is.
 */
#include "game/ui/overlays/WaitOverlays.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"
#include "game/core/HubConstants.h"
#include "game/core/define/Display.h"
#include "game/ui/overlays/OverlayScene.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/overlays/SysLoading.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

// A screen that opens and closes with a delay, so that short waits show nothing and nothing flickers.
struct WaitOverlay {
    float openMargin = 0;
    float closeMargin = 0;
    int requestCount = 0;
    Ref<Menu::MenuScene> screen; // empty while its scene loads
    bool isOpened = false;
    float timeOutOfStep = 0; // for which it has been wanted while closed, or unwanted while open

    void SetOpened(bool opened)
    {
        // Without a screen isOpened must stay false, or the overlay would count as open with
        // nothing shown.
        if (!screen)
            return;
        isOpened = opened;
        timeOutOfStep = 0;
        screen->SetMenuActive(opened);
    }

    void Update()
    {
        const bool isWanted = requestCount > 0;
        // Any moment in step starts the time again, so only an unbroken wait counts. With a margin
        // of 0.5 and frames of 0.2, the screen opens on the third frame. Unscaled time keeps this
        // independent of the game's time scale.
        timeOutOfStep = isWanted == isOpened ? 0 : timeOutOfStep + Time::UnscaledDelta();
        if (isWanted != isOpened && timeOutOfStep >= (isWanted ? openMargin : closeMargin))
            SetOpened(isWanted);
    }
};

struct State {
    WaitOverlay contact = {.openMargin = CONTACT_LOADING_UI_OPEN_MARGIN_TIME,
                           .closeMargin = CONTACT_LOADING_UI_CLOSE_MARGIN_TIME};
    WaitOverlay loading = {.openMargin = LOADING_UI_OPEN_MARGIN_TIME, .closeMargin = LOADING_UI_CLOSE_MARGIN_TIME};
};

PerRun<State> state;

void AddRequests(OverlayRequest::Kind kind, int count)
{
    if (kind == OverlayRequest::Kind::Contact)
        SetContactLoadingUIRequestCount(ContactLoadingUIRequestCount() + count);
    else
        SetLoadingUIRequestCount(LoadingUIRequestCount() + count);
}

// The name is taken by value, so that the coroutine has its own copy after it suspends.
template <class Screen>
Task Prepare(WaitOverlay* overlay, std::string sceneName, int sortOrder)
{
    co_await LoadScene(sceneName);
    overlay->screen = TakeOverlay<Screen>(sceneName, "Canvas_loading", sortOrder);
    // Hides the new screen and restarts the margin, so a request made during the load waits the
    // full margin from here.
    overlay->SetOpened(false);
}

} // namespace

int ContactLoadingUIRequestCount()
{
    return state->contact.requestCount;
}

void SetContactLoadingUIRequestCount(int count)
{
    // UpdateConntactLoadingUI can zero the count while an OverlayRequest still lives. Its
    // destructor then subtracts 1, and without this limit the count would reach -1 and cancel out
    // the next request.
    state->contact.requestCount = std::max(count, 0);
}

int LoadingUIRequestCount()
{
    return state->loading.requestCount;
}

void SetLoadingUIRequestCount(int count)
{
    state->loading.requestCount = count;
}

OverlayRequest::OverlayRequest(Kind kind) : kind(kind)
{
    AddRequests(kind, 1);
}

OverlayRequest::~OverlayRequest()
{
    AddRequests(kind, -1);
}

bool IsContactLoadingUIOpened()
{
    return state->contact.isOpened;
}

bool IsLoadingUIOpened()
{
    return state->loading.isOpened;
}

Task Init_ContactLoadingUI()
{
    return Prepare<Menu::SysContacttLoading>(&state->contact, "loading_Connect",
                                             GameDefine::RENDER_SORT_ORDER_SYSTEM_CONTACT_LOADING);
}

Task Init_LoadingUI()
{
    return Prepare<Menu::SysLoading>(&state->loading, "loading_Simple", GameDefine::RENDER_SORT_ORDER_SYSTEM_LOADING);
}

void UpdateConntactLoadingUI()
{
    WaitOverlay& contact = state->contact;
    // Closes the contact screen at once, without its close margin, to make way for the loading
    // screen.
    if (LoadingUIRequestCount() > 0 && contact.requestCount > 0) {
        contact.requestCount = 0;
        contact.SetOpened(false);
    } else {
        contact.Update();
    }
}

void UpdateLoadingUI()
{
    using enum EDownloadingUIState;
    const EDownloadingUIState download = DownloadingUIState();
    // In these three stages the overlay's timer stands still too, so it neither opens nor closes.
    if (download != LoadResource_Ready && download != LoadResource_Main && download != UnloadResource_Ready)
        state->loading.Update();
}

} // namespace VQX::GameManager
