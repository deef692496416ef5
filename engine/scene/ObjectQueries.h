#pragma once

#include "engine/scene/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

// The searches that an object and each of its components offer alike. What finds nothing gives an empty handle.
class ObjectQueries {
public:
    Ref<Transform> GetTransform() const;

    // The descendant at a path of names, active or not. A leading or trailing "/" is ignored, ".." is the parent,
    // and "" is the object itself.
    Ref<GameObject> Find(std::string_view path) const;

    template <class T>
    Ref<T> Find(std::string_view path) const
    {
        return Cast<T>(FirstAt(path, Is<T>));
    }

    // The first object of that name, depth first, starting with this one.
    Ref<GameObject> FindDeep(std::string_view name, Inactive inactive = Inactive::Include) const;

    template <class T>
    Ref<T> GetComponent() const
    {
        return Cast<T>(FirstAt("", Is<T>));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return CastAll<T>(Collect(Reach::Self, Inactive::Include, Is<T>));
    }

    // These go depth first and start with this object, active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Cast<T>(First(Reach::Children, inactive, Is<T>));
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return CastAll<T>(Collect(Reach::Children, inactive, Is<T>));
    }

    // The nearest, starting with this object; inactive objects count.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return Cast<T>(First(Reach::Parents, Inactive::Include, Is<T>));
    }

    // The first component that implements an interface which is no component itself, or null.
    template <class Interface>
    Interface* GetInterface() const
    {
        return dynamic_cast<Interface*>(FirstAt("", Is<Interface>));
    }

protected:
    ~ObjectQueries() = default;

private:
    enum class Reach { Self, Children, Parents };
    using Test = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component)
    {
        return dynamic_cast<T*>(component) != nullptr;
    }

    template <class T>
    static Ref<T> Cast(Component* component)
    {
        return static_cast<T*>(component);
    }

    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components)
    {
        std::vector<Ref<T>> typed;
        for (Component* component : components)
            typed.push_back(Cast<T>(component));
        return typed;
    }

    virtual const GameObject& QueriedObject() const = 0;

    Component* FirstAt(std::string_view path, Test test) const;
    Component* First(Reach reach, Inactive inactive, Test test) const;
    std::vector<Component*> Collect(Reach reach, Inactive inactive, Test test) const;
};

} // namespace Engine
