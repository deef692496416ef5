#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Engine {

// How deep a mesh is behind each of its vertices, straight in along its normal: the distance to the nearest vertex
// that faces the other way and lies within 45 degrees of that line, no further than `reach`; 0 where none lies that
// near, or the vertex has no normal. A blade's flat is as deep as the blade is thick, a sheet of hair or cloth as deep
// as the sheet; a body or a face is too deep to count. The device grows a feature that stands thinner than a pixel on
// screen by it, so that it is drawn whole rather than in dots.
std::vector<float> ThicknessesOf(std::span<const Vector3> positions, std::span<const Vector3> normals, float reach);

} // namespace Engine
