// The draw screen's sounds and fades, which its cutscenes call by name.
#include "engine/base/ScopeExit.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/gacha/draw/GachaMain.h"
#include "game/resources/sound/SoundManager.h"

#include <algorithm>
#include <charconv>

namespace VQX::Menu {
namespace {

namespace Rules = GachaDraw;

// Cutscene events arrive by name at OnAnimationEvent, which looks the name up in two tables and
// calls the matching sound or fade method. Sounds go through PlayCue, which notes the cue's name
// and plays it. Fades go through StartFade, which lets one FadeRoutine run at a time and drops
// requests made meanwhile. The routine blends frame by frame, starting from the colour ApplyFade
// last stored in fadeColor.
constexpr int SoundChannel = SoundManager::CH_BGM; // every cue of the draw, on purpose

// A timeline's call gives its seconds as text, a clip's as a number.
float SecondsOf(const AnimationEvent& event)
{
    float seconds = event.number;
    // Text that is not a number leaves event.number in place, since from_chars writes nothing when
    // it fails: "0.5" gives 0.5, "abc" keeps the number.
    if (!event.text.empty())
        std::from_chars(event.text.data(), event.text.data() + event.text.size(), seconds);
    return seconds;
}

} // namespace

// --- Sounds ----------------------------------------------------------------------------------------------------------

int GachaMain::ShownRarity() const
{
    // With no card to show, the door flash falls back to the lowest rarity.
    if (gachaList.empty() || resultShowIndex >= static_cast<int>(gachaList.size()))
        return Rules::RarityMin;
    return Rules::RankOf(*gachaList[resultShowIndex]).rarity;
}

void GachaMain::PlayCue(int soundID)
{
    // Stored first, so that back() below names this cue and not the one before.
    playedCues.push_back(Rules::CueName(soundID));
    SoundManager::PlaySound(SE_BankName, playedCues.back(), SoundChannel);
}

void GachaMain::PlaySE_DoorOpen()
{
    PlayCue(Rules::DoorOpenSoundID);
}

void GachaMain::PlaySE_DoorFlash()
{
    PlayCue(Rules::DoorFlashSoundID(ShownRarity()));
}

void GachaMain::PlaySE_Pemmo()
{
    if (field.effProbabilityObj == ProbabilityObject::Pemmo)
        PlayCue(Rules::PemmoSoundID);
}

void GachaMain::PlaySE_Result()
{
    if (isPlaySEResult)
        return;
    isPlaySEResult = true;
    PlayCue(Rules::ResultSoundID(gachaList));
}

bool GachaMain::OnAnimationEvent(const AnimationEvent& event)
{
    using Call = void (GachaMain::*)();
    using TimedCall = void (GachaMain::*)(float);
    // The keys must match the call names in the events letter for letter; a name in neither table
    // ends in false.
    static const std::pair<std::string_view, Call> Calls[] = {{"PlaySE_DoorOpen", &GachaMain::PlaySE_DoorOpen},
                                                              {"PlaySE_DoorFlash", &GachaMain::PlaySE_DoorFlash},
                                                              {"PlaySE_Pemmo", &GachaMain::PlaySE_Pemmo},
                                                              {"PlaySE_Result", &GachaMain::PlaySE_Result}};
    static const std::pair<std::string_view, TimedCall> TimedCalls[] = {{"FadeOut", &GachaMain::FadeOut},
                                                                        {"FadeWhiteOut", &GachaMain::FadeWhiteOut}};
    for (const auto& [name, call] : Calls) {
        if (event.call == name) {
            (this->*call)();
            return true;
        }
    }
    for (const auto& [name, call] : TimedCalls) {
        if (event.call == name) {
            (this->*call)(SecondsOf(event));
            return true;
        }
    }
    return false;
}

// --- Fades -----------------------------------------------------------------------------------------------------------

void GachaMain::SetFade(Color color)
{
    ApplyFade(color);
}

void GachaMain::ApplyFade(Color color)
{
    // Stored even without an image, because StartFade compares against it and FadeRoutine blends
    // from it.
    fadeColor = color;
    if (!fadeImage)
        return;
    fadeImage->SetColor(color);
    // At zero alpha the image's object is switched off, not merely drawn transparent.
    fadeImage->GetGameObject()->SetActive(color.a > 0);
}

void GachaMain::FadeIn(float time)
{
    StartFade(Color::Clear(), time);
}

void GachaMain::FadeOut(float time)
{
    StartFade(Color::Black(), time);
}

void GachaMain::FadeWhiteIn(float time)
{
    // White without alpha, so that a fade from opaque white changes the alpha alone: halfway it is
    // (1, 1, 1, 0.5), with no grey.
    StartFade({1, 1, 1, 0}, time);
}

void GachaMain::FadeWhiteOut(float time)
{
    StartFade(Color::White(), time);
}

void GachaMain::StartFade(Color target, float time)
{
    if (isFadeRunning || fadeColor == target)
        return;
    isFadeRunning = true;
    Start(FadeRoutine(target, time));
}

Task GachaMain::FadeRoutine(Color target, float time)
{
    const Color from = fadeColor;
    const double startTime = Time::Elapsed();
    // Runs however the coroutine ends, so the colour lands exactly on the target and isFadeRunning
    // is freed; left set, it would block later fades.
    const ScopeExit done(Bind(this, [target](GachaMain& screen) {
        screen.ApplyFade(target);
        screen.isFadeRunning = false;
    }));
    do {
        // 0.2 s into a 0.5 s fade the share is 0.4. A time of zero or less skips the division and
        // shows the target at once.
        const float share = time > 0 ? static_cast<float>((Time::Elapsed() - startTime) / time) : 1.0f;
        ApplyFade(Lerp(from, target, std::clamp(share, 0.0f, 1.0f)));
        co_await EndOfFrame();
    } while (Time::Elapsed() <= startTime + time);
}

} // namespace VQX::Menu
