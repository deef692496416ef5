/*
 * Checks the arithmetic behind the HP gauges with plain numbers, with no scene or unit. One half
 * covers the split of a unit's HP over two segments, the other the stacked bars of a boss: how
 * many there are, how fast the shown value runs, and where the bars are held meanwhile.
 */
#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/battle/hud/ovras/UIBattleOvraBtnItem.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using Hp = UIBattleOvraBtnItem::HpGauge;

TEST(HudGaugesTest, AUnitsHpFillsTheFirstSegmentOverTheFirstHalf)
{
    // The second segment is full at 0.26, not 1. For 0.8 the upper half is (0.8 - 0.5) / 0.5 = 0.6
    // used, and 0.6 * 0.26 = 0.156. A ratio below 0 is treated as 0.
    EXPECT_THAT(Hp::SegmentFills(0.8f), ElementsAre(FloatEq(1), FloatEq(0.156f)));
    EXPECT_THAT(Hp::SegmentFills(0.5f), ElementsAre(FloatEq(1), FloatEq(0)));
    EXPECT_THAT(Hp::SegmentFills(1), ElementsAre(FloatEq(1), FloatEq(0.26f)));
    EXPECT_THAT(Hp::SegmentFills(0.25f), ElementsAre(FloatEq(0.5f), FloatEq(0)));
    EXPECT_THAT(Hp::SegmentFills(-1), ElementsAre(FloatEq(0), FloatEq(0)));
}

TEST(HudGaugesTest, ABossFallsOverItsBarsHeldAtEachBarsBottom)
{
    constexpr int Max = 50000;
    const int bars = BossHpBars::BarCount(Max, 10000);
    EXPECT_EQ(bars, 5);
    int shown = Max;
    // A thirtieth of the gap, signed: (23000 - 50000) / 30 = -900, which takes the shown value to
    // 49100.
    const int speed = BossHpBars::Speed(23000, shown);
    EXPECT_EQ(speed, -900);
    shown += speed;
    // 49100 lies in the bar from 40000 to 50000, above the target's, so the result is that bar's
    // bottom plus 1. At 25000 the shown value shares the target's bar and the target itself comes
    // back.
    EXPECT_EQ(BossHpBars::HeldValue(23000, shown, Max, bars), 40001);
    EXPECT_EQ(BossHpBars::HeldValue(23000, 25000, Max, bars), 23000);
    EXPECT_FLOAT_EQ(BossHpBars::CurrentBarFill(Max, Max, bars), 1);
    EXPECT_FLOAT_EQ(BossHpBars::CurrentBarFill(25000, Max, bars), 0.5f);
}

TEST(HudGaugesTest, SmallChangesStepOneAtATimeAndAnEmptyGaugeHasOneBar)
{
    // A gap under 30 would divide to 0 and the gauge would never arrive, so the step is at least 1
    // either way.
    EXPECT_EQ(BossHpBars::Speed(10, 0), 1);
    EXPECT_EQ(BossHpBars::Speed(0, 0), 1);
    EXPECT_EQ(BossHpBars::Speed(0, 29), -1);
    EXPECT_EQ(BossHpBars::Speed(59, 0), 1); // 59 frames
    EXPECT_EQ(BossHpBars::Speed(3000, 0), 100);
    EXPECT_EQ(BossHpBars::BarCount(3000000, 1000000), 3);
    // 1000 / 2001 rounds to 0, but a gauge has at least one bar.
    EXPECT_EQ(BossHpBars::BarCount(1000, 2001), 1);
    EXPECT_EQ(BossHpBars::BarCount(1000, 400), 3) << "2.5 rounds up";
    // Neither a bar size nor a maximum of 0 is divided by.
    EXPECT_EQ(BossHpBars::BarCount(50000, 0), 1);
    EXPECT_EQ(BossHpBars::BarCount(0, 10000), 1);
    EXPECT_FLOAT_EQ(BossHpBars::CurrentBarFill(0, 0, 1), 0);
    EXPECT_EQ(BossHpBars::HeldValue(0, 0, 0, 1), 0);
}

} // namespace
} // namespace VQX::Battle
