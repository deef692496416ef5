/*
 * Emits one quad over the whole rectangle. The native size takes the UV extent as absolute, so a
 * 256 by 128 texture mirrored to a UV size of (-0.5, 1) gives 128 by 128.
 */
#include "engine/canvas/RawImage.h"

#include "engine/base/Fields.h"

namespace Engine {

ENGINE_COMPONENT(RawImage, "RawImage");

void RawImage::ListFields(Fields& fields)
{
    Graphic::ListFields(fields);
    fields("texture", texture);
    fields("uv", uvRect);
}

void RawImage::SetUvRect(const Rect& rect)
{
    uvRect = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize()
{
    if (texture)
        SetRectSize(texture->Size() * glm::abs(uvRect.Size()));
}

void RawImage::OnPopulateMesh(VertexList& vertices)
{
    AddQuad(vertices, GetRect(), uvRect, Color32::From(GetColor()));
}

} // namespace Engine
