/*
 * Fills the amulet store from the player's list and hands records out by position or by id.
 * Filling leaves the master rows out; each fetch attaches one through the delegate, so that work
 * falls on the amulets in use.
 */
#include "game/data/player/equipment/UserAmuletSack.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/wire/player/OwnedRecords.h"

namespace VQX {

void UserAmuletSack::Clear()
{
    amulets = {};
    SetFrameLevel(1, 0);
}

void UserAmuletSack::SetData(const ResponseUserAmuletListRootData& list)
{
    amulets = {};
    SetFrameLevel(list.level, list.limit);
    for (const auto& row : list.user_amulet_list)
        amulets.Append(UserAmuletData::Create(row, false));
    // Must follow the loop, since the ids come from the filled list.
    GameManager::EntryNewItemHasId(GameManager::NewItemHasId::Amulet, GetUserAmuletIdList());
}

int UserAmuletSack::GetDataNum_ByMasterID(const std::string& masterID) const
{
    return CountRecords(DataList(), &UserAmuletData::AmuletMasterID, masterID);
}

std::shared_ptr<UserAmuletData> UserAmuletSack::GetData_ByIndex(int index, bool isClone) const
{
    const auto amulet = amulets.At(index);
    // Written to the stored record before the cloning. Without a delegate the record keeps the
    // master row it has.
    if (amulet && readMasterDataDelegate)
        amulet->readMasterAmulet = readMasterDataDelegate(amulet->AmuletMasterID());
    return CloneIf(isClone, amulet);
}

std::shared_ptr<UserAmuletData> UserAmuletSack::GetData_ByUserAmuletID(int userAmuletID, bool isClone) const
{
    // Goes by way of the index so that this fetch attaches the master row too.
    return GetData_ByIndex(amulets.IndexOf(userAmuletID), isClone);
}

} // namespace VQX
