#pragma once

#include "engine/graphics/Bitmap.h"

namespace Engine {
class DrawList;
}

namespace Engine::Testing {

// What the device draws of the list into a target of that size, over a colour that no test draws.
Bitmap DrawnPicture(const DrawList& list, int width, int height);

} // namespace Engine::Testing
