/*
 * Multiplies each vertex's colour by a blend chosen by where the vertex lies within the mesh's
 * bounds.
 */
#include "engine/canvas/Gradient.h"

#include "engine/base/Fields.h"

namespace Engine {

ENGINE_COMPONENT(Gradient, "Gradient");

void Gradient::ListFields(Fields& fields)
{
    MeshEffect::ListFields(fields);
    FIELDS(fields, from, to, horizontal);
}

void Gradient::SetColors(Color start, Color end)
{
    from = start;
    to = end;
    RebuildGraphic();
}

void Gradient::ModifyMesh(VertexList& vertices)
{
    const Rect bounds = BoundsOf(vertices);
    // Leaves before the division by the size.
    if (bounds.IsEmpty())
        return;
    for (Vertex& vertex : vertices) {
        const Vector2 share = (Vector2(vertex.position) - bounds.Min()) / bounds.Size();
        // The share grows upwards, so a vertex a quarter of the way up blends 0.75 towards `to`.
        vertex.color = vertex.color * Color32::From(Lerp(from, to, horizontal ? share.x : 1 - share.y));
    }
}

} // namespace Engine
