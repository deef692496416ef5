/*
 * Lists the keys of the battle rows and ties each to the member that holds its value, through the
 * Fields object that the caller passes in. FIELDS takes members alone, so a member's name is its
 * key, while ListNumbered takes a key prefix and spreads an array over numbered keys. Drop tables,
 * parties and stages list their shared keys in a base row, to which the shallow and deep forms add
 * their own.
 */
#include "game/data/master/rows/BattleRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataBattleAIAct::ListFields(Fields& fields)
{
    FIELDS(fields, battle_ai_act_master_id, no, exec, act, wait, next, extra);
}

void ResponseMasterDataBattleAICtl_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, battle_ai_ctl_master_id);
    ListNumbered(fields, "battle_ai_act_master_id", battle_ai_act_master_id);
    FIELDS(fields, extra);
}

// The keys are those of the shallow form, but each of the three numbered ones holds a list of acts
// in place of one id.
void ResponseMasterDataBattleAICtl_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, battle_ai_ctl_master_id);
    ListNumbered(fields, "battle_ai_act_master_id", battle_ai_act_master_id);
    FIELDS(fields, extra);
}

void BattleEnemyRow::ListFields(Fields& fields)
{
    FIELDS(fields, battle_enemy_master_id, battle_enemy_name, atk, atk_diff, def, def_diff, vit, vit_diff, mnd,
           mnd_diff, life, life_diff, dex, dex_diff, con, con_diff, avo, avo_diff, fat, fat_diff, suc, suc_diff,
           prm_rst_psn, prm_rst_hrt, prm_rst_cmb, prm_rst_prz, prm_rst_ohg, prm_rst_drk, prm_rst_ohgi_minus,
           prm_rst_ohgi_stop, prm_rst_frz, character_attribute, model_master_id, motion_master_id, sound_master_id,
           cutin_master_id, character_master_id);
    ListNumbered(fields, "costume_model_id", costume_model_id);
    FIELDS(fields, sword_equipment_id);
    ListNumbered(fields, "skill_master_id", skill_master_id);
    ListNumbered(fields, "skill_sequence_id", skill_sequence_id);
    ListNumbered(fields, "skill_motion_id", skill_motion_id);
    ListNumbered(fields, "skill_sound_id", skill_sound_id);
}

void BattleItemDropRow::ListFields(Fields& fields)
{
    FIELDS(fields, battle_item_drop_master_id);
    ListNumbered(fields, "item_drop_percent", item_drop_percent);
    ListNumbered(fields, "item_drop_num", item_drop_num);
}

void ResponseMasterDataBattleItemDrop_Shallow::ListFields(Fields& fields)
{
    // ListFields is not virtual and this one hides the base's, so the shared keys are listed only
    // through this explicit call.
    BattleItemDropRow::ListFields(fields);
    ListNumbered(fields, "item_master_id", item_master_id);
}

void ResponseMasterDataBattleItemDrop_Deep::ListFields(Fields& fields)
{
    BattleItemDropRow::ListFields(fields);
    // The key prefix is the same as in the shallow form; the member's type, Nested here, makes
    // each value a whole item instead of an id.
    ListNumbered(fields, "item_master_id", item_master_id);
}

void ResponseLotteryDrop_Deep::ListFields(Fields& fields)
{
    // An entry names a single item, so its percent and count are plain numbers, not the four-entry
    // arrays of a drop table.
    FIELDS(fields, battle_stage_drop_master_id, item_master_id, item_drop_percent, item_drop_num);
}

void ResponseMasterDataBattlePattern::ListFields(Fields& fields)
{
    FIELDS(fields, battle_pattern_master_id);
    // Entry n of the x list and entry n of the y list together give one unit's place.
    ListNumbered(fields, "enemy_posx", enemy_posx);
    ListNumbered(fields, "enemy_posy", enemy_posy);
    FIELDS(fields, center_posx, center_posy);
}

void BattlePartyRow::ListFields(Fields& fields)
{
    FIELDS(fields, battle_party_master_id);
    ListNumbered(fields, "enemy_uuid", enemy_uuid);
    ListNumbered(fields, "level", level);
    ListNumbered(fields, "battle_ai_ctl_master_id", battle_ai_ctl_master_id);
    ListNumbered(fields, "battle_ai_level", battle_ai_level);
    ListNumbered(fields, "now_life", now_life);
    ListNumbered(fields, "is_boss", is_boss);
    // The demo text is carried as one string here; MASTER_DATA_BATTLE_PARTY splits it when it
    // takes the row over.
    FIELDS(fields, input_camera, default_camera, demo);
}

void ResponseMasterDataBattleParty_Shallow::ListFields(Fields& fields)
{
    BattlePartyRow::ListFields(fields);
    ListNumbered(fields, "battle_enemy_master_id", battle_enemy_master_id);
    ListNumbered(fields, "battle_item_drop_master_id", battle_item_drop_master_id);
    FIELDS(fields, battle_pattern_master_id);
}

void ResponseMasterDataBattleParty_Deep::ListFields(Fields& fields)
{
    BattlePartyRow::ListFields(fields);
    ListNumbered(fields, "battle_enemy_master_id", battle_enemy_master_id);
    ListNumbered(fields, "battle_item_drop_master_id", battle_item_drop_master_id);
    // The shallow form has no such key. There is one list for each of the eight enemy slots, and a
    // list may be empty.
    ListNumbered(fields, "lottery_drop", lottery_drop);
    FIELDS(fields, battle_pattern_master_id);
}

void BattleStageRow::ListFields(Fields& fields)
{
    FIELDS(fields, battle_stage_master_id, battle_stage_drop_judgment_count, battle_stage_drop_rate01,
           battle_stage_drop_master_id01, battle_stage_drop_rate02, battle_stage_drop_master_id02);
    // The number stands inside these keys, before the suffix, so ListNumbered with its prefix does
    // not fit and each key is built here. Waves count from 1 in the keys and from 0 in the array:
    // index 4 gets number 5.
    for (std::size_t wave = 0; wave < wave_bgm_id.size(); ++wave)
        fields(NumberedKey("wave", wave + 1) + "_bgm_id", wave_bgm_id[wave]);
    FIELDS(fields, background_master_id);
}

void ResponseMasterDataBattleStage_Shallow::ListFields(Fields& fields)
{
    BattleStageRow::ListFields(fields);
    // The wave numbers match those of the music keys, so index 2 is wave 3 in both.
    for (std::size_t wave = 0; wave < wave_battle_party_master_id.size(); ++wave)
        fields(NumberedKey("wave", wave + 1) + "_battle_party_master_id", wave_battle_party_master_id[wave]);
}

} // namespace VQX
