#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "game/core/hub/Hub.h"
#include "game/network/Session.h"

namespace VQX::GameManager {
namespace {

// Apart from the hub's own component, so that each area also works in a run that has no first scene.
class TaskHost : public Component {};

struct State {
    Ref<TaskHost> host;
    bool isRunnningUnloadUnusedAssets = false;
};

PerRun<State> state;

} // namespace

TaskHandle StartTask(Task task)
{
    if (!state->host)
        state->host = GameObject::CreateIn(*Scenes::Persistent(), "GameManagerTasks")->AddComponent<TaskHost>();
    return state->host->Start(std::move(task));
}

bool IsLogined()
{
    return !RestfulAPIToken().empty();
}

Task UnloadUnusedAssets()
{
    if (std::exchange(state->isRunnningUnloadUnusedAssets, true))
        co_return;
    const ScopeExit finish([] { state->isRunnningUnloadUnusedAssets = false; });
    co_await Resources::ReleaseUnused();
}

void ApplicationQuit()
{
    Application::Quit();
}

} // namespace VQX::GameManager
