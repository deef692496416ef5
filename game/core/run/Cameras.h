#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

// The hub's three cameras, which draw every scene. They are empty before the hub has started.
namespace VQX::GameManager {

// The layer that the UI camera sees.
inline constexpr int UILayer = 5;

Ref<Camera> MainCamera();
Ref<Camera> UICamera();
// Inactive until a screen turns it on.
Ref<Camera> UIEffectCamera();

// Makes the main camera clear the whole screen, and see what it saw at the start or, with `isForClear`, nothing.
void ResetMainCamera(bool isForClear);

// On a screen narrower than 16:9, keeps the camera's picture to a band of that shape.
void ApplyAspectRatio(Ref<Camera> cam);

// For the hub's start: finds the cameras by their tags.
void InitCameras();

} // namespace VQX::GameManager
