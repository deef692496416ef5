#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseUserWeaponRecipeData;
struct ResponseUserWeaponRecipeMaterialData;
struct ResponseUserWeaponRefineData;

using GetMasterItemDataDelegate = std::function<std::shared_ptr<MASTER_DATA_ITEM>(const std::string&)>;

// An item or a sword that a recipe needs.
class UserWeaponRecipeMaterialData : public PlayerRecord<UserWeaponRecipeMaterialData> {
public:
    void SetData(const ResponseUserWeaponRecipeMaterialData& row);

    bool IsEmpty() const { return ItemMasterID().empty(); }
    bool IsEnough() const { return ItemHaveNum() >= ItemNeedNum(); }
    bool IsWeapon() const;

    PlayerText ItemMasterID;
    PlayerInt ItemUserId;
    PlayerText MasterType; // the keyword of a present type
    PlayerInt ItemNeedNum;
    PlayerInt ItemHaveNum;
    PlayerFlag IsKeyItem;
    std::shared_ptr<MASTER_DATA_ITEM> readItemMasterData;
};

// How a sword is made, and what that costs.
class UserWeaponRecipeData : public PlayerRecord<UserWeaponRecipeData> {
public:
    void SetData(const ResponseUserWeaponRecipeData& row);
    // Finds the row of the sword, and those of the materials where there is a lookup for them.
    void ReadMasterData(const GetMasterItemDataDelegate& findItem);
    // For display: what is lacking first, then swords, then the rarer items.
    void MaterialSort();

    bool IsEmpty() const { return WeaponMasterID().empty(); }
    bool IsMaterialEnough() const;
    int MaterialNum() const { return static_cast<int>(materialList.size()); }
    std::shared_ptr<UserWeaponRecipeMaterialData> GetMaterial_ByIndex(int index) const;
    std::shared_ptr<UserWeaponRecipeMaterialData> GetKeyMaterial() const;

    PlayerText WeaponRecipeMasterID;
    PlayerText WeaponMasterID; // the sword that it makes
    PlayerInt CurrencyType;
    PlayerInt PayValue;
    std::shared_ptr<MASTER_DATA_WEAPON> readWeaponMaster;

private:
    RecordList<UserWeaponRecipeMaterialData> materialList;
};

// An owned sword, with the recipe that turns it into another.
class UserWeaponRefineData : public PlayerRecord<UserWeaponRefineData> {
public:
    void SetData(const ResponseUserWeaponRefineData& row);

    bool IsEmpty() const;
    int UserWeaponID() const;

    std::shared_ptr<UserWeaponData> weaponData;
    std::shared_ptr<UserWeaponRecipeData> recipeData;
};

} // namespace VQX
