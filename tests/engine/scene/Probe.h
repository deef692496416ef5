#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

using Trace = std::vector<std::string>;

// Writes its hooks into a trace, as "name hook".
class Probe : public Component {
public:
    static inline Trace trace;

    static Ref<Probe> Make(std::string name, Ref<GameObject> parent = {})
    {
        return GameObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }

    static Trace TakeTrace() { return std::exchange(trace, {}); }

    void ListFields(Fields& fields) override
    {
        Component::ListFields(fields);
        FIELDS(fields, number, links);
    }

    int number = 0;
    std::vector<Ref<Probe>> links;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update", onUpdate); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy", onDestroy); }

    void Note(const std::string& hook, const std::function<void()>& action = {}) const
    {
        trace.push_back(Name() + " " + hook);
        if (action)
            action();
    }
};

} // namespace Engine::Testing
