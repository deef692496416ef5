/*
 * Turns a party preset into the request that saves it, and lists the wire fields of parties,
 * profiles and battle line-ups. The request's constructor copies the preset slot by slot into
 * parallel arrays, which ListFields then lists as whole members. The deep party type instead
 * spreads its slots over numbered keys. Card and party types that exist in two variants share one
 * template, instantiated here for both.
 */
#include "game/data/wire/player/PartyRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"
#include "game/data/player/party/UserPartyData.h"

namespace VQX {

// Entry `index` of each per-slot array describes the same slot, so index 0 of `places` and of
// `user_card_ids` belong together. The loop runs to UnitFrameNum without checking the arrays'
// length, so they need at least that many entries, and GetUnitData has to return a slot for each
// index.
RequestUpdateUserPartyData::RequestUpdateUserPartyData(const UserPartyData& preset)
{
    userOrganizationPresetId = preset.UserOrganizationPresetID();
    user_formation_id = preset.UserFormationID();
    for (int index = 0; index < preset.UnitFrameNum(); ++index) {
        const auto slot = preset.GetUnitData(index);
        // The flag travels as a number, 1 for the leader and 0 for the others.
        is_leaders[index] = slot->IsLeader() ? 1 : 0;
        places[index] = static_cast<int>(slot->Line());
        user_card_ids[index] = slot->UserUnitCardID();
        user_weapon_ids[index] = slot->UserWeaponID();
        append01_user_card_ids[index] = slot->UserAppendUnitCardID();
        user_amulet_ids[index] = slot->UserAmuletID();
    }
    // The copy overwrites existing elements and does not grow the target, so the preset may not
    // hold more support ids than `user_support_chara_ids` has room for. With fewer ids, the
    // remaining elements keep their initial values.
    std::ranges::copy(preset.SupportUserIDLists(), user_support_chara_ids.begin());
}

void RequestUpdateUserPartyData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, userOrganizationPresetId, is_leaders, places, user_card_ids, user_weapon_ids, append01_user_card_ids,
           user_amulet_ids, user_support_chara_ids, user_formation_id);
}

void ResponseUserCardBoardData_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, user_card_board_id, user_card_id, card_board_master_id, card_board_landmas_master_id,
           card_board_parameter_master_id);
}

template <class MasterCard>
void UserCardData_Deep<MasterCard>::ListFields(Fields& fields)
{
    FIELDS(fields, user_card_id, user_id, card_master_id, is_lock, board_level, ohgi_level, base_up_count, is_favorite,
           is_awakening, limit_break_count, board_list, created);
}

void ResponseUserSupportCard_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, user_support_chara_id, user_id, support_chara_master_id, level, exp, remainin_exp, is_lock, status,
           limit_break_count, created);
}

void ResponseUserWeaponData_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, user_weapon_id, user_id, weapon_master_id, level, exp, remainin_exp, is_lock, status, is_relief,
           created);
}

void ResponseUserAmuletData_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, user_amulet_id, user_id, amulet_master_id, is_lock, status, is_relief, created);
}

void ResponseUserFormationData_Deep::ListFields(Fields& fields)
{
    // `created` is listed here, though `ResponseUserFormationData_Shallow` has no such member.
    FIELDS(fields, user_formation_id, user_id, formation_master_id, rarity, level, exp, remainin_exp, is_lock, created);
}

// The template's ListFields is defined in this source file, so other files can link only to the
// variants instantiated here. A further master card type needs its own line, placed after the
// definition above.
template struct UserCardData_Deep<ResponseMasterDataUnitCard_Deep>;
template struct UserCardData_Deep<PVEResponseMasterDataUnitCard_Deep>;

template <class AppendCard>
void PartyData_Deep<AppendCard>::ListFields(Fields& fields)
{
    FIELDS(fields, user_organization_preset_id, user_id);
    std::size_t number = 0;
    // The number is raised before use, so the first slot gets 1, not 0. Each slot adds six keys
    // that share its number: the second entry of `units` is listed with 2 in all six. Reordering
    // `units` therefore changes which keys a slot is read from or written to.
    for (UnitSlot& slot : units) {
        ++number;
        fields(NumberedKey("is_leader", number), slot.is_leader);
        fields(NumberedKey("place", number), slot.place);
        fields(NumberedKey("user_card_id", number), slot.user_card_id);
        fields(NumberedKey("user_weapon_id", number), slot.user_weapon_id);
        fields(NumberedKey("user_amulet_id", number), slot.user_amulet_id);
        fields(NumberedKey("append01_user_card_id", number), slot.append01_user_card_id);
    }
    ListNumbered(fields, "user_support_chara_id", user_support_chara_id);
    FIELDS(fields, user_formation_id, is_selected);
}

template struct PartyData_Deep<ResponseUserCardData_Deep>;
template struct PartyData_Deep<PVEResponseUserCardData_Deep>;

void ResponseUserPartyData_Deep::ListFields(Fields& fields)
{
    // Inside the derived struct the base template's name needs no arguments, and the qualifier
    // keeps the call from returning to this method.
    PartyData_Deep::ListFields(fields);
    FIELDS(fields, user_name);
}

void ResponseUserProfileData_Deep::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, place, card_data, append_card_id01, weapon_data, character_data, append01_character_data,
           amulet_data, user_mixed_data);
}

} // namespace VQX

namespace VQX::Network::HttpDefine {

void RequestUpdateSelectPartyPreset::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_organization_preset_id);
}

void RequestBattleOrganization::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, select_friend_user_id, combat_power);
}

void ResponseFriendLeaderData::ListFields(Fields& fields)
{
    FIELDS(fields, card_data, weapon_data, place, append_card_id01, amulet_data);
}

void ResponseBattleOrganization::Data::ListFields(Fields& fields)
{
    // The reply's payload is listed here apart from the root's fields, which the outer ListFields
    // below adds before nesting this struct.
    FIELDS(fields, user_battle_data, friend_leader_data, skill_list, skill_effect_list, event_boost_effect_list);
}

void ResponseBattleOrganization::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, battle_organization_data);
}

} // namespace VQX::Network::HttpDefine

namespace VQX {

void PVEResponseBattleOrganization::Data::ListFields(Fields& fields)
{
    // Matches the list of `ResponseBattleOrganization::Data` except that `event_boost_effect_list`
    // is absent.
    FIELDS(fields, user_battle_data, friend_leader_data, skill_list, skill_effect_list);
}

} // namespace VQX
