/*
 * Builds and lists the records for profiles, titles, friends and character affinity. The replies
 * wrap lists of plain records: the wrappers that derive from ResponseRootData put its common
 * fields first, and the elements list only their own. Two title requests can be filled by
 * constructor, and RequestGetBattleUserData gathers its ids through AddUserId before it is sent.
 */
#include "game/data/wire/player/ProfileRecords.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace VQX {

// The order of the two titles is kept: (3, 41, 57) gives preset 3 with `user_title_ids` {41, 57}.
// The request sends them as one array, whereas ResponseUserTitlePresetData has them as two
// separate numbered fields.
RequestUserTitlePresetSaveData::RequestUserTitlePresetSaveData(int presetId, int firstUserTitleId,
                                                               int secondUserTitleId)
    : user_title_preset_id(presetId), user_title_ids{firstUserTitleId, secondUserTitleId}
{}

void RequestUserTitlePresetSaveData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_title_preset_id, user_title_ids);
}

RequestUserTitleSelectPresetSaveData::RequestUserTitleSelectPresetSaveData(int presetId)
    : user_title_preset_id(presetId)
{}

void RequestUserTitleSelectPresetSaveData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_title_preset_id);
}

void ResponseUserTitleData::ListFields(Fields& fields)
{
    FIELDS(fields, user_title_id, user_id, title_master_id);
}

void ResponseUserTitlePresetData::ListFields(Fields& fields)
{
    FIELDS(fields, user_title_preset_id, user_id, user_title_id01, user_title_id02, is_selected);
}

// `title_equiped_list` holds whole title master rows, unlike ResponseUserTitleData, which names
// its title only by `title_master_id`.
void ResponseUserMixedData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, user_name, user_comment, last_login_date, last_active_date, rank, exp, remainin_exp,
           review_induction, title_equiped_list);
}

// The owned things are in their shallow form here. ResponseUserProfileData_Deep has the same
// member names with the master rows nested, so a field added to one usually concerns the other.
void ResponseUserProfileData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, place, card_data, append_card_id01, weapon_data, character_data, append01_character_data,
           amulet_data, user_mixed_data);
}

void ResponseUserFriendlyRateData::ListFields(Fields& fields)
{
    FIELDS(fields, user_friendly_rate_id, user_id, friendly_rate_master_id, friendly_rate_level, friendly_rate_exp);
}

void ResponseFriendlyRateData::ListFields(Fields& fields)
{
    FIELDS(fields, friendly_rate_master_id, character_master_id01, character_master_id02, max_friendly_rate_level,
           friendly_rate_exp_master_id, friendly_rate_reward_master_id);
}

// `friendly_rate_master_id` is in the elements of both lists and ties a pair's level and points to
// its definition, which holds the two characters and the maximum level.
void ResponseUserFriendlyRate::ListFields(Fields& fields)
{
    FIELDS(fields, user_friendly_rate_list, friendly_rate_list);
}

void ResponseUserTitleListRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_title_list);
}

// Nests a whole profile for the friend, beside the id and status. ResponseUserBattleFriendList
// holds bare profiles instead, without a status.
void ResponseUserFriendData::ListFields(Fields& fields)
{
    FIELDS(fields, target_user_id, status, friend_battle_data);
}

void ResponseUserFriendSackRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, friend_list);
}

void ResponseUserBattleFriendList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, battle_friend_list);
}

void ResponseUserTitlePresetListRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_title_preset_list);
}

} // namespace VQX

namespace VQX::Network::HttpDefine {

void RequestSetUserName::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_name);
}

void RequestSetUserComment::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_comment);
}

void RequestGetBattleUserData::AddUserId(int userId)
{
    // Scans the ids gathered so far, so adding 7, 9, 7 leaves {7, 9} in order of first appearance.
    // The check is made only here; an id pushed straight into the public vector can be a
    // duplicate.
    if (std::ranges::count(user_ids, userId) == 0)
        user_ids.push_back(userId);
}

void RequestGetBattleUserData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_ids);
}

// The pair's definition is sent once and the player's progress twice, so a level change shows by
// comparing `friendly_rate_level` in the two progress records.
void FriendlyRateResultData::ListFields(Fields& fields)
{
    FIELDS(fields, friendly_rate_data, before_user_friendly_rate_data, after_user_friendly_rate_data);
}

} // namespace VQX::Network::HttpDefine
