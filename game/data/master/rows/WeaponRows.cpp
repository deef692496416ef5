/*
 * Hands the members of the sword and amulet rows to a Fields object, one ListFields for each row
 * type. Plain members and nested lists go through FIELDS, while fixed arrays go through
 * ListNumbered under a base name given as text. The functions only pass members on and keep
 * nothing between calls. A member added to the header takes part only once it is listed here too.
 */
#include "game/data/master/rows/WeaponRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataWeaponReinforceParam::ListFields(Fields& fields)
{
    FIELDS(fields, weapon_reinforce_master_id, weapon_level, parameter_master_id, parameter_value);
}

void ResponseMasterDataWeaponReinforceSkill::ListFields(Fields& fields)
{
    FIELDS(fields, weapon_reinforce_master_id, weapon_level, skill_master_id, skill_level);
}

void ResponseMasterDataWeapon::ListFields(Fields& fields)
{
    FIELDS(fields, weapon_master_id, weapon_name, weapon_name_ruby, weapon_equipment_master_id, flavor_text_master_id,
           rarity, weapon_type, weapon_recipe_master_id, reinforce_add_parameter_value, base_parameter_off_value);
    // The two arrays run in parallel: slot 0 of each belongs to sword level 2 and slot 4 to level
    // 6.
    ListNumbered(fields, "parameter_master_id", parameter_master_id);
    ListNumbered(fields, "parameter_value", parameter_value);
    FIELDS(fields, skill_master_id, model_master_id, sell_price, weapon_reinforce_master_id, weapon_reinforce_max,
           weapon_reinforce_exp, weapon_reinforce_money, weapon_reinforce_add_money, weapon_reinforce_param_list,
           weapon_reinforce_skill_list);
}

void ResponseMasterDataWeaponEquipment::ListFields(Fields& fields)
{
    FIELDS(fields, weapon_equipment_master_id, character_master_id);
}

void ResponseMasterDataWeaponReinforceMaterial::ListFields(Fields& fields)
{
    FIELDS(fields, item_master_id, exp, game_money);
}

void ResponseMasterDataAmulet::ListFields(Fields& fields)
{
    FIELDS(fields, amulet_master_id, amulet_name, amulet_name_ruby, amulet_icon_id, rarity, status_up_value);
    ListNumbered(fields, "unit_parameter_type", unit_parameter_type);
    ListNumbered(fields, "unit_parameter_value", unit_parameter_value);
    FIELDS(fields, sell_price);
}

} // namespace VQX
