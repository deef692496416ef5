/*
 * Checks how battle rows find the rows they name, along two ways. Rows from the tables start
 * unlinked and are joined when Expansion_FromSack is called on them, first on the stage and then
 * on its party. A deep stage instead arrives with its party and enemy nested inside it and takes
 * skills and AI controls from override lists that are set in the sack only while it is created.
 * Numbered columns start at 01, while the lists and getters count from 0.
 */
#include "game/data/master/battle/BattleAI.h"
#include "game/data/master/battle/BattleDrop.h"
#include "game/data/master/battle/BattleEnemy.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/master/battle/BattleStage.h"
#include "game/data/master/rows/DeepStageRow.h"
#include "game/data/master/tables/Skill.h"
#include "tests/game/data/master/MasterDataTest.h"

namespace VQX {
namespace {

class BattleTablesTest : public Testing::MasterDataTest {
protected:
    void SetUp() override
    {
        // G and T stand twice on purpose: both rows of G belong to the control's lane, while for T
        // the first row, the one with a wave, is used.
        Load(R"(
            "MASTER_DATA_SKILL": [{"skill_master_id": "S", "id": 1}],
            "MASTER_DATA_SKILL_EFFECT": [{"skill_effect_master_id": "E", "turn": 1}],
            "MASTER_DATA_BATTLE_AI_CTL": [{"battle_ai_ctl_master_id": "AI", "battle_ai_act_master_id02": "G", "extra": "60,x"}],
            "MASTER_DATA_BATTLE_AI_ACT": [{"battle_ai_act_master_id": "G", "no": 1, "act": 5, "extra": "1,0,50,2,3,20"},
                                          {"battle_ai_act_master_id": "H", "no": 1}, {"battle_ai_act_master_id": "G", "no": 1}],
            "MASTER_DATA_BATTLE_ENEMY": [{"battle_enemy_master_id": "Foe", "skill_master_id20": "S"}],
            "MASTER_DATA_BATTLE_PARTY": [{"battle_party_master_id": "P", "battle_enemy_master_id08": "Foe"}],
            "MASTER_DATA_BATTLE_STAGE": [{"battle_stage_master_id": "T", "wave02_battle_party_master_id": "P"},
                                         {"battle_stage_master_id": "T"}])");
    }
};

TEST_F(BattleTablesTest, AControlGathersTheActsOfItsLanes)
{
    const auto control = sack.GetBattleAICTL("AI");
    // The extra text "60,x" is split at the comma; the part that is not a number reads as 0.
    EXPECT_EQ(control->PrioAttribWin(), 60);
    EXPECT_EQ(control->PrioFront(), 0);
    // Only column 02 names an act group, so the acts are in lane 1 and the lanes beside it are
    // empty. H is named by no lane and appears nowhere.
    EXPECT_TRUE(control->GetActList(0, 1).empty());
    EXPECT_TRUE(control->GetActList(3, 1).empty());

    const auto acts = control->GetActList(1, 1);
    ASSERT_EQ(acts.size(), 2u);
    // A lottery takes three numbers of the extra text. Lottery 1 is therefore "2,3,20" with the
    // value 20, and the six numbers leave nothing for lottery 2.
    EXPECT_EQ(acts[0]->GetLottery(1).Cond(), MASTER_DATA_BATTLE_AI_ACT::ELotteryCond::AILevel);
    EXPECT_EQ(acts[0]->GetLottery(1).Value(), 20);
    EXPECT_TRUE(acts[0]->GetLottery(2).IsEmpty());
}

TEST_F(BattleTablesTest, StagesFromTheTablesAreLinkedOnDemand)
{
    const auto stage = sack.GetBattleStage("T");
    EXPECT_FALSE(stage->expBattleWavePartyMasterDataList[1]);
    stage->Expansion_FromSack(sack);
    const auto party = stage->expBattleWavePartyMasterDataList[1];
    // The party needs a call of its own before its enemies can be read. Column 08 of the party is
    // then index 7, and column 20 of the enemy is skill index 19.
    party->Expansion_FromSack(sack);
    EXPECT_EQ(party->exp_battle_enemy_master_data_list[7]->GetReadMasterDataSkill(19), sack.GetSkill("S"));
}

TEST_F(BattleTablesTest, ADeepStageKeepsTheRowsThatCameWithIt)
{
    const auto row = Parse<ResponseMasterDataBattleStage_Deep>(R"({
        "skill_list": [{"skill_master_id": "S", "id": 2, "skill_effect_master_id01": "E"}],
        "skill_effect_list": [{"skill_effect_master_id": "E", "turn": 2}],
        "ai_list": [{"battle_ai_ctl_master_id": "AI", "extra": "1,2,3",
                     "battle_ai_act_master_id01": [{"battle_ai_act_master_id": "X"}, {"battle_ai_act_master_id": "Y"}]}],
        "wave01_battle_party_master_id": {"battle_party_master_id": ""},
        "wave03_bgm_id": "boss",
        "wave03_battle_party_master_id": {
            "battle_party_master_id": "Q", "demo": "3,in,won", "is_boss03": 1, "is_boss04": 2,
            "battle_enemy_master_id03": {"battle_enemy_master_id": "Foe", "prm_rst_ohgi_stop": 9, "skill_master_id01": "S"},
            "battle_ai_ctl_master_id03": "AI",
            "lottery_drop03": [{"item_master_id": {"rarity": 3}, "item_drop_num": 1}, {"item_master_id": {"rarity": 5}},
                               {"item_drop_num": 2}]}})");
    // The nested enemy and party name their skill and control only by ID, so the overrides must be
    // in place before Create looks them up.
    sack.SetOverrideData_Skill(row.skill_list, row.skill_effect_list);
    sack.SetOverrideData_AICtl(row.ai_list);
    const auto stage = MASTER_DATA_BATTLE_STAGE::Create(row);
    sack.ClearOverrideData_Skill();
    sack.ClearOverrideData_AICtl();
    // The sack answers with its own rows again: ID 1 and not 2, and no third number in "60,x",
    // where the override had 3.
    EXPECT_EQ(sack.GetSkill("S")->ID(), 1);
    EXPECT_EQ(sack.GetBattleAICTL("AI")->PrioLowerHp(), 0);

    // A nested party with an empty ID counts as no party.
    EXPECT_FALSE(stage->expBattleWavePartyMasterDataList[0]);
    EXPECT_EQ(stage->GetBattleWaveBgmID(2), "boss");
    const auto party = stage->expBattleWavePartyMasterDataList[2];
    EXPECT_FALSE(party->exp_battle_enemy_master_data_list[0]);
    EXPECT_TRUE(party->IsBoss(2));
    // The flag of 2 does not make a boss of slot 4, which has no enemy either.
    EXPECT_FALSE(party->IsBoss(3));
    // The demo text starts with 3, counted from 1, so it belongs to index 2.
    EXPECT_EQ(party->GetDemo(2)->victory, "won");
    EXPECT_FALSE(party->GetDemo(0));
    // Indexes without data give a fallback number: -1 for a level and 1 for an AI level.
    EXPECT_EQ(party->GetLevel(8), -1);
    EXPECT_EQ(party->GetBattleAILevel(-1), 1);

    const auto enemy = party->exp_battle_enemy_master_data_list[2];
    EXPECT_EQ(enemy->PrmRstOhgStop(), 9);
    // The 2 is the turn of the override's effect row; the table's row has 1. The enemy thus keeps
    // the override rows after they are cleared from the sack.
    EXPECT_EQ(enemy->GetReadMasterDataSkill(0)->GetEffectDuration(0)->value, 2);
    EXPECT_EQ(party->exp_battle_ai_ctl_master_data_list[2]->PrioLowerHp(), 3);
    EXPECT_EQ(party->exp_battle_ai_ctl_master_data_list[2]->GetActList(0, 0).size(), 1u);

    EXPECT_FALSE(party->GetBattleLotteryDrop(0));
    const auto drop = party->GetBattleLotteryDrop(2);
    EXPECT_EQ(drop->GetNum(), 3);
    // A drop needs both an item and a count. Entry 0 has both and shows its rarity 3, entry 1
    // lacks the count, entry 2 lacks the item, and -1 and 3 lie outside the list.
    for (const auto& [index, rarity] : {std::pair{-1, -1}, {0, 3}, {1, -1}, {2, -1}, {3, -1}})
        EXPECT_EQ(drop->GetDropRare(index), rarity) << index;
}

} // namespace
} // namespace VQX
