#pragma once

#include "game/data/records/nest/NestInvMapData.h"

namespace VQX {

struct ResponseNestInvasionReversionData;

// The nest quest that was accepted.
class NestInvReceiveData : public PlayerRecord<NestInvReceiveData> {
public:
    void SetData_ByReversionData(const ResponseNestInvasionReversionData& reversion);

    PlayerInt UserNestInvasionMapID; // 0 for no run
    PlayerFlag IsWithoutContinue;
};

// The current run through a nest. Only the login fills it, from a run that was interrupted.
class NestInvData {
public:
    void Clear() { *this = {}; }
    void ClearMapData() { mapData.Clear(); }
    void SetReversionData(const ResponseNestInvasionReversionData& reversion);
    // A map on its own, as a developer's fixture gives it.
    void SetMapData(const ResponseNestInvasionMapData& map) { mapData.SetData(map); }

    const NestInvReceiveData& RecieveData() const { return recieveData; }
    const NestInvMapData& MapData() const { return mapData; }

    // The snapshot of an interrupted battle. The battle resets it once it has read it.
    std::string TempReversionContinueData() const { return continueData; }
    void ResetTempReversionContinueData() { continueData = {}; }

private:
    NestInvReceiveData recieveData;
    NestInvMapData mapData;
    EncString continueData;
};

namespace GameManager {

NestInvData& GetNestInvData();
const NestInvMapData& NestInvMap();

} // namespace GameManager
} // namespace VQX
