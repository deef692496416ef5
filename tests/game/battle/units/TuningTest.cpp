/*
 * Checks the battle's constants and the small rules built on numbers: random rolls, near death and
 * passive conditions. BtlConst::Setup takes its values from loaded master data and keeps a default
 * for each key that has no row, so LoadProperties loads first and sets up afterwards. The random
 * tests seed the shared generator, make their call and then count its draws by replaying the seed.
 */
#include "game/battle/units/BattleTerms.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/util/Random_MT.h"
#include "tests/game/data/master/MasterDataTest.h"

namespace VQX::Battle {
namespace {

using Mode = EBattleMode;

class TuningTest : public Testing::MasterDataTest {
protected:
    static void LoadProperties(const std::string& rows)
    {
        // The rows are pasted between the brackets of a JSON list, so several rows need commas
        // between them.
        ASSERT_TRUE(GameManager::CallbackMasterData(R"({"MASTER_DATA_INT_PROPERTY": [)" + rows + "]}", AllGroups));
        BtlConst::Setup();
    }

    // How many draws the generator took since it was seeded with `seed`.
    static int DrawsSince(int seed)
    {
        // This probe is a draw too, so count once per seeding and after the call under test. Its
        // value is found again at the index that equals the number of earlier draws.
        const int next = BattleUtil::GetRandomInt(0, 1 << 30);
        Random_MT replay(seed);
        for (int draws = 0; draws < 16; ++draws) {
            if (replay.GetInt(0, 1 << 30) == next)
                return draws;
        }
        return -1;
    }
};

TEST_F(TuningTest, DefaultsHoldWithoutMasterDataAndModesPickTheirVariant)
{
    BtlConst::Setup();
    EXPECT_EQ(BtlConst::SupGaugeInit(), 40);
    EXPECT_EQ(BtlConst::GetAIT(0), 2);
    // Reads at 5 and -1 give 0 instead of failing.
    EXPECT_EQ(BtlConst::GetAIT(5), 0);
    EXPECT_EQ(BtlConst::GetAIT(-1), 0);
    EXPECT_EQ(BtlConst::GetChainDamageRate(4), 20);
    EXPECT_EQ(BtlConst::GetChainDamageRate(5), 0);
    EXPECT_FLOAT_EQ(BtlConst::BtlSpdHigh(), 1.5f);

    // Of these four modes only PvE has the lower pair of rates.
    const struct {
        Mode mode;
        int crit, win;
    } cases[] = {{Mode::Tower, 150, 80}, {Mode::PvE, 100, 40}, {Mode::MultiRaid, 150, 80}, {Mode::Quest, 150, 80}};
    for (const auto& expected : cases) {
        const BattleTerms terms{.mode = expected.mode};
        EXPECT_EQ(BtlConst::CritDmg(terms), expected.crit) << static_cast<int>(expected.mode);
        EXPECT_EQ(BtlConst::AttribWinDmg(terms), expected.win) << static_cast<int>(expected.mode);
    }
}

TEST_F(TuningTest, PropertiesOverrideOnlyTheirKeys)
{
    LoadProperties(R"({"int_property_master_id": "BtlSpdHigh", "value": 250},
                      {"int_property_master_id": "AIT02", "value": 7},
                      {"int_property_master_id": "BtlContinueZelvoMoney", "value": 30})");
    // The property is in hundredths: 250 becomes 2.5. The next speed has no row and keeps its
    // default.
    EXPECT_FLOAT_EQ(BtlConst::BtlSpdHigh(), 2.5f);
    EXPECT_FLOAT_EQ(BtlConst::BtlSpdVeryHigh(), 3.0f);
    EXPECT_EQ(BtlConst::GetAIT(2), 7);
    EXPECT_EQ(BtlConst::GetAIT(1), 1);
    EXPECT_EQ(BtlConst::GetContinueZelvoMoney(), 30);
}

TEST_F(TuningTest, TheContinuePriceDefaultsTo100)
{
    EXPECT_EQ(BtlConst::GetContinueZelvoMoney(), 100);
}

TEST_F(TuningTest, ExecutionRollsDrawOnlyBetweenTheCertainties)
{
    // Exactly 100 and anything from 0 down are settled without a draw, but 150 still takes one
    // although it must hit. The count matters because every draw shifts the rolls that follow from
    // the same seed.
    const struct {
        int percent;
        bool hits;
        int draws;
    } cases[] = {{100, true, 0}, {0, false, 0}, {-5, false, 0}, {150, true, 1}};
    for (const auto& expected : cases) {
        BattleUtil::InitRandomSeed(7);
        int roll = -1;
        EXPECT_EQ(BattleUtil::CheckExec(expected.percent, roll), expected.hits) << expected.percent;
        EXPECT_EQ(DrawsSince(7), expected.draws) << expected.percent;
    }
}

TEST_F(TuningTest, EqualBoundsDrawNothingAndReversedBoundsMeanTheSameRange)
{
    BattleUtil::InitRandomSeed(3);
    EXPECT_EQ(BattleUtil::GetRandomInt(5, 5), 5);
    EXPECT_EQ(DrawsSince(3), 0);
    for (int i = 0; i < 50; ++i) {
        const int value = BattleUtil::GetRandomInt(7, 3);
        EXPECT_GE(value, 3);
        // The upper bound is left out, also when the bounds come reversed: 7 and 3 give 3 to 6.
        EXPECT_LE(value, 6);
    }
}

TEST_F(TuningTest, NearDeathIsAtOrBelowThreeTenths)
{
    float rate = -1;
    // 300 of 1000 is exactly 0.3 and still counts; 301 does not.
    EXPECT_TRUE(BattleUtil::CheckNearDeath(rate, 300, 1000, false));
    EXPECT_FLOAT_EQ(rate, 0.3f);
    EXPECT_FALSE(BattleUtil::IsNearDeath(301, 1000, false));
    // With the last argument true, even 900 of 1000 counts as near death.
    EXPECT_TRUE(BattleUtil::IsNearDeath(900, 1000, true));
    EXPECT_FALSE(BattleUtil::CheckNearDeath(rate, 0, 0, false));
    // A maximum of 0 is not divided by; the rate is set to 0 and the answer is no.
    EXPECT_EQ(rate, 0);
}

TEST_F(TuningTest, ABossIsNearDeathAgainstOneBarOfItsGauge)
{
    float rate = 0;
    // Four bars of 1000 make 250 each, and 75 / 250 = 0.3. Against the whole gauge it would be
    // 0.075.
    EXPECT_TRUE(BattleUtil::CheckNearDeath_Boss(rate, 75, 1000, 4, false));
    EXPECT_FLOAT_EQ(rate, 0.3f);

    // A gauge of no bars is one bar, not a division by zero.
    EXPECT_TRUE(BattleUtil::CheckNearDeath_Boss(rate, 75, 1000, 0, false));
    EXPECT_FLOAT_EQ(rate, 0.075f);
}

TEST_F(TuningTest, PassiveComparisons)
{
    using enum EBtalSkillComparisonOperator;
    // 50 of 100 is 50 percent: not less than 50, but enough for the comparison that includes
    // equality.
    EXPECT_FALSE(BattleUtil::IsPassiveCondition(50, 100, LessThan, 50, false));
    EXPECT_TRUE(BattleUtil::IsPassiveCondition(50, 100, MoreThenEqual, 50, false));
    EXPECT_TRUE(BattleUtil::IsPassiveCondition(49, 100, LessThan, 50, false));
    // Without an operator the condition fails, even with the last argument true.
    EXPECT_FALSE(BattleUtil::IsPassiveCondition(50, 100, None, 50, true));
}

} // namespace
} // namespace VQX::Battle
