/*
 * Hands out one shared TutorialState, which callers read and change by reference.
 */
#include "game/core/save/TutorialState.h"

#include "engine/base/PerRun.h"

namespace VQX {

TutorialState& GetTutorialState()
{
    static PerRun<TutorialState> state;
    return *state;
}

} // namespace VQX
