#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/presentation/BattleLinks.h"
#include "game/core/define/EffectType.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/scenes/SceneNode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VQX::Battle {
class BattleLoadElem;
class BattleObject;
class BattleParty;
class BattleSupport;
class BattleUnit;
struct RaidLocalData;
struct SEDParam;
namespace BattleDefine {
enum class EVoiceType;
} // namespace BattleDefine
} // namespace VQX::Battle

// What the HUD's parts ask of the running battle: its text bank, its registered images, the display parameters of the
// skill effects and its animation events, and the state it shows (its step, the turns and their limits, a raid's gauge
// and boss, whether performances are skipped, the effect pool, the automatic battle and the speed, the fallen enemies'
// boxes). What does not change while the HUD stands it is handed as it opens (`HudBattle`). Outside a battle every
// lookup gives nothing.
namespace VQX::Battle::HudLinks {

// Whether a battle runs (outside one, the HUD's buttons take no taps), whether the player's settings or fast-forward
// skip the performances, the battle's effect pool, a task of the HUD's run on the battle, so that it ends with it, and
// a sound effect.
using BattleLinks::EffectPool;
using BattleLinks::InBattle;
using BattleLinks::IsPerfSkip;
using BattleLinks::PlaySE;
using BattleLinks::Start;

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

// The player's choice of automatic battle and of the battle's speed, which the battle keeps from one battle to the
// next (an automatic re-battle takes it up); none outside a battle. The buttons ask the battle to change it, which
// outside a battle does nothing.
std::optional<BattleData::EAutoType> Auto();
void SetAuto(BattleData::EAutoType type);
std::optional<BattleData::ESpeedType> Speed();
void SetSpeed(BattleData::ESpeedType type);
// Whether the battle chooses the player's commands itself; never outside a battle.
bool IsAuto();

// The boxes that the fallen enemy of that uuid leaves, and those of every fallen enemy so far; none outside a battle.
DropBoxes DropBoxesOf(const std::string& uuid);
DropBoxes DropBoxesTotal();

// A raid's break gauge and boss as the battle holds them, which the HUD shows and does not change.
const RaidLocalData* Raid();
// A raid's parameters as the battle was handed them: its boss's bars, special attacks, power and danger.
const RaidParamData* RaidParams();
// The boss's life bar shows a hit: the battle moves the gauge's shown share on with it.
void UpdateBreakShown();

// The root that the HUD's effects on the stage hang under.
Ref<GameObject> EffectRoot();
// The battle's scene node, under which the windows that the menus open over the battle are loaded.
Ref<SceneNode> BattleNode();

// The party of a team, and the battle's units that pass the test; none outside a battle.
std::shared_ptr<BattleParty> Party(int team);
std::vector<Ref<BattleUnit>> Units(const std::function<bool(const Ref<BattleUnit>&)>& test);
// A new control number of the battle's effects and icons; none outside a battle.
std::optional<int> NewCtrlNo();

// How long the target arrows show as a command is taken, by the kind of command.
struct ArrowSeconds {
    float attack = 0;
    float chain = 0;
    float special = 0;
    float support = 0;
};
std::optional<ArrowSeconds> SelectArrowSeconds();
// What the player's support cards ordered this turn cost, their cost effects counted; none outside a battle.
std::optional<int> OrderedSupportCost();
// Asks the battle to keep the card's order of this turn as the hand reserves it: made on the target chosen for it when
// the card is reserved and has none, cancelled once it is no longer reserved. Whether one stands; outside a battle
// none does.
bool KeepSupportOrder(const Ref<BattleSupport>& card, bool isReserved, const Ref<BattleObject>& target);
// What a card that cannot take effect costs to use all the same, as the battle reckons it; none outside a battle.
std::optional<int> UnusableSupportCost(const Ref<BattleSupport>& card);
// Asks the battle to spend a card that cannot take effect for that cost, as the player chose, and then, once the hand
// has taken it out, to discard it; outside a battle nothing changes.
void SpendUnusableSupport(const Ref<BattleSupport>& card);
void DiscardSupport(const Ref<BattleSupport>& card);

// The command phase's picture window framing the unit (none: the window empties).
void FrameInWipe(const Ref<BattleUnit>& unit);
// The player retires: the battle leaves by its retire.
void Retire();

// The battle text of that id; empty for an id the bank lacks.
std::string Text(std::string_view id);

// A picture of the registry that the battle's HUD was handed (`BattleUICtrl::Image`), else the skill icon of that
// name; none outside a battle.
Asset<ResourceImage> Image(std::string_view name);

// The display parameters of an effect type, or null.
const SEDParam* Sed(EBtlEffectType type);

// Asks the battle's voice pool for a voice of that kind of the unit or card.
void PlayVoice(BattleDefine::EVoiceType type, const Ref<BattleObject>& speaker);

// What a scene the HUD loads on demand is handed to: the facade sets up its part, as at the battle's load.
std::function<int(BattleLoadElem&)> SceneLoadedCallback();

// Lets the events placed in a banner's or panel's animations reach the battle.
void AttachAnimEventReceiver(GameObject& object);

} // namespace VQX::Battle::HudLinks
