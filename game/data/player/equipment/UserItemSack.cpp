/*
 * Keeps the player's item counts in a list that is filled from rows and then changed locally. Both
 * ways of adding find the record and pass it to one shared step, which drops it at 0. Just the way
 * by master id can also create a record.
 */
#include "game/data/player/equipment/UserItemSack.h"

#include "engine/base/Log.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"

namespace VQX {

void UserItemSack::UpdateSack()
{
    // Comes first, so the sack ends up empty when no player file can be loaded.
    Clear();
    if (const auto player = PlayerFiles::LoadUserData())
        SetData(player->item_list);
}

void UserItemSack::SetData(const std::vector<ResponseUserItemData>& rows)
{
    dataList = CreateRecords<UserItemData>(rows);
    // Removes records without a master id, which no lookup by kind could use.
    std::erase_if(dataList, UserItemData::IsNullOrEmpty);
}

void UserItemSack::AddNumByMasterID(const std::string& masterID, int amount)
{
    // Fetched without cloning, as the amount has to reach the record in the list.
    if (const auto item = GetDataByMasterID(masterID)) {
        _addNum_Core(item, amount);
    } else if (amount > 0) {
        // Reached just for a positive amount, so taking from a kind that is not held creates
        // nothing.
        const int owner = GameManager::GetUserData().UserID();
        dataList.push_back(
            UserItemData::Create(ResponseUserItemData{.user_id = owner, .item_master_id = masterID, .num = amount}));
        Log::Info("UserSackItem Local Create Item");
    }
}

void UserItemSack::AddNumByUserID(int userItemID, int amount)
{
    // An unknown id is ignored: it does not tell the kind, so no record could be made from it.
    if (const auto item = GetDataByID(userItemID))
        _addNum_Core(item, amount);
}

void UserItemSack::_addNum_Core(const std::shared_ptr<UserItemData>& item, int amount)
{
    item->AddNum(amount);
    // The callers pass their own pointer, not an element of the list, so the reference stays valid
    // during the erase. Holding 3 and adding -5 clamps to 0 and ends here.
    if (item->Num() < 1)
        std::erase(dataList, item);
}

std::shared_ptr<UserItemData> UserItemSack::GetDataByIndex(int index, bool isClone) const
{
    return CloneIf(isClone, ElementOrEmpty(dataList, index));
}

std::shared_ptr<UserItemData> UserItemSack::GetDataByID(int userItemID, bool isClone) const
{
    return CloneIf(isClone, FindRecord(dataList, &UserItemData::UserItemID, userItemID));
}

std::shared_ptr<UserItemData> UserItemSack::GetDataByMasterID(const std::string& masterID, bool isClone) const
{
    return CloneIf(isClone, FindRecord(dataList, &UserItemData::MasterItemID, masterID));
}

} // namespace VQX
