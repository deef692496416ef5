/*
 * Checks the rules that decide whether a skill runs and what its effects are worth: ailment
 * chances, heal and token strengths, passive triggers, limits, token durations and damage tags. A
 * passive test loads one skill row as JSON, makes the skill from it and feeds it step, hit or kill
 * events, then reads the skill's counters and standby state. Rolls come from the battle's one
 * shared generator, which the base fixture seeds before each test, so the number and order of
 * draws are part of what is checked.
 */
#include "game/battle/units/BtlEventArgs.h"
#include "tests/game/battle/skills/SkillRulesTest.h"

namespace VQX::Battle::Testing {
namespace {

class EffectsTest : public SkillRulesTest {
protected:
    // A sword skill of one effect row, run by the step events of a turn.
    std::shared_ptr<BtlSkillNx> PassiveSkill(const std::string& exec)
    {
        // The exec text lands inside the skill's JSON object, after a comma and before the closing
        // brace, so it must be bare key and value pairs with no comma at either end.
        Load(
            R"("MASTER_DATA_SKILL": [{"skill_master_id": "SKL_PAS53_1", "skill_effect_master_id01": "E0", )" + exec +
            R"(}], "MASTER_DATA_SKILL_EFFECT": [{"skill_effect_master_id": "E0", "et00": 200, "ev00": 1, "turn": 1}])");
        return BtlSkillNx::NewInstance(1, sack.GetSkill("SKL_PAS53_1"), 1, {});
    }

    // Sends a fresh event of the given type and is true for Ok alone, so a skill that answers
    // NoExec counts as not run.
    static bool Runs(BtlSkillNx& skill, BattleObject* owner, BtlEventType type)
    {
        BtlEventArgs event(type);
        return skill.HandleEvent(&event, owner) == EBtlRetHandleEvent::Ok;
    }
};

TEST_F(EffectsTest, AnAilmentRollsItsStrengthLessTheResistanceAndFullResistanceNeverDraws)
{
    // Step 1 of the ailment is worth 50. A resistance of 20 leaves 50 - 20 = 30, while the
    // resistance of -1 brings the chance to 0 instead of raising it to 51.
    LoadForces({{"SEF_400_0", {50}}});
    const auto source = MakeUnit(client, EAttributeType::Mu, {});
    const auto resisting = MakeUnit(enemy, EAttributeType::Mu, {{P::ResPoison, 20}});
    const auto immune = MakeUnit(enemy, EAttributeType::Mu, {{P::ResPoison, -1}});
    EXPECT_EQ(BtlSkillNx::CalcStAliPercent(source.Get(), resisting.Get(), 1, E::Poison), 30);
    EXPECT_EQ(BtlSkillNx::CalcStAliPercent(source.Get(), immune.Get(), 1, E::Poison), 0);

    const auto skill = SystemAttack();
    // With a chance of 0 the ailment is turned down before any roll. A draw made here would shift
    // the later rolls of a seeded battle, hence the count of draws below.
    skill->ApplyStAli(source.Get(), immune.Get(), E::Poison, 1, EBtlSklTokenDuration::Turn, 2);
    EXPECT_FALSE(immune->Status().ExistsToken(E::Poison));
    EXPECT_EQ(DrawsSinceSeed(), 0);
}

TEST_F(EffectsTest, HealsAndParameterTokensAddTheSourcesMind)
{
    // Step 6 heals 500 and the healer's 800 Men adds a tenth, 80, which makes 580. The token works
    // the same way: step 6 gives 70 and the caster's 500 Men adds 50, so an Off of 1000 reads
    // 1120.
    LoadForces({{"SEF_101_0", {100, 200, 300, 400, 450, 500}}, {"SEF_200_0", {20, 30, 40, 50, 60, 70}}});
    const auto healer = MakeUnit(client, EAttributeType::Mu, {{P::Men, 800}});
    EXPECT_EQ(BtlSkillNx::CalcHealValue(healer.Get(), healer.Get(), 6), 580);

    const auto caster = MakeUnit(client, EAttributeType::Mu, {{P::Men, 500}});
    const auto holder = MakeUnit(client, EAttributeType::Mu, {{P::Off, 1000}});
    // The caster is passed as the source, because the added 50 comes from its Men and not from the
    // holder's, which has none set.
    Give(holder, E::OffUp, 6, caster.Get());
    EXPECT_EQ(holder->Off(), 1120);
    EXPECT_EQ(holder->Status().GetTokenFromType(E::OffUp)->GetParam(P::Def), 0);
}

TEST_F(EffectsTest, AnAccumulatedChanceGrowsWithEachFailedRoll)
{
    // A seed whose first rolls fail at 25 and 50 and pass at 75.
    int seed = 0;
    // Replays each candidate seed with three draws from 0 to 100, where a roll passes when it is
    // below the chance. Candidates start at 1, so a seed of 0 means that none has been found yet.
    for (int candidate = 1; seed == 0; ++candidate) {
        Random_MT replay(candidate);
        const int a = replay.GetInt(0, 100), b = replay.GetInt(0, 100), c = replay.GetInt(0, 100);
        if (a >= 25 && b >= 50 && c < 75)
            seed = candidate;
    }
    // Replaces the seed from SetUp. Nothing between here and the first event may draw, or the
    // three rolls would no longer line up with the replay.
    BattleUtil::InitRandomSeed(seed);
    const auto skill = PassiveSkill(R"("p00": 3, "p01": 1, "p02": 25, "p03": 2)");
    const auto owner = MakeUnit(client, EAttributeType::Mu, {});

    // The chance is 25 plus what has built up: 25 + 0 fails and leaves 25, 25 + 25 fails and
    // leaves 50, and 25 + 50 passes. The pass sets the built-up part back to 0, and the failed
    // rolls are not counted as executions.
    EXPECT_FALSE(Runs(*skill, owner.Get(), BtlEventType::SecondPassiveStep));
    EXPECT_EQ(skill->ExecPercentAccum(), 25);
    EXPECT_FALSE(Runs(*skill, owner.Get(), BtlEventType::SecondPassiveStep));
    EXPECT_EQ(skill->ExecPercentAccum(), 50);
    EXPECT_TRUE(Runs(*skill, owner.Get(), BtlEventType::SecondPassiveStep));
    EXPECT_EQ(skill->ExecPercentAccum(), 0);
    EXPECT_EQ(skill->ExecCountAll(), 1);
}

TEST_F(EffectsTest, LimitsKeepASkillToOncePerWaveOrBattle)
{
    const auto owner = MakeUnit(client, EAttributeType::Mu, {});
    const auto perWave = PassiveSkill(R"("p00": 3, "p01": 2, "p02": 100, "p03": 1)");
    EXPECT_TRUE(Runs(*perWave, owner.Get(), BtlEventType::SecondPassiveStep));
    EXPECT_FALSE(Runs(*perWave, owner.Get(), BtlEventType::SecondPassiveStep));
    // Clearing the wave's count stands for the start of a new wave. It frees the skill whose p01
    // is 2, but not the one below whose p01 is 3, since that limit holds across waves.
    perWave->ClearExecCountWave();
    EXPECT_TRUE(Runs(*perWave, owner.Get(), BtlEventType::SecondPassiveStep));

    const auto perBattle = PassiveSkill(R"("p00": 3, "p01": 3, "p02": 100, "p03": 1)");
    EXPECT_TRUE(Runs(*perBattle, owner.Get(), BtlEventType::SecondPassiveStep));
    perBattle->ClearExecCountWave();
    EXPECT_FALSE(Runs(*perBattle, owner.Get(), BtlEventType::SecondPassiveStep));
    EXPECT_EQ(DrawsSinceSeed(), 0) << "a chance of 100 draws nothing";
}

TEST_F(EffectsTest, AReactiveTriggerWaitsForItsOwnersNextAction)
{
    const auto owner = MakeUnit(client, EAttributeType::Mu, {});
    const auto attacker = MakeUnit(enemy, EAttributeType::Mu, {});
    const auto skill = PassiveSkill(R"("p00": 4, "p01": 1, "p02": 100, "p03": 1)");
    // A hit on the owner does not run the skill at once: the event answers NoExec and puts the
    // skill on standby. The owner's next Activate event then runs it and ends the standby.
    BtlEventArgs_Skill hit(BtlEventType::UnitPostDamage);
    hit.source = attacker;
    hit.target = owner;
    EXPECT_EQ(skill->HandleEvent(&hit, owner.Get()), EBtlRetHandleEvent::NoExec);
    EXPECT_TRUE(skill->IsStandbyPassive());
    EXPECT_TRUE(Runs(*skill, owner.Get(), BtlEventType::Activate));
    EXPECT_FALSE(skill->IsStandbyPassive());

    // The same event is sent again with its source and target unchanged, so the Dot tag alone
    // makes the difference.
    hit.SetTag(EBtlDamageTagBit::Dot, true);
    skill->HandleEvent(&hit, owner.Get());
    EXPECT_FALSE(skill->IsStandbyPassive()) << "damage over time sets off nothing";
}

TEST_F(EffectsTest, OnlyADyingUnitsOwnDeathSkillStillWaitsForItsTurn)
{
    // A life of 0 makes the owner dead from the start, as it would be when the kill event reaches
    // it.
    const auto owner = MakeUnit(client, EAttributeType::Mu, {}, 0);
    const auto killer = MakeUnit(enemy, EAttributeType::Mu, {});
    const auto onDeath = PassiveSkill(R"("p00": 12, "p01": 1, "p02": 100, "p03": 1)");
    BtlEventArgs_Skill kill(BtlEventType::UnitKill);
    kill.source = killer;
    kill.target = owner;
    onDeath->HandleEvent(&kill, owner.Get());
    EXPECT_TRUE(onDeath->IsStandbyPassive());
    EXPECT_TRUE(owner->isAddToken) << "so that its dead state does not stop its tokens";
    EXPECT_TRUE(Runs(*onDeath, owner.Get(), BtlEventType::Activate));

    // The same dead owner does not run a step trigger even at a chance of 100, so the exception
    // belongs to the skill that its death set off.
    const auto onStep = PassiveSkill(R"("p00": 3, "p01": 1, "p02": 100, "p03": 1)");
    EXPECT_FALSE(Runs(*onStep, owner.Get(), BtlEventType::SecondPassiveStep));
}

TEST_F(EffectsTest, TokenDurationsCountDownOnlyForTheirTimingAndStayInBounds)
{
    BtlEffectToken token;
    // Progress of another timing leaves the 3 as it is. Five turns against a count of 3 end at 0
    // and not at -2.
    token._setDuration(EBtlSklTokenDuration::Turn, 3);
    EXPECT_EQ(token.ProgressDuration(5, EBtlSklTokenDuration::RecvDmg), 3);
    EXPECT_EQ(token.ProgressDuration(5, EBtlSklTokenDuration::Turn), 0);
    token._setDuration(EBtlSklTokenDuration::Turn, 4);
    // 4 - 10 would be -6 but is held at 1, so shortening a token this way does not end it. The
    // next call starts from that 1, and 101 is cut to the maximum.
    EXPECT_EQ(token.AddDuration(-10), 1);
    EXPECT_EQ(token.AddDuration(100), BtlConst::TokenDurationMax);
    // A token marked as not removable has no count to lengthen: adding 3 returns -2, outside the
    // range from 1 to the maximum, and the token stays not removable.
    token._setDuration(EBtlSklTokenDuration::Turn, BtlEffectToken::DurationNotRemovable);
    EXPECT_EQ(token.AddDuration(3), -2);
    EXPECT_FALSE(token.IsRemovable());
}

TEST_F(EffectsTest, DamageTagsAreBitsOfOneWord)
{
    BtlDamageInfo heal(nullptr, E::HealRate, 0);
    EXPECT_TRUE(heal.IsHeal());
    EXPECT_FALSE(BtlDamageInfo(nullptr, E::Resurrec).IsHeal());
    BtlDamageFlag flag;
    flag.SetTag(EBtlDamageTagBit::Miss, false);
    EXPECT_EQ(flag.Value(), 0);
    // AttackBreak sits in the sign bit, so the whole word turns negative. Code that looks for set
    // tags must compare with 0 for inequality, not for a greater value.
    flag.SetTag(EBtlDamageTagBit::AttackBreak, true);
    EXPECT_LT(flag.Value(), 0);
    EXPECT_TRUE(flag.IsAttackBreak());
}

} // namespace
} // namespace VQX::Battle::Testing
