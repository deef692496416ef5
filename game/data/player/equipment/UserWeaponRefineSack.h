/*
 * Holds pairs of an owned sword and its refining recipe, replaced as a whole by each UpdateSack.
 * The item lookup is used during that call and not when an entry is fetched, so it has to be
 * supplied beforehand.
 */
#pragma once

#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

struct ResponseUserWeaponRefineSack;

// The swords that the refining screen shows.
class UserWeaponRefineSack : public SortedList<UserWeaponRefineData, WeaponRefineSortItemInfo>,
                             public WeaponRefineRefinementBits {
public:
    // Empties the list but keeps the lookup, so a later update needs no new delegate.
    void Clear() { refineList.clear(); }
    void UpdateSack(const ResponseUserWeaponRefineSack& reply);
    // Does not go back over entries already held: their materials keep the rows they have until
    // the next update.
    void SetReadMasterItemDataDelegate(GetMasterItemDataDelegate findItem)
    {
        readMasterItemDataDelegate = std::move(findItem);
    }

    const RecordList<UserWeaponRefineData>& DataList() const { return refineList; }
    int RefineNum() const { return static_cast<int>(refineList.size()); }
    std::shared_ptr<UserWeaponRefineData> GetRefine_ByIndex(int index) const;
    // Takes the id of the owned sword, not of the player.
    std::shared_ptr<UserWeaponRefineData> GetRefine_ByUserId(int userWeaponID) const;
    std::vector<int> GetUserWeaponIdList() const;

    // Entries go by the owned swords' ids, which the priority list holds as decimals. Unknown swords come last.
    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, const std::vector<std::string>& topPriorityIds = {}) const;

private:
    RecordList<UserWeaponRefineData> refineList;
    GetMasterItemDataDelegate readMasterItemDataDelegate;
};

} // namespace VQX
