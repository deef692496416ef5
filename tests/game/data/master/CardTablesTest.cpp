/*
 * Checks the growth rules of cards, swords, supports, formations and amulets on small tables made
 * for each rule. Table rows are loaded through the sack, and deep rows are parsed and handed to a
 * Create function, which takes nested parameters from the row itself. Many tables hold repeated,
 * unordered, missing or out-of-range rows on purpose, so that the expected numbers show which row
 * is chosen. Changing a row usually means working these numbers out again.
 */
#include "game/data/master/rows/DeepUnitCardRows.h"
#include "game/data/master/rows/FormationRows.h"
#include "game/data/master/rows/SupportRows.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "tests/game/data/master/MasterDataTest.h"

namespace VQX {
namespace {

using enum GameDefine::EUnitParameterType;
using GameDefine::ESkillType;
using GameDefine::ESupportParameterType;
using testing::ElementsAre;
using CardTablesTest = Testing::MasterDataTest;

TEST_F(CardTablesTest, AUnitCardCountsItsLimitBreaksUpToItsMaximum)
{
    Load(R"(
        "MASTER_DATA_CARD": [{"card_master_id": "C", "skill_master_id01": "O", "skill_master_id03": "L", "skill_master_id04": "J",
                              "card_limit_break_master_id": "B", "max_limit_break_count": 3}],
        "MASTER_DATA_CARD_LIMIT_BREAK": [
            {"card_limit_break_master_id": "B", "limit_break_count": 1, "status": 5, "value": 1},
            {"card_limit_break_master_id": "B", "limit_break_count": 2, "status": 2},
            {"card_limit_break_master_id": "B", "limit_break_count": 2, "status": 4},
            {"card_limit_break_master_id": "B", "limit_break_count": 3, "status": 5, "value": 2},
            {"card_limit_break_master_id": "B", "limit_break_count": 4, "status": 2},
            {"card_limit_break_master_id": "B", "limit_break_count": 4, "status": 6}],
        "MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS": [{"pattern_no": 1, "life_up_rate": 10}, {"pattern_no": 1, "life_up_rate": 99},
                                                    {"pattern_no": 2, "life_up_rate": 20}])");
    const auto card = sack.GetUnitCard("C");
    EXPECT_EQ(card->GetSkillMasterID(ESkillType::Leader, 0), "L");
    // Column 03 is the leader skill, so index 1 of the jingi skills is column 04. It is the only
    // one filled, and the number of skills counts filled slots, giving 1.
    EXPECT_EQ(card->GetSkillMasterID(ESkillType::Jingi, 1), "J");
    EXPECT_EQ(card->GetHaveSkillNum(ESkillType::Jingi), 1);
    EXPECT_EQ(card->GetHaveSkillNum(ESkillType::Ohgi), 1);

    // The level is 5 at the first break, and the later breaks up to the maximum of 3 add one. The
    // rows for break 4 lie above that maximum and add nothing.
    EXPECT_EQ(card->CalcOhgiLevelMax(1), 5);
    EXPECT_EQ(card->OhgiLevelFinal(), 6);
    // No row holds 999; it is the answer when the breaks within the maximum do not give the
    // effect.
    EXPECT_EQ(card->GetGentotsuSpecialEffectLevel(), 999);
    EXPECT_TRUE(card->CheckJingiPlusIsLock(1));
    EXPECT_FALSE(card->CheckJingiPlusIsLock(3));
    EXPECT_TRUE(card->CheckJingiPlusIsLock(3, true));

    // A status stays in force until a later break brings another. Break 1 picks pattern 1, break 2
    // has no pattern of its own and keeps it, and break 3 moves on to pattern 2. Pattern 1 stands
    // twice, and its first row with 10 wins over the 99.
    EXPECT_FALSE(sack.GetLimitBreakAddStatus("B", 0));
    EXPECT_EQ(sack.GetLimitBreakAddStatus("B", 2)->Life_up_rate(), 10);
    EXPECT_EQ(sack.GetLimitBreakAddStatus("B", 3)->Life_up_rate(), 20);
    EXPECT_EQ(sack.GetLimitBreak_Type_Enable("B", GameDefine::EUnitLimitBreakParameterUpType::OhgiSkillLevelMax), 1);
}

TEST_F(CardTablesTest, DeepRowsBringTheirOwnParameters)
{
    Load(
        R"("MASTER_DATA_CHARACTER": [{"character_master_id": "OVRA_0001"}], "MASTER_DATA_SKILL": [{"skill_master_id": "S"}])");

    const auto unit = MASTER_DATA_UNIT_CARD::PVECreate_Deep(Parse<PVEResponseMasterDataUnitCard_Deep>(R"({
        "character_master_id": "OVRA_0001", "skill_master_id05": "S",
        "card_initial_parameter_master_id": {"card_initial_parameter_master_id": "P", "dex": 7},
        "card_limit_break_master_id": [{"limit_break_count": 1, "status": 3}]})"));
    // The character and the skill are named only by ID, so they come from the loaded tables,
    // whereas the initial parameters are nested in the row.
    EXPECT_TRUE(unit->exp_character_master_data);
    EXPECT_EQ(unit->GetExpSkillData(ESkillType::Jingi, 2), sack.GetSkill("S"));
    // PRM_AGI is filled from the column "dex", and PRM_DGE is not.
    EXPECT_EQ(unit->GetInitialParameter(PRM_AGI), 7);
    EXPECT_EQ(unit->GetInitialParameter(PRM_DGE), 0);
    EXPECT_EQ(unit->GetBaseUpParameter(PRM_AGI), 0);
    // The nested row for break 1 raises the level from 1 to 2.
    EXPECT_EQ(unit->CalcJingiLevelNow(1), 2);
    EXPECT_FALSE(unit->IsHaveLimitBreak());

    const auto support = MASTER_DATA_SUPPORT_CARD::Create(Parse<ResponseMasterDataSupportCard_Deep>(
        R"({"sub_character_master_id": "SCHR_9100", "support_chara_param_calc_master_id_gi": {"up_value": 4}})"));
    EXPECT_EQ(support->GetExpParamCalcMaster(ESupportParameterType::Gi)->UpValue(), 4);
    EXPECT_FALSE(support->GetExpParamCalcMaster(ESupportParameterType::Sin));
    // The row names no skill, so this ID comes from the code and not from the data.
    EXPECT_EQ(support->GetSkillMasterID(1), "SKL_ACT02_9013_4000");
    // No support level table is loaded, which gives level 0.
    EXPECT_EQ(support->GetLevelByExp(100), 0);
    EXPECT_TRUE(support->IsMaterialCard());

    const auto formation = MASTER_DATA_FORMATION::Create(
        Parse<ResponseMasterDataFormation_Deep>(R"({"formation_effect_master_id08": {"value": 30}})"));
    // The eight columns are two lines of four: position 3 of the back line is 4 + 3 = 7 counted
    // from 0, hence column 08. Index 8 is past the end and gives null.
    EXPECT_EQ(formation->GetExpEffectMaster(3, GameDefine::ELine::Back)->Value(), 30);
    EXPECT_FALSE(formation->GetExpEffectMaster(0));
    EXPECT_FALSE(formation->GetExpEffectMaster(8));
}

TEST_F(CardTablesTest, AnAwakeningSlotWithoutACountHasNoItem)
{
    Load(R"(
        "MASTER_DATA_OUTGAME_ITEM": [{"item_master_id": "I"}],
        "MASTER_DATA_CARD_BOARD_AWAKENING": [{"card_awakening_master_id": "A", "card_awakening_cost01": "I",
                                              "card_awakening_cost02": "I", "card_awakening_num02": 1}],
        "MASTER_DATA_CARD_BOARD_BASE_UP": [{"card_base_up_master_id": "B", "card_base_up_cost02": "I", "card_base_up_num02_03": 9}])");
    // Slot 1 names an item but has no count, slot 2 has both, and slot 3 has neither.
    EXPECT_THAT(sack.GetUnitCardBoardAwakening("A")->expCostItemMaster,
                ElementsAre(nullptr, sack.GetItem("I"), nullptr));

    const auto baseUp = sack.GetUnitCardBoardBaseUp("B");
    EXPECT_TRUE(baseUp->expCostItemMaster[1]);
    // The second argument picks the column ending in 03, counted from 1. For 0, and for 5, there
    // is no number and the result is 0.
    EXPECT_EQ(baseUp->GetItemNum_ByMasterID("I", 3), 9);
    EXPECT_EQ(baseUp->GetItemNum_ByMasterID("I", 0), 0);
    EXPECT_EQ(baseUp->GetItemNum_ByMasterID("I", 5), 0);
}

TEST_F(CardTablesTest, SwordLevelsMayComeInAnyOrderWithRepeatsAndGaps)
{
    Load(R"(
        "MASTER_DATA_WEAPON": [{"weapon_master_id": "W", "rarity": 2, "weapon_reinforce_max": 5},
                               {"weapon_master_id": "NoCurve", "rarity": 3, "weapon_reinforce_max": 6}],
        "MASTER_DATA_WEAPON_LEVEL": [{"rarity": 2, "level": 5, "exp": 500}, {"rarity": 0, "level": 1, "exp": 1},
                                     {"rarity": 2, "level": 1, "exp": 10}, {"rarity": 2, "level": 2, "exp": 100},
                                     {"rarity": 2, "level": 2, "exp": 7}, {"rarity": 2, "level": 6, "exp": 600},
                                     {"rarity": 1, "level": 1, "exp": 0}])");
    const auto sword = sack.GetWeapon("W")->Clone();
    // Rarity 2 has levels 1, 2, 5 and 6 at 10, 100, 500 and 600. Having less than 10 still means
    // level 1. Level 2 needs 100, as its first row wins over the one with 7. The gap at 3 and 4 is
    // skipped, so 499 is still level 2 and 500 is level 5. Level 6 is above the sword's
    // reinforcement maximum of 5 and is not reached even with 9999.
    for (const auto& [exp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 5}, {9999, 5}})
        EXPECT_EQ(sword->GetExpToLevel(exp), level) << exp;
    // A level missing from the table needs 0, while a level above the maximum is cut down to it: 9
    // becomes 5, which needs 500.
    for (const auto& [level, exp] : {std::pair{2, 100}, {3, 0}, {9, 500}})
        EXPECT_EQ(sword->GetNeedLevelUpExp_FromLevelTable(level), exp) << level;
    EXPECT_FALSE(sack.GetWeaponLevelTable(2, 3));
    // Without any rows for its rarity a sword counts as being at its maximum level, here 6.
    EXPECT_EQ(sack.GetWeapon("NoCurve")->GetExpToLevel(0), 6);
}

TEST_F(CardTablesTest, ASwordReleasesParametersAndSkillsByLevel)
{
    Load(R"(
        "MASTER_DATA_SKILL": [{"skill_master_id": "Base"}, {"skill_master_id": "Ten"}, {"skill_master_id": "Twenty"}],
        "MASTER_DATA_WEAPON": [
            {"weapon_master_id": "W", "weapon_reinforce_master_id": "R", "skill_master_id": "Base",
             "base_parameter_off_value": 100, "reinforce_add_parameter_value": 5,
             "parameter_master_id01": "PRM_HP", "parameter_value01": 40, "parameter_master_id03": "?", "parameter_value03": 9},
            {"weapon_master_id": "NoBase", "weapon_reinforce_master_id": "R"}],
        "MASTER_DATA_WEAPON_REINFORCE_PARAM": [
            {"weapon_reinforce_master_id": "R", "weapon_level": 2, "parameter_master_id": "PRM_HP", "parameter_value": 40},
            {"weapon_reinforce_master_id": "R", "weapon_level": 7, "parameter_master_id": "PRM_HP", "parameter_value": 1}],
        "MASTER_DATA_WEAPON_REINFORCE_SKILL": [
            {"weapon_reinforce_master_id": "R", "weapon_level": 20, "skill_master_id": "Twenty", "skill_level": 3},
            {"weapon_reinforce_master_id": "R", "weapon_level": 10, "skill_master_id": "Ten", "skill_level": 2}])");
    const auto sword = sack.GetWeapon("W");
    // The base value belongs to level 1, so level 3 adds two steps: 100 + 2 * 5 = 110.
    EXPECT_EQ(sword->CalcParameter(PRM_OFF, 3), 110);
    // The 40 stands both in the sword's own slot and in the row for level 2 but counts once. With
    // the 1 from level 7 the sum is 41, not 81.
    EXPECT_EQ(sword->CalcParameter(PRM_HP, 7), 41);
    // Level 4 has no row of its own, so it releases just the regular step of 5.
    EXPECT_THAT(sword->GetReleaseParameters(4, 4), ElementsAre(MASTER_DATA_WEAPON::SReleaseParameter{4, PRM_OFF, 5}));

    // Flattens the result to plain values, so that one comparison covers the skill, its level, the
    // sword level that releases it and whether that is reached.
    const auto skillAt = [&](const char* id, int level) {
        const auto found = sack.GetWeapon(id)->GetSkillFromWeaponLevel(level);
        return std::tuple(found.skill->SkillMasterID(), found.skillLevel, found.weaponLevel, found.isReached);
    };
    EXPECT_EQ(skillAt("W", 5), std::tuple("Base", 1, 1, true));
    EXPECT_EQ(skillAt("W", 15), std::tuple("Ten", 2, 10, true));
    // The row for level 20 comes before the one for level 10, so the choice goes by level and not
    // by row order.
    EXPECT_EQ(skillAt("W", 25), std::tuple("Twenty", 3, 20, true));
    // With no base skill and level 10 still ahead, the answer is the next skill to come, marked as
    // not reached.
    EXPECT_EQ(skillAt("NoBase", 5), std::tuple("Ten", 2, 10, false));
}

TEST_F(CardTablesTest, ASwordIsForItsListedCharactersOrForAll)
{
    Load(R"(
        "MASTER_DATA_CHARACTER": [{"character_master_id": "OVRA_0002"}],
        "MASTER_DATA_CARD": [{"card_master_id": "C", "character_master_id": "OVRA_0002"}],
        "MASTER_DATA_WEAPON": [{"weapon_master_id": "Hers", "weapon_equipment_master_id": "Two"},
                               {"weapon_master_id": "Any", "weapon_equipment_master_id": "All"}, {"weapon_master_id": "None"}],
        "MASTER_DATA_WEAPON_EQUIPMENT": [{"weapon_equipment_master_id": "Two", "character_master_id": "OVRA_0001"},
                                         {"weapon_equipment_master_id": "All", "character_master_id": "OVRA_9999"},
                                         {"weapon_equipment_master_id": "Two", "character_master_id": "OVRA_0002"}])");
    const auto card = sack.GetUnitCard("C");
    // The rows of one list need not be adjacent; they are gathered in table order.
    EXPECT_THAT(sack.GetWeapon("Hers")->GetEquipmentCharaIdList(), ElementsAre("OVRA_0001", "OVRA_0002"));
    EXPECT_TRUE(sack.GetWeapon("Hers")->IsPossibleEquipment(card));
    // The ID OVRA_9999 in a list admits any character. A sword without a list, by contrast, admits
    // nobody.
    EXPECT_TRUE(sack.GetWeapon("Any")->IsPossibleEquipment(card));
    EXPECT_FALSE(sack.GetWeapon("None")->IsPossibleEquipment(card));
    EXPECT_FALSE(sack.GetWeaponEquipment("Two")->IsPossibleEquipment("OVRA_0003"));
}

TEST_F(CardTablesTest, AnAmuletsDefenceIsItsOwnValue)
{
    Load(R"("MASTER_DATA_AMULET": [{"amulet_master_id": "A", "status_up_value": 50,
        "unit_parameter_type01": "PRM_DEF", "unit_parameter_value01": 99, "unit_parameter_type02": "PRM_HP",
        "unit_parameter_value02": 1, "unit_parameter_type03": "PRM_HP", "unit_parameter_value03": 2}])");
    // The value of 50 comes from status_up_value, although slot 1 also names PRM_DEF with 99.
    EXPECT_EQ(sack.GetAmulet("A")->GetParameter(PRM_DEF), 50);
    // PRM_HP is in slots 2 and 3. The first one counts, and they are not added up.
    EXPECT_EQ(sack.GetAmulet("A")->GetParameter(PRM_HP), 1);
}

} // namespace
} // namespace VQX
