#pragma once

#include <cstdint>
#include <random>

namespace VQX {

// The battle's generator, MT19937: the same seed replays the same battle.
class Random_MT {
public:
    explicit Random_MT(int seed) { ResetSeed(seed); }

    void ResetSeed(int seed);

    // A number from the lower bound up to, but without, the higher; the bounds may come in either order. Equal bounds
    // give that number and draw nothing.
    int GetInt(int min, int max);

    std::uint32_t _get_uint32();
    int _get_int32();

private:
    std::mt19937 twister;
};

} // namespace VQX
