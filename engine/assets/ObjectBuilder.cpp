/*
 * Builds a tree of game objects from markup in two passes and destroys it again if the content is
 * bad. Create makes the objects and components and records them by the address of their element;
 * Bind walks the same elements in the same order, fills the fields and resolves links through that
 * record. The markup must therefore stay in place during Build. The collected state is not
 * cleared, so a builder serves for a single Build.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/assets/ObjectPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

namespace Engine {
namespace {

bool IsObject(const Markup& element)
{
    return element.tag == "object";
}

Component* AddComponent(GameObject& object, const Markup& element, bool isFirst)
{
    // The object has its transform already, so this element only names it and adds nothing.
    if (element.tag == "Transform")
        return object.GetTransform().Get();
    const ComponentFactory factory = ComponentRegistry::Find(element.tag);
    if (!factory)
        throw ContentError(element.place, fmt::format("unknown component \"{}\"", element.tag));
    const Ref<Component> component = object.AddComponent(factory);
    // It would replace the one that is already waiting for its fields.
    if (!isFirst && component.As<Transform>())
        throw ContentError(element.place, "an object's transform must be its first component");
    return component.Get();
}

} // namespace

ObjectBuilder::ObjectBuilder(Scene& scene, AssetLoader loadAsset) : scene(scene), loadAsset(std::move(loadAsset)) {}

std::vector<Ref<GameObject>> ObjectBuilder::Build(const Markup& holder)
{
    try {
        // Links may point forward, so everything is made before anything is bound.
        for (const Markup& root : holder.children)
            Create(root, nullptr);
        // Bind adds and removes the elements below, so the list always runs from the holder to the
        // object being read, as FindObjectByPath needs it.
        ancestry = {&holder};
        for (const Markup& root : holder.children)
            Bind(root);
    } catch (...) {
        for (const Ref<GameObject>& root : roots)
            root->DestroyNow();
        throw;
    }
    // This waits until every component is bound, so that one which looks at another finds its
    // fields filled.
    for (Component* component : allComponents)
        component->FieldsChanged();
    return roots;
}

void ObjectBuilder::Create(const Markup& element, GameObject* parent)
{
    const std::string& name = element.Require("name");
    GameObject& object =
        parent ? *GameObject::Create(name, parent) : *roots.emplace_back(GameObject::CreateIn(scene, name));
    object.SetActive(element.GetFlag("active", true));
    object.SetTag(element.Get("tag"));
    object.SetLayer(ToInt(element.GetNumber("layer", static_cast<float>(object.Layer()))));

    // A std::map keeps its entries in place when others are added, so this reference outlasts the
    // recursive calls below.
    Made& parts = made[&element];
    parts.object = &object;
    for (const Markup& child : element.children) {
        if (IsObject(child)) {
            Create(child, &object);
        } else {
            parts.components.push_back(AddComponent(object, child, parts.components.empty()));
            allComponents.push_back(parts.components.back());
        }
    }
}

void ObjectBuilder::Bind(const Markup& element)
{
    ancestry.push_back(&element);
    // Components are matched to elements by position alone. This loop must tell objects from
    // components just as Create does, or fields would go to the wrong component.
    auto component = made.at(&element).components.begin();
    for (const Markup& child : element.children) {
        if (IsObject(child))
            Bind(child);
        else
            Read(child, **component++);
    }
    ancestry.pop_back();
}

void ObjectBuilder::ReadLink(const Markup::Attribute& path, Field link)
{
    GameObject& target = *made.at(&FindObjectByPath(ancestry, path.value, path.place)).object;
    const auto takes = [link](const std::shared_ptr<Component>& component) { return link.SetLink(component.get()); };
    // The object itself is tried first, then its components in order. The search stops at the
    // first that SetLink accepts, and by then the link is set.
    if (!link.SetLink(&target) && std::ranges::none_of(target.ComponentList(), takes))
        throw ContentError(path.place, fmt::format("{}: \"{}\" has no component that fits", path.name, path.value));
}

void ObjectBuilder::ReadAsset(const Markup::Attribute& name, Field asset)
{
    loadAsset(name, asset);
}

} // namespace Engine
