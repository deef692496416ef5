#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Mesh;

// Coarser triangle lists of a mesh over its own vertices, for drawing it where it stands small on screen.
//
// Vertices at one position that the same bones move count as one (seams of texture coordinates and normals split them;
// parts that lie on each other only as the mesh is bound, moved by bones of their own, stay apart), and edges are
// folded one end onto the other, cheapest first, until about `keptShare` of the triangles remain. The cost of a fold is
// how far it moves the surface from the planes of the triangles it had around it; open borders, the borders between
// sub-meshes and seams weigh heavily, so that the outline and the corners of the shape stay where they are. A fold that
// would turn a triangle over or flatten it to nothing is not made, nor one that would move a triangle to a point where
// its sub-mesh has no vertex (parts that only touch there). Every kept corner is one of its sub-mesh's own vertices,
// with its bone weights, texture coordinates and blend shapes unchanged.
//
// One list for each sub-mesh, in the order of the mesh's, winding as the mesh's triangles wind.
using TriangleLists = std::vector<std::vector<std::uint32_t>>;
TriangleLists SimplifiedTriangles(const Mesh& mesh, float keptShare);

// How a sheet seen from both sides folds: each face there twice, facing apart, on vertices of its own at the same
// places (a skirt, a sleeve). It folds as far as a surface seen from one side, both layers alike, each on vertices of
// its own side; clear of the other parts, by no more than half as far as the nearest vertex of another part lies
// from it, since such cloth hangs close over the limbs and, folded freely, a sleeve came inside the arm under it,
// which showed through it in lines of skin; freely, for an outline hull, which is drawn behind its part.
enum class SheetFolding : std::uint8_t { ClearOfOtherParts, Freely };

// How far one level of coarser lists goes: down to `keptShare` of the mesh's triangles, while no fold moves the
// surface by more than `errorScale` times what the simplifier allows a fold by default.
struct SimplificationLevel {
    float keptShare = 0.5f;
    float errorScale = 1;
};

// One set of lists for each level, from the finest: each level folds on from the one before, in one pass over the
// mesh, so that the first level's lists are those that it alone would give.
std::vector<TriangleLists> SimplifiedTriangles(const Mesh& mesh, std::span<const SimplificationLevel> levels,
                                               SheetFolding sheets = SheetFolding::ClearOfOtherParts);

} // namespace Engine
