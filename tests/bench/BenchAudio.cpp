#include "engine/audio/Audio.h"

namespace VQX::Bench {
namespace {

// The game mixes its sound on the audio device's thread. The benches have no device, so their frames would mix it on
// the main thread, and the main thread's figures would hold work that a player's game does elsewhere. They mix apart,
// what asks the mixer in a frame waiting for its share, so that the frames and what they hear stay the journeys'.
const bool mixesApart = [] {
    Engine::Audio::SetMixesApart(true);
    return true;
}();

} // namespace
} // namespace VQX::Bench
