/*
 * Holds the one current run through a nest and restores it from the data of an interrupted one.
 * Callers reach it through two accessors to the same object: one allows changes, the other gives a
 * read-only view of its map.
 */
#include "game/data/records/nest/NestInvData.h"

#include "engine/base/PerRun.h"
#include "game/data/wire/quests/ResumeRecords.h"

namespace VQX {
namespace {

PerRun<NestInvData> currentRun;

} // namespace

void NestInvReceiveData::SetData_ByReversionData(const ResponseNestInvasionReversionData& reversion)
{
    UserNestInvasionMapID = reversion.map->user_nest_invasion_map_id;
    // The server sends a number; anything but 0 counts as true.
    IsWithoutContinue = reversion.nest_invasion_data->without_continue != 0;
}

void NestInvData::SetReversionData(const ResponseNestInvasionReversionData& reversion)
{
    continueData = reversion.continue_data;
    mapData.SetData(*reversion.map);
    recieveData.SetData_ByReversionData(reversion);
}

NestInvData& GameManager::GetNestInvData()
{
    return *currentRun;
}

const NestInvMapData& GameManager::NestInvMap()
{
    return currentRun->MapData();
}

} // namespace VQX
