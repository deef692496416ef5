/*
 * Builds quads from two triangles that share a diagonal, and measures vertices in x and y alone,
 * whatever their depth.
 */
#include "engine/graphics/Vertex.h"

namespace Engine {

void AddQuad(VertexList& vertices, const Rect& rect, const Rect& uv, Color32 color)
{
    // Takes fractions of the rectangle, which uv2 keeps unscaled: it runs from 0 to 1 whatever
    // part `uv` names.
    const auto corner = [&](float x, float y) {
        return Vertex{.position = {rect.x + x * rect.width, rect.y + y * rect.height, 0},
                      .color = color,
                      .uv = {uv.x + x * uv.width, uv.y + y * uv.height},
                      .uv2 = {x, y}};
    };
    vertices.insert(vertices.end(),
                    {corner(0, 1), corner(1, 1), corner(1, 0), corner(1, 0), corner(0, 0), corner(0, 1)});
}

Rect BoundsOf(std::span<const Vertex> vertices)
{
    if (vertices.empty())
        return {};
    // Starting from a vertex rather than zero keeps the origin out of the bounds.
    Vector2 low(vertices.front().position);
    Vector2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    return Rect::FromCorners(low, high);
}

} // namespace Engine
