/*
 * Checks how a skill finds its targets: which side it may choose from, how a range narrows the
 * candidates and how a hit rule turns them into single hits. The ranges change the list they are
 * given, so the tests build it anew before each call. Choosing a side needs a battle, whereas
 * ranges and hit rules work on the lists alone.
 */
#include "tests/game/battle/skills/SkillRulesTest.h"

namespace VQX::Battle::Testing {
namespace {

using Range = EBtlNxTargetRange;
using Select = EBtlNxTargetSelect;
using Team = EBtlNxTargetTeam;
using Objects = BtlSkillNx::Objects;

class TargetsTest : public SkillRulesTest {
protected:
    // Turns the units into the list type of the skill rules, keeping repeats, so that it serves
    // both as input and as expected result.
    static Objects Of(std::initializer_list<Ref<BattleUnit>> units) { return {units.begin(), units.end()}; }
};

TEST_F(TargetsTest, TheLowestHpWithoutTheSourceReachesNobodyWhenTheSourceStandsAlone)
{
    const auto healer = MakeUnit(client, EAttributeType::Mu, {}, 1000);
    // At 100 of 1000 the healer is the lowest of the list, so it would be picked if the source
    // were not taken out first.
    healer->SetNowHp(100);
    Objects targets = Of({healer});
    BtlSkillNx::_applyRange(Range::SingleLowestHpWithoutMe, healer.Get(), nullptr, targets);
    EXPECT_TRUE(targets.empty());

    const auto ally = MakeUnit(client, EAttributeType::Mu, {}, 1000);
    // The ally is at full HP and still gets picked, since the wounded healer does not count. With
    // the healer alone, the list ends empty and does not fall back to the source.
    targets = Of({healer, ally});
    BtlSkillNx::_applyRange(Range::SingleLowestHpWithoutMe, healer.Get(), nullptr, targets);
    EXPECT_EQ(targets, Of({ally}));
}

TEST_F(TargetsTest, TheLowestHpPrefersAWoundedUnitAndTheEarliestOnTies)
{
    const auto a = MakeUnit(client, EAttributeType::Mu, {}, 1000);
    const auto b = MakeUnit(client, EAttributeType::Mu, {}, 1000);
    // Its life is 500, so it has the fewest HP without being wounded.
    const auto c = MakeUnit(client, EAttributeType::Mu, {}, 500);
    Objects all = Of({a, b, c});
    BtlSkillNx::_applyRange(Range::SingleLowestHp, nullptr, nullptr, all);
    EXPECT_EQ(all, Of({c}));
    // Now b is wounded, at 900 of 1000, but c with its 500 is still chosen: the HP themselves are
    // compared, not the share of life that is left.
    b->SetNowHp(900);
    all = Of({a, b, c});
    BtlSkillNx::_applyRange(Range::SingleLowestHp, nullptr, nullptr, all);
    EXPECT_EQ(all, Of({c}));
}

TEST_F(TargetsTest, EveryOwnAttributeRangeAsksForItsTokenAlone)
{
    const auto holder = MakeUnit(client, EAttributeType::Mu, {});
    const auto other = MakeUnit(client, EAttributeType::Mu, {});
    // Each unit holds a token, but of different types, so a range that accepted just any token
    // would keep both.
    Give(holder, E::ChiDmgUpMine, 1, holder.Get());
    Give(other, E::Blind, 1, other.Get());
    Objects targets = Of({holder, other});
    BtlSkillNx::_applyRange(Range::ChiDmgUpMine, nullptr, nullptr, targets);
    EXPECT_EQ(targets, Of({holder}));
}

TEST_F(TargetsTest, HitRulesRepeatDrawOrSpreadTheTargets)
{
    const auto a = MakeUnit(enemy, EAttributeType::Mu, {});
    const auto b = MakeUnit(enemy, EAttributeType::Mu, {});
    Objects hits;
    // Mult repeats each target in turn and draws nothing: 2 targets times 2 hits make 4.
    // MultRndSpread is asked for 3 but stops at the 2 targets there are, and MultRndDef gives the
    // full 3.
    EXPECT_EQ(BtlSkillNx::_getHitTargets(&hits, nullptr, 0, Of({a, b}), EBtlNxHitPrm::Mult, 2), 4);
    EXPECT_EQ(hits, Of({a, a, b, b}));
    EXPECT_EQ(BtlSkillNx::_getHitTargets(&hits, nullptr, 0, Of({a, b}), EBtlNxHitPrm::MultRndSpread, 3), 2);
    EXPECT_EQ(BtlSkillNx::_getHitTargets(&hits, nullptr, 0, Of({a, b}), EBtlNxHitPrm::MultRndDef, 3), 3);
    // The two random rules drew 2 and 3 numbers, one for each hit.
    EXPECT_EQ(DrawsSinceSeed(), 5);
}

// The rules find the other side through the battle they are handed, which a test makes of its two parties alone;
// a unit fighting in no battle has nobody to aim at.
TEST_F(TargetsTest, ASkillFindsItsTargetsInTheBattleItsSourceFightsIn)
{
    const auto attacker = MakeUnit(client, EAttributeType::Mu, {});
    const auto front = MakeUnit(enemy, EAttributeType::Mu, {});
    Objects targets;
    EXPECT_FALSE(BtlSkillNx::GetSelectableTargets(Team::Enemy, Select::All, Range::Invalid, attacker.Get(), targets));

    // Nothing but this link changes between the two questions, so the same call now finds the
    // enemy.
    FightTogether();
    EXPECT_TRUE(BtlSkillNx::GetSelectableTargets(Team::Enemy, Select::All, Range::Invalid, attacker.Get(), targets));
    EXPECT_EQ(targets, Of({front}));
    // The side is seen from the source, so for the enemy unit Ally means its own party, and the
    // source itself is among the targets.
    EXPECT_TRUE(BtlSkillNx::GetSelectableTargets(Team::Ally, Select::All, Range::Invalid, front.Get(), targets));
    EXPECT_EQ(targets, Of({front}));
}

} // namespace
} // namespace VQX::Battle::Testing
