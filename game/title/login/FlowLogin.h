#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

#include <string_view>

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

// Raised as each step of a login begins, with its name as the log gives it ("master data", "bundles"): what tells
// apart the frames that a player waits through after the touch.
Engine::Event<std::string_view>& StepBegins();

} // namespace VQX::Flow::FlowLogin
