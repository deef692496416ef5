/*
 * Rebuilds the recipe list from a reply, attaches the master rows, and registers the recipes for
 * their "new" marks. Those marks go by integer ids while recipes have text ids, so the text is
 * hashed.
 */
#include "game/data/player/equipment/UserWeaponRecipeSack.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/resources/ResourceTextBank.h"

namespace VQX {

void UserWeaponRecipeSack::UpdateSack(const ResponseUserWeaponRecipeSack& reply)
{
    recipeList = CreateRecords<UserWeaponRecipeData>(reply.weapon_recipe_list);
    // The delegate must be set before the update, since the material rows are attached just here.
    for (const auto& recipe : recipeList)
        recipe->ReadMasterData(readMasterItemDataDelegate);
    GameManager::EntryNewItemHasId(GameManager::NewItemHasId::Recipe, GetWeaponRecipeMasterIdHashList());
}

std::shared_ptr<UserWeaponRecipeData> UserWeaponRecipeSack::GetRecipe_ByIndex(int index) const
{
    return ElementOrEmpty(recipeList, index);
}

std::shared_ptr<UserWeaponRecipeData> UserWeaponRecipeSack::GetRecipe_ByRecipeMasterID(const std::string& id) const
{
    return FindRecord(recipeList, &UserWeaponRecipeData::WeaponRecipeMasterID, id);
}

std::vector<int> UserWeaponRecipeSack::GetWeaponRecipeMasterIdHashList() const
{
    std::vector<int> hashes;
    // Keeps the order of the list, so a hash and its recipe share the same index.
    for (int index = 0; index < RecipeNum(); ++index)
        hashes.push_back(GetWeaponRecipeMastarIdHashToIndex(index));
    return hashes;
}

int UserWeaponRecipeSack::GetWeaponRecipeMastarIdHashToIndex(int index) const
{
    const auto recipe = GetRecipe_ByIndex(index);
    // An index without a recipe gives 0 instead of a hash.
    return recipe ? ResourceTextBank::StringToHash(recipe->WeaponRecipeMasterID()) : 0;
}

} // namespace VQX
