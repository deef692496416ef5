#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Mesh;

// Coarser triangle lists of a mesh over its own vertices, for drawing it where it stands small on screen.
//
// Vertices at one position count as one (seams of texture coordinates and normals split them), and edges are folded
// one end onto the other, cheapest first, until about `keptShare` of the triangles remain. The cost of a fold is how
// far it moves the surface from the planes of the triangles it had around it; open borders, the borders between
// sub-meshes and seams weigh heavily, so that the outline and the corners of the shape stay where they are. A fold that
// would turn a triangle over or flatten it to nothing is not made. Every kept corner is one of the mesh's own vertices,
// with its bone weights, texture coordinates and blend shapes unchanged.
//
// One list for each sub-mesh, in the order of the mesh's, winding as the mesh's triangles wind.
std::vector<std::vector<std::uint32_t>> SimplifiedTriangles(const Mesh& mesh, float keptShare);

} // namespace Engine
