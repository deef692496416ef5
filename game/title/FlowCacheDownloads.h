#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

// A download as the player meets it: the choice, the confirmation, the check of the free space and the overlay.
namespace VQX::Flow::FlowCacheDownloads {

enum class EDownloadType {
    Select,
    All,
    Small,
};

enum class EResultState {
    Success,
    Cancel,
    NoRequired,
    Error_Contact,
};

struct Settings {
    EDownloadType downloadType = EDownloadType::Select;
    bool isDownloadUIManualClose = false;
    bool isWithoutStartConfirm = false;
    bool isWithoutDispUI = false;
    // Nothing is fetched as long as the small group is complete.
    bool isCheckMinimumDownload = false;
};

struct Result {
    EResultState state = EResultState::Success;
    ContactResult contactResult; // of `Error_Contact`
};

using EndCallback = std::function<void(const Result&)>;

// The callback is called once, even when the task is stopped.
Task Execute(Settings settings, EndCallback endCallback);

} // namespace VQX::Flow::FlowCacheDownloads
