#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <string>

namespace VQX::Battle {
class OstrelEffectManager;
namespace BattleDefine {
enum class ESECue;
} // namespace BattleDefine
} // namespace VQX::Battle

// What the show and the HUD alike ask of the running battle; each of them brings these into its own links
// (`ShowLinks`, `HudLinks`). Outside a battle each answer is empty and a task is not started.
namespace VQX::Battle::BattleLinks {

// Whether a battle runs.
bool InBattle();
// Whether the player's settings or fast-forward skip the performances.
bool IsPerfSkip();
// The battle's effect pool.
Ref<OstrelEffectManager> EffectPool();
// Runs a task on the battle, so that it ends with the battle.
void Start(Task task);
// A sound effect by its bank and cue, or a common cue, on the sound-effect channel; each plays once a frame. The
// playback's number, or below 0 for none.
int PlaySE(const std::string& bankName, const std::string& cueName);
int PlaySE(BattleDefine::ESECue cue);

} // namespace VQX::Battle::BattleLinks
