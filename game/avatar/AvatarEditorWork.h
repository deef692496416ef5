#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Marks a character that a scene holds only to be seen while the scene is made or opened by itself; the game removes
// it and builds its own.
class AvatarEditorWork : public Component {};

} // namespace VQX
