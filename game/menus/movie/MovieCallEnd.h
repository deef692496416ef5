#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"

#include <functional>
#include <string>

namespace VQX::Menu {

// The end of one of the movie screens' calls. A success hands its reply to `read`; a failure that asks for the title
// takes the menu there; the outcome is set either way.
GameManager::DelegateContactEnd MovieCallEnd(std::function<void(const std::string&)> read = {},
                                             Outcome<GameManager::ContactResult> result = {});

} // namespace VQX::Menu
