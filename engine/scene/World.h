#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine {

// All scenes, created components and running tasks of one run. Internal to the scene code.
class World {
public:
    using Components = std::vector<std::shared_ptr<Component>>;

    static World& Get();
    static void SortByCreation(Components& components);

    World();

    std::uint64_t NextSerial() { return ++lastSerial; }
    void AddComponent(std::shared_ptr<Component> component);
    void AddRoutine(std::shared_ptr<Routine> routine);
    void AtEndOfFrame(std::function<void()> destruction);
    void FreeAfterFrame(std::shared_ptr<Object> object);

    void StartComponents();

    // Calls a hook on every component that overrides it, has started and is running.
    void CallStarted(FrameHook hook);

    // Calls an application hook on every created component of an active object.
    void Broadcast(const std::function<void(Component&)>& hook);

    void PollRoutines(Wait::Phase phase);
    void EndFrame();

    bool IsShuttingDown() const { return isShuttingDown; }
    void Shutdown();

    std::vector<std::shared_ptr<Scene>> scenes;
    std::shared_ptr<Scene> persistent;
    std::shared_ptr<Scene> templates;
    Ref<Scene> activeScene;
    Event<Scene&> sceneLoaded;

private:
    Components& UsersOf(FrameHook hook);
    void FreeRetired();

    // All created components; and by hook those whose class overrides it, each in the order of creation.
    Components components;
    std::array<Components, static_cast<std::size_t>(FrameHook::Count)> hookUsers;
    std::vector<std::shared_ptr<Routine>> routines;
    std::vector<std::function<void()>> destructions;
    std::vector<std::shared_ptr<Object>> retired;
    std::uint64_t lastSerial = 0;
    bool isShuttingDown = false;
};

} // namespace Engine
