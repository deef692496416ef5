#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseUserAccessoryData;
struct ResponseUserAccessoryData_Deep;
struct ResponseUserCostumeData;
struct ResponseUserCostumeData_Deep;

// An owned costume. A row of the player file leaves it without its master row; a copy looks that up.
class UserCostumeData : public PlayerRecord<UserCostumeData> {
public:
    void SetData(const ResponseUserCostumeData& row);
    void SetData(const ResponseUserCostumeData_Deep& row);
    void Copy(const UserCostumeData& source);
    void ReadMaster();

    PlayerInt UserCostumeID;
    PlayerInt UserID;
    PlayerText CostumeMasterID;
    std::shared_ptr<MASTER_DATA_COSTUME> readCostumeMaster;
};

// An owned accessory, kept in the same way.
class UserAccessoryData : public PlayerRecord<UserAccessoryData> {
public:
    void SetData(const ResponseUserAccessoryData& row);
    void SetData(const ResponseUserAccessoryData_Deep& row);
    void Copy(const UserAccessoryData& source);
    void ReadMaster();

    PlayerInt UserAccessoryID;
    PlayerInt UserID;
    PlayerText AccessoryMasterID;
    std::shared_ptr<MASTER_DATA_ACCESSORY> readAccessoryMaster;
};

} // namespace VQX
