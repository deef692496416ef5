#pragma once

#include "game/Prelude.h"

namespace VQX::Flow {

// Set while the flow that spends premium currency runs. The menus do not let the player leave meanwhile.
bool& IsSpendingZelvoMoney();

} // namespace VQX::Flow
