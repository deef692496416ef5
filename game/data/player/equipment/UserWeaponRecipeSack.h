#pragma once

#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

struct ResponseUserWeaponRecipeSack;

// The recipes that the forging screen shows. A recipe carries its "new" mark under the hash of its id.
class UserWeaponRecipeSack : public SortedList<UserWeaponRecipeData, SortItemInfo<std::string>>,
                             public WeaponRecipeRefinementBits {
public:
    void Clear() { recipeList.clear(); }
    void UpdateSack(const ResponseUserWeaponRecipeSack& reply);
    void SetReadMasterItemDataDelegate(GetMasterItemDataDelegate findItem)
    {
        readMasterItemDataDelegate = std::move(findItem);
    }

    const RecordList<UserWeaponRecipeData>& DataList() const { return recipeList; }
    int RecipeNum() const { return static_cast<int>(recipeList.size()); }
    std::shared_ptr<UserWeaponRecipeData> GetRecipe_ByIndex(int index) const;
    std::shared_ptr<UserWeaponRecipeData> GetRecipe_ByRecipeMasterID(const std::string& id) const;
    std::vector<int> GetWeaponRecipeMasterIdHashList() const;
    int GetWeaponRecipeMastarIdHashToIndex(int index) const;

    // Recipes go by their master ids. Those whose sword is unknown come last.
    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, const std::vector<std::string>& topPriorityIds = {}) const;
    RecordList<UserWeaponRecipeData> GetDatas_BySortInfos(const SSortInfo& info) const;

private:
    RecordList<UserWeaponRecipeData> recipeList;
    GetMasterItemDataDelegate readMasterItemDataDelegate;
};

} // namespace VQX
