/*
 * Turns a list of points into a ribbon of triangles that faces the camera. The setters only store
 * values; Draw rebuilds the whole ribbon from them on each call, in world space, which is why the
 * draw list gets an identity matrix. Each pair of neighbouring points becomes one quad, and the
 * quads share nothing but their end points.
 */
#include "engine/graphics/particles/LineRenderer.h"

#include "engine/base/Fields.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/particles/PlainMaterials.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(LineRenderer, "LineRenderer");

void LineRenderer::SetPosition(int index, Vector3 point)
{
    // An index outside the list is ignored; this never lengthens it.
    if (index >= 0 && index < static_cast<int>(positions.size()))
        positions[static_cast<std::size_t>(index)] = point;
}

void LineRenderer::SetWidths(float start, float end)
{
    startWidth = start;
    endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end)
{
    startColor = start;
    endColor = end;
}

void LineRenderer::ListFields(Fields& fields)
{
    Renderer::ListFields(fields);
    FIELDS(fields, positions, startWidth, endWidth, startColor, endColor, useWorldSpace, overGeometry, blend);
}

void LineRenderer::Draw(DrawList& list)
{
    // A lone point has no direction, and AddSegment divides by the number of points less one.
    if (positions.size() < 2)
        return;
    vertices.clear();
    for (int index = 1; index < static_cast<int>(positions.size()); ++index)
        AddSegment(index, list.Eye());
    const Material* material = GetMaterial() ? GetMaterial().Get() : &PlainMaterial(blend);
    list.Add(vertices, Matrix4(1), {.material = material, .testsDepth = !overGeometry});
}

Vector3 LineRenderer::WorldPoint(int index) const
{
    const Vector3 point = positions[static_cast<std::size_t>(index)];
    return useWorldSpace ? point : GetTransform()->TransformPoint(point);
}

// The band between point index - 1 and point index; width and colour run along the whole line.
void LineRenderer::AddSegment(int index, Vector3 eye)
{
    const Vector3 from = WorldPoint(index - 1);
    const Vector3 to = WorldPoint(index);
    const Vector3 along = to - from;
    // Two equal points in a row have no direction to widen across, so their quad is left out.
    if (glm::dot(along, along) == 0)
        return;
    // Shares go by index, not by distance: with 5 points the first segment covers 0 to 0.25,
    // however long it is.
    const float last = static_cast<float>(positions.size() - 1);
    const float fromU = static_cast<float>(index - 1) / last;
    const float toU = static_cast<float>(index) / last;
    const auto side = [&](Vector3 at, float u) {
        const Vector3 across = glm::cross(along, eye - at);
        const float length = glm::length(across);
        // Seen exactly end-on, the line has no sideways direction, so the width becomes zero
        // instead of a division by zero.
        return length > 0 ? across * (Lerp(startWidth, endWidth, u) / 2 / length) : Vector3(0);
    };
    const Vector3 fromSide = side(from, fromU);
    const Vector3 toSide = side(to, toU);
    const Color32 fromColor = Color32::From(Lerp(startColor, endColor, fromU));
    const Color32 toColor = Color32::From(Lerp(startColor, endColor, toU));
    const Vertex corners[4] = {
        {from + fromSide, fromColor, {fromU, 1}},
        {to + toSide, toColor, {toU, 1}},
        {to - toSide, toColor, {toU, 0}},
        {from - fromSide, fromColor, {fromU, 0}},
    };
    for (const int corner : {0, 1, 2, 2, 3, 0})
        vertices.push_back(corners[corner]);
}

} // namespace Engine
