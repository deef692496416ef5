/*
 * Builds the list of master tables: for each one, an entry that knows how to take its rows, fill
 * its containers, clear them and expand their records. RegisterMasterTables walks the tables one
 * statement at a time, and each statement chains calls on a short-lived Registration that stores
 * callbacks in the entry. Rows travel from a freshly received ResponseMasterDataRoot into a kept
 * one, and from a root into the containers of MasterTables. Registering reads no rows itself; the
 * work happens when the callbacks run. The callbacks hold references into the MasterTables passed
 * in, so that object must stay in place for as long as the entries are used.
 */
#include "game/data/master/MasterTables.h"

#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "game/data/master/battle/BattleAI.h"
#include "game/data/master/battle/BattleDrop.h"
#include "game/data/master/battle/BattleEnemy.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/master/battle/BattleStage.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/master/tables/Frames.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/League.h"
#include "game/data/master/tables/Levels.h"
#include "game/data/master/tables/Quest.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/Texts.h"
#include "game/data/master/tables/Title.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Voice.h"
#include "game/data/master/tables/Weapon.h"

#include <algorithm>

namespace VQX {

// A table's name and its rows in the file; and the member of a row that is its key.
#define TABLE(name) #name, &ResponseMasterDataRoot::MASTER_DATA_##name
// The explicit return type makes the lambda hand back a reference to the member, so reading a
// string key does not copy it. The reference is good only while the row lives.
#define KEY(member) [](const auto& row) -> const auto& { return row.member; }

namespace {

// Joined to the short names both when an entry is named and when a link is added, so "SKILL" in a
// link becomes the same text as the SKILL entry's name.
const std::string TablePrefix = "MASTER_DATA_";

// Says where the rows of one table go and which tables they refer to.
template <class Row>
class Registration {
public:
    using Rows = std::vector<Row> ResponseMasterDataRoot::*;

    // Every registration can take rows, even before a container is attached, because the taker is
    // set here. The lambda copies the member pointer and not this object, which is gone at the end
    // of the statement.
    Registration(MasterClassInfomation& entry, Rows rows) : entry(entry), rows(rows)
    {
        // Replaces the kept rows of this one table and leaves the other tables of the kept root
        // alone. The rows are moved, so this table in the fresh root must not be read afterwards.
        entry.SetRowsTaker([rows](ResponseMasterDataRoot& kept, ResponseMasterDataRoot& fresh) {
            kept.*rows = std::move(fresh.*rows);
        });
    }

    // Can be called several times in one chain: each call adds another container fed from the same
    // rows. With no keyOf, the table's Fill gets the rows alone.
    template <class Table, class... KeyOf>
    Registration& Into(Table& table, KeyOf... keyOf)
    {
        // The key functions are copied into the lambda because it runs long after this call has
        // returned.
        return FilledBy([keyOf...](Table& target, const std::vector<Row>& source) { target.Fill(source, keyOf...); },
                        table);
    }

    // For a table with rules of its own: `fill(table, rows)` is given it empty.
    template <class Fill, class Table>
    Registration& FilledBy(Fill fill, Table& table)
    {
        // The table is emptied before each fill, so nothing from an earlier load stays behind.
        // Fill functions that append, such as FillReinforceSkills, rely on this; without it a
        // second load would double their groups.
        const auto refill = [fill, &table, rows = rows](const ResponseMasterDataRoot& root) {
            table = {};
            fill(table, root.*rows);
        };
        // The requires test is made at compile time for each record type. Records without
        // Expansion_FromSack compile to an empty loop body, so one expand callback serves all
        // tables. Adding that method to a record type is enough to have it called here.
        const auto expand = [&table](const MasterSack& sack) {
            table.ForEach([&](const auto& record) {
                if constexpr (requires { record->Expansion_FromSack(sack); })
                    record->Expansion_FromSack(sack);
            });
        };
        // All three callbacks refer to the same table object, which is reassigned but never
        // replaced, so references to the table itself survive a refill while references to its
        // records may not.
        entry.AddContainer({.fill = refill, .clear = [&table] { table = {}; }, .expand = expand});
        return *this;
    }

    // Unlike FilledBy, this does not clear the store before passing it the rows, and it sets no
    // expand callback. It returns nothing, so it ends the chain.
    template <class VersionStore>
    void MergedInto(VersionStore& store)
    {
        const auto merge = [&store, rows = rows](const ResponseMasterDataRoot& root) { store.UpdateDatas(root.*rows); };
        entry.AddContainer({.fill = merge, .clear = [&store] { store.Clear(); }});
    }

    // Takes names without the prefix and must come last, since it returns nothing. A misspelt name
    // here still compiles, whereas TABLE fails to compile if the root has no such member.
    void LinkedTo(std::initializer_list<const char*> tableNames)
    {
        for (const char* name : tableNames)
            entry.AddExpansionDependency(TablePrefix + name);
    }

private:
    // Refers to an element of the vector being built. The next Add may move the elements, so a
    // Registration must not be kept beyond its own statement.
    MasterClassInfomation& entry;
    Rows rows;
};

// Combines id and level, so levels of one id do not compete for a single key. It returns a new
// string, where KEY returns a reference into the row.
std::string OhgiLevelKey(const ResponseMasterDataOhgiReinforceData& row)
{
    return PairKey(row.ohgi_reinforce_master_id, std::to_string(row.ohgi_level));
}

std::string BoardCellKey(const ResponseMasterDataUnitCardBoardMap& row)
{
    return PairKey(row.card_board_master_id, row.card_board_landmas_master_id);
}

// Uses the same cell id as BoardCellKey but pairs it with the arrangement id instead of the board
// id.
std::string ArrangementCellKey(const ResponseMasterDataUnitCardBoardRare& row)
{
    return PairKey(row.card_board_rare_sb_arng_id, row.card_board_landmas_master_id);
}

// Leaves the key's format to the record class; a lookup has to build its key through the same
// function to match.
std::string FormationLevelKey(const ResponseMasterDataFormationLevel& row)
{
    return MASTER_DATA_FORMATION_LEVEL::CreateDicFormationLevelKey(row.rarity, row.level);
}

// One curve for each rarity, ascending by level whatever the order of the rows. A repeated level keeps its first row.
constexpr auto FillLevelCurves = [](auto& table, const auto& rows) {
    // A generic lambda, so one object can be passed to FilledBy for level tables of different
    // record types. Sorting and removing repeats share levelOf, so they agree on what counts as
    // the same level.
    const auto levelOf = [](const auto& step) { return step->Level(); };
    table.Fill(rows, KEY(rarity));
    for (auto& [rarity, curve] : table.groups) {
        // The sort must be stable: rows of equal level keep their order, which is what lets the
        // first one win below.
        StableSortBy(curve, levelOf);
        // unique drops only neighbouring repeats, so it needs the sorted curve. Levels 3, 1a, 2,
        // 1b sort to 1a, 1b, 2, 3; then 1b is dropped and 1a, 2, 3 remain. The returned range is
        // the leftover tail, which erase cuts off.
        const auto repeats = std::ranges::unique(curve, {}, levelOf);
        curve.erase(repeats.begin(), repeats.end());
    }
};

// Groups the rows by pattern number. The loop after that only writes a log line for each row, on
// every refill, and does not touch the table.
void FillAddStatus(GroupedTable<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS, int>& table,
                   const std::vector<ResponseMasterDataLimitBreakAddStatus>& rows)
{
    table.Fill(rows, KEY(pattern_no));
    for (size_t index = 0; index < rows.size(); ++index)
        Log::Info("MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS 取得 [{}]:{}/ Life = {}", index, rows[index].pattern_no,
                  rows[index].life_up_rate);
}

void FillReinforceSkills(GroupedTable<MASTER_DATA_WEAPON_REINFORCE_SKILL>& table,
                         const std::vector<ResponseMasterDataWeaponReinforceSkill>& rows)
{
    // Creates the records first and takes the group key from the record, not the row. Within a
    // group, records keep the order CreateArray gives them.
    for (const auto& skill : MASTER_DATA_WEAPON_REINFORCE_SKILL::CreateArray(rows))
        table.groups[skill->WeaponReinforceMasterID()].push_back(skill);
}

void FillEquipment(KeyedTable<MASTER_DATA_WEAPON_EQUIPMENT>& table,
                   const std::vector<ResponseMasterDataWeaponEquipment>& rows)
{
    for (const auto& row : rows) {
        // Indexing creates an empty slot for a new id, which tests false below. When an id
        // repeats, the later row goes to SetData on the record already there, so one id never gets
        // a second record.
        auto& record = table.records[row.weapon_equipment_master_id];
        if (record)
            record->SetData(row);
        else
            record = MASTER_DATA_WEAPON_EQUIPMENT::Create(row);
    }
}

// For each number of expedition teams, the lowest rank that has it.
void FillExpeditionRanks(KeyedTable<MASTER_DATA_RANK, int>& table, const std::vector<ResponseMasterDataRank>& rows)
{
    for (const auto& row : rows) {
        auto& lowest = table.records[row.max_expedition];
        // Strictly lower, so on equal ranks the earlier row stays. Rows (rank 5, 2 teams), (rank
        // 3, 2 teams), (rank 7, 3 teams) give 2 -> rank 3 and 3 -> rank 7, in whatever order they
        // come.
        if (!lowest || row.rank < lowest->Rank())
            lowest = MASTER_DATA_RANK::Create(row);
    }
}

} // namespace

std::vector<MasterClassInfomation> RegisterMasterTables(MasterTables& tables)
{
    using enum EMasterClassGroup;
    std::vector<MasterClassInfomation> entries;
    // The row type is deduced from the member pointer that TABLE supplies, so callers never name
    // it.
    const auto Add = [&entries](const char* name, auto rows, EMasterClassGroup group) {
        return Registration(entries.emplace_back(TablePrefix + name, group), rows);
    };

    Add(TABLE(CHARACTER), MainUnit).Into(tables.characterMasterDatas, KEY(character_master_id));
    // Several linked tables, such as SKILL and COSTUME, are registered further down. The order of
    // these statements is therefore not an order of dependency.
    Add(TABLE(CARD), MainUnit)
        .Into(tables.unitCardMasterDatas, KEY(card_master_id))
        .LinkedTo({"SKILL", "CARD_BASE_UP_PARAMETER", "CARD_INITIAL_PARAMETER", "CHARACTER", "COSTUME",
                   "CARD_BOARD_AWAKENING", "CARD_BOARD_BASE_UP", "CARD_LIMIT_BREAK", "FLAVOR_TEXT"});
    Add(TABLE(CARD_BASE_UP_PARAMETER), MainUnit)
        .Into(tables.unitCardBaseUpParameterDatas, KEY(card_base_up_parameter_master_id));
    Add(TABLE(CARD_INITIAL_PARAMETER), MainUnit)
        .Into(tables.unitCardInitialParameterDatas, KEY(card_initial_parameter_master_id));
    Add(TABLE(CARD_BOARD_PARAMETER), MainUnit)
        .Into(tables.unitCardBoardParameterDatas, KEY(card_board_parameter_master_id))
        .LinkedTo({"OUTGAME_ITEM"});
    Add(TABLE(CARD_BOARD_BASE_UP), MainUnit)
        .Into(tables.unitCardBoardBaseUpDatas, KEY(card_base_up_master_id))
        .LinkedTo({"OUTGAME_ITEM"});
    Add(TABLE(CARD_BOARD_AWAKENING), MainUnit)
        .Into(tables.unitCardBoardAwakeningDatas, KEY(card_awakening_master_id))
        .LinkedTo({"OUTGAME_ITEM"});
    Add(TABLE(CARD_LIMIT_BREAK), MainUnit).Into(tables.unitCardBoardLimitBreakDatas, KEY(card_limit_break_master_id));
    Add(TABLE(CARD_LIMIT_BREAK_ADD_STATUS), MainUnit)
        .FilledBy(FillAddStatus, tables.unitCardBoardLimitBreakAddStatusDatas);
    Add(TABLE(OHGI_REINFORCE), MainUnit).Into(tables.ohgiReinforceDatas, OhgiLevelKey).LinkedTo({"OUTGAME_ITEM"});

    Add(TABLE(SUB_CHARACTER), SupportUnit).Into(tables.subCharacterMasterDatas, KEY(sub_character_master_id));
    Add(TABLE(SUPPORT_CHARA), SupportUnit)
        .Into(tables.supportCardMasterDatas, KEY(support_chara_master_id))
        .LinkedTo({"SKILL", "SUB_CHARACTER", "SUPPORT_CHARA_PARAM_CALC", "SUPPORT_CHARA_INITIAL_PARAMETER",
                   "SUPPORT_CHARA_LEVEL", "FLAVOR_TEXT"});
    Add(TABLE(SUPPORT_CHARA_LEVEL), SupportUnit).FilledBy(FillLevelCurves, tables.supportCharaLevelMasterDatas);
    Add(TABLE(SUPPORT_CHARA_PARAM_CALC), SupportUnit)
        .Into(tables.supportCharaCalcParamMasterDatas, KEY(support_chara_param_calc_master_id));
    Add(TABLE(SUPPORT_CHARA_INITIAL_PARAMETER), SupportUnit)
        .Into(tables.supportCharaInitialParamDatas, KEY(support_chara_initial_parameter_master_id));

    Add(TABLE(WEAPON), Weapon)
        .Into(tables.weaponMasterDatas, KEY(weapon_master_id))
        .LinkedTo(
            {"WEAPON_LEVEL", "WEAPON_EQUIPMENT", "FLAVOR_TEXT", "WEAPON_REINFORCE_SKILL", "WEAPON_REINFORCE_PARAM"});
    Add(TABLE(WEAPON_LEVEL), Weapon).FilledBy(FillLevelCurves, tables.weaponLevelDatas);
    // Keyed by item id, like the first OUTGAME_ITEM container; OUTGAME_ITEM names this table among
    // its links.
    Add(TABLE(WEAPON_REINFORCE_MATERIAL), Weapon).Into(tables.weaponReinforceMaterialDatas, KEY(item_master_id));
    Add(TABLE(WEAPON_REINFORCE_PARAM), Weapon).Into(tables.weaponReinforceParamDatas, KEY(weapon_reinforce_master_id));
    Add(TABLE(WEAPON_REINFORCE_SKILL), Weapon).FilledBy(FillReinforceSkills, tables.weaponReinforceSkillDatas);
    Add(TABLE(WEAPON_EQUIPMENT), Weapon).FilledBy(FillEquipment, tables.weaponEquipmentMasterDatas);

    Add(TABLE(AMULET), Amulet).Into(tables.amuletMasterDatas, KEY(amulet_master_id));

    Add(TABLE(FORMATION), Formation)
        .Into(tables.formationMasterDatas, KEY(formation_master_id))
        .LinkedTo({"FORMATION_EFFECT"});
    Add(TABLE(FORMATION_EFFECT), Formation).Into(tables.formationMasterEffectDatas, KEY(formation_effect_master_id));
    Add(TABLE(FORMATION_LEVEL), Formation).Into(tables.formationMasterLevelDatas, FormationLevelKey);

    Add(TABLE(SKILL), Skill)
        .Into(tables.skillMasterDatas, KEY(skill_master_id))
        .LinkedTo({"SKILL_EFFECT", "SKILL_TEXT"});
    Add(TABLE(SKILL_EFFECT), Skill).Into(tables.skillEffectMasterDatas, KEY(skill_effect_master_id));
    Add(TABLE(SKILL_TEXT), Skill).Into(tables.skillTextMasterDatas, KEY(skill_text_master_id));
    Add(TABLE(SKILL_EFFECT_FORCE), Skill).Into(tables.skillEffectForceMasterDatas, KEY(sef_master_id));
    // Two containers from the same rows: one by item id, one by category id. Both are refilled,
    // cleared and expanded through this entry.
    Add(TABLE(OUTGAME_ITEM), Skill)
        .Into(tables.itemMasterDatas, KEY(item_master_id))
        .Into(tables.itemMasterCategoryDatas, KEY(item_category_master_id))
        .LinkedTo({"ITEM_CATEGORY", "FLAVOR_TEXT", "WEAPON_REINFORCE_MATERIAL"});
    Add(TABLE(ITEM_CATEGORY), Skill).Into(tables.itemCategoryMasterDatas, KEY(item_category_master_id));
    Add(TABLE(STAMINA_RECOVER_ITEM), Skill)
        .Into(tables.staminaItemMasterDatas, KEY(sutamina_recover_item_master_id))
        .Into(tables.staminaItemMasterDatasIndex)
        .LinkedTo({"OUTGAME_ITEM"});

    Add(TABLE(COSTUME), Costume).Into(tables.costumeMasterDatas, KEY(costume_master_id));
    Add(TABLE(COSTUME_NOFIT_ACCESSORY_KIND), Costume)
        .Into(tables.costumeNoFitAccessoryMasterDatas, KEY(costume_master_id));
    Add(TABLE(ACCESSORY), Costume).Into(tables.accessoryMasterDatas, KEY(accessory_master_id));

    Add(TABLE(TITLE), Title).Into(tables.titleMasterDatas, KEY(title_master_id)).Into(tables.titleMasterDatasIndex);

    // The first container finds a cell by board and cell id together; the index container is
    // filled from the rows without a key.
    Add(TABLE(CARD_BOARD), CardBoard)
        .Into(tables.unitCardBoardMapMasterDatas, BoardCellKey)
        .Into(tables.unitCardBoardMapMasterDatasIndex);
    Add(TABLE(CARD_BOARD_RARE), CardBoard).Into(tables.unitCardBoardRareMasterDatas, ArrangementCellKey);
    Add(TABLE(CARD_BOARD_ADDRESS), CardBoard).Into(tables.unitCardBoardAddressDatas, KEY(card_board_address_master_id));

    Add(TABLE(FRAME_LEVEL_WEAPON), FrameLevel).Into(tables.frameWeaponDatas, KEY(frame_level));
    Add(TABLE(FRAME_LEVEL_AMULET), FrameLevel).Into(tables.frameAmuletDatas, KEY(frame_level));
    Add(TABLE(FRAME_LEVEL_SUPPORT_CHARA), FrameLevel).Into(tables.frameSupportDatas, KEY(frame_level));

    Add(TABLE(ADVENTURE_SCRIPT), Adventure).Into(tables.adventureScriptDatas, KEY(adventure_script_master_id));

    Add(TABLE(EXPEDITION_FRAME_PRICE), Expedition).Into(tables.expeditionFramePriceDatas, KEY(expedition_frame_num));

    Add(TABLE(INT_PROPERTY), Property).Into(tables.intPropertyMasterDatas, KEY(int_property_master_id));
    Add(TABLE(STRING_PROPERTY), Property).Into(tables.stringPropertyMasterDatas, KEY(string_property_master_id));

    Add(TABLE(VOICE), Voice).Into(tables.voiceMasterDatas, KEY(voice_master_id));
    Add(TABLE(VOICE_EVENT), Voice).Into(tables.voiceEventMasterDatas).LinkedTo({"VOICE"});

    // The sound store and the URL store further down are merged into, so rows already there are
    // not cleared by a new load.
    Add(TABLE(RESOURCE_SOUND), Sound).MergedInto(tables.soundMasterSack);

    Add(TABLE(EVENT_BOOST_EFFECT), Boost)
        .Into(tables.eventBoostEffectMasterDatas, KEY(boost_effect_master_id))
        .Into(tables.eventBoostEffectDatas, KEY(event_boost_effect_id));
    // Keyed by the id of the group, not by an id of the boost itself.
    Add(TABLE(CAMPAIGN_BOOST), Boost).Into(tables.campaginBoostMasterDatas, KEY(campaign_boost_group_master_id));
    Add(TABLE(CAMPAIGN_BOOST_GROUP), Boost).Into(tables.campaginBoostGroupDatas);

    // The second container answers the reverse question, from a number of expedition teams to a
    // rank, and holds one record for each distinct number.
    Add(TABLE(RANK), Other)
        .Into(tables.rankMasterDatas, KEY(rank))
        .FilledBy(FillExpeditionRanks, tables.rankMasterDatasExpedition);
    Add(TABLE(PVE_RANK), Other).Into(tables.pveRankDatas, KEY(pve_rank_id));
    Add(TABLE(URL), Other).MergedInto(tables.urlMasterSack);
    Add(TABLE(FLAVOR_TEXT), Other).Into(tables.flavorTextMasterDatas, KEY(flavor_text_master_id));
    Add(TABLE(BATTLE_PATTERN), Other).Into(tables.battlePatternMasterDatas, KEY(battle_pattern_master_id));

    Add(TABLE(POSE_ITEM), PoseItem).Into(tables.poseItemMasterDatas, KEY(pose_item_master_id));

    Add(TABLE(QUEST_KIND), QuestKind).Into(tables.questKindDatas, KEY(quest_kind_master_id));

    Add(TABLE(BATTLE_AI_CTL), Debug_Battle)
        .Into(tables.battleAICtls, KEY(battle_ai_ctl_master_id))
        .LinkedTo({"BATTLE_AI_ACT"});
    Add(TABLE(BATTLE_AI_ACT), Debug_Battle).Into(tables.battleAIActs, KEY(battle_ai_act_master_id));
    Add(TABLE(BATTLE_ENEMY), Debug_Battle).Into(tables.battleEnemyMasterDatas, KEY(battle_enemy_master_id));
    Add(TABLE(BATTLE_ITEM_DROP), Debug_Battle)
        .Into(tables.battleItemDropMasterDatas, KEY(battle_item_drop_master_id))
        .LinkedTo({"OUTGAME_ITEM"});
    Add(TABLE(BATTLE_PARTY), Debug_Battle).Into(tables.battlePartyMasterDatas, KEY(battle_party_master_id));
    Add(TABLE(BATTLE_STAGE), Debug_Battle).Into(tables.battleStageMasterDatas);
    // The callbacks refer to the tables and not to the entries, so growing or returning this
    // vector leaves them valid.
    return entries;
}

} // namespace VQX
