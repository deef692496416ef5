/*
 * Lists the travelling fields of the settings, tutorial marks, review answer and lock requests.
 * Top-level requests and replies first call their base for the common fields, then add their own.
 * The single setting and tutorial mark are plain elements of a reply's list, so they have no
 * common fields to add.
 */
#include "game/data/wire/player/PreferenceRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

void RequestUserConfigData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_config_key, user_config_value);
}

// Unlike the request that saves a setting, the stored entry also carries `user_id`.
void UserConfigData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, user_config_key, user_config_value);
}

void ResponseUserConfigDataList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_config_kvs_list);
}

void ResponseUserTutorialKvsData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, user_tutorial_key, user_tutorial_value);
}

void ResponseUserTutorialKvsSack::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_tutorial_kvs_list);
}

} // namespace VQX

namespace VQX::Network::HttpDefine {

void RequestReviewInduction::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, review_induction);
}

// The card ids are all that this request adds to the common fields; no wanted lock state goes with
// them. The other four lock requests have the same shape.
void RequestSetUserUnitLock::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_card_ids);
}

// The name here is `user_support_character_ids`, while the party records shorten the same word to
// `chara`.
void RequestSetUserSupportLock::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_support_character_ids);
}

void RequestSetUserWeaponLock::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_weapon_ids);
}

void RequestSetUserAmuletLock::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_amulet_ids);
}

void RequestSetUserFormationLock::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_formation_ids);
}

} // namespace VQX::Network::HttpDefine
