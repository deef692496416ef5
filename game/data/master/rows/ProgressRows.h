#pragma once

#include "game/Prelude.h"

#include <string>

namespace VQX {

// One level of a rarity's experience curve, with the total that reaches it.
struct LevelRow {
    int rarity = 0;
    int level = 0;
    int exp = 0;

    void ListFields(Fields& fields);
};

struct ResponseMasterDataWeaponLevel : LevelRow {};

struct ResponseMasterDataSupportCharaLevel : LevelRow {};

struct ResponseMasterDataFormationLevel : LevelRow {};

// A player rank.
struct ResponseMasterDataRank {
    int id = 0;
    int rank = 0;
    int exp = 0;
    int max_stamina = 0;
    int max_friend = 0;
    int max_expedition = 0;
    std::string created;
    std::string modified;
    int deleted = 0;

    void ListFields(Fields& fields);
};

// A player title.
struct ResponseMasterDataTitle {
    std::string title_master_id;
    int title_type = 0;
    std::string title_name;
    std::string title_condition;
    std::string title_image_id;

    void ListFields(Fields& fields);
};

// One expansion level of the player's slots for a kind of possession.
struct FrameLevelRow {
    int frame_level = 0;
    int frame_num = 0;
    int currency_kind = 0;
    int need_num = 0;

    void ListFields(Fields& fields);
};

struct ResponseMasterDataFrameWeapon : FrameLevelRow {};

struct ResponseMasterDataFrameAmulet : FrameLevelRow {};

struct ResponseMasterDataFrameSupport : FrameLevelRow {};

// The price of one more expedition team.
struct ResponseMasterDataExpeditionFramePrice {
    int expedition_frame_num = 0;
    int purchase_price = 0;

    void ListFields(Fields& fields);
};

// A grade of the leagues.
struct ResponseMasterDataPveRank {
    std::string pve_rank_id;
    std::string pve_rank_name;
    std::string icon_picture_master_id;
    int promotion_need_point = 0;
    int promotion_ranking = 0;
    std::string promotion_pve_rank_id;
    int pve_matching_base_combat_power = 0;

    void ListFields(Fields& fields);
};

// A league's bonus for one character; only the replies of the leagues carry it.
struct ResponseMasterDataPveEffectOvra {
    std::string pve_effect_ovra_master_id;
    std::string character_master_id;
    int effect_kind = 0;
    int value_mode = 0;
    int value = 0;

    void ListFields(Fields& fields);
};

} // namespace VQX
