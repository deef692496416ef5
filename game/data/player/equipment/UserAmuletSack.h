/*
 * Keeps the player's amulets as shared records, indexed by their own ids, together with the
 * storage level and limit. SetData replaces the whole content, and the fetching methods complete a
 * record through a delegate that the owner supplies. That delegate has to be set before the first
 * fetch that needs a master row.
 */
#pragma once

#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

// The player's amulets. A record gets its master row each time it is fetched, so one that is read straight from
// `DataList` may have none yet.
class UserAmuletSack : public StorageFrame, public SortedList<UserAmuletData>, public AmuletRefinementBits {
public:
    using GetMasterAmuletDataDelegate = std::function<std::shared_ptr<MASTER_DATA_AMULET>(const std::string&)>;

    void Clear();
    void SetData(const ResponseUserAmuletListRootData& list);
    // Touches no record by itself: a new lookup takes effect at the next fetch of each amulet.
    void SetReadMasterDataDelegate(GetMasterAmuletDataDelegate findAmulet)
    {
        readMasterDataDelegate = std::move(findAmulet);
    }
    void RemoveData_ByUserAmuletID(int userAmuletID) { amulets.Remove(userAmuletID, RepeatedId::LastWins); }

    const RecordList<UserAmuletData>& DataList() const { return amulets.List(); }
    int DataNum() const { return amulets.Count(); }
    // Can be negative, as nothing holds it at 0: a limit of 100 with 103 amulets gives -3.
    int FreeSpaceNum() const { return Limit() - DataNum(); }
    std::vector<int> GetUserAmuletIdList() const { return amulets.Ids(); }
    int GetDataNum_ByMasterID(const std::string& masterID) const;
    // Const, yet it writes the master row into the record, because the list holds pointers.
    std::shared_ptr<UserAmuletData> GetData_ByIndex(int index, bool isClone = false) const;
    std::shared_ptr<UserAmuletData> GetData_ByUserAmuletID(int userAmuletID, bool isClone = false) const;

    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, const std::vector<int>& topPriorityIds = {},
                                      const ExcludeDelegates& excludeDelegates = {}) const;
    RecordList<UserAmuletData> GetDatas_BySortInfos(const SSortInfo& info) const;

private:
    IndexedRecords<UserAmuletData, &UserAmuletData::UserAmuletID> amulets;
    // Neither Clear() nor SetData() resets it, so one call to the setter lasts through reloads.
    GetMasterAmuletDataDelegate readMasterDataDelegate;
};

} // namespace VQX
