#include "game/core/util/Random_MT.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace VQX {

void Random_MT::ResetSeed(int seed)
{
    twister.seed(static_cast<std::uint32_t>(seed));
}

int Random_MT::GetInt(int min, int max)
{
    if (min == max)
        return min;

    // The absolute value and the slightly biased remainder must stay: the server's seeded battles depend on them.
    const int output = _get_int32();
    const int draw = output == std::numeric_limits<int>::min() ? 0 : std::abs(output);
    const auto [low, high] = std::minmax(min, max);
    return low + static_cast<int>(draw % (std::int64_t{high} - low));
}

std::uint32_t Random_MT::_get_uint32()
{
    return static_cast<std::uint32_t>(twister());
}

int Random_MT::_get_int32()
{
    return static_cast<int>(_get_uint32());
}

} // namespace VQX
