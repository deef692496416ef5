/*
 * Copies an owned amulet's row into the record and answers for its name, rarity and parameters
 * from the attached master row. A shallow row holds just the master id, so the master row is
 * looked up on request or attached later by the holder; a deep row brings its own. Until one is
 * attached, the names are empty and the rarity is 1.
 */
#include "game/data/player/equipment/UserAmuletData.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {

void UserAmuletData::SetData(const ResponseUserAmuletData_Shallow& row, bool isReadMaster)
{
    // Comes before the test, so a row with an empty master id leaves id 0 and no master row.
    // Owner, date, lock and status keep their earlier values.
    Clear();
    if (row.amulet_master_id.empty())
        return;
    UserAmuletID = row.user_amulet_id;
    UserID = row.user_id;
    AmuletMasterID = row.amulet_master_id;
    GetDate = row.created;
    IsLock = row.is_lock != 0;
    Status = row.status;
    Relieflock = row.is_relief;
    if (isReadMaster)
        readMasterAmulet = GameManager::GetMasterData_Amulet(row.amulet_master_id);
}

void UserAmuletData::SetData(const ResponseUserAmuletData_Deep& row)
{
    UserAmuletID = row.user_amulet_id;
    UserID = row.user_id;
    // The nested master row must be present: its id is read here without a test.
    AmuletMasterID = row.amulet_master_id->amulet_master_id;
    GetDate = row.created;
    readMasterAmulet = MASTER_DATA_AMULET::Create(row.amulet_master_id);
}

void UserAmuletData::Clear()
{
    UserAmuletID = 0;
    AmuletMasterID = std::string();
    ClearReadMaster();
}

std::string UserAmuletData::AmuletName_FromMaster() const
{
    return readMasterAmulet ? readMasterAmulet->AmuletName() : "";
}

std::string UserAmuletData::AmuletNameRuby_FromMaster() const
{
    return readMasterAmulet ? readMasterAmulet->AmuletNameRuby() : "";
}

int UserAmuletData::Rarity_FromMaster() const
{
    return readMasterAmulet ? readMasterAmulet->Rarity() : 1;
}

int UserAmuletData::CalcParameter(GameDefine::EUnitParameterType type) const
{
    return ParamCalculator::CalcAmuletParameter(type, CreateAmuletCalcParamElement());
}

} // namespace VQX
