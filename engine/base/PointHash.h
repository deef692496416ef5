#pragma once

#include "engine/base/Math.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Engine {

// A hash of a point for maps keyed by where points stand, which agrees with ==: 0 and -0, which compare equal (a
// mirrored half writes its middle at -0), hash alike.
struct PointHash {
    std::size_t operator()(Vector3 point) const
    {
        constexpr std::size_t Mix = 0x9e3779b1u;
        std::size_t hash = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float value = point[axis] == 0 ? 0.0f : point[axis];
            hash = hash * Mix + std::bit_cast<std::uint32_t>(value);
        }
        return hash;
    }
};

} // namespace Engine
