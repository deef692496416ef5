/*
 * Declares the container for the player's formations: one private record list that SetData fills,
 * the lookups read and Clear empties, with sorting and refinement added by its base classes.
 */
#pragma once

#include "game/data/player/party/UserFormationData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

// The player's formations. Its lookups hand out copies.
class UserFormationSack : public SortedList<UserFormationData>, public FormationRefinementBits {
public:
    // Drops the records only. Unlike SetData it does not report ids to GameManager.
    void Clear() { dataList.clear(); }
    void SetData(const std::vector<ResponseUserFormationData_Shallow>& rows);
    // Looks up the master rows that are still missing.
    void UpdateReadMasterTable();

    int DataNum() const { return static_cast<int>(dataList.size()); }
    std::vector<int> GetUserFormationIdList() const;
    // The index is a position in the list as SetData built it, not a user formation id.
    std::shared_ptr<UserFormationData> GetData_ByIndex(int index) const;
    std::shared_ptr<UserFormationData> GetData_ByUserFormationID(int id) const;
    std::shared_ptr<UserFormationData> GetData_ByMasterID(const std::string& masterID) const;
    bool IsHasData(const std::string& masterID) const;

    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, const std::vector<int>& topPriorityIds = {},
                                      const ExcludeDelegates& excludeDelegates = {});

private:
    RecordList<UserFormationData> dataList;
};

} // namespace VQX
