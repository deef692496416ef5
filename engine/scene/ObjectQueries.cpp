/*
 * Searches the object tree by path, by name or by component type. The templates in the header turn
 * a type into a test function, and the untyped searches here apply it to each component they
 * reach. FindBelow resolves paths, VisitDown walks downwards, and the walk to the parents is a
 * plain loop in First.
 */
#include "engine/scene/ObjectQueries.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Names may repeat among siblings, so every sibling of the name is tried.
GameObject* FindBelow(GameObject& object, std::string_view path)
{
    if (path.empty())
        return &object;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    // An empty name comes from a leading, trailing or doubled slash: "/A" splits into "" and "A",
    // and the search goes on from the same object.
    if (name.empty() || name == ".")
        return FindBelow(object, rest);
    if (name == "..")
        return object.Parent() ? FindBelow(*object.Parent(), rest) : nullptr;
    for (const std::shared_ptr<GameObject>& child : object.ChildList()) {
        if (GameObject* found = child->Name() == name ? FindBelow(*child, rest) : nullptr)
            return found;
    }
    return nullptr;
}

// Visits depth first until `visit` answers true.
template <class Visitor>
bool VisitDown(GameObject& object, Inactive inactive, const Visitor& visit)
{
    if (visit(object))
        return true;
    for (const std::shared_ptr<GameObject>& child : object.ChildList()) {
        // Testing the child's own flag is enough, because skipping it skips all below it. The
        // starting object is not tested, so it is searched even when inactive.
        if ((inactive == Inactive::Include || child->IsActiveSelf()) && VisitDown(*child, inactive, visit))
            return true;
    }
    return false;
}

Component* FirstOn(const GameObject& object, bool (*test)(Component*))
{
    for (const std::shared_ptr<Component>& component : object.ComponentList()) {
        if (test(component.get()))
            return component.get();
    }
    return nullptr;
}

// A search changes nothing, but what it finds may be changed.
GameObject& Mutable(const GameObject& object)
{
    return const_cast<GameObject&>(object);
}

} // namespace

Ref<Transform> ObjectQueries::GetTransform() const
{
    const auto& components = QueriedObject().ComponentList();
    // The list is empty once the object has been destroyed. Otherwise the cast relies on the
    // transform being first.
    return components.empty() ? nullptr : static_cast<Transform*>(components.front().get());
}

Ref<GameObject> ObjectQueries::Find(std::string_view path) const
{
    return FindBelow(Mutable(QueriedObject()), path);
}

Ref<GameObject> ObjectQueries::FindDeep(std::string_view name, Inactive inactive) const
{
    GameObject* found = nullptr;
    VisitDown(Mutable(QueriedObject()), inactive, [&](GameObject& object) {
        // Set anew at each object, so a walk that ends without a match leaves null.
        found = object.Name() == name ? &object : nullptr;
        return found != nullptr;
    });
    return found;
}

Component* ObjectQueries::FirstAt(std::string_view path, Test test) const
{
    const GameObject* object = FindBelow(Mutable(QueriedObject()), path);
    return object ? FirstOn(*object, test) : nullptr;
}

Component* ObjectQueries::First(Reach reach, Inactive inactive, Test test) const
{
    Component* found = nullptr;
    if (reach == Reach::Children) {
        VisitDown(Mutable(QueriedObject()), inactive,
                  [&](GameObject& object) { return (found = FirstOn(object, test)); });
        return found;
    }
    // The walk upwards passes through inactive objects whatever `inactive` says.
    for (const GameObject* object = &QueriedObject(); object && !found; object = object->Parent().Get())
        found = FirstOn(*object, test);
    return found;
}

std::vector<Component*> ObjectQueries::Collect(Reach reach, Inactive inactive, Test test) const
{
    std::vector<Component*> found;
    VisitDown(Mutable(QueriedObject()), inactive, [&](GameObject& object) {
        for (const std::shared_ptr<Component>& component : object.ComponentList()) {
            if (test(component.get()))
                found.push_back(component.get());
        }
        // For Self, true ends the walk after the first object, with all its matches collected.
        // Otherwise the walk covers the whole tree.
        return reach == Reach::Self;
    });
    return found;
}

} // namespace Engine
