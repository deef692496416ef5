/*
 * Fills owned costumes and accessories from their rows and manages the link to the matching master
 * row. A plain row sets the ids and drops the link, a deep row builds the master from its nested
 * data, and ReadMaster looks it up by the stored id. The two classes follow the same steps, so a
 * change to one usually belongs in the other.
 */
#include "game/data/player/wardrobe/UserCostumeData.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/wire/player/CharacterRecords.h"

namespace VQX {

void UserCostumeData::SetData(const ResponseUserCostumeData& row)
{
    UserCostumeID = row.user_costume_id;
    UserID = row.user_id;
    CostumeMasterID = row.costume_master_id;
    // The old link may belong to another costume, and code that fetches the master only when it is
    // null would go on using it.
    readCostumeMaster.reset();
}

void UserCostumeData::SetData(const ResponseUserCostumeData_Deep& row)
{
    UserCostumeID = row.user_costume_id;
    UserID = row.user_id;
    CostumeMasterID = row.costume_master_id->costume_master_id;
    readCostumeMaster = MASTER_DATA_COSTUME::Create(row.costume_master_id);
}

void UserCostumeData::Copy(const UserCostumeData& source)
{
    *this = source;
    // The assignment shares the source's master pointer; this replaces it with the result of a
    // lookup by the copied id.
    ReadMaster();
}

void UserCostumeData::ReadMaster()
{
    readCostumeMaster = GameManager::GetMasterData_Costume(CostumeMasterID());
}

void UserAccessoryData::SetData(const ResponseUserAccessoryData& row)
{
    UserAccessoryID = row.user_accessory_id;
    UserID = row.user_id;
    AccessoryMasterID = row.accessory_master_id;
    readAccessoryMaster.reset();
}

void UserAccessoryData::SetData(const ResponseUserAccessoryData_Deep& row)
{
    UserAccessoryID = row.user_accessory_id;
    UserID = row.user_id;
    AccessoryMasterID = row.accessory_master_id->accessory_master_id;
    readAccessoryMaster = MASTER_DATA_ACCESSORY::Create(row.accessory_master_id);
}

void UserAccessoryData::Copy(const UserAccessoryData& source)
{
    *this = source;
    ReadMaster();
}

// AccessoryMasterID must be set first, since it is the key of the lookup.
void UserAccessoryData::ReadMaster()
{
    readAccessoryMaster = GameManager::GetMasterData_Accessory(AccessoryMasterID());
}

} // namespace VQX
