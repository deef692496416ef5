#pragma once

#include "engine/meshes/Mesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Testing {

// A mesh of one sub-mesh made of those vertices (places, normals and texture coordinates) and triangles, its bounds
// worked out.
Asset<Mesh> MakeMesh(std::string name, std::vector<Vector3> positions, std::vector<Vector3> normals,
                     std::vector<Vector2> uv, std::vector<std::uint32_t> triangles);

// A box of that size about its centre, with a normal for each face, one sub-mesh, and the given weights for each
// vertex.
Asset<Mesh> MakeBox(Vector3 size, Vector3 center = Vector3(0));

// A flat rectangle in the x-y plane facing -z (towards a camera that looks along +z), of `columns` by `rows` cells.
Asset<Mesh> MakeGrid(Vector2 size, int columns = 1, int rows = 1);

// A tube along y from 0 to `height`, of `rings` rings of `sides` vertices; each vertex is given to the two bones of
// `boneCount` evenly spaced along it that lie around it, by its height.
Asset<Mesh> MakeLimb(float radius, float height, int rings, int sides, int boneCount);

} // namespace Engine::Testing
