#pragma once

#include "engine/audio/WaveCodec.h"
#include "engine/graphics/Bitmap.h"
#include "tools/movies/HlsWriter.h"

#include <cstdint>
#include <vector>

// The test card that the player's tests and benchmark play: every frame shows its quality, size and time, with a block
// that crosses the picture once a second, over a tone that beeps each second.
namespace Movies::TestCard {

inline constexpr int Seconds = 32;
inline constexpr int FrameCount = FramesPerSecond * Seconds;

Engine::Bitmap DrawFrame(const Quality& quality, int frame);
// The sound from the sample `first` on.
std::vector<Engine::StereoFrame> Sound(std::int64_t first, int count);

} // namespace Movies::TestCard
