#pragma once

#include "game/battle/handover/HandOverAssets.h"

namespace VQX::Battle {

// The show's assets of the hand-over: the run's one battle resource registry (made with the record, and so the
// loader's single instance) and the resident asset, loaded from the common resident bundle.
std::unique_ptr<HandOverAssets> MakeLoadedHandOverAssets();

} // namespace VQX::Battle
