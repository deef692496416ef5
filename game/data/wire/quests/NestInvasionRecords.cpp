/*
 * Lists the fields of a nest-invasion run: its quest definition, its map with panels, party life
 * and held items, and the result of a boss battle. Each ListFields hands its members to the same
 * kind of Fields object, and records held in lists or Nested members have a ListFields of their
 * own. A member that is added to a struct but not named here stays at its default.
 */
#include "game/data/wire/quests/NestInvasionRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseNestInvasionReversionMasterData::ListFields(Fields& fields)
{
    FIELDS(fields, nest_invasion_quest_master_id, nest_invasion_quest_name, without_continue, map_death_on,
           item_master_id, item_num, mode_type, exp, game_money, nest_invasion_struct_master_id, survival_minute,
           aggregate_minute, background_master_id, clear_master_id, discover_master_id,
           nest_invasion_ranking_reward_master_id, nest_invasion_background_master_id, stamina_kind,
           consumption_stamina, nest_invasion_quest_comment, normal_battle_bgm_master_id, boss_battle_bgm_master_id,
           background_bgm_master_id, start_date, end_date);
    // The six elements of the array are listed by one call under a shared key stem. The stem is
    // plain text, so renaming the member does not change it.
    ListNumbered(fields, "special_attack_type", special_attack_type);
}

void ResponseNestInvasionPanelData::ListFields(Fields& fields)
{
    FIELDS(fields, discover, processed, star, battle_party_master_id, mission_reward_master_id, type);
}

void ResponseNestInvasionUnitData::ListFields(Fields& fields)
{
    FIELDS(fields, user_card_id, life, ohgi);
}

void ResponseNestInvasionPossessionTreatureItemData::ListFields(Fields& fields)
{
    FIELDS(fields, mission_reward_master_id, mail_attachment_type, mail_attachment_content, mail_attachment_option,
           mail_attachment_num);
}

void ResponseNestInvasionPossessionBattleItemData::ListFields(Fields& fields)
{
    FIELDS(fields, item_master_id, num);
}

void ResponseNestInvasionMapData::ListFields(Fields& fields)
{
    // A panel record holds no coordinates, so keep the order of panel_list as it came.
    FIELDS(fields, arrangement_key_num, panel_list, character_life, possession_attachment_list, battle_possession_list,
           user_battle_data, map_width, map_height, now_x, now_y, key_num, user_nest_invasion_map_id,
           nest_invasion_quest_name, nest_invasion_background_master_id, normal_battle_bgm_master_id,
           boss_battle_bgm_master_id, background_bgm_master_id);
}

void ResponseNestInvasionBattleBossResultData::DropItemPossessionData::ListFields(Fields& fields)
{
    // Here mail_attachment_num is text, while the treasure record of the map has it as an int.
    FIELDS(fields, user_id, user_nest_invasion_map_id, mail_attachment_type, mail_attachment_content,
           mail_attachment_option, mail_attachment_num);
}

void ResponseNestInvasionBattleBossResultData::MasterRankData::ListFields(Fields& fields)
{
    // This ListFields hides the base's one of the same name, so the base's rank fields are listed
    // by an explicit call before the two added here.
    HttpDefine::ResponseQuestBattleResult::MasterRankData::ListFields(fields);
    FIELDS(fields, max_stamina, max_friend);
}

void ResponseNestInvasionBattleBossResultData::Data::ListFields(Fields& fields)
{
    FIELDS(fields, is_relief_end, drop_item_list, drop_game_money, drop_possession_attachment_list,
           drop_battle_possession_list, old_user_formation, new_user_formation, old_user_rank, new_user_rank,
           rank_master_list, my_total_boss_damage, quest_friendly_rate_result_list);
}

} // namespace VQX
