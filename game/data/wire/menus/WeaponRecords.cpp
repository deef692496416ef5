/*
 * Lists the wire fields for forging, refining and reinforcing swords, and collects the material
 * items of a reinforcement. A request is filled by its caller, and its ListFields then adds its
 * own members after those of the base. Recipes nest their materials, and a refine entry nests both
 * a sword and a whole recipe.
 */
#include "game/data/wire/menus/WeaponRecords.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace VQX {

void RequestCreateWeaponData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, weaponReciptMasterId, currency_type, pay_value);
}

void RequestRefineWeaponData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, weaponReciptMasterId, user_weapon_id, currency_type, pay_value);
}

void RequestReinforceWeaponData::ItemUseInfo::ListFields(Fields& fields)
{
    FIELDS(fields, user_item_id, num);
}

// Keeps one entry per item id, in order of first use. Adding (7, 2), (9, 1) and (7, 3) leaves {7,
// 5} and {9, 1}. The count is taken as given, so 0 for a new id still adds an entry.
void RequestReinforceWeaponData::AddUserItem(int userItemId, int count)
{
    auto& items = weapon_reinforce_user_item_list;
    // The search compares only `user_item_id`. On an empty list it returns the end, so the first
    // item goes to the push_back branch.
    if (const auto listed = std::ranges::find(items, userItemId, &ItemUseInfo::user_item_id); listed != items.end())
        listed->num += count;
    else
        items.push_back({userItemId, count});
}

void RequestReinforceWeaponData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    // AddUserItem changes only the item list, so the caller has to set `add_exp` and `game_money`
    // to match it.
    FIELDS(fields, userWeaponId, weapon_reinforce_user_item_list, add_exp, game_money);
}

void RequestLimitBreakWeaponData::WeaponUseInfo::ListFields(Fields& fields)
{
    FIELDS(fields, user_weapon_id);
}

void RequestLimitBreakWeaponData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    // Unlike AddUserItem, AddUserWeapon does not merge: adding the same id twice leaves two
    // entries.
    FIELDS(fields, userWeaponId, weapon_reinforce_user_weapon_list, add_exp, game_money, weapon_limit_break);
}

void ResponseCreateWeaponData::ListFields(Fields& fields)
{
    FIELDS(fields, created_weapon);
}

void ResponseReinforceWeaponData::LevelList::ListFields(Fields& fields)
{
    FIELDS(fields, level, exp);
}

void ResponseReinforceWeaponData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, reinforce_weapon_data, weapon_level_list);
}

void ResponseUserWeaponRecipeMaterialData::ListFields(Fields& fields)
{
    FIELDS(fields, item_master_id, master_type, item_need_num, is_key, user_item_id, user_item_num);
}

void ResponseUserWeaponRecipeData::ListFields(Fields& fields)
{
    FIELDS(fields, weapon_recipe_master_id, weapon_master_id, currency_type, pay_value,
           weapon_recipe_material_master_id, weapon_recipe_material_list);
}

void ResponseUserWeaponRecipeSack::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, weapon_recipe_list);
}

void ResponseUserWeaponRefineData::ListFields(Fields& fields)
{
    FIELDS(fields, weapon_data, weapon_recipe);
}

void ResponseUserWeaponRefineSack::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, weapon_smelting_recipe_list);
}

} // namespace VQX
