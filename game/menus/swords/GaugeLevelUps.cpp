/*
 * Fills an experience gauge frame by frame and interrupts the fill for a full-bar animation at
 * each level-up; it also sorts two cutscene events to their callbacks. The fraction that
 * SetRatioEx returns for each frame goes through GaugeLevelUps, whose stored previous fraction
 * decides whether a threshold was passed.
 */
#include "game/menus/swords/GaugeLevelUps.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/gauges/GaugeController.h"

#include <algorithm>
#include <cmath>

namespace VQX::Menu {

bool GaugeLevelUps::Passes(float ratio)
{
    // A fall from 0.9 to 0.1 counts, a rise from 0.1 to 0.2 does not. One call adds at most one
    // level-up, and from level 5 of 6 only the first one counts.
    const bool passes = (ratio >= 1 || ratio < previous) && level + levelUps < maxLevel;
    if (passes)
        ++levelUps;
    // Kept after a level-up too, so that one threshold gives one level-up.
    previous = ratio;
    return passes;
}

namespace {

using SoundDefine::ESECommonUI;

Task PlayLevelUp(ExpGaugeParts parts)
{
    SoundManager::StopSound(parts.channel);
    SoundManager::PlaySECmnUI(ESECommonUI::LevelUp, parts.channel);
    // Saved because the bar stands full during the animation; the fill then resumes from this
    // fraction.
    const float ratio = parts.gauge->GetRatio();
    parts.gauge->SetRatio(1);
    parts.levelUpAnimator->GetGameObject()->SetActive(true);
    parts.levelUpAnimator->Play(parts.levelUpState, 0, 0);
    do
        co_await NextFrame();
    while (parts.levelUpAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1);
    parts.levelUpAnimator->GetGameObject()->SetActive(false);
    parts.gauge->SetRatio(ratio);
    SoundManager::PlaySECmnUI(ESECommonUI::ExpUpLoop, parts.channel);
}

} // namespace

Task CountUpExpGauge(ExpGaugeParts parts, float from, float to, int level, int maxLevel, float seconds)
{
    GaugeLevelUps levelUps(level, maxLevel, parts.gauge->SetRatioEx(from));
    SoundManager::PlaySECmnUI(ESECommonUI::ExpUpLoop, parts.channel);
    float time = 0;
    while (time < seconds) {
        co_await NextFrame();
        // The clamp makes the last step land exactly on `to`.
        time = std::min(time + Time::Delta(), seconds);
        if (levelUps.Passes(parts.gauge->SetRatioEx(std::lerp(from, to, time / seconds))))
            co_await PlayLevelUp(parts);
    }
    SoundManager::StopSound(parts.channel);
}

bool AnswerGaugeCutsceneEvent(const AnimationEvent& event, const std::function<void()>& startExpGaugeUp,
                              const std::function<void(const std::string&)>& playSe)
{
    if (event.call == "StartExpGaugeUp")
        startExpGaugeUp();
    else if (event.call == "PlaySe")
        playSe(event.text);
    else
        return false;
    return true;
}

} // namespace VQX::Menu
