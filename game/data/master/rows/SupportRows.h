#pragma once

#include "engine/base/Nested.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {

// The character that a support card shows.
struct ResponseMasterDataSubCharacter {
    std::string sub_character_master_id;
    std::string sub_character_name;
    std::string sub_character_name_ruby;
    std::string school_master_id;
    std::string voice_actor;

    void ListFields(Fields& fields);
};

// What one support parameter gains with each level.
struct ResponseMasterDataSupportCharaParamCalc {
    std::string support_chara_param_calc_master_id;
    int up_value = 0;

    void ListFields(Fields& fields);
};

// The three parameters that a support card starts with.
struct ResponseMasterDataSupportCharaInitialParameter {
    std::string support_chara_initial_parameter_master_id;
    int sin = 0;
    int gi = 0;
    int tai = 0;

    void ListFields(Fields& fields);
};

// The keys that both forms of a support card share.
struct SupportCardRow {
    std::string support_chara_master_id;
    std::string sub_character_master_id;
    std::string support_chara_name;
    std::string support_chara_name_ruby;
    int rarity = 0;
    std::string skill_master_id;
    std::string skill_sequence_id;
    std::string skill_sound_id;
    std::string illustrator;
    std::string card_picture_master_id;
    std::string flavor_text_master_id;
    int material_exp = 0;
    int sell_price = 0;
    int is_limit_only = 0;
    int without_party = 0;

    void ListFields(Fields& fields);
};

// A support card that refers to its parameter rows by id.
struct ResponseMasterDataSupportCard_Shallow : SupportCardRow {
    std::string support_chara_param_calc_master_id_sin;
    std::string support_chara_param_calc_master_id_gi;
    std::string support_chara_param_calc_master_id_tai;
    std::string support_chara_initial_parameter_master_id;

    void ListFields(Fields& fields);
};

// A support card with its parameter rows nested.
struct ResponseMasterDataSupportCard_Deep : SupportCardRow {
    Nested<ResponseMasterDataSupportCharaParamCalc> support_chara_param_calc_master_id_sin;
    Nested<ResponseMasterDataSupportCharaParamCalc> support_chara_param_calc_master_id_gi;
    Nested<ResponseMasterDataSupportCharaParamCalc> support_chara_param_calc_master_id_tai;
    Nested<ResponseMasterDataSupportCharaInitialParameter> support_chara_initial_parameter_master_id;

    void ListFields(Fields& fields);
};

} // namespace VQX
