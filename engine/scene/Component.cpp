/*
 * Carries a component through its life and keeps the registry that turns names into factories.
 * Changes to enabling, creation or dying pass through SyncRunning, which compares the wanted state
 * with the last one and calls OnEnable or OnDisable only on a change. Hooks run through Call, so
 * an exception in one is reported and the steps after it still happen.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <map>

namespace Engine {

void Component::ListFields(Fields& fields)
{
    fields("enabled", isEnabled);
}

void Component::FieldsChanged()
{
    // The component takes in its new values before it may be enabled. The sync is needed because
    // "enabled" is a listed field, which can be written without SetEnabled.
    Call(&Component::OnFieldsChanged);
    SyncRunning();
}

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    SyncRunning();
}

TaskHandle Component::Start(Task task)
{
    if (isDying || !IsActiveInHierarchy() || World::Get().IsShuttingDown()) {
        Log::Warning("no task can start on the inactive object {}", object ? object->Path() : "(destroyed)");
        return {};
    }
    const auto routine = std::make_shared<Routine>(std::move(task));
    const TaskHandle handle(routine);
    std::erase_if(tasks, [](const TaskHandle& hosted) { return !hosted; });
    // Listed before its first run, so that a task which stops all tasks or destroys its host also
    // reaches itself.
    tasks.push_back(handle);
    World::Get().AddRoutine(routine);
    routine->Run();
    return handle;
}

void Component::StopAllTasks()
{
    // The list is emptied first, so whatever stopping a task sets off cannot change the list being
    // walked.
    for (const TaskHandle& task : std::exchange(tasks, {}))
        task.Stop();
}

void Component::DestroyComponent()
{
    World::Get().AtEndOfFrame(Bind(this, &Component::DestroyComponentNow));
}

void Component::DestroyComponentNow()
{
    // Makes a second request harmless, such as two DestroyComponent calls in one frame.
    if (isDying)
        return;
    if (object->GetTransform().Get() == this)
        throw std::logic_error("a transform goes only with its object");
    BeginDying();
    RunDestroyHook();
    Retire();
    if (object)
        object->Forget(*this);
}

void Component::Create()
{
    if (isCreated || isDying || !IsActiveInHierarchy())
        return;
    // Set before the hook, so a nested call returns at once and OnCreate runs only once.
    isCreated = true;
    World::Get().AddComponent(std::static_pointer_cast<Component>(Keep()));
    Call(&Component::OnCreate);
}

void Component::SyncRunning()
{
    const bool shouldRun = isCreated && isEnabled && !isDying && IsActiveInHierarchy();
    // The state is stored before the hook runs. If OnEnable calls SetEnabled(false), the nested
    // call sees a running component and calls OnDisable.
    if (std::exchange(isRunning, shouldRun) != shouldRun)
        Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::BeginDying()
{
    isDying = true;
    StopAllTasks();
}

void Component::RunDestroyHook()
{
    // With isDying already set this can only switch off, so OnDisable comes before OnDestroy.
    SyncRunning();
    if (isCreated)
        Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (...) {
        ReportHookFailure();
    }
}

void Component::ReportHookFailure() const
{
    ReportCurrentException(fmt::format("{} on {}", typeid(*this).name(), object ? object->Path() : "(destroyed)"));
}

namespace ComponentRegistry {
namespace {

struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> byName;

    // Null where several names end alike.
    std::map<std::string, ComponentFactory, std::less<>> byEnding;
};

Registry& TheRegistry()
{
    // Made on first use, since components register during static initialisation, whose order
    // across source files is not fixed.
    static Registry registry;
    return registry;
}

} // namespace

bool Add(std::string_view name, ComponentFactory factory)
{
    if (!TheRegistry().byName.emplace(name, factory).second)
        throw std::logic_error(fmt::format("two components are named {}", name));
    // "A.B.C" can also be found as "B.C" and "C". A shared ending keeps a null entry, so a third
    // such name cannot claim it.
    for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
        const auto [entry, isNew] = TheRegistry().byEnding.emplace(name.substr(dot + 1), factory);
        if (!isNew)
            entry->second = nullptr;
    }
    return true;
}

ComponentFactory Find(std::string_view name)
{
    // Whole names are searched first, so one wins over an equal ending of another name.
    for (const auto* index : {&TheRegistry().byName, &TheRegistry().byEnding}) {
        if (const auto found = index->find(name); found != index->end())
            return found->second;
    }
    return nullptr;
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const auto& entry : TheRegistry().byName)
        names.push_back(entry.first);
    return names;
}

} // namespace ComponentRegistry

} // namespace Engine
