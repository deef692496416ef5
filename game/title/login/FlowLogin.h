#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

// Everything between the touch on the title and the menus: the terms, the master data, the player, the bundles and the
// sounds. While the service lasts, it first logs in on the game server.
namespace VQX::Flow::FlowLogin {

enum class EResultState { Success, Cancel, Contact_Error };

struct Result {
    EResultState state = EResultState::Cancel;
    ContactResult contactResult; // of `Contact_Error`
};

using EndCallback = std::function<void(const Result&)>;

// The callback is called once, even when the task is stopped.
Task Execute(EndCallback callback);

} // namespace VQX::Flow::FlowLogin
