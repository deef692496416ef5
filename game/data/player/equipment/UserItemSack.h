#pragma once

#include "game/data/player/equipment/UserItemData.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX {

// The player's items, one record for each kind.
class UserItemSack : public SortedList<UserItemData>, public ItemRefinementBits {
public:
    void Clear() { dataList.clear(); }
    void SetData(const std::vector<ResponseUserItemData>& rows);
    // Rebuilds it from the player file.
    void UpdateSack();
    // A kind is added when it is first received, and removed when it runs out.
    void AddNumByMasterID(const std::string& masterID, int amount);
    void AddNumByUserID(int userItemID, int amount);

    const RecordList<UserItemData>& DataList() const { return dataList; }
    int Num() const { return static_cast<int>(dataList.size()); }
    std::shared_ptr<UserItemData> GetDataByIndex(int index, bool isClone = false) const;
    std::shared_ptr<UserItemData> GetDataByID(int userItemID, bool isClone = false) const;
    std::shared_ptr<UserItemData> GetDataByMasterID(const std::string& masterID, bool isClone = false) const;

    SSortInfo GetSortInfo_ByCondition(MenuDefine::EListOrderType orderType, MenuDefine::EListSortType sortType,
                                      int refinementBit = 0, const std::vector<int>& topPriorityIds = {}) const;

private:
    void _addNum_Core(const std::shared_ptr<UserItemData>& item, int amount);

    RecordList<UserItemData> dataList;
};

} // namespace VQX
