#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

// The departure's effect, as a team leaves from the team-select window or again from the result.
namespace VQX::Menu::ExpeditionDeparture {

inline constexpr float VoiceWaitSeconds = 5;
inline constexpr const char* EffectState = "Expedition_EFF_START";

// Shows the effect, lets it play to its end, and then waits for the departure line, for `VoiceWaitSeconds` at the most.
Task PlayEffect(Ref<GameObject> effect, Ref<Animator> animator);

} // namespace VQX::Menu::ExpeditionDeparture
