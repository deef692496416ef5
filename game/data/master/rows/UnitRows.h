#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>
#include <vector>

namespace VQX {

// A playable character.
struct ResponseMasterDataCharacter {
    std::string character_master_id;
    std::string character_name;
    std::string character_name_ruby;
    int is_show = 0;
    std::string school_master_id;
    std::string school_group_name;
    std::string default_weapon_model_master_id;
    std::array<std::string, 5> profile_text;
    std::string voice_actor;
    std::vector<int> voice_condition_result_list;

    void ListFields(Fields& fields);
};

// The seven basic parameters: hit points, attack, defence, physical and mental strength, agility, concentration.
struct CardParameterRow {
    int life = 0;
    int atk = 0;
    int def = 0;
    int vit = 0;
    int mnd = 0;
    int dex = 0;
    int con = 0;

    void ListFields(Fields& fields);
};

// The parameters that a unit card starts with.
struct ResponseMasterDataCardInitialParameter : CardParameterRow {
    std::string card_initial_parameter_master_id;

    void ListFields(Fields& fields);
};

// What one base-up step adds.
struct ResponseMasterDataCardBaseUpParameter : CardParameterRow {
    std::string card_base_up_parameter_master_id;

    void ListFields(Fields& fields);
};

// One bonus of a unit card's limit breaks; the rows of one id form its list.
struct ResponseMasterDataUnitCardLimitBreak {
    std::string card_limit_break_master_id;
    int limit_break_count = 0;
    int status = 0;
    int value = 0;

    void ListFields(Fields& fields);
};

// The rises, per mille, of one pattern of limit-break bonus.
struct ResponseMasterDataLimitBreakAddStatus {
    int pattern_no = 0;
    int life_up_rate = 0;
    int atk_up_rate = 0;
    int def_up_rate = 0;
    int vit_up_rate = 0;
    int mnd_up_rate = 0;

    void ListFields(Fields& fields);
};

// The keys that all forms of a unit card share. Skill 01 is the special move, 03 the leader skill, and 02, 04 and 05
// are the other skills.
struct UnitCardRow {
    std::string card_master_id;
    std::string card_name;
    std::string card_name_ruby;
    int rarity = 0;
    std::string unit_attribute;
    std::string flavor_text_master_id;
    int special_type = 0;
    std::string skill_master_id01;
    std::string skill_sequence_id01;
    std::string skill_motion_id01;
    std::string skill_sound_id01;
    std::string skill_master_id02;
    std::string skill_master_id03;
    std::string skill_master_id04;
    std::string skill_master_id05;
    std::string card_picture_master_id;
    std::string costume_master_id;
    std::string motion_master_id;
    std::string sound_master_id;
    std::string entry_motion_master_id;
    std::string victory_motion_master_id;
    std::string ohgi_reinforce_master_id;
    int no_use_virtual_coin_flag = 0;
    std::string card_board_master_id;
    std::string card_board_rare_sb_arng_id;
    std::string bonus_card_board_landmas_master_id;
    std::string card_awakening_master_id;
    std::string card_base_up_master_id;
    int max_limit_break_count = 0;

    void ListFields(Fields& fields);
};

// A unit card that refers to other rows by id.
struct ResponseMasterDataUnitCard_Shallow : UnitCardRow {
    std::string character_master_id;
    std::string card_initial_parameter_master_id;
    std::string card_base_up_parameter_master_id;
    std::string card_limit_break_master_id;
    std::string card_to_item_master_id;

    void ListFields(Fields& fields);
};

} // namespace VQX
