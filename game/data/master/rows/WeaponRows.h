#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>
#include <vector>

namespace VQX {

// A parameter gained at a sword level; the rows of one id form a group.
struct ResponseMasterDataWeaponReinforceParam {
    std::string weapon_reinforce_master_id;
    int weapon_level = 0;
    std::string parameter_master_id;
    int parameter_value = 0;

    void ListFields(Fields& fields);
};

// The skill held from a sword level on; the rows of one id form a group.
struct ResponseMasterDataWeaponReinforceSkill {
    std::string weapon_reinforce_master_id;
    int weapon_level = 0;
    std::string skill_master_id;
    int skill_level = 0;

    void ListFields(Fields& fields);
};

// A sword. The numbered parameters are gained at its levels 2 to 6. Further gains and skills come in the two lists or
// from the reinforcement tables.
struct ResponseMasterDataWeapon {
    std::string weapon_master_id;
    std::string weapon_name;
    std::string weapon_name_ruby;
    std::string weapon_equipment_master_id;
    std::string flavor_text_master_id;
    int rarity = 0;
    std::string weapon_type;
    std::string weapon_recipe_master_id;
    int reinforce_add_parameter_value = 0;
    int base_parameter_off_value = 0;
    std::array<std::string, 5> parameter_master_id;
    std::array<int, 5> parameter_value{};
    std::string skill_master_id;
    std::string model_master_id;
    int sell_price = 0;
    std::string weapon_reinforce_master_id;
    int weapon_reinforce_max = 0;
    int weapon_reinforce_exp = 0;
    int weapon_reinforce_money = 0;
    int weapon_reinforce_add_money = 0;
    std::vector<ResponseMasterDataWeaponReinforceParam> weapon_reinforce_param_list;
    std::vector<ResponseMasterDataWeaponReinforceSkill> weapon_reinforce_skill_list;

    void ListFields(Fields& fields);
};

// One character that may equip a sword; the rows of one id form a list.
struct ResponseMasterDataWeaponEquipment {
    std::string weapon_equipment_master_id;
    std::string character_master_id;

    void ListFields(Fields& fields);
};

// An item that can reinforce a sword.
struct ResponseMasterDataWeaponReinforceMaterial {
    std::string item_master_id;
    int exp = 0;
    int game_money = 0;

    void ListFields(Fields& fields);
};

// An amulet.
struct ResponseMasterDataAmulet {
    std::string amulet_master_id;
    std::string amulet_name;
    std::string amulet_name_ruby;
    std::string amulet_icon_id;
    int rarity = 0;
    int status_up_value = 0;
    std::array<std::string, 3> unit_parameter_type;
    std::array<int, 3> unit_parameter_value{};
    int sell_price = 0;

    void ListFields(Fields& fields);
};

} // namespace VQX
