/*
 * Walks a hierarchy by recursion, so the call stack grows with the depth of the tree.
 */
#include "game/avatar/Nodes.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace VQX {

void EachNode(const Ref<Transform>& node, const std::function<void(const Ref<Transform>&)>& visit)
{
    visit(node);
    for (const Ref<GameObject>& child : node->GetGameObject()->Children())
        EachNode(child->GetTransform(), visit);
}

} // namespace VQX
