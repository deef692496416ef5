/*
 * Works out how the groups on an object and above it combine, by walking up the parents and asking
 * CanvasNode for the enabled group of each.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/base/Fields.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<const CanvasGroup*> GroupsInEffect(const GameObject& object)
{
    std::vector<const CanvasGroup*> groups;
    for (const GameObject* at = &object; at; at = at->Parent().Get()) {
        if (const CanvasGroup* group = CanvasNode::Of(*at).group) {
            // A group that ignores its parents still counts itself and cuts off only those above:
            // alphas 0.5 here, 0.8 on an ignoring parent and 0.1 higher up combine to 0.5 * 0.8 =
            // 0.4.
            groups.push_back(group);
            if (group->IgnoresParentGroups())
                break;
        }
    }
    return groups;
}

} // namespace

ENGINE_COMPONENT(CanvasGroup, "CanvasGroup");

float CanvasGroup::CombinedAlpha(const GameObject& object)
{
    float combined = 1;
    for (const CanvasGroup* group : GroupsInEffect(object))
        combined *= group->Alpha();
    return combined;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object)
{
    // Without a group in effect the list is empty, and all_of over nothing is true.
    return std::ranges::all_of(GroupsInEffect(object), &CanvasGroup::BlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    return std::ranges::all_of(GroupsInEffect(object), &CanvasGroup::Interactable);
}

void CanvasGroup::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, alpha, blocksRaycasts, interactable, ignoreParentGroups);
}

void CanvasGroup::OnEnable()
{
    CanvasNode::Enter(&CanvasNode::group, *this);
}

void CanvasGroup::OnDisable()
{
    CanvasNode::Leave(&CanvasNode::group, *this);
}

} // namespace Engine
