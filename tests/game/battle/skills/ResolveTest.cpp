/*
 * Runs a two-row special move from its Activate event to its results on the units and the party,
 * and checks the order of effects within a row and the link between the rows. The move is built
 * from JSON, given strengths by LoadForces and then activated with one chosen enemy and one chosen
 * ally. The later tests skip the event and call the skill's strength and party steps directly.
 * Caster, ally and target belong to the fixture, so a test changes them before it activates the
 * move.
 */
#include "engine/base/Fault.h"
#include "game/battle/units/BtlEventArgs.h"
#include "tests/game/battle/skills/SkillRulesTest.h"

namespace VQX::Battle::Testing {
namespace {

class ResolveTest : public SkillRulesTest {
protected:
    // An enemy's special move: row 0 on its selected enemy, row 1 on its selected ally.
    std::shared_ptr<BtlSkillNx> SpecialMove(const std::string& row0, const std::string& row1)
    {
        // Each row hits once, and t000 sends row 0 to the chosen enemy and row 1 to the chosen
        // ally. The row texts are put before a closing brace, so they must not end in a comma.
        Load(R"("MASTER_DATA_SKILL": [{"skill_master_id": "SKL_ACT10_1", "hit00": 1, "hit01": 1,
                 "skill_effect_master_id01": "E0", "skill_effect_master_id02": "E1"}],
               "MASTER_DATA_SKILL_EFFECT": [
                 {"skill_effect_master_id": "E0", "t000": 1, "keep": 1, "turn": 2, )" +
             row0 + R"(},
                 {"skill_effect_master_id": "E1", "t000": 2, "keep": 1, "turn": 2, )" +
             row1 + R"(}])");
        return BtlSkillNx::NewInstance(1, sack.GetSkill("SKL_ACT10_1"), 1, {});
    }

    // The caster is both source and target of the event, while the two selection lists carry the
    // real targets of rows 0 and 1. The answer is Ok even when the hits miss, so callers check the
    // units for the outcome.
    void Activate(BtlSkillNx& skill, const Ref<BattleUnit>& source, const Ref<BattleUnit>& enemyTarget,
                  const Ref<BattleUnit>& allyTarget)
    {
        BtlEventArgs_Skill activate(BtlEventType::Activate);
        activate.source = source;
        activate.target = source;
        activate.selectedTargets0 = {enemyTarget};
        activate.selectedTargets1 = {allyTarget};
        EXPECT_EQ(skill.HandleEvent(&activate, source.Get()), EBtlRetHandleEvent::Ok);
    }

    // These units are made while the fixture is constructed, after the parties of the base class
    // but before SetUp gives the sides their teams and seeds the generator.
    Ref<BattleUnit> caster = MakeUnit(enemy, EAttributeType::Mu, {{P::Off, 800}});
    Ref<BattleUnit> ally = MakeUnit(enemy, EAttributeType::Mu, {});
    Ref<BattleUnit> target = MakeUnit(client, EAttributeType::Mu, {});
};

TEST_F(ResolveTest, DamageComesBeforeADebuffOfTheSameRowAndALandedHitOpensTheSecondRow)
{
    // Row 0 names the debuff, 407, in its first slot and the damage, 302, in its second, so the
    // order of the slots does not decide what comes first.
    const auto skill = SpecialMove(R"("et00": 407, "ev00": 1, "et01": 302, "ev01": 1)", R"("et00": 200, "ev00": 1)");
    LoadForces({{"SEF_407_0", {10}}, {"SEF_200_0", {10}}});
    // The same move on a target that is already weakened hurts more: the first hit was dealt before its debuff.
    const Ref<BattleUnit> weakened = MakeUnit(client, EAttributeType::Mu, {{P::Def, 500}});
    // Gives the target the same Def of 500 as the weakened unit. The flags are cleared after the
    // value is written, as MakeUnit does it.
    target->Param().values.SetValue(P::Def, 500);
    target->Status().ClearFlagAll();
    Give(weakened, E::DefDwn, 1, caster.Get());
    Activate(*skill, caster, target, ally);
    const int plainLoss = 1000 - target->NowHp();
    // Starting again from the same seed gives the second move the draws of the first, so the two
    // losses differ by the earlier debuff and not by chance.
    BattleUtil::InitRandomSeed(Seed);
    Activate(*skill, caster, weakened, ally);
    EXPECT_LT(plainLoss, 1000 - weakened->NowHp());
    EXPECT_TRUE(target->Status().ExistsToken(E::DefDwn));
    EXPECT_TRUE(ally->Status().ExistsToken(E::OffUp));
}

TEST_F(ResolveTest, ARowWhoseHitsAllMissLeavesTheSecondRowOut)
{
    const auto skill = SpecialMove(R"("et00": 407, "ev00": 1)", R"("et00": 200, "ev00": 1)");
    LoadForces({{"SEF_407_0", {10}}, {"SEF_200_0", {10}}});
    // SureDge makes the target dodge the hit, so row 0 lands nothing and row 1 is left out,
    // although its target is the ally and not the dodging unit.
    Give(target, E::SureDge, 1, target.Get());
    // The watcher takes the faults reported while it lives, so it needs a name: a temporary would
    // be gone before the move runs.
    const Engine::FaultWatcher missedHits([](const Engine::Fault&) {});
    Activate(*skill, caster, target, ally);
    EXPECT_FALSE(target->Status().ExistsToken(E::DefDwn));
    EXPECT_FALSE(ally->Status().ExistsToken(E::OffUp));
}

TEST_F(ResolveTest, LeverageRaisesEveryStrengthButTheLineChangeAndItself)
{
    const auto skill = SpecialMove(R"("et00": 407, "ev00": 10, "et01": 216, "ev01": 2, "et02": 504, "ev02": 10)",
                                   R"("et00": 200, "ev00": 48)");
    // With the leverage set, DefDwn rises from 10 to 16 and OffUp from 48 to 50, while LineChange
    // keeps its 2 and SupLeverage its own 10.
    skill->SetLeverageAlpha(65);
    EXPECT_EQ(skill->LeverageAlpha(), 3);
    EXPECT_EQ(skill->_getForceValue(caster.Get(), 0, E::DefDwn), 16);
    EXPECT_EQ(skill->_getForceValue(caster.Get(), 0, E::LineChange), 2);
    EXPECT_EQ(skill->_getForceValue(caster.Get(), 0, E::SupLeverage), 10);
    EXPECT_EQ(skill->_getForceValue(caster.Get(), 1, E::OffUp), 50);
}

TEST_F(ResolveTest, APendingCostReductionOnlyGrows)
{
    const auto skill = SpecialMove(R"("et00": 502, "ev00": 2)", R"("et00": 503, "ev00": 1)");
    // Step 1 reduces the cost by 2 and step 2 by 3. After step 2 has set 3, step 1 offers less and
    // changes nothing, whereas SupCostZero offers more and replaces it.
    LoadForces({{"SEF_502_0", {2, 3}}});
    skill->_applyEffect_Party(0, E::SupCostDown, caster.Get(), enemy, 2);
    EXPECT_EQ(enemy->CostDownNxt(), 3);
    skill->_applyEffect_Party(0, E::SupCostDown, caster.Get(), enemy, 1);
    EXPECT_EQ(enemy->CostDownNxt(), 3);
    skill->_applyEffect_Party(1, E::SupCostZero, caster.Get(), enemy, 1);
    EXPECT_EQ(enemy->CostDownNxt(), 65535);
}

} // namespace
} // namespace VQX::Battle::Testing
