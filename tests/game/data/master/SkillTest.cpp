/*
 * Pins how a skill's level becomes a step, how the force table turns a step into an amount, and
 * how gauge cost, permanent changes and description texts are built from those amounts. The
 * fixture loads one support skill with two effects, and the tests trace their expected numbers
 * back to its rows. The force table and the effect details are reached through static or free
 * functions, so SetUp sets them up again for each test.
 */
#include "game/data/master/tables/Skill.h"

#include "game/data/master/rows/SkillRows.h"
#include "game/data/master/rows/UnitRows.h"
#include "game/data/master/tables/UnitParameters.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "tests/game/data/master/MasterDataTest.h"

namespace VQX {
namespace {

using Battle::EBtlEffectType;
using Battle::EBtlSkillType;
using Force = MASTER_DATA_SKILL_EFFECT_FORCE;

class SkillTest : public Testing::MasterDataTest {
protected:
    void SetUp() override
    {
        // One detail answers for every effect type. An effect without a detail has no strength, so
        // the tests need this before they ask for steps.
        Battle::SetResidentSkillEffectDetails([this](EBtlEffectType) { return &detail; });
        LoadSupportSkill("");
    }

    void LoadSupportSkill(const std::string& description)
    {
        // A test may call this repeatedly with the same ids, so the earlier rows are cleared
        // first.
        sack.Clear();
        // The description is pasted into the JSON as it stands, so it must hold no quotes or
        // backslashes.
        Load(R"(
            "MASTER_DATA_SKILL": [{"skill_master_id": "SKL_ACT02_1", "emain": 601, "gauge": 9, "p02": 35, "skill_text_id": "D",
                                   "skill_effect_master_id01": "E0", "skill_effect_master_id02": "E1"}],
            "MASTER_DATA_SKILL_EFFECT": [
                {"skill_effect_master_id": "E0", "et00": 601, "ev00": 4, "et01": 216, "ev01": 2, "et02": 610, "ev02": 48, "turn": 3},
                {"skill_effect_master_id": "E1", "et00": 503, "ev00": 1, "et01": 614, "ev01": 1, "turn": 2}],
            "MASTER_DATA_SKILL_EFFECT_FORCE": [
                {"sef_master_id": "SEF_601_0", "f": [5, 0, 7]}, {"sef_master_id": "SEF_601_1", "f": [], "f01": 4},
                {"sef_master_id": "SEF_503_0", "f": [2, 20]}, {"sef_master_id": "SEF_610_0", "f": [30]},
                {"sef_master_id": "SEF_614_0", "f": [12]}],
            "MASTER_DATA_SKILL_TEXT": [{"skill_text_master_id": "D", "text": ")" +
             description + "\"}]");
        // Fetched again after each load, so that skill refers to the new rows and text.
        skill = sack.GetSkill("SKL_ACT02_1");
    }

    Battle::SEDParam detail;
    std::shared_ptr<MASTER_DATA_SKILL> skill;
};

TEST_F(SkillTest, AStepWithoutAValueFallsBackToTheFirst)
{
    // Steps count from 1 into f = [5, 0, 7]. Step 2 finds 0 and falls back to the first value, 5,
    // while step 4 lies past the end and stays at 7.
    for (const auto& [step, value] : {std::pair{0, 0}, {1, 5}, {2, 5}, {3, 7}, {4, 7}})
        EXPECT_EQ(Force::GetForceParam(EBtlEffectType::Permanent_OffUp, step), value) << step;
    // The third argument picks the row SEF_601_1, whose list is empty, so f01 supplies the value.
    // An effect without a row gives 0.
    EXPECT_EQ(Force::GetForceParam(EBtlEffectType::Permanent_OffUp, 50, 1), 4);
    EXPECT_EQ(Force::GetForceParam(EBtlEffectType::Poison, 1), 0);
}

TEST_F(SkillTest, LevelsRaiseAStepUpToTheCeiling)
{
    // Invalid takes the slot's first effect: step 4 plus two levels is 6. LineChange keeps its 2
    // at level 3, and a missing slot gives 0.
    EXPECT_EQ(skill->GetForceValueByEffect(3, 0, EBtlEffectType::Invalid), 6);
    EXPECT_EQ(skill->GetForceValueByEffect(3, 0, EBtlEffectType::LineChange), 2);
    EXPECT_EQ(skill->GetForceValueByEffect(3, 2, EBtlEffectType::Invalid), 0);
    // Access by index gives the step as stored, without the levels.
    EXPECT_EQ(skill->GetForceValueByIndex(3, 0, 0)->step, 4);
    EXPECT_FALSE(skill->GetForceValueByIndex(3, 1, 2));
    EXPECT_FALSE(skill->GetTargetParam(2));

    // 48 plus five levels would be 53, but the ceiling is 50 until a force row with 60 values
    // exists.
    EXPECT_EQ(skill->GetForceValueByEffect(6, 0, EBtlEffectType::Permanent_GiveAtkDmgUp), 50);
    Force::Create(ResponseMasterDataSkillEffectForce{.f = std::vector(60, 1)});
    EXPECT_EQ(skill->GetForceValueByEffect(6, 0, EBtlEffectType::Permanent_GiveAtkDmgUp), 53);
}

TEST_F(SkillTest, TheRunningBattlesDetailsDecideWhetherAnEffectHasStrength)
{
    Battle::SetBattleSkillEffectDetails([](EBtlEffectType) { return nullptr; });
    EXPECT_EQ(skill->GetForceValueByEffect(1, 0, EBtlEffectType::Invalid), 0);
    // An empty function hands the decision back to the resident details, and leaves no battle
    // details behind for later tests.
    Battle::SetBattleSkillEffectDetails({});
    EXPECT_EQ(skill->GetForceValueByEffect(1, 0, EBtlEffectType::Invalid), 4);
}

TEST_F(SkillTest, LimitBreaksAddToLevelsInTheOrderOfTheirCounts)
{
    const auto limitBreaks =
        MASTER_DATA_UNIT_CARD_LIMIT_BREAK::CreateList(std::vector<ResponseMasterDataUnitCardLimitBreak>{
            {"", 3, 2, 30}, {"", 1, 2, 10}, {"", 1, 1, 7}, {"", 2, 2, 20}});
    // Up to level 5 each level adds 3 steps: 6 at level 3, 12 at level 5. Then the limit breaks of
    // this kind follow by count, so level 7 has 12 + 10 + 20 = 42, and 30 more make 72, where it
    // stops. The rows are out of order on purpose of the check: list order would give 52 at level
    // 7.
    for (const auto& [level, steps] : {std::pair{1, 0}, {3, 6}, {5, 12}, {7, 42}, {99, 72}})
        EXPECT_EQ(MASTER_DATA_SKILL::GetIncForceValueByLevel(EBtlSkillType::OhgiAl, level, limitBreaks), steps)
            << level;
    EXPECT_EQ(MASTER_DATA_SKILL::GetIncForceValueByLevel(EBtlSkillType::Leader, 2, limitBreaks), 7);
    EXPECT_EQ(MASTER_DATA_SKILL::GetIncForceValueByLevel(EBtlSkillType::Jingi, 2, limitBreaks), 0);
}

TEST_F(SkillTest, SumsDiscountsAndPermanentChanges)
{
    using enum GameDefine::EUnitParameterType;
    // The discount of 503 is 2 at step 1, so 9 - 2 = 7. At step 2 it is 20, and the cost stops at
    // 1.
    EXPECT_EQ(skill->GetUseGauge(1), 7);
    EXPECT_EQ(skill->GetUseGauge(2), 1);
    EXPECT_EQ(skill->GetPermanentStatusUp(PRM_OFF, 1), 7);
    // 30 from effect 610 less 12 from 614. Naming slot 1 leaves only the -12.
    EXPECT_EQ(skill->GetPermanentStatusUp(PRM_GVE_ATKDMG, 1), 18);
    EXPECT_EQ(skill->GetPermanentStatusUp(PRM_GVE_ATKDMG, 1, {}, 1), -12);
    EXPECT_EQ(skill->GetPermanentStatusUp(PRM_NONE, 1), 0);
}

TEST_F(SkillTest, ReplacesTheTokensOfADescription)
{
    // In [v01601] the digits are slot 0, force row 1 and effect 601, which gives 4. [t1] is the
    // second effect's turns, 2, and the absent slot of [t9] gives 0, hence "420". Unknown or
    // unclosed tokens stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"攻撃+[v00601]、[t]ターン", "攻撃+7、3ターン"},
        {"[f0_601]が先頭 [r]%", "6が先頭 35%"},
        {"[v01601][t1][t9]", "420"},
        {"[x9] [v0x601] [f0_0] [f0] []", "[x9] [v0x601] [f0_0] [f0] []"},
        {"] [t] [t", "] 3 [t"},
    };
    for (const auto& [source, expected] : cases) {
        LoadSupportSkill(source);
        EXPECT_EQ(skill->GetDescription(3, GameDefine::EAttributeType::Zan), expected);
    }
}

} // namespace
} // namespace VQX
