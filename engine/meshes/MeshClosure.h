#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Whether triangles close round what they hold, as a ground shadow needs to leave out the faces turned from the eye:
// a line along the light that meets a closed surface goes in through a face that one way and out through one that the
// other, so the faces of either way cover the whole shadow between them. The edges of the triangles must then cancel
// out: every edge as often one way round as the other. Vertices at one position count as one, since a seam of texture
// or normals splits a vertex without opening the surface; two closed bodies may touch along an edge, and a triangle
// folded to a line or a point cancels out by itself. What is left is the edges that open it: a rim or a hole (an edge
// of one triangle alone), or faces turned round against their neighbours.
struct Closure {
    // Edges, each counted once, whose triangles run round them more often one way than the other.
    int openEdges = 0;

    bool IsClosed() const { return openEdges == 0; }
};

Closure ClosureOf(std::span<const Vector3> positions, std::span<const std::vector<std::uint32_t>* const> lists);

} // namespace Engine
