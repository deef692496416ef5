#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/core/define/EffectType.h"
#include "game/resources/ResourceImage.h"

#include <functional>
#include <string>
#include <string_view>

namespace VQX::Battle {
class BattleLoadElem;
class BattleObject;
struct SEDParam;
namespace BattleDefine {
enum class ESECue;
enum class EVoiceType;
} // namespace BattleDefine
} // namespace VQX::Battle

// What the HUD's parts ask of the running battle: its text bank, its registered images, the display parameters of the
// skill effects and its animation events. Outside a battle every lookup gives nothing.
namespace VQX::Battle::HudLinks {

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
