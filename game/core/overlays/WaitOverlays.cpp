/*
 * Counts the requests for two waiting screens, contact and loading, and opens or closes a screen
 * once its count has disagreed with its state for long enough. OverlayRequest objects and the
 * setters change the counts; the two update functions act on them and add a frame's time per call,
 * so each should run once a frame. Loading takes precedence over contact.
 */
#include "game/core/overlays/WaitOverlays.h"

#include "engine/base/PerRun.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/HubConstants.h"
#include "game/core/overlays/ProgressOverlays.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

// A screen that opens and closes with a delay, so that short waits show nothing and nothing flickers.
struct WaitOverlay {
    float openMargin = 0;
    float closeMargin = 0;
    int requestCount = 0;
    Ref<GameObject> screen; // empty while its scene loads
    bool isOpened = false;
    float timeOutOfStep = 0; // for which it has been wanted while closed, or unwanted while open

    void SetOpened(bool opened)
    {
        // Leaves the state and the time as they are, so Update tries again on its next call and a
        // late screen still opens if it is wanted.
        if (!screen)
            return;
        isOpened = opened;
        timeOutOfStep = 0;
        screen->SetActive(opened);
    }

    void Update()
    {
        const bool isWanted = requestCount > 0;
        // Agreement resets the time: with an open margin of 0.5, a wait of 0.3 seconds shows
        // nothing and the next one starts from 0. Unscaled time also runs while the game's time
        // scale is 0.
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

} // namespace

int ContactLoadingUIRequestCount()
{
    return state->contact.requestCount;
}

void SetContactLoadingUIRequestCount(int count)
{
    // A request still held when UpdateConntactLoadingUI zeroes the count takes off one more when
    // it ends; the floor keeps that from giving -1, which would swallow the next request.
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

void UpdateConntactLoadingUI()
{
    WaitOverlay& contact = state->contact;
    if (LoadingUIRequestCount() > 0 && contact.requestCount > 0) {
        contact.requestCount = 0;
        // Skips the close margin, so that the contact screen does not linger beside the loading
        // one.
        contact.SetOpened(false);
    } else {
        contact.Update();
    }
}

void UpdateLoadingUI()
{
    using enum EDownloadingUIState;
    const EDownloadingUIState download = DownloadingUIState();
    // In these three states the loading screen neither opens nor closes and its time stands still,
    // while requests are still counted.
    if (download != LoadResource_Ready && download != LoadResource_Main && download != UnloadResource_Ready)
        state->loading.Update();
}

} // namespace VQX::GameManager
