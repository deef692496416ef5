/*
 * Both components enter themselves in a slot of CanvasNode when enabled and leave it when
 * disabled, each kind using a slot of its own.
 */
#include "engine/canvas/Mask.h"

#include "engine/base/Fields.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ENGINE_COMPONENT(Mask, "Mask");
ENGINE_COMPONENT(RectMask, "RectMask");

void Mask::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, showGraphic);
}

void Mask::OnEnable()
{
    CanvasNode::Enter(&CanvasNode::mask, *this);
}

void Mask::OnDisable()
{
    // This must name the slot that OnEnable entered.
    CanvasNode::Leave(&CanvasNode::mask, *this);
}

void RectMask::OnEnable()
{
    CanvasNode::Enter(&CanvasNode::rectMask, *this);
}

void RectMask::OnDisable()
{
    CanvasNode::Leave(&CanvasNode::rectMask, *this);
}

} // namespace Engine
