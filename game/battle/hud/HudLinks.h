#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/core/define/EffectType.h"
#include "game/resources/ResourceImage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace VQX::Battle {
class BattleLoadElem;
class BattleObject;
class OstrelEffectManager;
struct RaidLocalData;
struct SEDParam;
namespace BattleDefine {
enum class ESECue;
enum class EVoiceType;
} // namespace BattleDefine
} // namespace VQX::Battle

// What the HUD's parts ask of the running battle: its text bank, its registered images, the display parameters of the
// skill effects and its animation events, and the state it shows (its step, the turns and their limits, a raid's gauge
// and boss, whether performances are skipped, the effect pool). Outside a battle every lookup gives nothing.
namespace VQX::Battle::HudLinks {

// Whether a battle runs: outside one, the HUD's buttons take no taps.
bool InBattle();

// The running battle's step, as far as the HUD takes input or shows by it.
struct BattleStep {
    bool isCommandSelect = false; // the player chooses the turn's commands
    bool isPerform = false;       // the turn's orders play
    bool isJunction = false;      // before the parties stand, or from the result on
};
std::optional<BattleStep> Step();

// The wave's turn and the turns left under a raid's limit and a league's.
struct TurnLimits {
    int turn = 0;
    int startLimit = 0;
    int remain = 0;
    int pvpStartLimit = 0;
    int pvpRemain = 0;
};
std::optional<TurnLimits> Turns();
// The index of the wave that is fought, 0 outside a battle.
int WaveIndex();

// A raid's break gauge and boss as the battle holds them; the HUD shows the gauge, and records the boss once the
// panels have found it.
RaidLocalData* Raid();

// Whether the player's settings or fast-forward skip the performances.
bool IsPerfSkip();
// The battle's effect pool.
Ref<OstrelEffectManager> EffectPool();

// The battle text of that id; empty for an id the bank lacks.
std::string Text(std::string_view id);

// A registered image, else the skill icon of that name.
Asset<ResourceImage> Image(std::string_view name);

// The display parameters of an effect type, or null.
const SEDParam* Sed(EBtlEffectType type);

// A sound effect on the sound-effect channel.
void PlaySE(const std::string& bankName, const std::string& cueName);
void PlaySE(BattleDefine::ESECue cue);
// Asks the battle's voice pool for a voice of that kind of the unit or card.
void PlayVoice(BattleDefine::EVoiceType type, const Ref<BattleObject>& speaker);

// What a scene the HUD loads on demand is handed to: the facade sets up its part, as at the battle's load.
std::function<int(BattleLoadElem&)> SceneLoadedCallback();

// Lets the events placed in a banner's or panel's animations reach the battle.
void AttachAnimEventReceiver(GameObject& object);

} // namespace VQX::Battle::HudLinks
