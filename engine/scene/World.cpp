/*
 * Holds the scenes, components and routines of a run and walks them as the phases of a frame come
 * round. AddComponent files a component under each hook it uses, so CallStarted visits only those,
 * and it passes over a component until StartComponents has marked it started. Removal is put off:
 * AtEndOfFrame and FreeAfterFrame only queue, and EndFrame runs the queued destructions before it
 * drops the references to what has died.
 */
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
    for (std::size_t hook = 0; hook < hookUsers.size(); ++hook) {
        if (component->UsesHook(static_cast<FrameHook>(hook)))
            hookUsers[hook].push_back(component);
    }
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

// The loops below go by index: a hook may add to the list. Nothing leaves it before the end of the frame, but for the
// started, who leave the list of those waiting for their start once its walk is over.
void World::StartComponents()
{
    Components& waiting = UsersOf(FrameHook::Start);
    bool hasStarted = false;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component& component = *waiting[i];
        // The mark is set before OnStart runs, so a nested walk cannot start the component twice.
        // One that is not running keeps its place in the list and is tried again at the next walk.
        if (component.isRunning && !std::exchange(component.isStarted, true)) {
            hasStarted = true;
            component.Call(&Component::OnStart);
        }
    }
    if (hasStarted)
        std::erase_if(waiting, [](const auto& component) { return component->isStarted; });
}

void World::CallStarted(FrameHook hook)
{
    // The hook's value is the index into this table, so the entries must stand in the order of
    // FrameHook.
    static constexpr std::array<void (Component::*)(), static_cast<std::size_t>(FrameHook::Count)> Hooks = {
        &Component::OnStart, &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnAfterAnimation,
        &Component::OnLateUpdate};
    const Components& users = UsersOf(hook);
    for (std::size_t i = 0; i < users.size(); ++i) {
        Component& component = *users[i];
        if (component.isRunning && component.isStarted)
            component.Call(Hooks[static_cast<std::size_t>(hook)]);
    }
}

World::Components& World::UsersOf(FrameHook hook)
{
    return hookUsers[static_cast<std::size_t>(hook)];
}

void World::Broadcast(const std::function<void(Component&)>& hook)
{
    // The walk is over a copy, which keeps its components in memory and leaves out those that a
    // hook adds. Being alive is tested at each one's turn, so one destroyed by an earlier hook is
    // passed over.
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
    // The count is taken once: a routine that a poll adds waits for the next call.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i)
        routines[i]->Poll(phase);
}

void World::EndFrame()
{
    while (!destructions.empty()) {
        // The list is emptied before its entries run, since a destruction may queue another. That
        // one runs in the next round of the outer loop, still within this frame.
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
    const auto isDead = [](const auto& component) { return !component->IsAlive(); };
    // The world's own references go first, so that clearing `retired` can release the last one.
    for (Components& users : hookUsers)
        std::erase_if(users, isDead);
    std::erase_if(components, isDead);

    // Freeing a component releases its assets, and a template that goes with them retires objects of its own.
    while (!retired.empty())
        std::exchange(retired, {}).clear();
}

void World::Shutdown()
{
    isShuttingDown = true;
    for (const std::shared_ptr<Routine>& routine : std::exchange(routines, {}))
        routine->Stop();
    // Unload has to take the scene out of `scenes`, or this loop would not end.
    while (!scenes.empty())
        scenes.back()->Unload();
    persistent->Unload();
    templates->Unload();
    // Runs the destructions still queued and frees what the unloading has retired.
    EndFrame();
}

} // namespace Engine
