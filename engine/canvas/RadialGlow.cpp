#include "engine/canvas/RadialGlow.h"

#include "engine/base/Fields.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Around the rim: enough that along each edge of a ring the fade differs from a round one's by under a level.
constexpr int Segments = 48;

struct Ring {
    float radius;
    std::uint8_t alpha;
};

} // namespace

ENGINE_COMPONENT(RadialGlow, "RadialGlow");

void RadialGlow::ListFields(Fields& fields)
{
    MeshEffect::ListFields(fields);
    FIELDS(fields, knee, kneeAlpha);
}

void RadialGlow::ModifyMesh(VertexList& vertices)
{
    const Rect bounds = BoundsOf(vertices);
    if (bounds.IsEmpty())
        return;
    const Vertex& first = vertices.front();
    const auto alphaAt = [&](float share) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(first.color.a) * Clamp01(share)));
    };
    const Vector2 middle = bounds.Center();
    const Vector2 radii = bounds.Size() / 2.0f;
    const auto at = [&](float radius, int segment, std::uint8_t alpha) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment % Segments) / Segments;
        const Vector2 position = middle + radii * radius * Vector2(std::cos(angle), std::sin(angle));
        Vertex vertex = first;
        vertex.position = {position, first.position.z};
        vertex.color.a = alpha;
        vertex.uv = (position - bounds.Min()) / bounds.Size();
        return vertex;
    };
    const std::array<Ring, 3> rings = {{{0, alphaAt(1)}, {knee, alphaAt(kneeAlpha)}, {1, 0}}};

    VertexList glow;
    // A triangle of the fan and a quad of each band.
    glow.reserve(static_cast<std::size_t>(Segments) * (3 + VerticesPerQuad * (rings.size() - 2)));
    for (int segment = 0; segment < Segments; ++segment) {
        // The middle's fan, then a band of two triangles from each ring to the next.
        glow.push_back(at(0, 0, rings[0].alpha));
        glow.push_back(at(rings[1].radius, segment, rings[1].alpha));
        glow.push_back(at(rings[1].radius, segment + 1, rings[1].alpha));
        for (std::size_t ring = 1; ring + 1 < rings.size(); ++ring) {
            const Ring& inner = rings[ring];
            const Ring& outer = rings[ring + 1];
            glow.push_back(at(inner.radius, segment, inner.alpha));
            glow.push_back(at(outer.radius, segment, outer.alpha));
            glow.push_back(at(outer.radius, segment + 1, outer.alpha));
            glow.push_back(at(outer.radius, segment + 1, outer.alpha));
            glow.push_back(at(inner.radius, segment + 1, inner.alpha));
            glow.push_back(at(inner.radius, segment, inner.alpha));
        }
    }
    vertices = std::move(glow);
}

} // namespace Engine
