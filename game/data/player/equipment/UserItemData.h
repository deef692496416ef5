#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseLimitBreakItem;
struct ResponseUserItemData;

// How many of one item the player holds.
class UserItemData : public PlayerRecord<UserItemData> {
public:
    void SetData(const ResponseUserItemData& row);
    // The count stays between 0 and `ITEM_LIMIT`.
    void AddNum(int amount);
    void ClearReadData() { readMasterItem.reset(); }

    bool IsEmpty() const { return MasterItemID().empty(); }

    PlayerText MasterItemID;
    PlayerInt UserID;
    PlayerInt UserItemID; // 0 for a kind that was first received in this run
    PlayerInt Num;
    std::shared_ptr<MASTER_DATA_ITEM> readMasterItem;
};

// The item that a unit's limit break costs.
class LimitBreakItemData {
public:
    void SetData(const ResponseLimitBreakItem& row);

    std::string item_id;
    int need_num = 0;
};

} // namespace VQX
