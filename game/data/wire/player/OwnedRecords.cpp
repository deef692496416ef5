/*
 * Lists the wire fields of what the player owns and of the replies that return it. The record
 * types describe one card, sword, item or balance, and the list replies hold vectors of them.
 * Replies derived from `ResponseRootData` list the root's fields before their own, while the plain
 * structs list only their own members. The order within each method is the order in which `Fields`
 * is given the members.
 */
#include "game/data/wire/player/OwnedRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

void ResponseUserCardBoardData_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, user_card_board_id, user_card_id, card_board_master_id, card_board_landmas_master_id,
           card_board_parameter_master_id);
}

void ResponseUserCardData_Shallow::ListFields(Fields& fields)
{
    // `board_list` holds whole `ResponseUserCardBoardData_Shallow` records, and each of those
    // repeats the `user_card_id` of a card.
    FIELDS(fields, user_card_id, user_id, card_master_id, is_lock, board_level, ohgi_level, base_up_count, is_favorite,
           is_awakening, limit_break_count, board_list, created);
}

void ResponseUserSupportCard_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, user_support_chara_id, user_id, support_chara_master_id, level, exp, remainin_exp, is_lock, status,
           limit_break_count, created);
}

void ResponseUserWeaponData_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, user_weapon_id, user_id, weapon_master_id, level, exp, remainin_exp, is_lock, status, is_relief,
           created);
}

void ResponseUserAmuletData_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, user_amulet_id, user_id, amulet_master_id, is_lock, status, is_relief, created);
}

void ResponseUserFormationData_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, user_formation_id, user_id, formation_master_id, rarity, level, exp, remainin_exp, is_lock);
}

void ResponseUserItemData::ListFields(Fields& fields)
{
    FIELDS(fields, user_item_id, user_id, item_master_id, num);
}

void ResponseUserCurrencyData::ListFields(Fields& fields)
{
    FIELDS(fields, currency_kind, value);
}

void ResponsePoseSlotData::ListFields(Fields& fields)
{
    FIELDS(fields, pose_slot_master_id, character_master_id, pos_x, pos_y, pos_z, rotate_x, rotate_y, rotate_z,
           motion_master_id);
}

void ResponsePoseData::ListFields(Fields& fields)
{
    // `pose_slot_list` holds full slot records, while `pose_authority_character_master_list` holds
    // bare character ids as text.
    FIELDS(fields, pose_master_id, pose_motion_id, pose_name, pose_kind, pos_x, pos_y, pos_z, pose_slot_master_id,
           pose_icon_master_id, pose_picture_master_id, flavor_text_master_id, pose_slot_list,
           pose_authority_character_master_list);
}

void ResponseUserPose::ListFields(Fields& fields)
{
    FIELDS(fields, user_pose_list);
}

void ResponseUserUnitCardSack::ListFields(Fields& fields)
{
    // Unlike the support card, sword and amulet lists below, this one has no response root, and it
    // carries `return_status` and `time` in place of `limit` and `level`.
    FIELDS(fields, card_list, return_status, time);
}

void ResponseUserSupportCardSackRootData::ListFields(Fields& fields)
{
    // The derived ListFields hides the root's, so without this qualified call the root's own
    // fields would be left out. The same holds for the other replies below that start this way.
    ResponseRootData::ListFields(fields);
    FIELDS(fields, support_chara_list, limit, level);
}

void ResponseUserWeaponSackRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, weapon_list, limit, level);
}

void ResponseUserAmuletListRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_amulet_list, limit, level);
}

void ResponseUserFormationListRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_formation_list);
}

void ResponseUserItemSackRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, item_list);
}

void ResponseUserCurrencyRootData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_currency_list);
}

void ResponseUserStaminaData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_id, stamina, now_stamina, max_stamina, modified, is_not_stamina_time_recover);
}

void ResponseUserVirtualMoney::ListFields(Fields& fields)
{
    // With no response root of its own, this record can sit inside another reply without repeating
    // the root's fields there.
    FIELDS(fields, paid_virtual_money, free_virtual_money);
}

void ResponseLimitBreakItem::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, item_id, need_num);
}

void ResponseUserNoticeCountData::ListFields(Fields& fields)
{
    FIELDS(fields, expedition);
    // `friend` is a C++ keyword and cannot name a member, so the key is given by hand for
    // `friends`. Splitting FIELDS around this call keeps the order expedition, friend, mail,
    // mission.
    fields("friend", friends);
    FIELDS(fields, mail, mission);
}

} // namespace VQX
