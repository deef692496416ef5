#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// The same triangles, each with its corners in the same order (so winding as before), reordered so that the triangles
// around a vertex follow each other closely. A device shades a vertex once only while its index is still among those
// it has just shaded; triangles that jump about the mesh have it shade their shared corners again and again.
//
// The walk draws all that is left of the triangles around one vertex, then goes on from a corner just drawn: the one
// longest in a cache of `ReuseCacheSize` recent vertices that will still be in it once its own triangles are drawn, so
// that a neighbourhood is finished before the walk moves on. Indices past the last whole triangle stay at the end.
inline constexpr std::size_t ReuseCacheSize = 24;
std::vector<std::uint32_t> OrderedForVertexReuse(std::span<const std::uint32_t> indices);

} // namespace Engine
