#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

// The two overlays that show while something is pending. Each is asked for by a count.
namespace VQX::GameManager {

// Pending server calls. It never goes below 0.
int ContactLoadingUIRequestCount();
void SetContactLoadingUIRequestCount(int count);

// Pending scene loads. They take the place of any pending calls.
int LoadingUIRequestCount();
void SetLoadingUIRequestCount(int count);

// Counts as one request for as long as it lives, so that a stopped task leaves no overlay open.
class [[nodiscard]] OverlayRequest {
public:
    enum class Kind { Contact, Loading };

    explicit OverlayRequest(Kind kind);
    OverlayRequest(const OverlayRequest&) = delete;
    OverlayRequest& operator=(const OverlayRequest&) = delete;
    ~OverlayRequest();

private:
    Kind kind;
};

bool IsContactLoadingUIOpened();
bool IsLoadingUIOpened();

// For the hub.
Task Init_ContactLoadingUI();
Task Init_LoadingUI();
void UpdateConntactLoadingUI();
void UpdateLoadingUI();

} // namespace VQX::GameManager
