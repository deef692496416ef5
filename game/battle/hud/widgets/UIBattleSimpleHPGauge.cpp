/*
 * Shows HP on a gauge with two bars. SetHp turns the HP into a ratio from 0 to 1, gives it to the
 * sub slider at once, and either snaps the main slider to it or lets it run there. UpdateSelf
 * reads the main slider's ratio back, so after an animated hit IsDead turns true when that bar has
 * emptied and not when the HP reaches zero.
 */
#include "game/battle/hud/widgets/UIBattleSimpleHPGauge.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "game/battle/units/BattleUtil.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleSimpleHPGauge, "VQX.Battle.UI.UIBattleSimpleHPGauge");

namespace {
constexpr const char* BlinkPath = "Asset_Gauges/Anim_Slider_hp";
constexpr float TrailSpeed = 1;
} // namespace

void UIBattleSimpleHPGauge::OnCreate()
{
    Init();
}

void UIBattleSimpleHPGauge::Init()
{
    if (topGO)
        return;
    topGO = GetGameObject();
    blinkAnimator = FindOrAdd<Animator>(*topGO, BlinkPath);
    blinkCanvasGroup = FindOrAdd<CanvasGroup>(*topGO, BlinkPath);
    gauge = FindOrAdd<GaugeController>(*topGO, "Asset_Gauges");
    if (gauge) {
        gauge->SetSlider(topGO->Find<Image>("Asset_Gauges/Slider_hp_dying"));
        gauge->SetSubSlider(topGO->Find<Image>("Asset_Gauges/Anim_Slider_hp/Slider_hp"));
    }
    // The attribute image and the number may be absent; SetAttrib and SetText then do nothing.
    attrib = FindOrAdd<ImageAssetController>(*topGO, "Asset_Gauges/Image_BTL_Zokusei", Part::Optional);
    hpText = FindOrAdd<TextController>(*topGO, "Asset_Gauges/Num_Text", Part::Optional);
}

void UIBattleSimpleHPGauge::SetActive(bool inIsOn)
{
    Init();
    topGO->SetActive(inIsOn);
}

void UIBattleSimpleHPGauge::SetHp(int nowHp, int maxHp, bool isReset)
{
    Init();
    if (!gauge)
        return;
    float rate = 0;
    // Without a maximum there is nothing to blink for.
    const bool isNearDeath = BattleUtil::CheckNearDeath(rate, nowHp, maxHp, false);
    // Keeps the bars within their range: a rate of 1.2 becomes 1 and one of -0.1 becomes 0.
    rate = std::clamp(rate, 0.0f, 1.0f);
    SetBlink(isNearDeath);
    gauge->SetSubRatio(rate);
    if (isReset) {
        gauge->SetRatio(rate);
        // Set here so that IsDead is right before the next UpdateSelf. The exact comparison works
        // because the clamp turns anything below zero into 0.
        isDead = rate == 0;
        return;
    }
    gauge->SetRatioWithAnim(rate, TrailSpeed);
    gauge->UpdateSlidersRatio();
}

void UIBattleSimpleHPGauge::SetBlink(bool isNearDeath)
{
    if (!blinkAnimator)
        return;
    if (isNearDeath) {
        if (!blinkAnimator->IsEnabled())
            blinkAnimator->SetEnabled(true);
        return;
    }
    // Stopping the animator can leave the bar half faded, so the alpha is put back to full
    // afterwards.
    blinkAnimator->SetEnabled(false);
    if (blinkCanvasGroup)
        blinkCanvasGroup->SetAlpha(1);
}

void UIBattleSimpleHPGauge::SetAttrib(int inAttrib)
{
    Init();
    if (attrib)
        attrib->SetImage(inAttrib - 1);
}

void UIBattleSimpleHPGauge::SetText(std::string inText)
{
    Init();
    if (hpText)
        hpText->SetText(std::move(inText));
}

void UIBattleSimpleHPGauge::UpdateSelf()
{
    // A gauge that is missing or has no slider counts as dead.
    isDead = !gauge || !gauge->Slider() || gauge->GetRatio() <= 0;
}

} // namespace VQX::Battle
