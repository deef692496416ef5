#pragma once

#include "game/data/player/equipment/UserWeaponRecipeData.h"

namespace VQX {

struct ResponseUserWeaponRefineSack;

// The swords that the refining screen shows.
class UserWeaponRefineSack {
public:
    void Clear() { refineList.clear(); }
    void UpdateSack(const ResponseUserWeaponRefineSack& reply);
    void SetReadMasterItemDataDelegate(GetMasterItemDataDelegate findItem)
    {
        readMasterItemDataDelegate = std::move(findItem);
    }

    const RecordList<UserWeaponRefineData>& DataList() const { return refineList; }
    int RefineNum() const { return static_cast<int>(refineList.size()); }
    std::shared_ptr<UserWeaponRefineData> GetRefine_ByIndex(int index) const;
    std::shared_ptr<UserWeaponRefineData> GetRefine_ByUserId(int userWeaponID) const;
    std::vector<int> GetUserWeaponIdList() const;

private:
    RecordList<UserWeaponRefineData> refineList;
    GetMasterItemDataDelegate readMasterItemDataDelegate;
};

} // namespace VQX
