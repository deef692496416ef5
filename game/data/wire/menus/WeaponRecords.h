#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/OwnedRecords.h"

// Forging, refining and reinforcing swords.
namespace VQX {

// Forges a sword from a recipe.
struct RequestCreateWeaponData : HttpDefine::RequestData {
    std::string weaponReciptMasterId;
    int currency_type = 0;
    int pay_value = 0;

    void ListFields(Fields& fields) override;
};

// Refines an owned sword by a recipe.
struct RequestRefineWeaponData : HttpDefine::RequestData {
    std::string weaponReciptMasterId;
    int user_weapon_id = 0;
    int currency_type = 0;
    int pay_value = 0;

    void ListFields(Fields& fields) override;
};

// Reinforces an owned sword with material items.
struct RequestReinforceWeaponData : HttpDefine::RequestData {
    // One material item and how many are used.
    struct ItemUseInfo {
        int user_item_id = 0;
        int num = 0;

        void ListFields(Fields& fields);
    };

    int userWeaponId = 0;
    std::vector<ItemUseInfo> weapon_reinforce_user_item_list;
    int add_exp = 0;
    int game_money = 0;

    // Counts of the same item add up in one entry.
    void AddUserItem(int userItemId, int count);

    void ListFields(Fields& fields) override;
};

// Reinforces an owned sword with other swords as material.
struct RequestLimitBreakWeaponData : HttpDefine::RequestData {
    // One material sword.
    struct WeaponUseInfo {
        int user_weapon_id = 0;

        void ListFields(Fields& fields);
    };

    int userWeaponId = 0;
    std::vector<WeaponUseInfo> weapon_reinforce_user_weapon_list;
    int add_exp = 0;
    int game_money = 0;
    bool weapon_limit_break = false;

    void AddUserWeapon(int materialId) { weapon_reinforce_user_weapon_list.push_back({materialId}); }
    void ListFields(Fields& fields) override;
};

// Reply of forging and refining: the sword created.
struct ResponseCreateWeaponData {
    Nested<ResponseUserWeaponData_Shallow> created_weapon;

    void ListFields(Fields& fields);
};

// Reply of both sword reinforcements: the sword after the change and the level rows passed through.
struct ResponseReinforceWeaponData : HttpDefine::ResponseRootData {
    // One sword level row.
    struct LevelList {
        int level = 0;
        int exp = 0;

        void ListFields(Fields& fields);
    };

    Nested<ResponseUserWeaponData_Shallow> reinforce_weapon_data;
    std::vector<LevelList> weapon_level_list;

    void ListFields(Fields& fields);
};

// One material of a recipe: what is needed, whether it is the key material, and the player's matching owned item and
// count.
struct ResponseUserWeaponRecipeMaterialData {
    std::string item_master_id;
    std::string master_type;
    int item_need_num = 0;
    int is_key = 0;
    int user_item_id = 0;
    int user_item_num = 0;

    void ListFields(Fields& fields);
};

// One recipe: the sword made, the currency type and price, the material set and its materials.
struct ResponseUserWeaponRecipeData {
    std::string weapon_recipe_master_id;
    std::string weapon_master_id;
    int currency_type = 0;
    int pay_value = 0;
    std::string weapon_recipe_material_master_id;
    std::vector<ResponseUserWeaponRecipeMaterialData> weapon_recipe_material_list;

    void ListFields(Fields& fields);
};

// The forging recipes offered to the player.
struct ResponseUserWeaponRecipeSack : HttpDefine::ResponseRootData {
    std::vector<ResponseUserWeaponRecipeData> weapon_recipe_list;

    void ListFields(Fields& fields);
};

// One refine entry: an owned sword and the recipe that refines it.
struct ResponseUserWeaponRefineData {
    Nested<ResponseUserWeaponData_Shallow> weapon_data;
    Nested<ResponseUserWeaponRecipeData> weapon_recipe;

    void ListFields(Fields& fields);
};

// The refining entries offered to the player.
struct ResponseUserWeaponRefineSack : HttpDefine::ResponseRootData {
    std::vector<ResponseUserWeaponRefineData> weapon_smelting_recipe_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
