// The background, the moves and fades of whole layers, and effects.

#include "engine/canvas/RectTransform.h"
#include "game/story/scene/AdventureBG.h"
#include "game/story/scene/AdventureBucManager.h"
#include "game/story/scene/AdventureEffectManager.h"
#include "game/story/scene/AdventureFadeManager.h"
#include "game/story/scene/AdventureRootManager.h"
#include "game/story/script/CommandTable.h"
#include "game/ui/overlays/Fade.h"

namespace VQX::Adv::CScriptCommand {
namespace {

using std::optional;
using std::string;

// Time for the fade that START_ADV begins with; the other fades in this file take theirs from the
// script.
constexpr float OpeningFadeSeconds = 0.3f;

void BG(Interpreter& interpreter, string backgroundID, Vector4 color)
{
    interpreter.stage.mBG->Set(backgroundID, ScriptColor(color));
}
STORY_COMMAND(BG);

void BG_CROSSFADE(Interpreter& interpreter, string backgroundID, float seconds, Vector4 color)
{
    interpreter.stage.mBG->SetCrossFade(backgroundID, seconds, ScriptColor(color));
}
STORY_COMMAND(BG_CROSSFADE);

void BG_SHAKE(Interpreter& interpreter, int type, float seconds, int shakesPerSecond, float width, float height)
{
    // The loose numbers from the script are packed by MakeShake, which the portrait shakes use
    // too, so both kinds of shake read their arguments alike.
    interpreter.stage.mBG->Shake(MakeShake(type, seconds, shakesPerSecond, width, height));
}
STORY_COMMAND(BG_SHAKE);

void BG_SHAKE_WAIT(Interpreter& interpreter)
{
    // The lambda outlives this call, so it captures its own copy of the handle; a reference to a
    // local would dangle by the next check.
    interpreter.WaitWhile([background = interpreter.stage.mBG] { return !background->IsShakeEnd(); });
}
STORY_COMMAND(BG_SHAKE_WAIT);

void BG_WAIT(Interpreter& interpreter)
{
    // This wait takes the variant that ignores skip, while BG_SHAKE_WAIT takes the plain one.
    // Swapping them changes how the scene behaves under fast-forward.
    interpreter.WaitWhileIgnoringSkip([background = interpreter.stage.mBG] { return background->IsBusy(); });
}
STORY_COMMAND(BG_WAIT);

void LAYER_MOVE(Interpreter& interpreter, int root, Vector2 position, float scale, float seconds)
{
    // The script gives two coordinates; z is fixed at 0.
    interpreter.stage.mAdvRootManager->Move(root, {position, 0}, scale, seconds);
}
STORY_COMMAND(LAYER_MOVE);

void LAYER_MOVE_RESET(Interpreter& interpreter, int root, optional<float> seconds)
{
    // A script that leaves the time out resets with a time of 0.
    interpreter.stage.mAdvRootManager->ResetMove(root, seconds.value_or(0));
}
STORY_COMMAND(LAYER_MOVE_RESET);

void LAYER_MOVE_WAIT(Interpreter& interpreter)
{
    interpreter.WaitWhile([roots = interpreter.stage.mAdvRootManager] { return roots->IsMove(); });
}
STORY_COMMAND(LAYER_MOVE_WAIT);

void START_ADV(Interpreter& interpreter)
{
    // The fade has to begin before the wait below is set. Otherwise the first check could find no
    // fade running and let the script go on early.
    interpreter.stage.mAdvFadeManager->Start(GameManager::FadeIn(OpeningFadeSeconds));
    interpreter.WaitWhile(GameManager::IsFadeRunning);
}
STORY_COMMAND(START_ADV);

void FADE_IN(Interpreter& interpreter, int layer, Vector3 color, float seconds)
{
    interpreter.stage.mAdvFadeManager->StartFadeIn(layer, ScriptColor(color), seconds);
}
STORY_COMMAND(FADE_IN);

void FADE_OUT(Interpreter& interpreter, int layer, Vector3 color, float seconds)
{
    interpreter.stage.mAdvFadeManager->StartFadeOut(layer, ScriptColor(color), seconds);
}
STORY_COMMAND(FADE_OUT);

void FADE_WAIT(Interpreter& interpreter)
{
    // One wait serves both FADE_IN and FADE_OUT. It asks the manager as a whole, so a fade on
    // another layer can hold the script too.
    interpreter.WaitWhileIgnoringSkip([fades = interpreter.stage.mAdvFadeManager] { return fades->IsBusy(); });
}
STORY_COMMAND(FADE_WAIT);

void EFFECT_SET(Interpreter& interpreter, int slot, string effectID, Vector2 position, Vector2 scale, float lifeSeconds)
{
    const Ref<AdventureEffectManager> effects = interpreter.stage.mAdvEffectManager;
    effects->Set(slot, effectID, position, scale, lifeSeconds);
    // The slot may still follow a portrait from an earlier EFFECT_SET_ATTACH_CHARA. Clearing the
    // trace makes the position given here stand on its own.
    effects->SetTrace(slot, nullptr);
    // This holds the script while the effect loads, not while it plays. A script that needs the
    // end of the effect follows up with EFFECT_WAIT on the same slot.
    interpreter.WaitWhileIgnoringSkip([effects, slot] { return effects->IsLoading(slot); });
}
STORY_COMMAND(EFFECT_SET);

void EFFECT_SET_ATTACH_CHARA(Interpreter& interpreter, int slot, string effectID, string charaID, Vector2 offset,
                             Vector2 scale, float lifeSeconds)
{
    const auto portrait = interpreter.stage.mBucManager->GetBucByCharaID(interpreter.GetReplaceCharTag(charaID));
    // With no such portrait on show the command ends here, and whatever the slot held stays as it
    // was.
    if (!portrait)
        return;
    // The offset counts from a point half the portrait's height up from its origin. With a height
    // of 800 and an offset of (10, -50), the effect is set at (10, 350).
    const Vector2 middle{0, portrait->GetComponent<RectTransform>()->Size().y / 2};
    interpreter.stage.mAdvEffectManager->Set(slot, effectID, middle + offset, scale, lifeSeconds);
    // Set comes first and the trace second, as in EFFECT_SET, but here the slot follows the
    // portrait's transform. No wait for loading is set in this command.
    interpreter.stage.mAdvEffectManager->SetTrace(slot, portrait->GetTransform());
}
STORY_COMMAND(EFFECT_SET_ATTACH_CHARA);

void EFFECT_DESTROY(Interpreter& interpreter, int slot)
{
    // The trace is dropped before the effect goes, so the slot keeps no link to a portrait.
    interpreter.stage.mAdvEffectManager->SetTrace(slot, nullptr);
    interpreter.stage.mAdvEffectManager->DestroyEffect(slot);
}
STORY_COMMAND(EFFECT_DESTROY);

void EFFECT_WAIT(Interpreter& interpreter, int slot)
{
    const Ref<AdventureEffectManager> effects = interpreter.stage.mAdvEffectManager;
    // Watches this slot alone; effects in other slots do not hold the script.
    interpreter.WaitWhileIgnoringSkip([effects, slot] { return !effects->IsEnd(slot); });
}
STORY_COMMAND(EFFECT_WAIT);

void EFFECT_LOOP_OFF(Interpreter& interpreter, int slot)
{
    interpreter.stage.mAdvEffectManager->LoopOff(slot);
}
STORY_COMMAND(EFFECT_LOOP_OFF);

} // namespace
} // namespace VQX::Adv::CScriptCommand
