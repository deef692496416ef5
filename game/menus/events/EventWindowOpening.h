#pragma once

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

// The event screen's page and ranking window fill themselves from the server in their start-up: each stays out of
// sight until it is filled, and then comes in.
namespace VQX::Menu::EventWindowOpening {

inline constexpr const char* Hidden = "CMN_WINDOW_OPEN_Init";
inline constexpr const char* In = "CMN_WINDOW_OPEN_In";

// Plays the state where the animator has it.
inline void Play(const Ref<Animator>& animator, const char* state)
{
    if (animator && animator->HasState(state))
        animator->Play(state);
}

} // namespace VQX::Menu::EventWindowOpening
