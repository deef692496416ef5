/*
 * Holds the sample master data to its source file and to itself. The fixture loads the sample once
 * per test and exposes the lookups as sack and the parsed rows as root; tests that need writable
 * Field views work on a copy of root. The first test walks rows and JSON side by side, the second
 * gathers text columns and follows ids between tables, and the rest go through the lookups to see
 * that levels, board cells and skill strengths have the rows they need.
 */
#include "tests/support/game/SampleMasterData.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Fields.h"
#include "engine/base/JsonValue.h"
#include "game/core/define/Ids.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace VQX {
namespace {

class SampleMasterDataTest : public Engine::Testing::EngineTest {
protected:
    // Every text that is not empty, by table and key.
    std::map<std::string, std::map<std::string, std::vector<std::string>>> TextsByColumn()
    {
        // The vectors keep repeated values, which the uniqueness check on id columns depends on. A
        // column whose texts are all empty gets no entry, so looking it up with at() throws.
        std::map<std::string, std::map<std::string, std::vector<std::string>>> texts;
        // Field also allows writing, as Reset does in ExpectReadAs, so it is given a copy and not
        // the const root.
        ResponseMasterDataRoot copy = root;
        for (const auto& [table, rows] : Field::Of(copy).Members()) {
            for (size_t index = 0; index < rows.Size(); ++index) {
                for (const auto& [key, value] : rows.Element(index).Members()) {
                    // Only texts held directly by a row are gathered, not those inside nested
                    // records or lists. std::size counts the literal's closing null, hence the -
                    // 1: twelve characters are cut and "MASTER_DATA_CARD" is filed under "CARD".
                    if (value.Kind() == FieldKind::Text && !value.GetText().empty())
                        texts[table.substr(std::size("MASTER_DATA_") - 1)][key].push_back(value.GetText());
                }
            }
        }
        return texts;
    }

    // The order of these two members matters: the sample has to be loaded before root is bound to
    // what GameManager holds.
    const MasterSack& sack = Testing::LoadSampleMasterData();
    const ResponseMasterDataRoot& root = *GameManager::GetMasterDataRoot();
};

// That a field holds what the text's value says, or what a new row holds where the value does not suit the field.
void ExpectReadAs(Field field, Field fresh, const JsonValue& value, const std::string& path)
{
    // Field, fresh and value descend together. A value of the wrong JSON type is no failure in
    // itself; the field must then have kept what fresh has in the same place.
    switch (field.Kind()) {
    case FieldKind::Text:
        EXPECT_EQ(field.GetText(), value.IsText() ? value.AsText() : fresh.GetText()) << path;
        break;
    case FieldKind::Bool:
        EXPECT_EQ(field.GetInteger(), value.IsBool() ? value.AsBool() : fresh.GetInteger()) << path;
        break;
    case FieldKind::Integer:
    case FieldKind::Enum:
        // Enums are compared by number, so a text given for an enum field counts as unsuitable and
        // the fresh value is expected.
        EXPECT_EQ(field.GetInteger(), value.IsNumber() ? value.AsInt64() : fresh.GetInteger()) << path;
        break;
    case FieldKind::Float:
        // The JSON number is narrowed to float first, because a double such as 0.1 differs from
        // the nearest float and would not compare equal to what the field can hold.
        EXPECT_EQ(field.GetNumber(), value.IsNumber() ? static_cast<float>(value.AsDouble()) : fresh.GetNumber())
            << path;
        break;
    case FieldKind::Record: {
        const auto freshMembers = fresh.Members();
        const auto members = field.Members();
        // Both member lists come from the same type, so one index serves for both, while the JSON
        // value is found by key and its order in the file does not matter. The root's path is
        // empty, so a failure reads like ".MASTER_DATA_CARD[0].card_master_id".
        for (std::size_t index = 0; index < members.size(); ++index) {
            const auto& [key, member] = members[index];
            ExpectReadAs(member, freshMembers[index].second, value[key], path + "." + key);
        }
        break;
    }
    case FieldKind::List: {
        // A list read from an array holds what a list reset to its length does: a vector has that many elements, an
        // array its own number.
        const JsonValue::Array& items = value.Items();
        if (value.IsArray())
            fresh.Reset(items.size());
        // This must come after the Reset, which gives fresh the length that the array calls for.
        // Where the value is no array, fresh keeps its own length and that is expected.
        EXPECT_EQ(field.Size(), fresh.Size()) << path;
        // A differing size is reported above but does not stop the test, so the smaller size keeps
        // both Element calls in range.
        for (std::size_t index = 0; index < std::min(field.Size(), fresh.Size()); ++index) {
            // An array field may have more elements than the JSON lists. With two items for four
            // elements, elements 2 and 3 are compared with an empty JsonValue and so must equal
            // the fresh ones.
            ExpectReadAs(field.Element(index), fresh.Element(index), index < items.size() ? items[index] : JsonValue(),
                         path + "[" + std::to_string(index) + "]");
        }
        break;
    }
    default:
        ADD_FAILURE() << path << " is of a kind that master rows do not hold";
    }
}

TEST_F(SampleMasterDataTest, EveryRowHoldsWhatTheFileSays)
{
    const JsonValue file = JsonValue::Parse(Resources::Load<TextAsset>("System/LocalMasterData")->Bytes()).value();
    ResponseMasterDataRoot read = root;
    ResponseMasterDataRoot fresh;
    ExpectReadAs(Field::Of(read), Field::Of(fresh), file, "");
    // An empty file would agree with an empty root in the walk above; demanding a card keeps the
    // test from passing on nothing.
    EXPECT_FALSE(read.MASTER_DATA_CARD.empty());
}

TEST_F(SampleMasterDataTest, EveryReferenceResolves)
{
    // A table, its key, whether each id has one row, and the beginnings of other keys that hold such an id. Keys that
    // begin like the table's own do so too.
    struct Target {
        std::string table;
        std::string key;
        bool isUnique;
        std::vector<std::string> aliases = {};
    };
    // A table can appear more than once, under different keys: rows of CARD_BOARD share a
    // card_board_master_id, while each has its own card_board_landmas_master_id. Tables marked
    // false hold several rows for one id, such as one per step.
    const Target targets[] = {
        {"CHARACTER", "character_master_id", true, {"pose_authority_character_master_id"}},
        {"SUB_CHARACTER", "sub_character_master_id", true},
        {"CARD", "card_master_id", true},
        {"CARD_INITIAL_PARAMETER", "card_initial_parameter_master_id", true},
        {"CARD_BASE_UP_PARAMETER", "card_base_up_parameter_master_id", true},
        {"CARD_LIMIT_BREAK", "card_limit_break_master_id", false},
        {"CARD_BOARD", "card_board_master_id", false},
        {"CARD_BOARD",
         "card_board_landmas_master_id",
         true,
         {"card_board_relation", "bonus_card_board_landmas_master_id"}},
        {"CARD_BOARD_RARE", "card_board_rare_sb_arng_id", false},
        {"CARD_BOARD_ADDRESS", "card_board_address_master_id", false},
        {"CARD_BOARD_PARAMETER", "card_board_parameter_master_id", true},
        {"CARD_BOARD_AWAKENING", "card_awakening_master_id", true},
        {"CARD_BOARD_BASE_UP", "card_base_up_master_id", true},
        {"OHGI_REINFORCE", "ohgi_reinforce_master_id", false},
        {"SUPPORT_CHARA", "support_chara_master_id", true},
        {"SUPPORT_CHARA_PARAM_CALC", "support_chara_param_calc_master_id", true},
        {"SUPPORT_CHARA_INITIAL_PARAMETER", "support_chara_initial_parameter_master_id", true},
        {"WEAPON", "weapon_master_id", true, {"default_weapon_model_master_id"}},
        {"WEAPON_EQUIPMENT", "weapon_equipment_master_id", false},
        {"WEAPON_REINFORCE_SKILL", "weapon_reinforce_master_id", false},
        {"FORMATION_EFFECT", "formation_effect_master_id", true},
        {"SKILL", "skill_master_id", true},
        {"SKILL_EFFECT", "skill_effect_master_id", true},
        {"SKILL_TEXT", "skill_text_master_id", true, {"skill_name_id", "skill_text_id"}},
        {"OUTGAME_ITEM",
         "item_master_id",
         true,
         {"card_board_parameter_cost", "card_awakening_cost", "card_base_up_cost", "ohgi_cost",
          "sutamina_recover_item_value"}},
        {"ITEM_CATEGORY", "item_category_master_id", true},
        {"COSTUME", "costume_master_id", true},
        {"ACCESSORY", "accessory_master_id", true},
        {"ACCESSORY", "accesory_kind_id", false, {"nofit_accessory_kind_id"}},
        {"FLAVOR_TEXT", "flavor_text_master_id", true},
        {"VOICE", "voice_master_id", true},
        {"PVE_RANK", "pve_rank_id", true, {"promotion_pve_rank_id"}},
        {"CAMPAIGN_BOOST_GROUP", "campaign_boost_group_master_id", false},
    };

    const auto texts = TextsByColumn();
    for (const Target& target : targets) {
        // at() throws when the table or column is absent or holds no text, so a misspelt target
        // ends the test instead of passing unnoticed.
        const std::vector<std::string>& ids = texts.at(target.table).at(target.key);
        std::set<std::string> known(ids.begin(), ids.end());
        // The set drops repeats, so the ids A, A, B give 2 against 3 and fail for a unique key.
        EXPECT_TRUE(!target.isUnique || known.size() == ids.size()) << target.table << " repeats an id";
        // References may name ALL_CHARACTER instead of one character. It is added after the size
        // comparison, which it would otherwise upset.
        if (target.table == "CHARACTER")
            known.emplace(GameDefine::ALL_CHARACTER);

        for (const auto& [table, columns] : texts) {
            for (const auto& [key, values] : columns) {
                const auto begins = [&](const std::string& beginning) { return key.starts_with(beginning); };
                // Matching by beginning also catches numbered columns, such as
                // skill_effect_master_id01 for skill_effect_master_id. Without aliases none_of is
                // true, and the key alone decides.
                if (!begins(target.key) && std::ranges::none_of(target.aliases, begins))
                    continue;
                // Empty references were left out when the texts were gathered, so a row may leave
                // one blank; only a filled id has to be known.
                for (const std::string& id : values)
                    EXPECT_TRUE(known.contains(id)) << table << "." << key << ": " << id;
            }
        }
    }

    // This id may belong to any of four tables, which the list of targets cannot express, so one
    // successful lookup is enough.
    for (const auto& boost : root.MASTER_DATA_EVENT_BOOST_EFFECT) {
        const std::string& id = boost.various_master_id;
        EXPECT_TRUE(sack.GetUnitCard(id) || sack.GetSupport(id) || sack.GetWeapon(id) || sack.GetAmulet(id)) << id;
    }
}

TEST_F(SampleMasterDataTest, EveryLevelAndCellThatCanBeReachedHasItsRow)
{
    // The level table of a rarity may reach further than a sword's own maximum, but must not end
    // before it.
    for (const auto& sword : root.MASTER_DATA_WEAPON)
        EXPECT_GE(sack.GetWeponLevelMax_ByRarity(sword.rarity), sword.weapon_reinforce_max) << sword.weapon_master_id;
    for (const auto& card : root.MASTER_DATA_SUPPORT_CHARA)
        EXPECT_EQ(sack.GetSupportCharaLevelMax_ByRarity(card.rarity), GameDefine::SUPPORT_LEVEL_MAX_OVER_LIMIT);
    for (const auto& formation : root.MASTER_DATA_FORMATION)
        EXPECT_GT(sack.FormationLevelMax(formation.rarity), 1);

    for (const std::string& id : sack.GetUnitCardIDList()) {
        const auto card = sack.GetUnitCard(id);
        // Only the top is asked for, at the final ohgi level and the highest limit break count;
        // the lower steps are not looked up here.
        EXPECT_TRUE(sack.GetOhgiReinforce(card->OhgiReinforceMasterID(), card->OhgiLevelFinal())) << id;
        EXPECT_TRUE(sack.GetLimitBreakAddStatus(card->CardLimitBreakMasterID(), card->MaxLimitBreakCount())) << id;
        const auto isArranged = [&](const auto& cell) {
            return sack.GetUnitCardBoardRare(card->BoardRareMasterID(), cell.card_board_landmas_master_id) != nullptr;
        };
        // The count runs over the cells of all boards. A cell that the card's own arrangement does
        // not place gives null and is not counted, and the rest must come to exactly
        // UNIT_LEVEL_MAX.
        EXPECT_EQ(std::ranges::count_if(root.MASTER_DATA_CARD_BOARD, isArranged), GameDefine::UNIT_LEVEL_MAX) << id;
    }
}

TEST_F(SampleMasterDataTest, EveryEffectHasAStrengthAndACaption)
{
    for (const auto& row : root.MASTER_DATA_SKILL) {
        SCOPED_TRACE(row.skill_master_id);
        const auto skill = sack.GetSkill(row.skill_master_id);
        EXPECT_NE(skill->SkillType(), Battle::EBtlSkillType::Invalid);
        EXPECT_NE(skill->SkillIconText(), "");
        // The first slot without an effect ends the loop, and of each slot only the effect at
        // index 0 is examined.
        for (int slot = 0; skill->_getSkillEffect(slot); ++slot) {
            const auto type = skill->_getSkillEffect(slot)->GetEffectType(0);
            if (type == Battle::EBtlEffectType::SupLeverage)
                continue; // only a mark: what the card spends is the gauge left
            // Two steps lead to a strength: the skill turns level and slot into a step, and the
            // force table turns that step into an amount. Level 1 is used, before higher levels
            // add anything.
            EXPECT_GT(MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(type, skill->GetForceValueByEffect(1, slot, type)),
                      0);
        }
    }
    EXPECT_EQ(sack.GetSkill("SKL_ACT02_0001_0001")->GetDescription(2, {}), "味方全体の攻撃を46上げる（3ターン）");

    // The cost reduction and the leverage card of the sample's support cards.
    const auto reduction = sack.GetSkill("SKL_ACT02_0004_0004");
    EXPECT_EQ(reduction->GetDescription(1, {}), "次のターン最初に使う支援の消費ゲージを5減らす");
    // Level 40 gives the same 5 that the text names at level 1, so the reduction does not grow
    // with the card.
    EXPECT_EQ(MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(
                  Battle::EBtlEffectType::SupCostDown,
                  reduction->GetForceValueByEffect(40, 0, Battle::EBtlEffectType::SupCostDown)),
              5)
        << "at every level";
    const auto leverage = sack.GetSkill("SKL_ACT02_0003_0004");
    EXPECT_TRUE(leverage->IsLeverage());
    EXPECT_EQ(leverage->GetUseGauge(1), 20);
    EXPECT_FALSE(sack.GetSkill("SKL_ACT02_0003_0001")->IsLeverage());
}

// The parameter calculator reads a rise of hit points as a share of the unit's own: a skill that raised them by a
// plain amount on that scale would multiply them, and its text would promise less than it gives.
TEST_F(SampleMasterDataTest, EverySkillThatRaisesHitPointsRaisesThemByAShareItsTextNames)
{
    int raising = 0;
    for (const auto& row : root.MASTER_DATA_SKILL) {
        SCOPED_TRACE(row.skill_master_id);
        const auto skill = sack.GetSkill(row.skill_master_id);
        // Zero means that the skill leaves hit points alone. A negative change would go on to the
        // checks below and fail the lower bound.
        const int percent = skill->GetPermanentStatusUp(GameDefine::EUnitParameterType::PRM_HP, 1);
        if (percent == 0)
            continue;
        ++raising;
        // Both bounds are exclusive, so 1 to 49 percent pass.
        EXPECT_THAT(percent, testing::AllOf(testing::Gt(0), testing::Lt(50)));
        EXPECT_THAT(skill->GetDescription(1, {}), testing::HasSubstr(std::to_string(percent) + "%"));
    }
    // Without this count the test would pass if no skill raised hit points at all.
    EXPECT_GE(raising, 3) << "the leaders' and the units' own";
    EXPECT_EQ(sack.GetSkill("SKL_PAS50_0008")->GetDescription(1, {}), "人属性の味方の体力を20%上げる");
}

} // namespace
} // namespace VQX
