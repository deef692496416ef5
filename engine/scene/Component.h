#pragma once

#include "engine/base/ScopeExit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// The hooks that the frame calls on every started component. Each has a list of the components whose class overrides
// it, so that a frame walks only those.
enum class FrameHook : std::uint8_t { Start, FixedUpdate, Update, AfterAnimation, LateUpdate, Count };

// A piece of an object's behaviour, and a host for tasks. Hooks run in the order of creation; an exception ends that
// one hook and is a fault.
class Component : public Object, public ObjectQueries {
public:
    // What scenes can set, clips can animate and clones inherit. An override lists its base's fields first.
    virtual void ListFields(Fields& fields);

    // Call after writing listed fields directly, as loaders and animators do.
    void FieldsChanged();

    const Ref<GameObject>& GetGameObject() const { return object; }

    // These are the object's.
    const std::string& Name() const { return object->Name(); }
    bool IsActiveSelf() const { return object->IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return object && object->IsActiveInHierarchy(); }
    void SetActive(bool active) const { object->SetActive(active); }

    // A disabled component gets no per-frame hooks. Its tasks go on.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }

    // True from the call of OnCreate on.
    bool IsCreated() const { return isCreated; }

    // Makes a T, noting which of the frame's hooks T overrides. Use MakeComponent<T>.
    template <class T>
    static std::shared_ptr<Component> Instantiate()
    {
        std::shared_ptr<Component> made(static_cast<Component*>(new T()));
        made->frameHooks = FrameHooksOf<T>();
        return made;
    }

    bool UsesHook(FrameHook hook) const { return (frameHooks & BitOf(hook)) != 0; }
    // Whether it needs the frame at all: to be started, or for a hook that it overrides.
    bool UsesFrame() const { return frameHooks != 0; }

    // Runs `task` at once up to its first wait. It stops when this object is deactivated or this component destroyed.
    TaskHandle Start(Task task);
    void StopAllTasks();

    // These remove the component alone; the object has its own.
    void DestroyComponent();
    void DestroyComponentNow();

protected:
    Component() = default;

    // When the component is first on an active object, even if it is disabled. Its whole scene or clone is bound by
    // then, and is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    // Once, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAfterAnimation() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}

    // Only for a component that was created. Handles still work here.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}

    // These three come whether or not the component has been created or is active.
    virtual void OnFieldsChanged() {}

    // The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}

    // A direct child came, went or changed its place.
    virtual void OnChildrenChanged() {}

private:
    static constexpr std::uint8_t BitOf(FrameHook hook)
    {
        return static_cast<std::uint8_t>(1u << static_cast<int>(hook));
    }

    // An override that the class declares protected or private is out of reach here, which says as much as an
    // override in reach whose type names a class below Component.
    template <class T>
    static constexpr std::uint8_t FrameHooksOf()
    {
#define ENGINE_OVERRIDES(hook)                                                                                         \
    [] {                                                                                                               \
        if constexpr (requires { &T::hook; })                                                                          \
            return !std::is_same_v<decltype(&T::hook), decltype(&Component::hook)>;                                    \
        else                                                                                                           \
            return true;                                                                                               \
    }()
        const bool overrides[] = {ENGINE_OVERRIDES(OnStart), ENGINE_OVERRIDES(OnFixedUpdate),
                                  ENGINE_OVERRIDES(OnUpdate), ENGINE_OVERRIDES(OnAfterAnimation),
                                  ENGINE_OVERRIDES(OnLateUpdate)};
#undef ENGINE_OVERRIDES
        std::uint8_t hooks = 0;
        for (int hook = 0; hook < static_cast<int>(FrameHook::Count); ++hook) {
            if (overrides[hook])
                hooks |= BitOf(static_cast<FrameHook>(hook));
        }
        // Any hook needs the component started first, even where the start itself does nothing.
        return hooks != 0 ? hooks | BitOf(FrameHook::Start) : 0;
    }

    friend class Application;
    friend class GameObject;
    friend class ObjectCloner;
    friend class World;

    const GameObject& QueriedObject() const final { return *object; }

    void Create();
    void SyncRunning();
    void BeginDying();
    void RunDestroyHook();
    void Call(void (Component::*hook)());
    void ReportHookFailure() const;

    Ref<GameObject> object;
    ComponentFactory factory = nullptr;
    std::uint64_t serial = 0;
    std::uint8_t frameHooks = 0xff;
    std::vector<TaskHandle> tasks;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDying = false;
};

// The components that scenes can name.
namespace ComponentRegistry {

bool Add(std::string_view name, ComponentFactory factory);

// By the whole name, or by its last dotted parts where only one component ends so. Null when there is none.
ComponentFactory Find(std::string_view name);

std::vector<std::string> Names();

} // namespace ComponentRegistry

} // namespace Engine

#define ENGINE_JOIN_NOW(left, right) left##right
#define ENGINE_JOIN(left, right) ENGINE_JOIN_NOW(left, right)

// Registers a component under the name that scenes use for it. Write it in the .cpp file, in the class's namespace.
#define ENGINE_COMPONENT(Class, name)                                                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(isRegistered, __LINE__) =                                           \
        ::Engine::ComponentRegistry::Add(name, &::Engine::MakeComponent<Class>)
