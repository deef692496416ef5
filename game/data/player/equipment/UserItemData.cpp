/*
 * Copies item rows into their records, looks up an item's master row at once, and keeps counts
 * within their range.
 */
#include "game/data/player/equipment/UserItemData.h"

#include "game/core/define/Limits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/wire/player/OwnedRecords.h"

namespace VQX {

void UserItemData::SetData(const ResponseUserItemData& row)
{
    MasterItemID = row.item_master_id;
    UserID = row.user_id;
    UserItemID = row.user_item_id;
    Num = row.num;
    readMasterItem = GameManager::GetMasterData_Item(row.item_master_id);
}

void UserItemData::AddNum(int amount)
{
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 5 with -8 gives -3,
    // stored as 0.
    Num = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Num()} + amount, 0, GameDefine::ITEM_LIMIT));
}

void LimitBreakItemData::SetData(const ResponseLimitBreakItem& row)
{
    item_id = row.item_id;
    need_num = row.need_num;
}

} // namespace VQX
