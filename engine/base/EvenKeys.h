#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <vector>

namespace Engine {

// The value at `t`, from 0 to 1, of keys spread evenly over that range; `fallback` when there are none.
template <class T>
T AlongKeys(const std::vector<T>& keys, float t, T fallback)
{
    if (keys.empty())
        return fallback;
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

} // namespace Engine
