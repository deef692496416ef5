#include "engine/scene/World.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Routine.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<World> world;

} // namespace

World& World::Get()
{
    return *world;
}

void World::SortByCreation(Components& components)
{
    std::ranges::sort(components, {}, [](const auto& component) { return component->serial; });
}

World::World() : persistent(std::make_shared<Scene>("Persistent")), templates(std::make_shared<Scene>("Templates"))
{
    persistent->isAwake = true;
}

void World::AddComponent(std::shared_ptr<Component> component)
{
    components.push_back(std::move(component));
}

void World::AddRoutine(std::shared_ptr<Routine> routine)
{
    routines.push_back(std::move(routine));
}

void World::AtEndOfFrame(std::function<void()> destruction)
{
    destructions.push_back(std::move(destruction));
}

void World::FreeAfterFrame(std::shared_ptr<Object> object)
{
    retired.push_back(std::move(object));
}

// The loops below go by index: a hook may add to the list, and nothing leaves it before the end of the frame.

void World::StartComponents()
{
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isRunning && !std::exchange(component.isStarted, true))
            component.Call(&Component::OnStart);
    }
}

void World::CallStarted(void (Component::*hook)())
{
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isRunning && component.isStarted)
            component.Call(hook);
    }
}

void World::Broadcast(const std::function<void(Component&)>& hook)
{
    for (const std::shared_ptr<Component>& component : Components(components)) {
        try {
            if (component->IsAlive() && component->IsActiveInHierarchy())
                hook(*component);
        } catch (...) {
            component->ReportHookFailure();
        }
    }
}

void World::PollRoutines(Wait::Phase phase)
{
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i)
        routines[i]->Poll(phase);
}

void World::EndFrame()
{
    while (!destructions.empty()) {
        for (const std::function<void()>& destruction : std::exchange(destructions, {}))
            RunGuarded("destruction", destruction);
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsGoing(); });
    FreeRetired();
}

void World::FreeRetired()
{
    if (retired.empty())
        return;
    std::erase_if(components, [](const auto& component) { return !component->IsAlive(); });

    // Freeing a component releases its assets, and a template that goes with them retires objects of its own.
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

void World::Shutdown()
{
    isShuttingDown = true;
    for (const std::shared_ptr<Routine>& routine : std::exchange(routines, {}))
        routine->Stop();
    while (!scenes.empty())
        scenes.back()->Unload();
    persistent->Unload();
    templates->Unload();
    EndFrame();
}

} // namespace Engine
