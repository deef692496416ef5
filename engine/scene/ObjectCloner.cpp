/*
 * Copies an object tree in three passes. CopyTree makes all objects and components and records
 * each original with its twin, CopyFields then copies the values and redirects links, and
 * FieldsChanged is called once every field is in place. The first pass has to finish before the
 * second, since a link may point to an object anywhere in the tree.
 */
#include "engine/scene/ObjectCloner.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

class FieldCollector final : public Fields {
public:
    explicit FieldCollector(Component& component) { component.ListFields(*this); }

    void Visit(std::string_view, Field field) override { found.push_back(field); }

    std::vector<Field> found;
};

} // namespace

Ref<GameObject> ObjectCloner::CloneAsleep(const GameObject& original)
{
    const Ref<GameObject> copy = GameObject::CreateIn(*Scenes::Templates(), original.name);
    CopyTree(original, *copy);
    for (const auto& [from, to] : componentPairs)
        CopyFields(*from, *to);
    for (const auto& [from, to] : componentPairs)
        to->FieldsChanged();
    return copy;
}

void ObjectCloner::CopyTree(const GameObject& original, GameObject& copy)
{
    copies[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.isActiveSelf = original.isActiveSelf;

    for (const std::shared_ptr<Component>& component : original.components) {
        const Component& from = *component;
        // A new object already has a plain transform, so that one is the twin. A derived kind
        // fails this exact type test and replaces it through AddComponent.
        const bool isPlainTransform = typeid(from) == typeid(Transform);
        Component* twin = isPlainTransform ? copy.GetTransform().Get() : copy.AddComponent(from.factory).Get();
        copies[&from] = twin;
        componentPairs.emplace_back(component.get(), twin);
    }
    for (const std::shared_ptr<GameObject>& child : original.children)
        CopyTree(*child, *GameObject::Create(child->name, &copy));
}

void ObjectCloner::CopyFields(Component& original, Component& copy)
{
    const std::vector<Field> from = FieldCollector(original).found;
    const std::vector<Field> to = FieldCollector(copy).found;
    for (std::size_t i = 0; i < to.size(); ++i) {
        // Fields are paired by position, so both components have to list them in the same order.
        to[i].CopyFrom(from.at(i));
        RedirectLinks(to[i]);
    }
}

void ObjectCloner::RedirectLinks(Field field)
{
    if (field.Kind() == FieldKind::Record) {
        // Each field of the record comes back through Visit, so nested links are reached as well.
        field.ListFields(*this);
    } else if (field.Kind() == FieldKind::List) {
        for (std::size_t i = 0; i < field.Size(); ++i)
            RedirectLinks(field.Element(i));
    } else if (field.Kind() == FieldKind::Link) {
        // A link to something outside the copied tree is not in the map and keeps its original
        // target.
        if (const auto copy = copies.find(field.GetLink()); copy != copies.end())
            field.SetLink(copy->second);
    }
}

void ObjectCloner::Visit(std::string_view, Field field)
{
    RedirectLinks(field);
}

} // namespace Engine
