#pragma once

#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

// The player's swords, in the order of the player file.
class UserWeaponSack : public StorageFrame, public SortedList<UserWeaponData>, public WeaponRefinementBits {
public:
    void Clear() { *this = {}; }
    void SetData(const ResponseUserWeaponSackRootData& list);
    // Rebuilds it from the player file.
    void UpdateSack();
    void RemoveDataByID(int userWeaponID) { weapons.Remove(userWeaponID, RepeatedId::LastWins); }
    // A sword that the server has just made, shown before the next fetch.
    void AddData(std::shared_ptr<UserWeaponData> sword) { weapons.Append(std::move(sword)); }

    const RecordList<UserWeaponData>& DataList() const { return weapons.List(); }
    int Num() const { return weapons.Count(); }
    int FreeSpaceNum() const { return Limit() - Num(); }
    std::vector<int> GetUserWeaponIdList() const { return weapons.Ids(); }
    int GetDataNumByMasterID(const std::string& masterID) const;
    // Always a copy.
    std::shared_ptr<UserWeaponData> GetDataByIndex(int index) const { return CloneOrNone(weapons.At(index)); }
    std::shared_ptr<UserWeaponData> GetDataByID(int userWeaponID, bool isClone = false) const;

    // For a limit break, only the swords that have limit breaks are shown, in an order of their own.
    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, const std::vector<int>& topPriorityIds = {},
                                      const ExcludeDelegates& excludeDelegates = {}, bool isLimitBreak = false) const;
    // Copies.
    RecordList<UserWeaponData> GetDatas_BySortInfos(const SSortInfo& info) const;

private:
    IndexedRecords<UserWeaponData, &UserWeaponData::UserWeaponID> weapons;
};

} // namespace VQX
