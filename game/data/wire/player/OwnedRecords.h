#pragma once

#include "game/data/wire/ApiBase.h"

// The things that the player owns, naming their master rows by id, and the replies that list them.
namespace VQX {

// One unlocked cell of a unit card's growth board.
struct ResponseUserCardBoardData_Shallow {
    int user_card_board_id = 0;
    int user_card_id = 0;
    std::string card_board_master_id;
    std::string card_board_landmas_master_id;
    std::string card_board_parameter_master_id;

    void ListFields(Fields& fields);
};

// One owned unit card with its opened growth-board cells.
struct ResponseUserCardData_Shallow {
    int user_card_id = 0;
    int user_id = 0;
    std::string card_master_id;
    int is_lock = 0;
    int board_level = 0;
    int ohgi_level = 0;
    int base_up_count = 0;
    int is_favorite = 0;
    int is_awakening = 0;
    int limit_break_count = 0;
    std::vector<ResponseUserCardBoardData_Shallow> board_list;
    std::string created;

    void ListFields(Fields& fields);
};

// One owned support card.
struct ResponseUserSupportCard_Shallow {
    int user_support_chara_id = 0;
    int user_id = 0;
    std::string support_chara_master_id;
    int level = 0;
    int exp = 0;
    int remainin_exp = 0; // still needed for the next level
    int is_lock = 0;
    int status = 0;
    int limit_break_count = 0;
    std::string created;

    void ListFields(Fields& fields);
};

// One owned sword.
struct ResponseUserWeaponData_Shallow {
    int user_weapon_id = 0;
    int user_id = 0;
    std::string weapon_master_id;
    int level = 0;
    int exp = 0;
    int remainin_exp = 0; // still needed for the next level
    int is_lock = 0;
    int status = 0;
    int is_relief = 0;
    std::string created;

    void ListFields(Fields& fields);
};

// One owned amulet.
struct ResponseUserAmuletData_Shallow {
    int user_amulet_id = 0;
    int user_id = 0;
    std::string amulet_master_id;
    int is_lock = 0;
    int status = 0;
    int is_relief = 0;
    std::string created;

    void ListFields(Fields& fields);
};

// One owned formation.
struct ResponseUserFormationData_Shallow {
    int user_formation_id = 0;
    int user_id = 0;
    std::string formation_master_id;
    int rarity = 0;
    int level = 0;
    int exp = 0;
    int remainin_exp = 0; // still needed for the next level
    int is_lock = 0;

    void ListFields(Fields& fields);
};

// One owned item stack.
struct ResponseUserItemData {
    int user_item_id = 0;
    int user_id = 0;
    std::string item_master_id;
    int num = 0;

    void ListFields(Fields& fields);
};

// One currency balance.
struct ResponseUserCurrencyData {
    int currency_kind = 0; // a `GameDefine::ECurrencyType`
    int value = 0;

    void ListFields(Fields& fields);
};

// One character slot of a pose: position, rotation and motion.
struct ResponsePoseSlotData {
    std::string pose_slot_master_id;
    std::string character_master_id;
    int pos_x = 0;
    int pos_y = 0;
    int pos_z = 0;
    int rotate_x = 0;
    int rotate_y = 0;
    int rotate_z = 0;
    std::string motion_master_id;

    void ListFields(Fields& fields);
};

// One pose: motion, name, kind, camera position, slots and the characters allowed to use it.
struct ResponsePoseData {
    std::string pose_master_id;
    std::string pose_motion_id;
    std::string pose_name;
    int pose_kind = 0;
    int pos_x = 0;
    int pos_y = 0;
    int pos_z = 0;
    std::string pose_slot_master_id;
    std::string pose_icon_master_id;
    std::string pose_picture_master_id;
    std::string flavor_text_master_id;
    std::vector<ResponsePoseSlotData> pose_slot_list;
    std::vector<std::string> pose_authority_character_master_list;

    void ListFields(Fields& fields);
};

// The poses the player owns.
struct ResponseUserPose {
    std::vector<ResponsePoseData> user_pose_list;

    void ListFields(Fields& fields);
};

// The player's unit cards.
struct ResponseUserUnitCardSack {
    std::vector<ResponseUserCardData_Shallow> card_list;
    int return_status = 0;
    int time = 0;

    void ListFields(Fields& fields);
};

// The player's support cards. `limit` is how many the box holds, `level` how far it has been enlarged.
struct ResponseUserSupportCardSackRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserSupportCard_Shallow> support_chara_list;
    int limit = 0;
    int level = 0;

    void ListFields(Fields& fields);
};

// The player's swords. `limit` is how many the box holds, `level` how far it has been enlarged.
struct ResponseUserWeaponSackRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserWeaponData_Shallow> weapon_list;
    int limit = 0;
    int level = 0;

    void ListFields(Fields& fields);
};

// The player's amulets. `limit` is how many the box holds, `level` how far it has been enlarged.
struct ResponseUserAmuletListRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserAmuletData_Shallow> user_amulet_list;
    int limit = 0;
    int level = 0;

    void ListFields(Fields& fields);
};

// The player's formations.
struct ResponseUserFormationListRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserFormationData_Shallow> user_formation_list;

    void ListFields(Fields& fields);
};

// The player's items.
struct ResponseUserItemSackRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserItemData> item_list;

    void ListFields(Fields& fields);
};

// The player's currency balances. The login's reply carries the list too, and is read as one for it.
struct ResponseUserCurrencyRootData : HttpDefine::ResponseRootData {
    std::vector<ResponseUserCurrencyData> user_currency_list;

    void ListFields(Fields& fields);
};

// The player's stamina.
struct ResponseUserStaminaData : HttpDefine::ResponseRootData {
    int user_id = 0;
    int stamina = 0;
    int now_stamina = 0;
    int max_stamina = 0;
    std::string modified;
    int is_not_stamina_time_recover = 0; // 1 when stamina does not recover over time

    void ListFields(Fields& fields);
};

// The general limit-break item, and how many of it one break takes.
struct ResponseLimitBreakItem : HttpDefine::ResponseRootData {
    std::string item_id;
    int need_num = 0;

    void ListFields(Fields& fields);
};

// The player's premium currency at the payment service: the paid part and the free part. The login and the
// player-data fetch carry it.
struct ResponseUserVirtualMoney {
    int paid_virtual_money = 0;
    int free_virtual_money = 0;

    void ListFields(Fields& fields);
};

// Counts of unread notices by kind.
struct ResponseUserNoticeCountData {
    int expedition = 0;
    int friends = 0;
    int mail = 0;
    int mission = 0;

    void ListFields(Fields& fields);
};

} // namespace VQX
