#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

#include <string>

namespace VQX::GameManager {

// Shows the buttons that the flags select, until the player presses one that decides what happens next.
Task CreateWebApiErrorWindow(int uniqueErrorCode, std::string inTitle, std::string inMsg, int inButtonBitFlag,
                             bool isInGame, DelegateGetErrorWindowAction inCallback);

} // namespace VQX::GameManager
