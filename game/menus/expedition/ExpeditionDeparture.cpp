/*
 * Runs the departure effect as a task, so that a caller awaiting it goes on only after the
 * animation and the wait for the voice.
 */
#include "game/menus/expedition/ExpeditionDeparture.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/menus/expedition/ExpeditionSounds.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::Menu::ExpeditionDeparture {

Task PlayEffect(Ref<GameObject> effect, Ref<Animator> animator)
{
    effect->SetActive(true);
    co_await WaitForAnimatorPlay(animator, EffectState);
    // A silent channel ends the wait at once, and the summed frame times end it for a line that
    // plays on.
    for (float waited = 0; waited < VoiceWaitSeconds && SoundManager::IsPlayCh(ExpeditionSounds::CH_VOICE);
         waited += Time::Delta())
        co_await NextFrame();
}

} // namespace VQX::Menu::ExpeditionDeparture
