/*
 * Deflates a text on first demand and hands out the kept result.
 */
#include "tests/server/state/SharedText.h"

namespace VQX::Testing {

const Engine::Gzip::Piece& SharedText::Deflated() const
{
    // Threads that arrive meanwhile wait; if this throws, the next call tries again.
    std::call_once(deflatedOnce, [this] { deflated = Engine::Gzip::Deflated(text); });
    return deflated;
}

} // namespace VQX::Testing
