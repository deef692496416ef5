#pragma once

#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace Engine {

// The base of everything that is loaded or made to be shared: pictures, clips, templates, texts, data.
class Resource {
public:
    virtual ~Resource();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // Kills the resource for all who hold it.
    void Unload();
    bool IsUnloaded() const { return isUnloaded; }

protected:
    // Frees what is large; the rest goes with the last handle.
    virtual void OnUnload() {}

private:
    std::string name;
    bool isUnloaded = false;
};

// A counted handle. It tests false when empty and once its resource was unloaded; using it then throws DeadHandle.
// T may be incomplete wherever the handle is only held, copied or tested.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Asset(std::shared_ptr<Derived> resource) : target(resource.get()), resource(std::move(resource))
    {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Asset(const Asset<Derived>& other) : target(other.Get()), resource(other.Shared())
    {}

    T* Get() const { return resource && !resource->IsUnloaded() ? target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        if (!Get())
            ThrowDeadHandle(!resource);
        return target;
    }

    T& operator*() const { return *operator->(); }

    // Empty when the resource is of another type.
    template <class Other>
    Asset<Other> As() const
    {
        return std::dynamic_pointer_cast<Other>(resource);
    }

    const std::shared_ptr<Resource>& Shared() const { return resource; }

    friend bool operator==(const Asset& left, const Asset& right) { return left.Get() == right.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<Resource> resource;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... arguments)
{
    return std::make_shared<T>(std::forward<Args>(arguments)...);
}

template <class T>
class FieldTypeOf<Asset<T>> : public BasicFieldType<Asset<T>, FieldKind::Asset> {
public:
    const std::type_info& TargetType() const override { return typeid(T); }

    bool SetAsset(void* value, const std::shared_ptr<Resource>& target) const override
    {
        const std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(target);
        if (target && !typed)
            return false;
        this->Of(value) = typed;
        return true;
    }
};

} // namespace Engine
