/*
 * Maps an object's address to the components that a canvas looks for, read and written as whole
 * nodes by value.
 */
#include "engine/canvas/CanvasNode.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/Canvas.h"

#include <unordered_map>

namespace Engine {
namespace {

PerRun<std::unordered_map<const GameObject*, CanvasNode>> nodes;

} // namespace

bool CanvasNode::IsOutside(const Canvas& drawing) const
{
    return canvas && canvas != &drawing && (canvas->OverridesSorting() || !canvas->IsEnabled());
}

CanvasNode CanvasNode::Of(const GameObject& object)
{
    const auto found = nodes->find(&object);
    return found == nodes->end() ? CanvasNode{} : found->second;
}

void CanvasNode::Store(const GameObject& object, const CanvasNode& node)
{
    // Once the last component has left, the entry goes too, so that no address of an emptied
    // object stays behind.
    if (node == CanvasNode{})
        nodes->erase(&object);
    else
        (*nodes)[&object] = node;
}

} // namespace Engine
