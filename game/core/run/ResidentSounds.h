#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace VQX::GameManager {

// Brings the data folder's copies of the resident sound files up to date, one in each frame. A file that cannot be read
// keeps its earlier copy.
Task ExtractObbDatasets();

} // namespace VQX::GameManager
