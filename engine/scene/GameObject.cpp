/*
 * Builds the scene tree and carries out changes to it. One list owns an object, its parent's
 * children or its scene's roots, and Siblings picks that list from `parent` and `scene`, so the
 * fields and the list have to change together. Hooks may change the tree again, so shared pointers
 * or handles hold what is needed after them. Activity runs down from the scene: PropagateActivity
 * updates the flags, and RefreshActivity then brings the components in line.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent)
{
    return Make(std::move(name), parent.Get(), parent ? *parent->scene : *Scenes::Active());
}

Ref<GameObject> GameObject::CreateIn(Scene& scene, std::string name)
{
    return Make(std::move(name), nullptr, scene);
}

Ref<GameObject> GameObject::Make(std::string name, GameObject* parent, Scene& scene)
{
    if (parent ? parent->isDying : scene.isDying)
        throw std::logic_error("nothing can be made in what is being destroyed");

    const std::shared_ptr<GameObject> object(new GameObject());
    object->name = std::move(name);
    object->scene = &scene;
    object->parent = parent;
    object->layer = parent ? parent->layer : 0;
    object->isActiveInHierarchy = parent ? parent->isActiveInHierarchy : scene.IsAwake();
    // Siblings reads `parent` and `scene`, so both are set by now. The transform then becomes the
    // first component, where GetTransform looks for it.
    object->Siblings().push_back(object);
    object->AddComponent<Transform>();
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
    return object.get();
}

Ref<GameObject> GameObject::Clone(Ref<GameObject> newParent, Placement placement) const
{
    const Ref<GameObject> copy = ObjectCloner().CloneAsleep(*this);
    // The sleeping copy takes the original's world pose here, and Move then carries that pose over
    // to the new parent.
    if (placement == Placement::World)
        copy->GetTransform()->SetWorldPlacement(GetTransform()->WorldPlacement());
    copy->Move(newParent.Get(), newParent ? *newParent->scene : *Scenes::Active(), placement);
    return copy;
}

void GameObject::Destroy()
{
    World::Get().AtEndOfFrame(Bind(this, &GameObject::DestroyNow));
}

void GameObject::DestroyNow()
{
    DestroyTogether({Shared()});
}

void GameObject::DestroyTogether(const Objects& objects)
{
    Objects doomed;
    for (const std::shared_ptr<GameObject>& object : objects)
        object->CollectTree(doomed);
    // A hook may destroy an ancestor of what is already on its way out.
    std::erase_if(doomed, [](const auto& object) { return object->isDying; });

    Components doomedComponents;
    // Everything is marked before the first hook runs, so a hook can no longer move these objects
    // or add to them.
    for (const std::shared_ptr<GameObject>& object : doomed) {
        object->isDying = true;
        for (const std::shared_ptr<Component>& component : object->components) {
            if (!std::exchange(component->isDying, true))
                doomedComponents.push_back(component);
        }
    }
    World::SortByCreation(doomedComponents);

    // Three full passes: all tasks are stopped before the first destroy hook, and all the hooks
    // run before the first component retires.
    for (const std::shared_ptr<Component>& component : doomedComponents)
        component->StopAllTasks();
    for (const std::shared_ptr<Component>& component : doomedComponents)
        component->RunDestroyHook();
    for (const std::shared_ptr<Component>& component : doomedComponents)
        component->Retire();

    std::vector<Ref<GameObject>> bereaved;
    for (const std::shared_ptr<GameObject>& object : doomed) {
        // Only the top of a doomed tree leaves its sibling list. Destroying B in A/B/C erases B
        // from A's children, while C goes when B's own list is cleared below. A root adds an empty
        // handle, which the last loop skips.
        if (!object->parent || !object->parent->isDying) {
            bereaved.emplace_back(object->parent);
            std::erase(object->Siblings(), object);
        }
    }
    // This needs its own pass, since the loop above still reads the parents' marks through
    // `parent`.
    for (const std::shared_ptr<GameObject>& object : doomed) {
        object->isActiveInHierarchy = false;
        object->children.clear();
        object->components.clear();
        object->parent = nullptr;
        object->Retire();
    }
    for (const Ref<GameObject>& survivor : bereaved) {
        if (survivor)
            survivor->Notify(&Component::OnChildrenChanged);
    }
}

void GameObject::SetLayer(int newLayer)
{
    constexpr int LastLayer = 31;
    // Keeps the layer within the 32 bits of a layer mask: 40 becomes 31 and -1 becomes 0.
    layer = Clamp(newLayer, 0, LastLayer);
}

std::string GameObject::Path() const
{
    return (parent ? parent->Path() : "") + "/" + name;
}

void GameObject::SetActive(bool active)
{
    // Below an inactive parent only `isActiveSelf` changes, since the walk then finds the object
    // as inactive as before.
    if (std::exchange(isActiveSelf, active) != active)
        RefreshActivity({Shared()});
}

void GameObject::RefreshActivity(const Objects& objects)
{
    Components affected;
    for (const std::shared_ptr<GameObject>& object : objects)
        object->PropagateActivity(affected);
    World::SortByCreation(affected);

    // Each step looks at the state as it is then, since any hook may change it again.
    for (const std::shared_ptr<Component>& component : affected) {
        if (!component->IsActiveInHierarchy())
            component->StopAllTasks();
    }
    for (const std::shared_ptr<Component>& component : affected)
        component->Create();
    for (const std::shared_ptr<Component>& component : affected)
        component->SyncRunning();
}

void GameObject::PropagateActivity(Components& affected)
{
    if (isDying)
        return;
    const bool isActive = isActiveSelf && (parent ? parent->isActiveInHierarchy : scene->IsAwake());
    // From above, children depend on this flag alone, so an unchanged flag ends the walk. A child
    // that is itself switched off stays false when its parent wakes, and nothing below it is
    // visited.
    if (std::exchange(isActiveInHierarchy, isActive) == isActive)
        return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const std::shared_ptr<GameObject>& child : children)
        child->PropagateActivity(affected);
}

Ref<Scene> GameObject::GetScene() const
{
    return IsAlive() ? scene : nullptr;
}

void GameObject::MoveToScene(Scene& target)
{
    Move(nullptr, target, Placement::World);
}

void GameObject::SetParent(Ref<GameObject> newParent, Placement placement)
{
    Move(newParent.Get(), newParent ? *newParent->scene : *scene, placement);
}

void GameObject::Move(GameObject* newParent, Scene& newScene, Placement placement)
{
    // The scene is compared too, since a root that goes to another scene has a null parent before
    // and after.
    if (isDying || (newParent == parent && &newScene == scene))
        return;
    if (newParent ? newParent->isDying || newParent->IsWithin(*this) : newScene.isDying)
        throw std::logic_error("the object cannot move into itself or into what is being destroyed: " + Path());

    const std::shared_ptr<GameObject> self = Shared();
    // The hooks below may destroy the old parent, hence the handle. The world pose has to be read
    // before `parent` changes.
    const Ref<GameObject> oldParent = parent;
    const Transform::Pose worldPlacement = GetTransform()->WorldPlacement();

    // Erased while Siblings still gives the old list, and added again only once both fields name
    // the new place. `self` keeps the object alive in between.
    std::erase(Siblings(), self);
    parent = newParent;
    Objects tree;
    CollectTree(tree);
    for (const std::shared_ptr<GameObject>& object : tree)
        object->scene = &newScene;
    Siblings().push_back(self);

    GetTransform()->Invalidate();
    for (const std::shared_ptr<GameObject>& object : tree)
        object->Notify(&Component::OnParentChanged);
    if (placement == Placement::World)
        GetTransform()->SetWorldPlacement(worldPlacement);
    // The parent is asked for again, because a hook may have moved the object on in the meantime.
    for (const Ref<GameObject>& changed : {oldParent, Parent()}) {
        if (changed)
            changed->Notify(&Component::OnChildrenChanged);
    }
    // Activity follows the new place last. This is where a copy made by Clone can wake.
    RefreshActivity({self});
}

bool GameObject::IsWithin(const GameObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<GameObject> GameObject::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<GameObject>> GameObject::Children() const
{
    std::vector<Ref<GameObject>> handles;
    for (const std::shared_ptr<GameObject>& child : children)
        handles.emplace_back(child.get());
    return handles;
}

int GameObject::SiblingIndex() const
{
    const Objects& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Objects::value_type::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index)
{
    if (isDying)
        return;
    Objects& siblings = Siblings();
    const int from = SiblingIndex();
    const int to = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    const std::shared_ptr<GameObject> self = Shared();
    // `to` counts places after the removal. Moving A to 2 in A, B, C, D leaves B, C, D and then
    // gives B, C, A, D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, self);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void GameObject::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Component> GameObject::AddComponent(ComponentFactory factory)
{
    if (isDying)
        throw std::logic_error("nothing can be added to what is being destroyed: " + Path());

    const std::shared_ptr<Component> component = factory();
    component->object = this;
    component->factory = factory;
    component->serial = World::Get().NextSerial();
    // Make adds the first transform. A later one takes over the front place instead of being
    // appended, so the object keeps one.
    if (!components.empty() && dynamic_cast<Transform*>(component.get()))
        ReplaceTransform(component);
    else
        components.push_back(component);

    component->Create();
    component->SyncRunning();
    return component.get();
}

void GameObject::ReplaceTransform(std::shared_ptr<Component> replacement)
{
    const std::shared_ptr<Component> replaced = std::exchange(components.front(), std::move(replacement));
    // The new transform is already at the front, so GetTransform returns it. It takes over before
    // the old one is destroyed.
    GetTransform()->TakeOver(static_cast<const Transform&>(*replaced));
    replaced->DestroyComponentNow();
}

void GameObject::Forget(const Component& component)
{
    std::erase_if(components, [&](const auto& own) { return own.get() == &component; });
}

std::shared_ptr<GameObject> GameObject::Shared()
{
    return std::static_pointer_cast<GameObject>(Keep());
}

GameObject::Objects& GameObject::Siblings() const
{
    return parent ? parent->children : scene->roots;
}

void GameObject::Notify(void (Component::*hook)())
{
    // Walks a copy of the list, since a hook may add or remove components. One added meanwhile is
    // not called in this round.
    for (const std::shared_ptr<Component>& component : Components(components))
        component->Call(hook);
}

void GameObject::CollectTree(Objects& tree)
{
    tree.push_back(Shared());
    for (const std::shared_ptr<GameObject>& child : children)
        child->CollectTree(tree);
}

} // namespace Engine
