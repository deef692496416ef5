/*
 * Pins the numbers of the damage rules: normal and chained attacks, special moves, fixed amounts,
 * dodges, cuts, HP percentages and the parameters that tokens change. Most tests load force
 * tables, make units with chosen parameters and give them tokens, then call a static BtlSkillNx
 * function. CalcDamage returns the amount and also writes flags and the cut into the record passed
 * to it, so both are checked. DrawsSinceSeed shows which rules use the random generator; an added
 * or dropped draw would shift the later results of a seeded battle.
 */
#include "tests/game/battle/skills/SkillRulesTest.h"

namespace VQX::Battle::Testing {
namespace {

using Mode = EBattleMode;

class DamageTest : public SkillRulesTest {
protected:
    // Overwrites record with a fresh one before the calculation, so nothing set on it beforehand
    // survives. Tests that need a chain or a miss on the record build it themselves and call
    // CalcDamage directly.
    int NormalAttack(const Ref<BattleUnit>& attacker, const Ref<BattleUnit>& target, BtlDamageInfo& record)
    {
        const auto skill = SystemAttack();
        record = BtlDamageInfo(skill, E::DmgNormal);
        return BtlSkillNx::CalcDamage(attacker.Get(), target.Get(), -1, skill.get(), record, -1);
    }
};

TEST_F(DamageTest, ANormalAttackFollowsItsBattlesModeSoftCapAdvantageAndRaidStamina)
{
    struct Case {
        Mode mode;
        int staminaPower; // what a raid's stamina adds to the player's side's rate, in whole multiples
        int damage;
    };
    // Only the first row names its type; the other braces take theirs from it. The two raid rows
    // show the stamina at work: a power of 1 adds one whole multiple, and 1386 becomes 2772.
    for (const auto [mode, staminaPower, expected] :
         {Case{Mode::Tower, 1, 1206}, {Mode::PvE, 1, 938}, {Mode::MultiRaid, 0, 1386}, {Mode::MultiRaid, 1, 2772}}) {
        FightTogether({.mode = mode, .staminaPowerAttack = staminaPower});
        // Seeded again in each pass, so that the count of draws below belongs to this row alone.
        BattleUtil::InitRandomSeed(Seed);
        const auto attacker = MakeUnit(client, EAttributeType::Kai, {{P::Off, 1600}, {P::Phy, 320}, {P::Cri, 0}});
        const auto target = MakeUnit(enemy, EAttributeType::Zan, {{P::Def, 200}, {P::Phy, 160}, {P::Dge, 0}});

        BtlDamageFlag tags;
        EXPECT_FALSE(BtlSkillNx::CalcDge(attacker.Get(), target.Get(), tags, BtlSkillNx::All));
        BtlDamageInfo record;
        EXPECT_EQ(NormalAttack(attacker, target, record), expected) << static_cast<int>(mode);
        EXPECT_TRUE(record.IsAttribWin());
        EXPECT_TRUE(record.IsAtkDmg());
        EXPECT_FALSE(record.IsCrit());
        EXPECT_EQ(DrawsSinceSeed(), 0) << "neither a dodge of 0 nor a critical chance of 0 draws";
    }
}

TEST_F(DamageTest, ASpecialMoveAddsItsPowerAndADamageCutScaledByTheGrantersMind)
{
    // Levels count from 1: the move at level 6 takes 240, and the cut at level 3 takes 76.
    LoadForces({{"SEF_300_0", {40, 80, 120, 160, 200, 240}}, {"SEF_238_0", {60, 70, 76}}});
    const auto attacker = MakeUnit(client, EAttributeType::Mu, {{P::Men, 1000}, {P::Phy, 240}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {{P::Men, 200}, {P::Def, 400}, {P::Phy, 160}});
    const auto granter = MakeUnit(enemy, EAttributeType::Mu, {{P::Men, 600}});
    Give(target, E::DmgCut, 3, granter.Get());

    BtlDamageInfo record(nullptr, E::DmgOhg_Single);
    EXPECT_EQ(BtlSkillNx::CalcDamage(attacker.Get(), target.Get(), 6, nullptr, record, -1), 1513);
    EXPECT_TRUE(record.IsDmgCut());
    EXPECT_TRUE(record.IsOhgDmg());
    // 76 comes from the table and the other 60 from the granter's Men of 600. The target's own Men
    // of 200 plays no part, so the token must keep to the values of the unit that gave it.
    EXPECT_EQ(record.damageCut, 136);
    EXPECT_EQ(DrawsSinceSeed(), 0) << "a special move rolls no critical";
}

TEST_F(DamageTest, EachChainMemberAddsTheRateOfItsPlace)
{
    const auto attacker = MakeUnit(client, EAttributeType::Mu, {{P::Off, 1000}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {});
    // A single attacker does 500. Places 2, 3 and 4 raise that by 5, 10 and 20 percent, to 525,
    // 550 and 600.
    for (const auto [count, expected] : {std::pair{1, 500}, {2, 525}, {3, 550}, {4, 600}}) {
        const auto skill = SystemAttack();
        BtlDamageInfo record(skill, E::DmgNormal);
        record.chainSource = attacker;
        record.chainNum = count;
        EXPECT_EQ(BtlSkillNx::CalcDamage(attacker.Get(), target.Get(), -1, skill.get(), record, -1), expected);
    }
}

TEST_F(DamageTest, SmallSumsAreRedrawnAndACutBeyondThemLeavesNothing)
{
    const auto attacker = MakeUnit(client, EAttributeType::Mu, {{P::Off, 10}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {{P::Def, 400}});
    BtlDamageInfo record;
    const int damage = NormalAttack(attacker, target, record);
    EXPECT_GE(damage, 1);
    EXPECT_LE(damage, BtlConst::MinDmg());
    // The one draw is the redraw of the small sum. It is counted before the second attack, which
    // may draw again.
    EXPECT_EQ(DrawsSinceSeed(), 1);

    LoadForces({{"SEF_238_0", {500}}});
    Give(target, E::DmgCut, 1, attacker.Get());
    // The cut is taken after the redraw, so the minimum does not protect a hit from falling to 0.
    EXPECT_EQ(NormalAttack(attacker, target, record), 0);
}

TEST_F(DamageTest, AMissClearsWhatOnlyALandedHitKeeps)
{
    const auto attacker = MakeUnit(client, EAttributeType::Kai, {{P::Off, 1600}, {P::Cri, 100}});
    const auto target = MakeUnit(enemy, EAttributeType::Zan, {});
    const auto skill = SystemAttack();
    BtlDamageInfo record(skill, E::DmgNormal);
    // The miss must be on the record before CalcDamage, which reads it there and does not roll for
    // it.
    record.SetIsMiss(true);
    EXPECT_EQ(BtlSkillNx::CalcDamage(attacker.Get(), target.Get(), -1, skill.get(), record, -1), 0);
    EXPECT_TRUE(record.IsMiss());
    EXPECT_FALSE(record.IsCrit()) << "the critical was rolled, then cleared";
}

TEST_F(DamageTest, AlliesNeverDodgeAndASureDodgeTokenNeedsNoRoll)
{
    const auto attacker = MakeUnit(client, EAttributeType::Mu, {});
    const auto ally = MakeUnit(client, EAttributeType::Mu, {{P::Dge, 80}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {});
    BtlDamageFlag tags;
    // The ally's dodge of 80 is not even rolled: the count at the end covers both calls and is
    // still 0.
    EXPECT_FALSE(BtlSkillNx::CalcDge(attacker.Get(), ally.Get(), tags, BtlSkillNx::All));
    Give(target, E::SureDge, 1, target.Get());
    EXPECT_TRUE(BtlSkillNx::CalcDge(attacker.Get(), target.Get(), tags, BtlSkillNx::All));
    EXPECT_TRUE(tags.IsSureDge());
    EXPECT_EQ(DrawsSinceSeed(), 0);
}

TEST_F(DamageTest, PercentagesOfLargeHpAreTakenInSixtyFourBits)
{
    LoadForces({{"SEF_305_0", {100}}, {"SEF_304_0", {50}}, {"SEF_250_0", {100}}});
    // 50,000,000 times 100 is 5,000,000,000, more than a 32-bit int can hold, so the product has
    // to be widened before the division by 100. Even the 50 percent case passes the limit, with
    // 2,500,000,000.
    constexpr int Huge = 50'000'000;
    const auto boss = MakeUnit(enemy, EAttributeType::Mu, {}, Huge);
    EXPECT_EQ(BtlSkillNx::CalcFixDamage_ofMaxHP(1, boss.Get()), Huge);
    EXPECT_EQ(BtlSkillNx::CalcFixDamage_ofNowHP(1, boss.Get()), Huge / 2);
    EXPECT_EQ(BtlSkillNx::CalcHealRateWithValue(nullptr, boss.Get(), 100), Huge);
    Give(boss, E::Guts, 1, boss.Get());
    EXPECT_EQ(BtlSkillNx::CalcGutsHp(boss.Get(), nullptr), Huge);
}

TEST_F(DamageTest, AFixedAmountIsCutButNeverNegativeAndACriticalNeverTakesAway)
{
    LoadForces({{"SEF_238_0", {30}}, {"SEF_429_0", {250}}});
    const auto attacker = MakeUnit(client, EAttributeType::Mu, {{P::Off, 1000}, {P::Cri, 100}});
    const auto target = MakeUnit(enemy, EAttributeType::Mu, {});
    Give(target, E::DmgCut, 1, target.Get());
    BtlDamageInfo fixed(nullptr, E::DmgFix);
    // The last argument is the fixed amount: 100 less the cut of 30 gives 70. The attacker's Off
    // of 1000 and certain critical add nothing.
    EXPECT_EQ(BtlSkillNx::CalcDamage(attacker.Get(), target.Get(), 1, nullptr, fixed, 100), 70);
    EXPECT_TRUE(fixed.IsFix());
    EXPECT_EQ(fixed.damageCut, 30);
    EXPECT_EQ(fixed.attrib, EAttributeType::Invalid);

    // Without this the cut of 30 would also lower the normal attack below.
    target->Status().RemoveEffectToken(E::DmgCut, true);
    Give(attacker, E::CriDmgDwn, 1, target.Get());
    BtlDamageInfo record;
    const auto skill = SystemAttack();
    record = BtlDamageInfo(skill, E::DmgNormal);
    // 500 is what Off 1000 does without a critical, so a down of 250 stops at removing the bonus
    // and does not eat into the base.
    EXPECT_EQ(BtlSkillNx::CalcDamage(attacker.Get(), target.Get(), -1, skill.get(), record, -1), 500);
    EXPECT_TRUE(record.IsCrit()) << "critical, but its term is 0 under a down of more than 100";
}

TEST_F(DamageTest, SkillIdsAndLeverageAreRead)
{
    struct Case {
        const char* id;
        EBtlSkillType type;
    };
    // The last id ends inside the part that names the type, so a short id has to give Invalid and
    // not be read past its end.
    for (const auto [id, type] : {Case{"SKL_PAS10_0001", EBtlSkillType::Jingi},
                                  {"SKL_ACT02", EBtlSkillType::Support},
                                  {"SKL_XYZ", EBtlSkillType::Invalid},
                                  {"SKL_AC", EBtlSkillType::Invalid}})
        EXPECT_EQ(BtlSkillNx::GetSkillTypeFromSkillMasterID(id), type) << id;
    EXPECT_EQ(BtlSkillNx::CalcLeverageAlpha(130), 5);
    EXPECT_EQ(BtlSkillNx::CalcLeverageAlpha(19), 0);
}

TEST_F(DamageTest, ATokenChangesEachParameterItsKindNames)
{
    // The forces are stored as positive numbers; the token's kind decides which suffix feeds which
    // parameter and with which sign. The four values of SEF_1229 differ, so two swapped suffixes
    // would show.
    LoadForces({{"SEF_420_1", {30}},
                {"SEF_420_3", {40}},
                {"SEF_1229_0", {1}},
                {"SEF_1229_1", {2}},
                {"SEF_1229_2", {3}},
                {"SEF_1229_3", {4}}});
    const auto holder = MakeUnit(client, EAttributeType::Mu, {});
    BtlEffectToken berserk;
    berserk.Setup(holder.Get(), holder.Get(), nullptr, E::BerserkDebuff, 1, EBtlSklTokenDuration::Turn, 2);
    EXPECT_EQ(berserk.GetParam(P::Off), 30);
    EXPECT_EQ(berserk.GetParam(P::Def), -40);
    BtlEffectToken wrath;
    wrath.Setup(holder.Get(), holder.Get(), nullptr, E::CompoPas_ImperialWrath, 1, EBtlSklTokenDuration::Turn, 2);
    EXPECT_EQ(wrath.GetParam(P::Off), 1);
    EXPECT_EQ(wrath.GetParam(P::Cri), 2);
    EXPECT_EQ(wrath.GetParam(P::Def), -3);
    EXPECT_EQ(wrath.GetParam(P::Phy), -4);
    // A parameter that the kind does not name stays at 0.
    EXPECT_EQ(wrath.GetParam(P::ResOhgStop), 0);
}

} // namespace
} // namespace VQX::Battle::Testing
