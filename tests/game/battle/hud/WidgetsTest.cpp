/*
 * Drives two battle HUD widgets from a gallery screen: a hit-point gauge and a target cursor. The
 * fixture plays the gallery before a test, which then finds its widget under Pops and compares
 * what the widget reports with the state of the components beneath it. Both tests are sequences,
 * so a step starts from the bars or looks the step before left.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/hud/widgets/UIBattleSimpleHPGauge.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Battle {
namespace {

using EState = UIBattleSelectCursor3::EState;

class WidgetsTest : public Testing::GameTest {
protected:
    void SetUp() override { Play("gallery BattleHudGallery"); }

    Ref<GameObject> Pops() { return Wait("Canvas_Gallery/Pops"); }
};

TEST_F(WidgetsTest, TheHpGaugeBlinksNearDeathAndItsTrailingBarSaysWhetherTheUnitIsGone)
{
    const Ref<UIBattleSimpleHPGauge> gauge = Pops()->Find<UIBattleSimpleHPGauge>("Asset_popHpGauge");
    const Ref<GaugeController> bars = gauge->GetGameObject()->Find<GaugeController>("Asset_Gauges");
    const Ref<Animator> blink = gauge->GetGameObject()->Find<Animator>("Asset_Gauges/Anim_Slider_hp");

    gauge->SetHp(1000, 1000, true);
    EXPECT_FALSE(gauge->IsDead());
    EXPECT_FALSE(blink->IsEnabled());

    // The two bars part here: the sub ratio is at 100 / 1000 = 0.1 at once, while the main ratio
    // still comes down from the full bar set above.
    gauge->SetHp(100, 1000, false);
    EXPECT_TRUE(blink->IsEnabled()) << "a tenth is near death";
    EXPECT_FLOAT_EQ(bars->GetSubRatio(), 0.1f) << "the bright bar jumps";
    EXPECT_GT(bars->GetRatio(), 0.1f) << "the trailing one follows";
    gauge->SetHp(0, 1000, false);
    Step();
    gauge->UpdateSelf();
    EXPECT_FALSE(gauge->IsDead()) << "while it drains";
    Sleep(1.5f);
    gauge->UpdateSelf();
    EXPECT_TRUE(gauge->IsDead());

    gauge->SetHp(800, 1000, true);
    EXPECT_FALSE(blink->IsEnabled());
    EXPECT_EQ(gauge->GetGameObject()->Find<CanvasGroup>("Asset_Gauges/Anim_Slider_hp")->Alpha(), 1.0f);
    // A maximum of 0 must give the ratio 0 rather than 5 / 0, whatever the current hit points are.
    gauge->SetHp(5, 0, true);
    EXPECT_TRUE(gauge->IsDead()) << "no maximum: an empty bar";
    EXPECT_FALSE(blink->IsEnabled());
    EXPECT_EQ(bars->GetSubRatio(), 0.0f);

    gauge->SetAttrib(4);
    EXPECT_EQ(
        gauge->GetGameObject()->Find<ImageAssetController>("Asset_Gauges/Image_BTL_Zokusei")->UseImageAssetIndex(), 3);
}

TEST_F(WidgetsTest, TheCursorsStateIsReadFromItsLooks)
{
    const Ref<UIBattleSelectCursor3> cursor =
        Pops()->Find("Asset_TargetCursor")->GetOrAddComponent<UIBattleSelectCursor3>();
    cursor->Init();
    EXPECT_FALSE(cursor->GetGameObject()->IsActiveSelf()) << "set-up hides it";
    EXPECT_EQ(cursor->State(), EState::Unselect);
    cursor->SetActive(true);

    cursor->PlayState(EState::Select, true);
    EXPECT_EQ(cursor->State(), EState::Select);
    const Ref<Animator> selected = cursor->GetGameObject()->Find<Animator>("anim_TargetCursor_02");
    Sleep(0.2f);
    const float played = selected->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // No frame passes between the two readings, so a different time could only come from PlayState
    // starting the animation again.
    cursor->PlayState(EState::Select, false);
    EXPECT_EQ(selected->GetCurrentAnimatorStateInfo(0).normalizedTime, played) << "already selected: nothing changes";

    // Switching on the other animated object by hand gives a mixture that belongs to no single
    // state; PlayState must still find its way back from it.
    cursor->GetGameObject()->Find("anim_TargetCursor_01")->SetActive(true);
    EXPECT_EQ(cursor->State(), EState::Invalid);
    cursor->PlayState(EState::Unselect, false);
    EXPECT_EQ(cursor->State(), EState::Unselect);
}

} // namespace
} // namespace VQX::Battle
