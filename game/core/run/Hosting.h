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

// Awaits an operation through `runner`, the task that carries it out, whose end resumes the waiter in that frame.
// Tasks are looked at once a frame in the order they were started, so a waiter older than that task which awaited the
// operation itself would go on only in the next frame. The operation is then awaited itself, for one whose task was
// stopped before it ended or has not been started yet.
template <class Operation>
Task AwaitAsItEnds(std::shared_ptr<Operation> operation)
{
    if (operation && operation->runner && !HasFinished(*operation))
        co_await operation->runner;
    co_await operation;
}

// How a waiter takes an operation's end: as it looks again, a frame after a request's exchange or a load's task has
// ended it, or as it ends (AwaitAsItEnds). A waiter that a player waits through takes it as it ends; the others keep
// the frame that what follows them was set against.
enum class Pace { NextLook, AtOnce };

template <class Operation>
Task AwaitAt(std::shared_ptr<Operation> operation, Pace pace)
{
    if (pace == Pace::AtOnce)
        co_await AwaitAsItEnds(std::move(operation));
    else
        co_await operation;
}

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
