#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "game/Prelude.h"
#include "game/battle/flow/BattleCameraShot.h"
#include "game/battle/flow/BattleTimeParam.h"
#include "game/battle/presentation/BattleLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQX {
class AvatarRenderConfig;
} // namespace VQX

namespace VQX::Battle {
class BattleCameraCtrl;
class BattleObject;
class BattlePerformance;
class BattlePresenter;
class BattleResourceLoader;
class BattleSkillParam;
class BattleUnit;
class BattleVoicePool;
namespace BattleDefine {
enum class EVoiceType;
} // namespace BattleDefine
namespace BattleSeqParam {
class Data;
} // namespace BattleSeqParam
} // namespace VQX::Battle

// What the presentation (the sequences, the units' show, the effects and the voices' events) asks of the running
// battle, in one place: the parts of the stage it films and draws on, the scene's timings, the units and where they
// stand, the parameters of the common resource; and what it asks the battle to do (speak, show a notice, hold the
// clock, show or hide a team, run a task that ends with the battle). Outside a battle each answer is empty and each
// request does nothing, so a sequence or a unit runs without one.
namespace VQX::Battle::ShowLinks {

// Whether a battle runs, whether the performances are skipped, the effect pool, a task run on the battle, and a
// sound effect.
using BattleLinks::EffectPool;
using BattleLinks::InBattle;
using BattleLinks::IsPerfSkip;
using BattleLinks::PlaySE;
using BattleLinks::Start;

// The stage's camera, as the battle made it; none outside a battle or in a battle run without its stage.
BattleCameraCtrl* Camera();
// The background's lighting of the characters, or none.
const AvatarRenderConfig* BackgroundRenderConfig();
// The root that the units stand under, and the one that a cutscene's camera returns to.
Ref<GameObject> UnitRoot();
Ref<GameObject> CutsceneReturnRoot();
// A unit's ground shadow, made under that parent from the battle's template.
Ref<GameObject> InstantiateShadow(const Ref<GameObject>& parent);
// The battle's voice pool.
BattleVoicePool* Voices();
// What the battle shows through: its own presenter, or the one a test installed.
BattlePresenter* Presenter();
// The registry of the battle's assets, which loads its sequences, cutscenes and the units' models and motions.
BattleResourceLoader* Registry();

// The common resource's parameters, once it has loaded.
const BattleSeqParam::Data* SeqParams();
const BattleSkillParam* SkillParams();
// The scene's timings, as a value of this moment.
std::optional<BattleTimeParam> Times();

// Where a team stands: its centre, the direction it faces and each of its places (slot, line).
struct TeamPlace {
    Vector3 center;
    float baseRotY = 0;
};
std::optional<TeamPlace> PlaceOf(int team);
std::optional<Vector3> CharacterPlacement(int team, int slot, int line);
// Where the command phase's camera stands.
std::optional<CameraPose> CommandCamera();

// Every unit of the battle, and a team's, the dead and the bench among them.
std::vector<Ref<BattleObject>> AllUnits();
std::vector<Ref<BattleObject>> TeamUnits(int team);

// Requests.
// A sound on that channel; it plays once a frame. The playback's number, or below 0 for none.
int PlaySound(const std::string& bankName, const std::string& cueName, int channel);
// A voice of that kind of the speaker (a unit or card), the cue given or the pool's choice. Whether one plays.
bool PlayVoice(BattleDefine::EVoiceType type, const Ref<BattleObject>& speaker, std::string cue = {});
// Whether a voice plays now.
bool IsPlayVoiceAny();
// Shows the notices of that performance: the events its actor was handed to present.
void RequestNotice(std::shared_ptr<BattlePerformance> perf, bool isWithoutDmgReact, bool isIgnorePerfSkip);
// Holds the battle's clock at that scale, whatever the player's speed; a scale below 0 lets it go.
void ForceTimeScale(float scale);
// Shows or hides the units of a team (all for a team below 0).
void ShowUnits(bool isVisible, int team);

} // namespace VQX::Battle::ShowLinks
