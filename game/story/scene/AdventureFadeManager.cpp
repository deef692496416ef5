/*
 * Fades full-screen plates by running one coroutine per plate, which the manager picks by layer
 * number.
 */
#include "game/story/scene/AdventureFadeManager.h"

#include "engine/canvas/RawImage.h"
#include "game/core/util/SceneUtil.h"
#include "game/story/scene/StoryLayers.h"

#include <algorithm>

namespace VQX::Adv {

void AdventureFade::StartFade(Color target, float seconds)
{
    fading.Stop();
    fading = Start(Fade(target, seconds));
}

void AdventureFade::OnCreate()
{
    mFadeImage = GetComponent<RawImage>();
    mFadeImage->SetColor(Color::White().WithAlpha(0));
    mFadeImage->SetEnabled(false);
}

Task AdventureFade::Fade(Color target, float seconds)
{
    // Start and target differ in alpha alone. From alpha 0.4 to 1 over 2 s, the plate stands at
    // 0.7 after 1 s.
    const Color start = target.WithAlpha(mFadeImage->GetColor().a);
    mFadeImage->SetEnabled(true);
    // A time of zero or less skips the loop, so there is no division by zero and the target is set
    // at once.
    for (float time = Util::GetUnscaledTimeSecond(); time < seconds; time += Util::GetUnscaledTimeSecond()) {
        mFadeImage->SetColor(Lerp(start, target, time / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact target is set here.
    mFadeImage->SetColor(target);
    mFadeImage->SetEnabled(target.a > 0);
}

bool AdventureFadeManager::IsBusy() const
{
    return std::ranges::any_of(mFade, &AdventureFade::IsRunning);
}

void AdventureFadeManager::OnCreate()
{
    mFade = {AttachTo<AdventureFade>(StoryLayer::SystemLayer, "Fade00"),
             AttachTo<AdventureFade>(StoryLayer::FieldLayer, "Fade01")};
}

void AdventureFadeManager::StartFade(int layer, Color target, float seconds)
{
    if (layer >= 0 && layer < LAYER_MAX)
        mFade[layer]->StartFade(target, seconds);
}

} // namespace VQX::Adv
