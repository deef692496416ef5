#include "tests/support/NearestPoints.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine::Testing {
namespace {

Vector3 NearestOnEdges(Vector3 point, Vector3 a, Vector3 b, Vector3 c)
{
    Vector3 nearest = NearestOnSegment(point, a, b);
    for (const Vector3 other : {NearestOnSegment(point, b, c), NearestOnSegment(point, c, a)}) {
        if (glm::distance(point, other) < glm::distance(point, nearest))
            nearest = other;
    }
    return nearest;
}

} // namespace

Vector3 NearestOnSegment(Vector3 point, Vector3 a, Vector3 b)
{
    const Vector3 along = b - a;
    const float length = glm::dot(along, along);
    return length > 0 ? a + along * std::clamp(glm::dot(point - a, along) / length, 0.0f, 1.0f) : a;
}

// By the regions round the triangle that each corner and edge is nearest for, tested in turn from the corners' dot
// products alone: the tests that check many points against many triangles spend most of their time here.
Vector3 NearestOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c)
{
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const float d1 = glm::dot(ab, point - a);
    const float d2 = glm::dot(ac, point - a);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const float d3 = glm::dot(ab, point - b);
    const float d4 = glm::dot(ac, point - b);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const float d5 = glm::dot(ab, point - c);
    const float d6 = glm::dot(ac, point - c);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float whole = va + vb + vc;
    if (!(whole > 0))
        return NearestOnEdges(point, a, b, c);
    return a + ab * (vb / whole) + ac * (vc / whole);
}

} // namespace Engine::Testing
