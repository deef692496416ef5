/*
 * Runs the battle's banners, such as wave, start, victory and skill name, each object serving one
 * kind that its first Init fixes. The kind selects a row of animation states and the child parts
 * to bind; the setters then fill those parts and skip the ones that the kind lacks. StartEffect
 * shows the banner and starts the _effect task, which plays the in or out state, may hold and fade
 * out by itself, and finally hides the banner or leaves it on its last frame. A waiting charge
 * callback is released when the effect ends, is stopped, or a newer callback replaces it.
 */
#include "game/battle/hud/production/UIBattleProSimple.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/battle/hud/HudLinks.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"

#include <cstdlib>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleProSimple, "VQX.Battle.UI.UIBattleProSimple");

namespace {

using EInfo = UIBattleProSimple::EInfo;
using INFO = UIBattleProSimple::INFO;

constexpr float OutCrossFadeSeconds = 0.1f;
constexpr int PlusImage = 0;
constexpr int MinusImage = 1;

// Rows are found by position, so their order must match EInfo. A row too few would still compile
// and leave the last kind with an empty row.
const std::array<INFO, static_cast<int>(EInfo::Count)>& InfoTable()
{
    static const std::array<INFO, static_cast<int>(EInfo::Count)> infoTBL = {{
        {"", "BTL_PRO_VICTORY_IN", "BTL_PRO_VICTORY_OUT", "", true},  // Victory
        {"", "BTL_PRO_VICTORY_IN", "BTL_PRO_VICTORY_OUT", "", true},  // VictoryPvE
        {"", "BTL_PRO_WAVE_IN", "BTL_PRO_WAVE_OUT", "", false},       // WaveNormal
        {"", "BTL_PRO_WAVE_FINAL", "", "", false},                    // WaveFinal
        {"", "BTL_PRO_START", "", "", false},                         // StartAct
        {"", "BTL_PRO_START", "", "", false},                         // StartMatch
        {"", "BTL_PRO_FAILED", "", "", false},                        // Lose
        {"", "BTL_PRO_FAILED", "", "", false},                        // LosePvE
        {"", "BTL_PRO_SUPINCREASE", "", "", false},                   // SupIncrease
        {"", "BTL_PRO_SUPINCREASE", "", "", false},                   // Reinforce
        {"", "BTL_PRO_SUPINCREASE", "", "", false},                   // AutoSkill
        {"", "BTL_PRO_TURN", "", "", false},                          // Turn
        {"", "BTL_PRO_SUPCOST_CHARGE", "", "", false},                // SupCostCharge
        {"", "BTL_PRO_SUPFULL", "", "", false},                       // SupFull
        {"", "BTL_PRO_SUPINCREASE", "", "", false},                   // Zenmetsu
        {"", "BTL_SKILLNAME_IN", "BTL_SKILLNAME_OUT", "", false},     // SkillName
        {"", "BTL_Break_Open", "", "", false},                        // Break
        {"", "BTL_PRO_FAILED", "", "", false},                        // Pullout
        {"", "BTL_PRO_VICTORY_IN", "BTL_PRO_VICTORY_OUT", "", false}, // VictoryRaid
    }};
    return infoTBL;
}

} // namespace

const INFO& UIBattleProSimple::Info(EInfo info)
{
    // Static, like the table, so the returned reference stays valid; _effect holds on to it across
    // its waits.
    static const INFO none;
    const int index = static_cast<int>(info);
    return index >= 0 && index < static_cast<int>(EInfo::Count) ? InfoTable()[index] : none;
}

void UIBattleProSimple::Init(EInfo inInfoType)
{
    // The first call decides the kind: a later one with another kind changes nothing.
    if (topGO)
        return;
    topGO = GetGameObject();
    // Must be set before BindParts, which chooses the parts by it.
    infoType = inInfoType;
    topAnimator = topGO->GetOrAddComponent<Animator>();
    BindParts();
    HudLinks::AttachAnimEventReceiver(*topGO);
    topGO->SetActive(false);
    if (const Ref<GameObject> anchor = topGO->Parent())
        anchor->SetActive(true); // so that showing the banner needs only its own object
}

void UIBattleProSimple::BindParts()
{
    switch (infoType) {
    case EInfo::WaveNormal:
        numWaveNormalSingleNumber = FindOrAdd<UINumberTextureSingle>(*topGO, "ImageText_01");
        titleText = FindOrAdd<TextController>(*topGO, "Text_title");
        break;
    case EInfo::WaveFinal:
        waveFinalImages[0] = FindOrAdd<ImageAssetController>(*topGO, "ImageText_02_00");
        waveFinalImages[1] = FindOrAdd<ImageAssetController>(*topGO, "ImageText_02_01");
        break;
    case EInfo::StartAct:
    case EInfo::StartMatch:
        titleText = FindOrAdd<TextController>(*topGO, "Text_title");
        if (titleText)
            titleText->SetText(
                HudLinks::Text(infoType == EInfo::StartAct ? "BATTLE_UIPRO_STARTACTION" : "BATTLE_UIPRO_STARTBATTLE"));
        break;
    case EInfo::SupCostCharge:
        numTexObj = FindOrAdd<UINumberTexture>(*topGO, "Contents_chargeCost");
        plusMinus = FindOrAdd<ImageAssetController>(*topGO, "Contents_chargeCost/ImageText_plus");
        numTexObj_Bg = FindOrAdd<UINumberTexture>(*topGO, "Contents_chargeCost_Bg");
        plusMinus_Bg = FindOrAdd<ImageAssetController>(*topGO, "Contents_chargeCost_Bg/ImageText_plus");
        // The sign lies beneath the number's own object, so it is excluded from the images that
        // the number handles as its digits.
        if (numTexObj && plusMinus)
            numTexObj->ExcludeImageAsset(plusMinus);
        if (numTexObj_Bg && plusMinus_Bg)
            numTexObj_Bg->ExcludeImageAsset(plusMinus_Bg);
        break;
    case EInfo::SkillName:
        titleText = FindOrAdd<TextController>(*topGO, "Text_skillName");
        if (titleText)
            titleText->SetText("");
        break;
    default:
        break;
    }
}

void UIBattleProSimple::SetActive(bool flg)
{
    // Before Init there is nothing to switch; after it topAnimator is bound as well and needs no
    // check of its own.
    if (!topGO)
        return;
    topGO->SetActive(flg); // stops a running effect, whose guard then ends it
    topAnimator->SetEnabled(flg);
}

void UIBattleProSimple::StartEffect(EAnimType inAnimType, float inDurationSeconds)
{
    // A request made while an effect runs is dropped, not queued, so an out animation asked for
    // during the in animation does not follow it.
    if (!topGO || isPlaying)
        return;
    SetActive(true);
    animTypeToPlay = inAnimType;
    // Set before the task starts: set afterwards, it would stay true if the task ended at once,
    // and later calls would be refused.
    isPlaying = true;
    Start(_effect(inDurationSeconds));
}

// Counts the hold down by one frame. It returns true in all cases so that it can stand in front of
// a wait condition with &&; a negative duration means no time limit and leaves the counter alone.
bool UIBattleProSimple::TickHold()
{
    if (durationSeconds >= 0)
        holdSeconds -= Time::Delta();
    return true;
}

Task UIBattleProSimple::_playState(std::string state)
{
    const int hash = Animator::StringToHash(state);
    topAnimator->Play(hash, 0, 0);
    // TickHold comes first in both conditions, so it runs on each check whatever the animator
    // reports. The hold therefore includes the time of the animation itself.
    co_await WaitUntil(
        [this, hash] { return TickHold() && !WaitForAnimatorPlayStart::IsKeepWaiting(topAnimator, hash); });
    co_await WaitWhile([this, hash] { return TickHold() && WaitForAnimatorPlayEnd::IsKeepWaiting(topAnimator, hash); });
}

Task UIBattleProSimple::_effect(float inDurationSeconds)
{
    // Created before the first wait, so that stopping the task at any later point still runs
    // EndEffect.
    const ScopeExit ended([this] { EndEffect(); });
    const INFO& info = Info(infoType);
    durationSeconds = inDurationSeconds;
    holdSeconds = inDurationSeconds;
    if (animTypeToPlay != EAnimType::Invalid)
        co_await _playState(animTypeToPlay == EAnimType::In ? info.animIn : info.animOut);
    // Only a timed in animation of a kind with an out state closes itself. With a negative
    // duration the banner stays up until it is hidden or started again with the out type.
    if (animTypeToPlay == EAnimType::In && info.HasOut() && inDurationSeconds >= 0) {
        // Also makes keepsLastFrame false below, so the banner is hidden once it has faded out.
        animTypeToPlay = EAnimType::Out;
        // Waits only for what the in animation left over: of 2 seconds, with 0.5 spent on the
        // animation, about 1.5 remain. If the animation took 3, the counter is already negative
        // and the fade starts at once.
        co_await WaitWhile([this] { return holdSeconds >= 0 && TickHold(); });
        topAnimator->CrossFadeInFixedTime(info.animOut, OutCrossFadeSeconds, 0);
        co_await WaitForAnimatorPlayStart(topAnimator, info.animOut);
        co_await WaitForAnimatorPlayEnd(topAnimator, info.animOut);
    }
    CallSupCostCharge(); // while the banner still reports showing
    // After an in animation, a banner with a loop or an out state stays visible, as does one
    // flagged to keep its last frame. Turn has no out state and is not flagged, so it disappears.
    const bool keepsLastFrame =
        animTypeToPlay == EAnimType::In && (info.HasLoop() || info.HasOut() || info.isKeepInLastFrame);
    // Cleared before hiding, so a banner that is already hidden does not report that it plays.
    isPlaying = false;
    if (!keepsLastFrame)
        SetActive(false);
}

// Runs after a normal finish too, where the callback has already been taken and the flag is
// already false, so the repeat does nothing.
void UIBattleProSimple::EndEffect()
{
    // Also when a hide stopped the effect: nobody may wait for a banner that no longer plays.
    CallSupCostCharge();
    isPlaying = false;
}

void UIBattleProSimple::CallSupCostCharge()
{
    // The member is emptied before the call, so each callback runs at most once, and one that
    // registers a successor does not have it wiped afterwards.
    if (SupCostChargeCallback callback = std::exchange(supCostChargeCb, nullptr))
        callback(supFullNum);
}

void UIBattleProSimple::SetWaveNormalNumber(int num)
{
    if (numWaveNormalSingleNumber)
        numWaveNormalSingleNumber->SetNum(num);
    // The wave number is part of the text key: wave 3 looks up "BATTLE_UIPRO_STARTWAVE3".
    if (titleText)
        titleText->SetText(HudLinks::Text(std::string("BATTLE_UIPRO_STARTWAVE") + std::to_string(num)));
}

void UIBattleProSimple::SetWaveFinalImage(int inAssetIndex)
{
    for (const Ref<ImageAssetController>& image : waveFinalImages) {
        if (image)
            image->SetImage(inAssetIndex);
    }
}

void UIBattleProSimple::SetSkillName(std::string inName)
{
    if (titleText)
        titleText->SetText(std::move(inName));
}

void UIBattleProSimple::SetSupCostCharge(int num, bool isUser, SupCostChargeCallback callback)
{
    // An enemy's charge has one colour whatever its sign. For the user, -3 shows the minus image,
    // the digit 3 and the loss colour, while 0 counts as a gain with a plus.
    const Color color = !isUser ? SupCostEnemyColor : num >= 0 ? SupCostGainColor : SupCostLossColor;
    const int sign = num < 0 ? MinusImage : PlusImage;
    const int magnitude = std::abs(num);
    for (const Ref<ImageAssetController>& image : {plusMinus, plusMinus_Bg}) {
        if (image)
            image->SetImage(sign);
    }
    for (const Ref<UINumberTexture>& number : {numTexObj, numTexObj_Bg}) {
        if (number)
            number->SetNum(magnitude);
    }
    // Only the background pair is tinted; the front number and sign keep their own colours.
    if (numTexObj_Bg)
        numTexObj_Bg->SetColor(color);
    if (plusMinus_Bg)
        plusMinus_Bg->SetColor(color);
    // Must precede the assignment: the other way round, the old callback would be lost and the new
    // one called before its banner had played.
    CallSupCostCharge(); // the replaced caller stops waiting now
    supCostChargeCb = std::move(callback);
}

} // namespace VQX::Battle
