#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

// What every area may ask of the run, whether or not the first scene and its hub are there.
namespace VQX::GameManager {

// Loaders that change the frame rate while they work set it back to this.
inline constexpr int targetFrameRate = 30;

// Runs a task that belongs to no screen, at once, up to its first wait. It also works where there is no hub.
TaskHandle StartTask(Task task);

// Frees the assets that nobody holds. While one release is running, another ends at once.
Task UnloadUnusedAssets();

void ApplicationQuit();

// Whether child scenes are being loaded or unloaded. It is off while an error dialog interrupts that.
bool IsLoadingScene();
void SetIsLoadingScene(bool isLoading);

// The object of the first scene's hub, under which what lasts the whole run hangs. Empty until the hub has woken.
Ref<GameObject> HubObject();
void SetHubObject(Ref<GameObject> object);

} // namespace VQX::GameManager
