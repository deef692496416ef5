/*
 * Tells the field reader and writer which members of the player-data requests and replies travel,
 * and in what order. The requests and replies list their base's common fields before their own,
 * while a nested part such as ExpeditionData has no base and lists only itself.
 */
#include "game/data/wire/player/PlayerRecords.h"

#include "engine/base/Fields.h"

namespace VQX::Network::HttpDefine {

void RequestLogin2::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, nativeSessionId);
}

void ResponseUserDataPost::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, nativeSessionId, card_list, support_chara_list, item_list, weapon_list, user_amulet_list,
           character_list, costume_list, accessory_list, user_title_list, pose_list, user_mixed_data, limit_break_item,
           all_friendly_rate_list, adv_list, formation_list, title_preset_list, virtual_money, user_currency_list);
}

void RequestUserSummarizeResidentPost::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, inbUserBasic, inbUnit, inbSupport, inbItem, inbWeapon, inbAmulet, inbFormation, inbCharacter,
           inbCostume, inbAccessory, inbExpedition, inbLimitBreakItem);
}

// Adds one level of nesting: `expedition_list` in the reply is an object whose
// `user_expedition_data` holds the teams, not the list of teams itself.
void ResponseUserSummarizeResidentPost::ExpeditionData::ListFields(Fields& fields)
{
    FIELDS(fields, user_expedition_data);
}

// The formations are under `user_formation_list` here but under `formation_list` in
// ResponseUserDataPost, with the same element type, so code that handles both replies must use
// both names.
void ResponseUserSummarizeResidentPost::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, card_list, support_chara_list, item_list, weapon_list, user_amulet_list, user_formation_list,
           friend_list, character_list, costume_list, accessory_list, user_summarize_home, expedition_list,
           mission_list, limit_break_item);
}

} // namespace VQX::Network::HttpDefine
