/*
 * Turns recipe rows into records, attaches their master rows, and orders and checks the materials.
 * Copying a recipe row looks nothing up; ReadMasterData does that afterwards, and has to run
 * before MaterialSort if rarity is to count. A refine record joins an owned sword to such a
 * recipe, and its two halves are filled differently: the sword reads its master row at once, the
 * recipe waits for ReadMasterData.
 */
#include "game/data/player/equipment/UserWeaponRecipeData.h"

#include "engine/base/Collation.h"
#include "engine/base/StableSort.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/wire/menus/WeaponRecords.h"

namespace VQX {
namespace {

// An item without a master row counts as 0 and so sorts after items of higher rarity.
int RarityOf(const UserWeaponRecipeMaterialData& material)
{
    return material.readItemMasterData ? material.readItemMasterData->Rarity() : 0;
}

// A negative result puts the left material first. Each rule decides alone once the two differ in
// it, and later rules are not asked.
int CompareForDisplay(const UserWeaponRecipeMaterialData& left, const UserWeaponRecipeMaterialData& right)
{
    // False orders before true, which brings the lacking materials to the front.
    if (left.IsEnough() != right.IsEnough())
        return ThreeWay(left.IsEnough(), right.IsEnough());
    // The sides are swapped so that a sword comes first. Two swords compare equal here and keep
    // their present order, without a look at rarity or id.
    if (left.IsWeapon() || right.IsWeapon())
        return ThreeWay(right.IsWeapon(), left.IsWeapon());
    // Swapped for descending order: rarity 5 against 3 compares 3 with 5, which is negative, so
    // the 5 goes first.
    if (RarityOf(left) != RarityOf(right))
        return ThreeWay(RarityOf(right), RarityOf(left));
    return Collation::Compare(left.ItemMasterID(), right.ItemMasterID());
}

} // namespace

void UserWeaponRecipeMaterialData::SetData(const ResponseUserWeaponRecipeMaterialData& row)
{
    ItemMasterID = row.item_master_id;
    ItemUserId = row.user_item_id;
    MasterType = row.master_type;
    ItemNeedNum = row.item_need_num;
    ItemHaveNum = row.user_item_num;
    IsKeyItem = row.is_key != 0;
}

bool UserWeaponRecipeMaterialData::IsWeapon() const
{
    return GameDefine::ConvPresentTypeFromString(MasterType()) == GameDefine::EPresentType::Weapon;
}

void UserWeaponRecipeData::SetData(const ResponseUserWeaponRecipeData& row)
{
    WeaponRecipeMasterID = row.weapon_recipe_master_id;
    WeaponMasterID = row.weapon_master_id;
    CurrencyType = row.currency_type;
    PayValue = row.pay_value;
    materialList = CreateRecords<UserWeaponRecipeMaterialData>(row.weapon_recipe_material_list);
}

void UserWeaponRecipeData::ReadMasterData(const GetMasterItemDataDelegate& findItem)
{
    readWeaponMaster = GameManager::GetMasterData_Weapon(WeaponMasterID());
    // The sword's row needs no delegate and is already set. Without a lookup the materials keep
    // the rows they have.
    if (!findItem)
        return;
    for (const auto& material : materialList)
        material->readItemMasterData = findItem(material->ItemMasterID());
}

void UserWeaponRecipeData::MaterialSort()
{
    // Stability matters because swords can tie.
    StableSort(materialList, [](const auto& left, const auto& right) { return CompareForDisplay(*left, *right); });
}

bool UserWeaponRecipeData::IsMaterialEnough() const
{
    // True for a recipe without materials.
    return std::ranges::all_of(materialList, &UserWeaponRecipeMaterialData::IsEnough);
}

std::shared_ptr<UserWeaponRecipeMaterialData> UserWeaponRecipeData::GetMaterial_ByIndex(int index) const
{
    return ElementOrEmpty(materialList, index);
}

std::shared_ptr<UserWeaponRecipeMaterialData> UserWeaponRecipeData::GetKeyMaterial() const
{
    return FindRecord(materialList, &UserWeaponRecipeMaterialData::IsKeyItem, true);
}

void UserWeaponRefineData::SetData(const ResponseUserWeaponRefineData& row)
{
    // A new record each time, so a holder of the previous sword does not see it change.
    weaponData = std::make_shared<UserWeaponData>();
    // Both nested rows must be present, as they are dereferenced without a test.
    weaponData->SetData_Shallow(*row.weapon_data);
    recipeData = UserWeaponRecipeData::Create(*row.weapon_recipe);
}

bool UserWeaponRefineData::IsEmpty() const
{
    // Tests the recipe's own id, while the recipe's IsEmpty() tests the id of the sword it makes.
    return UserWeaponData::IsNullOrEmpty(weaponData) || !recipeData || recipeData->WeaponRecipeMasterID().empty();
}

int UserWeaponRefineData::UserWeaponID() const
{
    return weaponData ? weaponData->UserWeaponID() : 0;
}

} // namespace VQX
