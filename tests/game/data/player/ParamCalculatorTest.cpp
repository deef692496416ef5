/*
 * Pins the arithmetic of unit, support card and party parameters to worked numbers, above all
 * where fractions are dropped and what a percentage is taken of. Units are built from small JSON
 * rows or taken from the sample player, and rates come from the property master, which tests
 * overwrite when they need other ones. The calculation runs from a single unit through loadout and
 * leader to the whole party.
 */
#include "game/data/player/ParamCalculator.h"

#include "game/data/master/tables/Formation.h"
#include "game/data/master/tables/League.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

using namespace ParamCalculator;
using enum GameDefine::EUnitParameterType;

class ParamCalculatorTest : public PlayerTest {
protected:
    // Loads the values as the property group. A property missing from the latest call counts as
    // zero afterwards, which some tests rely on.
    static void SetProperties(const std::map<std::string, int>& values)
    {
        std::vector<std::string> rows;
        for (const auto& [key, value] : values)
            rows.push_back(fmt::format(R"({{"int_property_master_id": "{}", "value": {}}})", key, value));
        GameManager::CallbackMasterData(fmt::format(R"({{"MASTER_DATA_INT_PROPERTY": [{}]}})", fmt::join(rows, ",")),
                                        EMasterClassGroup::Property);
    }

    // A unit who starts with these parameters, and gains 10 attack with each base-up.
    static SUnitParamElement UnitWith(std::string_view parameters)
    {
        // The parameters are pasted into the row as they are, so they must be JSON members such as
        // "atk": 95. One that is left out is zero.
        const std::string row = fmt::format(
            R"({{"card_master_id": "C", "card_initial_parameter_master_id": {{ {} }},
                 "card_base_up_parameter_master_id": {{"atk": 10}} }})",
            parameters);
        return {.masterData = MASTER_DATA_UNIT_CARD::Create(FromJson<ResponseMasterDataUnitCard_Deep>(row))};
    }
};

TEST_F(ParamCalculatorTest, BaseUpsAndLimitBreaks)
{
    SUnitParamElement unit = UnitWith(R"("atk": 959, "dex": 999)");
    LimitBreakAddStatusElement rates;
    // A negative count is treated as none: the unit keeps her 959.
    unit.baseUpCount = -2;
    EXPECT_EQ(CalcUnitBaseParameter(PRM_OFF, unit, rates), 959);
    // Seven base-ups would give 959 + 70 = 1029, which is held at 999.
    unit.baseUpCount = 7;
    EXPECT_EQ(CalcUnitBaseParameter(PRM_OFF, unit, rates), 999);

    // The rate is in thousandths: 999 * 50 / 1000 is 49.95, so 49 is added and the result may pass
    // 999. Agility has the same rate and stays at 999.
    rates.SetData(PRM_OFF, 50);
    rates.SetData(PRM_AGI, 50);
    EXPECT_EQ(CalcUnitBaseParameter(PRM_OFF, unit, rates), 1048);
    EXPECT_EQ(CalcUnitBaseParameter(PRM_AGI, unit, rates), 999);
}

TEST_F(ParamCalculatorTest, PercentagesAreSinglePrecisionAndAMissingOneIsZero)
{
    SetProperties({{"AppendUnitParamRefrectRate", 30}});
    EXPECT_EQ(CalcEquipUnitParameter(PRM_HP, UnitWith(R"("life": 1001)"), nullptr), 300);
    // 53 percent of 100 comes to 52: as a float 0.53 is slightly too small, and the fraction is
    // cut off, not rounded. Exact arithmetic here would change the results.
    SetProperties({{"AppendUnitParamRefrectRate", 53}});
    EXPECT_EQ(CalcEquipUnitParameter(PRM_HP, UnitWith(R"("life": 100)"), nullptr), 52);

    const UnitLoadout loadout = {.unit = UnitWith(R"("life": 1000, "atk": 900, "con": 99)")};
    // The last call loaded only the append rate, so both factors are missing and the power is
    // zero.
    EXPECT_EQ(CalcCombatPower(loadout), 0);
    SetProperties({{"CombatPowerFactorA", 50}, {"CombatPowerFactorB", 100}});
    // Factor A takes half of the 1000 hit points, and factor B takes 900 + 99 in full.
    EXPECT_EQ(CalcCombatPower(loadout), 500 + 999);
}

TEST_F(ParamCalculatorTest, TheLeagueBonusIsAnIntegerAndLeavesTheFormationOut)
{
    const auto attackBonus = [](int mode, int value) {
        return MASTER_DATA_PVE_EFFECT_OVRA::Create(
            ResponseMasterDataPveEffectOvra{.effect_kind = 2, .value_mode = mode, .value = value});
    };
    // Mode 2 is a percentage taken in whole numbers, so 53 percent of 100 is 53 here and not 52.
    EXPECT_EQ(CalcPveOvraEffectParameter(PRM_OFF, 100, {{attackBonus(2, 53)}}), 53);

    const UnitLoadout loadout = {
        .unit = UnitWith(R"("atk": 95)"),
        .formation = {GameManager::GetMasterData_Formation("FRM_0001")->GetExpEffectMaster(0), 4},
        .pveEffect = {{attackBonus(2, 10), attackBonus(1, 7), attackBonus(3, 1000)}}};
    // Ten percent of 95 gives 9. Taken after the formation's 27 it would be 12. Mode 1 adds its 7
    // as it stands, and mode 3 adds nothing.
    EXPECT_EQ(CalcUnitParameter(PRM_OFF, loadout), 95 + 9 + 7 + (15 + 4 * 3));
    EXPECT_EQ(CalcUnitParameter(PRM_DEF, loadout), 0);
}

TEST_F(ParamCalculatorTest, AnOwnedCardSumsHerGrowth)
{
    // 2750 to start with, two base-ups of 275, and eleven cells; two limit breaks add a tenth.
    const auto card = player.GetUserData_UnitCard_ByID(1002);
    // The cells are two of 100, six of 120 and three of 140, so grown is 4640.
    const int grown = 2750 + 2 * 275 + 2 * 100 + 6 * 120 + 3 * 140;
    EXPECT_EQ(card->CalcParameter(PRM_HP), grown + grown / 10);
    EXPECT_EQ(card->CalcParameterLimitBreak(PRM_HP, 2), grown + grown / 5);
    // Hit points count for a fifth, the other parameters in full.
    EXPECT_EQ(player.GetUserData_UnitCard_ByID(1012)->CombatPower(), 1700 / 5 + 595 + 306 + 408 + 340 + 90 + 53);
}

TEST_F(ParamCalculatorTest, ALeaderRaisesHitPointsByAShareAndTheRestByAnAmount)
{
    const auto member = std::make_shared<UserPartyUnitData>();
    const auto leader = std::make_shared<UserPartyUnitData>();
    member->SetMainUnit(1012);
    // Asking for a bonus also changes the leader, so each check below must follow the call for the
    // leader it means.
    const auto bonusOf = [&](int leaderID, GameDefine::EUnitParameterType type) {
        leader->SetMainUnit(leaderID);
        return leader->readUserUnitCardData->GetReadMasterSkill_leader(0)->GetPermanentStatusUp(type, 1);
    };

    const int attack = bonusOf(1001, PRM_OFF);
    // Without this, a skill that gives nothing would let the next check pass while proving
    // nothing.
    EXPECT_GT(attack, 0);
    EXPECT_EQ(member->CalcParameter(PRM_OFF, leader), 595 + attack);
    const int percent = bonusOf(1006, PRM_HP);
    EXPECT_GT(percent, 0);
    // One percent of 1700 is 17, hence 17 for each percent of the skill.
    EXPECT_EQ(member->CalcParameter(PRM_HP, leader), 1700 + 17 * percent);

    // Neither id 0 nor an id the player does not own yields a card, so the member gets no bonus.
    for (const int missingID : {0, 4242}) {
        leader->SetMainUnit(missingID);
        EXPECT_EQ(member->CalcParameter(PRM_HP, leader), 1700);
    }
}

TEST_F(ParamCalculatorTest, APartyNeedsALeaderAndCountsThePanelOfEachLine)
{
    UserPartyData party;
    const auto slot = party.GetUnitData(0);
    // Set directly on the slot, which leaves the party without a leader, and its power is then
    // zero.
    slot->SetMainUnit(1012);
    EXPECT_EQ(party.CalcCombatPower(), 0);

    // Slot 3 is empty. It is enough that a leader is named, and the unit in slot 0 then counts.
    party.ChangeLeader(3);
    const int bare = slot->readUserUnitCardData->CombatPower();
    EXPECT_EQ(party.CalcCombatPower(), bare);
    party.SetFormation_Safe(player.GetUserData_Formation_ByMasterID("FRM_0002"), false);
    EXPECT_EQ(party.CalcCombatPower(), bare + 30 + 4 * 3);
    // Moves the unit to the other line, whose panel gives 6 + 1 * 3 = 9 in place of 30 + 4 * 3 =
    // 42.
    party.ChangeLine_Safe(0);
    EXPECT_EQ(party.CalcCombatPower(), bare + 6 + 1 * 3);
    EXPECT_EQ(party.readUserFormationData->GetTotalPrmValue(PRM_AGI), 4 * 9);
}

TEST_F(ParamCalculatorTest, ASupportCardGrowsAtTwoKindsOfStep)
{
    const auto card = player.GetUserData_SupportCard_ByID(2001);
    // Level 0 is subtracted, so only growth is compared and the starting value does not matter.
    const auto gainAt = [&](int level) {
        constexpr auto Sin = GameDefine::ESupportParameterType::Sin;
        return card->CalcMockParameter(Sin, level) - card->CalcMockParameter(Sin, 0);
    };
    // Measured before the properties change, as it stays the unit for both checks.
    const int step = gainAt(1);
    EXPECT_GT(step, 0);
    // Twelve levels make fourteen steps: two of them count double and ten count once.
    EXPECT_EQ(gainAt(12), (2 * 2 + 10) * step);

    SetProperties(
        {{"SupportParamCalcLevelStepA", 2}, {"SupportParamCalcFactorA_00", 3}, {"SupportParamCalcFactorA_01", 1}});
    // With a step of 2, level 13 holds six of them at factor 3. The levels in between add nothing,
    // since their factor is now missing.
    EXPECT_EQ(gainAt(13), 6 * 3 * step);
}

TEST_F(ParamCalculatorTest, MaterialExperience)
{
    const auto cardOf = [](std::string_view id, std::string_view character, int limitBreaks) {
        return UserSupportCardData::Create(FromJson<ResponseUserSupportCard_Deep>(fmt::format(
            R"({{"exp": 1000, "limit_break_count": {}, "support_chara_master_id": {{"support_chara_master_id": "{}",
                 "sub_character_master_id": "{}", "material_exp": 500}} }})",
            limitBreaks, id, character)));
    };
    // One material is used for every target. Each call stores its outcome on the material, so the
    // last check reads the outcome of the last call.
    const auto material = cardOf("A", "SCHR_0001", 0);
    EXPECT_EQ(material->SetCalcMaterialExp(*cardOf("B", "SCHR_0001", 0)), 900);
    EXPECT_EQ(material->SetCalcMaterialExp(*cardOf("B", "SCHR_0002", 0)), 600);
    // The target is the same card, but with five limit breaks there is no room for another, so it
    // gives experience like any card of that character. With four it gives a base-up and no
    // experience.
    EXPECT_EQ(material->SetCalcMaterialExp(*cardOf("A", "SCHR_0001", 5)), 900);
    EXPECT_EQ(material->SetCalcMaterialExp(*cardOf("A", "SCHR_0001", 4)), 0);
    EXPECT_TRUE(material->IsBaseUp());
}

} // namespace
} // namespace VQX::Testing
