/*
 * Checks what a hit or a heal does to a unit's HP and tokens and what the returned event reports
 * about it. The tests give tokens, send an amount through ApplyTakeDamage or ApplyTakeHeal and
 * compare the event with the HP that is left. State carries over from one hit to the next within a
 * test, so the order of the calls matters. The last test checks the break value of a raid hit,
 * which needs no unit.
 */
#include "game/battle/units/BtlEventArgs.h"
#include "tests/game/battle/skills/SkillRulesTest.h"

#include <limits>

namespace VQX::Battle::Testing {
namespace {

class TakeDamageTest : public SkillRulesTest {
protected:
    // Unlike Give, this lets a test choose what wears the token down and how often. The holder is
    // its own source, and the strength is step 1 of the list.
    std::shared_ptr<BtlEffectToken> GiveFor(const Ref<BattleUnit>& holder, E type, EBtlSklTokenDuration duration,
                                            int count)
    {
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(holder.Get(), holder.Get(), nullptr, type, 1, duration, count);
        holder->Status().AddEffectToken(token);
        return token;
    }

    std::shared_ptr<BtlEventArgs_Skill> Hit(const Ref<BattleUnit>& target, int damage, BtlDamageInfo info = {})
    {
        return target->ApplyTakeDamage(damage, attacker.Get(), info);
    }

    // The effect type in the info decides between a heal and a revival. An empty result means that
    // the unit refused it, so tests check the pointer before they read it.
    std::shared_ptr<BtlEventArgs_Skill> Heal(const Ref<BattleUnit>& target, int amount, E effType = E::HealValue)
    {
        BtlDamageInfo info(nullptr, effType);
        return target->ApplyTakeHeal(amount, attacker.Get(), &info, false);
    }

    // Made during construction, before SetUp seeds the generator and sets the teams.
    Ref<BattleUnit> attacker = MakeUnit(client, EAttributeType::Mu, {{P::Off, 500}});
};

TEST_F(TakeDamageTest, GutsHoldsTwiceAndThenLetsTheUnitFall)
{
    // The 25 is a percentage of life: guts holds a unit of 800 at 200.
    LoadForces({{"SEF_250_0", {25}}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 800);
    GiveFor(target, E::Guts, EBtlSklTokenDuration::GutsExec, 2);
    // 900 against 800 would kill. The event still reports the full 900 and the HP before the hit,
    // although the unit lost 600.
    const auto first = Hit(target, 900);
    EXPECT_EQ(target->NowHp(), 200);
    EXPECT_TRUE(first->IsGuts());
    EXPECT_EQ(first->Damage(), 900);
    EXPECT_EQ(first->PrevHp(), 800);
    Hit(target, 900);
    EXPECT_EQ(target->NowHp(), 200); // already at its reserve: it loses nothing, and guts is spent
    EXPECT_FALSE(target->Status().ExistsToken(E::Guts));
    // Both uses are gone, so the third hit takes the last 200.
    EXPECT_FALSE(Hit(target, 900)->IsGuts());
    EXPECT_TRUE(target->IsDead());
}

TEST_F(TakeDamageTest, ABigHitIsAtLeastTheShareOfLifeBeyondNearDeath)
{
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 2000);
    // For a life of 2000 the border is 1400, or 70 percent, and the border itself counts as big.
    // The second hit finds the unit at 600 HP and is still not big, so the share is taken of full
    // life and not of the HP left.
    EXPECT_TRUE(Hit(target, 1400)->IsBig());
    EXPECT_FALSE(Hit(target, 1399)->IsBig());
}

TEST_F(TakeDamageTest, InvincibilityTakesTheHitAwayUnlessTheAttackerPiercesIt)
{
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 1000);
    GiveFor(target, E::Invincible, EBtlSklTokenDuration::Turn, 3);
    // Whether a hit is big is judged by the damage that remains, so a blocked 800 is not big.
    const auto blocked = Hit(target, 800);
    EXPECT_TRUE(blocked->IsInvincible());
    EXPECT_EQ(blocked->Damage(), 0);
    EXPECT_FALSE(blocked->IsBig());
    EXPECT_EQ(target->NowHp(), 1000);

    // The piercing token sits on the attacker, and the target's invincibility is still there when
    // the 300 lands.
    GiveFor(attacker, E::InvinciblePierce, EBtlSklTokenDuration::Turn, 3);
    EXPECT_TRUE(Hit(target, 300)->IsInvinciblePierce());
    EXPECT_EQ(target->NowHp(), 700);
}

TEST_F(TakeDamageTest, AStoryImmortalUnitKeepsOneHp)
{
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 100);
    target->SetImmortal(true);
    // 100 - 500 would be below 0, but the unit is held at 1.
    Hit(target, 500);
    EXPECT_EQ(target->NowHp(), 1);
}

TEST_F(TakeDamageTest, HealRatesScaleAHealButNeverTurnItIntoDamage)
{
    LoadForces({{"SEF_271_0", {40}}, {"SEF_431_0", {150}}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 1000);
    target->SetNowHp(100);
    // 250 at 100 + 40 percent is 350, and the event reports this scaled amount; 100 HP becomes
    // 450.
    GiveFor(target, E::HPHealUp, EBtlSklTokenDuration::Turn, 3);
    EXPECT_EQ(Heal(target, 250)->Damage(), 350);
    EXPECT_EQ(target->NowHp(), 450);

    GiveFor(target, E::HPHealDown, EBtlSklTokenDuration::Turn, 3); // 100 + 40 - 150 is below 0
    EXPECT_EQ(Heal(target, 250)->Damage(), 0);
    EXPECT_EQ(target->NowHp(), 450);

    BtlDamageInfo lifeUp(nullptr, E::HealValue);
    lifeUp.SetIsLifeUp(true);
    // Had the rates applied, they would have brought the change to 0 and left 450. Instead 450 -
    // 600 goes through and stops at 0, which also shows that a life-up may be negative and have no
    // healer.
    EXPECT_EQ(target->ApplyTakeHeal(-600, nullptr, &lifeUp, false)->NextHp(), 0); // a life-up ignores the rates
}

TEST_F(TakeDamageTest, ARevivalOfAHugeLifeDoesNotWrap)
{
    // 30,000,000 times 150 percent passes through 4,500,000,000 before the division by 100. That
    // is beyond a 32-bit integer, so the scaling has to be done in a wider type.
    LoadForces({{"SEF_271_0", {50}}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 60'000'000);
    // A revival is accepted for a unit at 0 HP, so the HP must be emptied first.
    target->SetNowHp(0);
    GiveFor(target, E::HPHealUp, EBtlSklTokenDuration::Turn, 3);
    const auto revived = Heal(target, 30'000'000, E::Resurrec);
    ASSERT_TRUE(revived);
    EXPECT_EQ(target->NowHp(), 45'000'000);
    EXPECT_TRUE(revived->IsRessurec());
}

TEST_F(TakeDamageTest, AHealIsRefusedForTheDeadAndARevivalForTheLiving)
{
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 1000);
    EXPECT_FALSE(Heal(target, 100, E::Resurrec));
    // The unit is alive here, yet a heal that comes without an info gives no event.
    EXPECT_FALSE(target->ApplyTakeHeal(100, nullptr, nullptr, false));
    target->SetNowHp(0);
    EXPECT_FALSE(Heal(target, 100));
    EXPECT_EQ(target->NowHp(), 0);
}

TEST_F(TakeDamageTest, HitBoundTokensRunDownOnBothSidesButNotForDamageOverTime)
{
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 1000);
    // Each count is 1, so a single counted hit removes the token: RecvDmg runs down on the unit
    // that is hit and GiveDmg on the one that hits.
    GiveFor(target, E::DefDwn, EBtlSklTokenDuration::RecvDmg, 1);
    GiveFor(attacker, E::OffUp, EBtlSklTokenDuration::GiveDmg, 1);
    BtlDamageInfo poison(nullptr, E::Poison);
    // The Dot mark keeps this hit from counting for either side, although it names the attacker as
    // its source.
    poison.SetIsDot(true);
    Hit(target, 10, poison);
    EXPECT_TRUE(target->Status().ExistsToken(E::DefDwn));
    EXPECT_TRUE(attacker->Status().ExistsToken(E::OffUp));
    Hit(target, 10);
    EXPECT_FALSE(target->Status().ExistsToken(E::DefDwn));
    EXPECT_FALSE(attacker->Status().ExistsToken(E::OffUp));
}

// The rules themselves, with no notice to show it: a fall takes the tokens but the blessings, and the revival that a
// blessing gives spends that one.
TEST_F(TakeDamageTest, AFallTakesTheTokensButTheBlessingsAndABlessingsRevivalSpendsIt)
{
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {}, 100);
    GiveFor(target, E::DefDwn, EBtlSklTokenDuration::Turn, 3);
    GiveFor(target, E::Blessing, EBtlSklTokenDuration::Turn, 3);
    GiveFor(target, E::Blessing_Psv, EBtlSklTokenDuration::Turn, 3);
    // Leaves 50 of 100 HP, so that the same tokens are seen first after a hit that is survived and
    // then after a fall.
    Hit(target, 50);
    EXPECT_TRUE(target->Status().ExistsToken(E::DefDwn)); // a hit that leaves it standing takes nothing
    Hit(target, 500);
    ASSERT_TRUE(target->IsDead());
    EXPECT_FALSE(target->Status().ExistsToken(E::DefDwn));
    EXPECT_TRUE(target->Status().ExistsToken(E::Blessing));

    // A revival named after a blessing spends the token of that same type, so Blessing goes and
    // Blessing_Psv stays for a later fall.
    const auto revived = Heal(target, 40, E::Blessing);
    ASSERT_TRUE(revived && revived->IsRessurec());
    EXPECT_EQ(target->NowHp(), 40);
    EXPECT_FALSE(target->Status().ExistsToken(E::Blessing));
    EXPECT_TRUE(target->Status().ExistsToken(E::Blessing_Psv)); // the other blessing is not the one spent
    // A plain heal of the revived unit spends no blessing.
    Heal(target, 10);
    EXPECT_TRUE(target->Status().ExistsToken(E::Blessing_Psv));
}

TEST_F(TakeDamageTest, ARaidHitBreaksByItsDamageAndTheBaseInSixtyFourBits)
{
    // The 2 adds 200 to the damage of 900, which makes 1100, and a rate of 50 percent raises that
    // to 1650. In the third case 2,000,000,000 at 300 percent is 6,000,000,000, which is cut to
    // the largest int.
    EXPECT_EQ(BattleUnit::BreakOfHit(900, 2, 0), 1100);
    EXPECT_EQ(BattleUnit::BreakOfHit(900, 2, 50), 1650);
    EXPECT_EQ(BattleUnit::BreakOfHit(2'000'000'000, 0, 200), std::numeric_limits<int>::max()); // no wrap to below 0
}

} // namespace
} // namespace VQX::Battle::Testing
