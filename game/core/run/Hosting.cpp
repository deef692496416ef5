/*
 * Gives the run a place for tasks that belong to no screen, and keeps a few flags and the hub's
 * object for it. The state is shared by all callers, and the tasks hang on an object of their own,
 * apart from the hub.
 */
#include "game/core/run/Hosting.h"
#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace VQX::GameManager {
namespace {

// Apart from the hub's own component, so that each area also works in a run that has no first scene.
class TaskHost : public Component {};

struct State {
    Ref<TaskHost> host;
    Ref<GameObject> hubObject;
    bool isLoadingScene = false;
    bool isRunnningUnloadUnusedAssets = false;
};

PerRun<State> state;

} // namespace

TaskHandle StartTask(Task task)
{
    // The host is made at the first task, and again if it has gone. It sits in the persistent
    // scene so that a change of scene does not end its tasks.
    if (!state->host)
        state->host = GameObject::CreateIn(*Scenes::Persistent(), "GameManagerTasks")->AddComponent<TaskHost>();
    return state->host->Start(std::move(task));
}

Task UnloadUnusedAssets()
{
    // The exchange tests and sets the flag in one step, so a second call sees true and leaves
    // before it reaches the guard that would clear the flag.
    if (std::exchange(state->isRunnningUnloadUnusedAssets, true))
        co_return;
    const ScopeExit finish([] { state->isRunnningUnloadUnusedAssets = false; });
    co_await Resources::ReleaseUnused();
}

void ApplicationQuit()
{
    Application::Quit();
}

bool IsLoadingScene()
{
    return state->isLoadingScene;
}

void SetIsLoadingScene(bool isLoading)
{
    state->isLoadingScene = isLoading;
}

Ref<GameObject> HubObject()
{
    return state->hubObject;
}

void SetHubObject(Ref<GameObject> object)
{
    state->hubObject = std::move(object);
}

} // namespace VQX::GameManager
