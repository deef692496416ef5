/*
 * Holds the player's owned costumes and accessories and answers lookups by owned id, master id or
 * character. UpdateSack loads the player file and passes its rows to SetData, which rebuilds the
 * list and then reports the owned ids to the new-item marks. Records arrive without master rows;
 * the character and model lookups attach them to the stored records on first need. Most results
 * are clones, so callers can change them without touching the list.
 */
#include "game/data/player/wardrobe/UserCostumeSack.h"

#include "engine/base/Log.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/player/PlayerFiles.h"

namespace VQX {
namespace {

// The record's master row, which it keeps from the first time that it is asked for.
template <class Record, class Master>
std::shared_ptr<Master> AttachMaster(Record& record, std::shared_ptr<Master> Record::* master)
{
    // A lookup that finds nothing leaves the link null, so it is tried again on the next request.
    if (!(record.*master))
        record.ReadMaster();
    return record.*master;
}

// Filters the stored records first and clones just the matches, so the master rows found on the
// way stay in the list for later calls. With three costumes, two of them for the wanted character,
// the result is two clones, while the lookup has been made for all three.
template <class Record, class Master>
RecordList<Record> CopiesForCharacter(const RecordList<Record>& records, std::shared_ptr<Master> Record::* master,
                                      const std::string& characterID)
{
    return CloneRecords(FilterRecords(records, [&](Record& record) {
        const auto row = AttachMaster(record, master);
        // A record without a master row fits no character, and an empty id matches nothing, even a
        // master row whose own character id is empty.
        return row && !characterID.empty() && row->CharacterMasterID() == characterID;
    }));
}

} // namespace

// A file that cannot be read registers nothing, or everything would count as new once it can.
void UserCostumeSack::UpdateSack()
{
    // Clearing comes before the load, so a failed load leaves an empty list and not the previous
    // one.
    Clear();
    if (const auto player = PlayerFiles::LoadUserData())
        SetData(player->costume_list);
}

void UserCostumeSack::SetData(const std::vector<ResponseUserCostumeData>& rows)
{
    dataList = CreateRecords<UserCostumeData>(rows);
    // The ids are collected from dataList, so the list must be rebuilt before this call.
    GameManager::EntryNewItemHasId(GameManager::NewItemHasId::Costume, GetUserCostumeIdList());
}

std::vector<int> UserCostumeSack::GetUserCostumeIdList() const
{
    return CollectIds(dataList, &UserCostumeData::UserCostumeID);
}

bool UserCostumeSack::IsHasData(const std::string& masterID) const
{
    return FindRecord(dataList, &UserCostumeData::CostumeMasterID, masterID) != nullptr;
}

// Returns the stored record, so changes made through it stay in the list.
std::shared_ptr<UserCostumeData> UserCostumeSack::GetDataByIndex(int index) const
{
    return ElementOrEmpty(dataList, index);
}

// Gives a clone, or null when the id is not owned.
std::shared_ptr<UserCostumeData> UserCostumeSack::GetDataById(int userCostumeID) const
{
    return CloneOrNone(FindRecord(dataList, &UserCostumeData::UserCostumeID, userCostumeID));
}

std::shared_ptr<UserCostumeData> UserCostumeSack::GetDataByCostumeMasterId(const std::string& masterID) const
{
    // The empty id is refused up front; otherwise it could match a record whose own master id is
    // empty.
    return masterID.empty() ? nullptr : CloneOrNone(FindRecord(dataList, &UserCostumeData::CostumeMasterID, masterID));
}

RecordList<UserCostumeData> UserCostumeSack::GetDatasByCharacterMasterId(const std::string& characterID) const
{
    return CopiesForCharacter(dataList, &UserCostumeData::readCostumeMaster, characterID);
}

// Though const, this can fill in the master row of a stored record, because the list holds
// pointers to records that are not const.
std::string UserCostumeSack::GetModelIdByCostumeId(const std::string& masterID) const
{
    // A predicate replaces the usual member search so that each comparison leaves a log line.
    const auto costume = FindRecord(dataList, [&](const UserCostumeData& owned) {
        Log::Info("check {} / {}", owned.CostumeMasterID(), masterID);
        return owned.CostumeMasterID() == masterID;
    });
    // A costume that is not owned ends here, with the comparisons logged but no hit or model line.
    if (!costume)
        return {};
    Log::Info("Hit {}", masterID);
    const auto master = AttachMaster(*costume, &UserCostumeData::readCostumeMaster);
    // An owned costume without a master row also gives empty text, after its hit has been logged.
    std::string modelID = master ? master->ModelMasterID() : "";
    Log::Info("Model {}", modelID);
    return modelID;
}

void UserAccessorySack::UpdateSack()
{
    Clear();
    if (const auto player = PlayerFiles::LoadUserData())
        SetData(player->accessory_list);
}

void UserAccessorySack::SetData(const std::vector<ResponseUserAccessoryData>& rows)
{
    // Replaces the whole list; the ids registered on the next line are read back from it.
    dataList = CreateRecords<UserAccessoryData>(rows);
    GameManager::EntryNewItemHasId(GameManager::NewItemHasId::Accessory, GetUserAccessoryIdList());
}

std::vector<int> UserAccessorySack::GetUserAccessoryIdList() const
{
    return CollectIds(dataList, &UserAccessoryData::UserAccessoryID);
}

bool UserAccessorySack::IsHasData(const std::string& masterID) const
{
    return FindRecord(dataList, &UserAccessoryData::AccessoryMasterID, masterID) != nullptr;
}

std::shared_ptr<UserAccessoryData> UserAccessorySack::GetDataByIndex(int index) const
{
    return ElementOrEmpty(dataList, index);
}

std::shared_ptr<UserAccessoryData> UserAccessorySack::GetDataById(int userAccessoryID) const
{
    return CloneOrNone(FindRecord(dataList, &UserAccessoryData::UserAccessoryID, userAccessoryID));
}

std::shared_ptr<UserAccessoryData> UserAccessorySack::GetDataByAccessoryMasterId(const std::string& masterID) const
{
    // Same guard as for costumes: no id means no accessory, whatever the list holds.
    if (masterID.empty())
        return nullptr;
    return CloneOrNone(FindRecord(dataList, &UserAccessoryData::AccessoryMasterID, masterID));
}

RecordList<UserAccessoryData> UserAccessorySack::GetDatasByCharacterMasterId(const std::string& characterID) const
{
    return CopiesForCharacter(dataList, &UserAccessoryData::readAccessoryMaster, characterID);
}

std::string UserAccessorySack::GetModelIdByAccessoryId(const std::string& masterID) const
{
    const auto accessory = FindRecord(dataList, &UserAccessoryData::AccessoryMasterID, masterID);
    // An accessory that is not owned and one without a master row both end as null here, and so as
    // empty text.
    const auto master = accessory ? AttachMaster(*accessory, &UserAccessoryData::readAccessoryMaster) : nullptr;
    return master ? master->ModelMasterID() : "";
}

} // namespace VQX
