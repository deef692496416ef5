/*
 * Drives the boss gauges: HP split over several bars, the break percentage and HP on a single bar.
 * The multi-bar and break gauges keep a target and a separate shown value: SetHp or SetBreak sets
 * the target and a speed, and every UpdateSelf moves the shown value one step. The single-bar
 * gauge leaves the movement to its GaugeController. Init must run first, and it leaves the gauge
 * hidden until SetActive. UpdateSelf derives isDead from what is shown, so a boss counts as dead
 * once the gauge has run down, not when the hit lands.
 */
#include "game/battle/hud/gauges/UIBattleBossGauges.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/BattleUtil.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/gauges/MultiGaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <cmath>

namespace VQX::Battle {
namespace {

// A movement is spread over about this many UpdateSelf calls, not over a length of time.
constexpr int FramesToTarget = 30;
// One less than FramesToTarget: a difference of 29 or less would give 0 in the integer division by
// 30, and the gauge would never arrive.
constexpr int StepwiseLimit = 29;
constexpr float HighBreakShare = 0.2f;
constexpr int PercentDigits = 3;

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Moves toward the target by the speed, stopping on it.
template <class T>
T StepToward(T shown, T target, T& speed)
{
    // From 100 toward 95 at -3, the first step gives 97. The next would give 94, past the target,
    // so 95 is returned and the speed becomes 0, which tells the caller to stop stepping.
    const T next = shown + speed;
    if ((speed >= 0 && next >= target) || (speed < 0 && next <= target)) {
        speed = 0;
        return target;
    }
    return next;
}

int PerBar(int maxHp, int barCount)
{
    // The division drops the remainder: 1000 HP on 3 bars gives 333 each. A result of 0 means that
    // there are no usable bars, and callers must check for it before dividing by it.
    return barCount > 0 ? maxHp / barCount : 0;
}

} // namespace

namespace BossHpBars {

int BarCount(int maxHp, int hpPerBar)
{
    if (maxHp <= 0 || hpPerBar <= 0)
        return 1;
    // Rounds to the nearest whole number of bars: 1000 HP at 300 a bar is 3.33 and gives 3, while
    // 1100 is 3.67 and gives 4. The maximum below keeps a boss with less than half a bar at one
    // bar.
    const auto rounded = static_cast<int>(std::floor(static_cast<double>(maxHp) / hpPerBar + 0.5));
    return std::max(1, rounded);
}

int Speed(int target, int shown)
{
    const int difference = target - shown;
    // Small differences move by one point a step. An equal target also gets 1, which StepToward
    // ends on its first step without leaving the target.
    if (std::abs(difference) <= StepwiseLimit)
        return difference < 0 ? -1 : 1;
    // 300 points lost gives -10 a step and 30 steps. The fraction is dropped, so 59 points move by
    // 1 and take 59 steps.
    return difference / FramesToTarget;
}

// Keeps the multi-bar gauge on the bar that is still draining until the shown HP has reached the
// target's bar.
int HeldValue(int target, int shown, int maxHp, int barCount)
{
    const int perBar = PerBar(maxHp, barCount);
    if (perBar <= 0)
        return target;
    const int shownBar = shown / perBar;
    // With 250 a bar, a fall from 600 to 300 crosses from bar 2 to bar 1. The result is 501 while
    // the shown HP is 500 or more, then 300 from 499 down. The added 1 keeps the held value inside
    // bar 2 and off its lower edge.
    return shownBar == target / perBar ? target : perBar * shownBar + 1;
}

float CurrentBarFill(int shown, int maxHp, int barCount)
{
    const int perBar = PerBar(maxHp, barCount);
    if (perBar <= 0)
        return 0;
    // Full HP needs its own case: 1000 of 1000 with 250 a bar leaves a remainder of 0 and would
    // draw an empty bar. At 600 the remainder is 100 and the fill 0.4.
    if (shown == maxHp)
        return 1;
    return Clamp01(static_cast<float>(shown % perBar) / static_cast<float>(perBar));
}

} // namespace BossHpBars

VQX_COMPONENT(UIBattleMultiHPGauge, "VQX.Battle.UIBattleMultiHPGauge");
VQX_COMPONENT(UIBattleBreakGauge, "VQX.Battle.UIBattleBreakGauge");
VQX_COMPONENT(UIBattleBossHPGauge, "VQX.Battle.UIBattleBossHPGauge");

void GaugeBlink::Set(bool isOn) const
{
    if (!animator)
        return;
    // The animator is touched only when its state has to change, since this is called on each
    // refresh.
    if (isOn && !animator->IsEnabled()) {
        animator->SetEnabled(true);
    } else if (!isOn && animator->IsEnabled()) {
        animator->SetEnabled(false);
        // A blink can be stopped partway through a fade, so full opacity is restored.
        if (canvasGroup)
            canvasGroup->SetAlpha(1);
    }
}

// Multi-bar HP

void UIBattleMultiHPGauge::Init()
{
    top = GetGameObject();
    if (const Ref<GameObject> multi = Find("MultiGauge")) {
        blink = {multi->GetComponent<Animator>(), multi->GetComponent<CanvasGroup>()};
        gauge = multi->GetComponent<MultiGaugeController>();
    }
    currentBar = Find<Image>("MultiGauge/Slider_hp_dying");
    attackType = Find<ImageAssetController>("Img_AttackType");
    hpText = Find<TextController>("Img_HP/Num_HP");
    SetActive(false);
}

void UIBattleMultiHPGauge::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

void UIBattleMultiHPGauge::SetAttrib(int attribute)
{
    if (attackType)
        attackType->SetImage(attribute);
}

void UIBattleMultiHPGauge::SetHp(int now, int max, bool isReset)
{
    // A repeat of the same HP leaves a running movement as it is. A reset always goes through.
    if (!isReset && m_bInit && now == m_NowHp)
        return;
    // The bar count is fixed by the first call. Later calls take a new maximum but do not count
    // the bars again.
    if (!m_bInit) {
        m_BarNum = BossHpBars::BarCount(max, hpPerBar);
        if (gauge)
            gauge->Init(max, m_BarNum);
        m_bInit = true;
    }
    m_MaxHp = max;
    m_NowHp = now;
    // Measured from the shown HP, so a second hit during a movement continues from where the gauge
    // stands.
    m_Speed = BossHpBars::Speed(m_NowHp, m_RawHp);
    // A reset puts the shown HP on the target and cancels the speed just worked out.
    if (isReset) {
        m_RawHp = m_NowHp;
        m_Speed = 0;
        float rate = 0;
        blink.Set(m_MaxHp > 0 && BattleUtil::CheckNearDeath_Boss(rate, m_RawHp, m_MaxHp, m_BarNum, false));
    }
    if (gauge)
        gauge->SetValue(m_RawHp);
}

void UIBattleMultiHPGauge::UpdateSelf()
{
    if (!m_bInit)
        return;
    if (!gauge) {
        isDead = true;
        return;
    }
    if (m_Speed != 0)
        m_RawHp = StepToward(m_RawHp, m_NowHp, m_Speed);
    // Runs even when nothing moves, so bar, text and blink follow the current values. Refresh uses
    // gauge unchecked and relies on the test above.
    Refresh();
}

void UIBattleMultiHPGauge::Refresh()
{
    isDead = m_MaxHp <= 0 || m_RawHp <= 0;
    if (currentBar)
        currentBar->SetFillAmount(BossHpBars::CurrentBarFill(m_RawHp, m_MaxHp, m_BarNum));
    gauge->SetValue(BossHpBars::HeldValue(m_NowHp, m_RawHp, m_MaxHp, m_BarNum));
    SetText(std::to_string(m_RawHp));
    // The call needs somewhere to write the rate, but the blink uses just its yes or no.
    float rate = 0;
    blink.Set(m_MaxHp > 0 && BattleUtil::CheckNearDeath_Boss(rate, m_RawHp, m_MaxHp, m_BarNum, false));
}

void UIBattleMultiHPGauge::SetText(const std::string& text)
{
    if (hpText)
        hpText->SetText(text);
}

// Break gauge

void UIBattleBreakGauge::Init()
{
    top = GetGameObject();
    gauge = GetComponent<GaugeController>();
    gaugeImage = Find<ImageAssetController>("gauge/gauge");
    normalGroup = Find("Asset_break");
    number = Find<UINumberTexture>("Asset_break/Contents_hp00");
    if (number) {
        number->SetZeroPadding(false);
        for (const char* excluded : {"BTL_mainHp00_3", "BTL_mainHp00_6"})
            number->ExcludeImageAsset(number->Find<ImageAssetController>(excluded));
    }
    breakAnim = Find("Anim_Break");
    SetActive(false);
}

void UIBattleBreakGauge::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

void UIBattleBreakGauge::SetBreak(float nowPercent, float maxPercent, bool isBreaking, bool isReset)
{
    if (!gauge)
        return;
    m_NowPercent = nowPercent;
    m_MaxPercent = maxPercent;
    if (isReset) {
        m_RawPercent = m_NowPercent;
        m_Speed = 0;
    } else {
        // A float division, so small differences still give a speed and need no one-point minimum
        // like HP: 15 percent moves by 0.5 a step.
        m_Speed = (m_NowPercent - m_RawPercent) / FramesToTarget;
    }
    if (normalGroup)
        normalGroup->SetActive(!isBreaking);
    if (breakAnim)
        breakAnim->SetActive(isBreaking);
}

void UIBattleBreakGauge::UpdateSelf()
{
    if (!gauge)
        return;
    if (m_Speed != 0)
        m_RawPercent = StepToward(m_RawPercent, m_NowPercent, m_Speed);
    float ratio = 0;
    // The casts drop the fraction, so 37.5 goes in as 37 and the bar moves in whole percents. The
    // number and the image below use the unrounded value.
    BattleUtil::CheckNearDeath(ratio, static_cast<int>(m_RawPercent), static_cast<int>(m_MaxPercent), false);
    ratio = Clamp01(ratio);
    gauge->SetRatio(ratio);
    gauge->SetSubRatio(ratio);
    if (number)
        number->SetNum(static_cast<int>(m_RawPercent * 100), 0, PercentDigits);
    // The image changes strictly above the share: 20 of 100 still takes image 0 and 21 takes image
    // 1. A maximum of 0 counts as a share of 0.
    const float share = m_MaxPercent > 0 ? m_RawPercent / m_MaxPercent : 0;
    if (gaugeImage)
        gaugeImage->SetImage(share > HighBreakShare ? 1 : 0);
    isDead = ratio <= 0;
}

// Single-bar boss HP

void UIBattleBossHPGauge::Init()
{
    top = GetGameObject();
    if (const Ref<GameObject> blinking = Find("Asset_Gauges/Anim_Slider_hp"))
        blink = {blinking->GetComponent<Animator>(), blinking->GetComponent<CanvasGroup>()};
    gauge = Find<GaugeController>("Asset_Gauges");
    nowText = Find<TextController>("Asset_Gauges/NumNow_Text");
    maxText = Find<TextController>("Asset_Gauges/NumMax_Text");
    SetActive(false);
}

void UIBattleBossHPGauge::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

void UIBattleBossHPGauge::SetHp(int now, int max, bool isReset)
{
    if (!gauge)
        return;
    float ratio = 0;
    const bool isNearDeath = max > 0 && BattleUtil::CheckNearDeath(ratio, now, max, false);
    // With no maximum the near-death check is skipped and the gauge is shown empty.
    ratio = max > 0 ? Clamp01(ratio) : 0;
    blink.Set(isNearDeath);
    if (isReset) {
        gauge->SetRatio(ratio);
        gauge->SetSubRatio(ratio);
        // Set here because the new ratio applies at once. In the animated case isDead waits for
        // UpdateSelf, which reads the ratio the gauge has reached.
        isDead = ratio <= 0;
    } else {
        gauge->SetRatioWithAnim(ratio, 1);
        gauge->SetSubRatioWithAnim(ratio, 1);
    }
    if (nowText)
        nowText->SetText(std::to_string(now));
    if (maxText)
        maxText->SetText(std::to_string(max));
}

void UIBattleBossHPGauge::UpdateSelf()
{
    // A missing gauge counts as dead, as it does in the multi-bar gauge, so nobody waits for a bar
    // that cannot run down.
    isDead = !gauge || gauge->GetRatio() <= 0;
}

// The code binds no attribute image: the raid menus leave it as the scene has it.
void UIBattleBossHPGauge::SetAttrib(int attribute)
{
    if (attackType)
        attackType->SetImage(attribute - 1);
}

} // namespace VQX::Battle
