/*
 * Fills the formation list from server rows and answers searches in it by position, by user id or
 * by master id. SetData replaces the whole list; UpdateReadMasterTable then completes records
 * whose master row was not found yet.
 */
#include "game/data/player/party/UserFormationSack.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/wire/player/OwnedRecords.h"

namespace VQX {

void UserFormationSack::SetData(const std::vector<ResponseUserFormationData_Shallow>& rows)
{
    dataList = CreateRecords<UserFormationData>(rows);
    // The ids are gathered from the new list, so this has to follow the assignment above.
    GameManager::EntryNewItemHasId(GameManager::NewItemHasId::Formation, GetUserFormationIdList());
}

void UserFormationSack::UpdateReadMasterTable()
{
    for (const auto& formation : dataList) {
        if (!formation->readMasterFormation)
            formation->ReadMaster();
    }
}

std::vector<int> UserFormationSack::GetUserFormationIdList() const
{
    return CollectIds(dataList, &UserFormationData::UserFormationID);
}

std::shared_ptr<UserFormationData> UserFormationSack::GetData_ByIndex(int index) const
{
    return CloneOrNone(ElementOrEmpty(dataList, index));
}

std::shared_ptr<UserFormationData> UserFormationSack::GetData_ByUserFormationID(int id) const
{
    // Id 0 means no formation, as in UserPartyData, so it is answered without a search.
    return id == 0 ? nullptr : CloneOrNone(FindRecord(dataList, &UserFormationData::UserFormationID, id));
}

std::shared_ptr<UserFormationData> UserFormationSack::GetData_ByMasterID(const std::string& masterID) const
{
    return CloneOrNone(FindRecord(dataList, &UserFormationData::FormationMasterID, masterID));
}

bool UserFormationSack::IsHasData(const std::string& masterID) const
{
    return FindRecord(dataList, &UserFormationData::FormationMasterID, masterID) != nullptr;
}

} // namespace VQX
