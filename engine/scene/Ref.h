#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Object.h"

#include <concepts>
#include <functional>
#include <memory>
#include <source_location>
#include <typeinfo>

namespace Engine {

[[noreturn]] void ThrowDeadHandle(bool isEmpty, std::source_location where = std::source_location::current());

// A weak handle. It tests false when empty and once its target is destroyed; using it then throws DeadHandle.
// T may be incomplete wherever the handle is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), isAlive(target ? static_cast<const Object*>(target)->isAlive : nullptr) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : target(other.Get()), isAlive(other.isAlive)
    {}

    // The target, or null. The pointer is for the length of a call: never hold it across a wait.
    T* Get() const { return isAlive && *isAlive ? target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        if (!Get())
            ThrowDeadHandle(!isAlive);
        return target;
    }

    T& operator*() const { return *operator->(); }

    // Empty when the target is of another type.
    template <class Other>
    Ref<Other> As() const
    {
        return dynamic_cast<Other*>(Get());
    }

    // Shared ownership of the target's memory, for reading it after its destruction.
    std::shared_ptr<T> Keep() const { return {operator->()->Keep(), target}; }

    // Dead handles equal the empty one.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class Other>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> isAlive;
};

template <class Function, class... Args>
void CallWithOrWithout(Function function, Args&&... arguments)
{
    if constexpr (std::is_invocable_v<Function&, Args...>)
        function(std::forward<Args>(arguments)...);
    else
        function();
}

// A callback that calls `method` (a member function, or a function that takes the owner first) with `bound` and then
// its own arguments, and does nothing once the owner is destroyed. A method that wants none of the callback's
// arguments is called without them.
template <class Owner, class Method, class... Bound>
auto Bind(Owner* owner, Method method, Bound... bound)
{
    return [owner = Ref<Owner>(owner), method, bound...]<class... Args>(Args&&... arguments) -> void {
        // Copies, since the method may replace the very callback that is running.
        if (owner)
            CallWithOrWithout(std::bind_front(method, std::ref(*owner), bound...), std::forward<Args>(arguments)...);
    };
}

template <class T>
class FieldTypeOf<Ref<T>> : public BasicFieldType<Ref<T>, FieldKind::Link> {
public:
    const std::type_info& TargetType() const override { return typeid(T); }
    Object* GetLink(const void* value) const override { return this->Of(value).Get(); }

    bool SetLink(void* value, Object* target) const override
    {
        T* typed = dynamic_cast<T*>(target);
        if (target && !typed)
            return false;
        this->Of(value) = typed;
        return true;
    }
};

} // namespace Engine
