#pragma once

#include "game/data/player/party/UserPartyData.h"
#include "game/data/records/RecordCounts.h"
#include "game/data/records/league/UserProfilePvESack.h"

namespace VQX {

struct ResponseUserPartyNewPvEData;
struct ResponseUserPartyPvEData;
struct ResponseUserPartyPvEList;
struct ResponseUserPartyPvEResetList;

// An opponent in either league: another player's stored party.
class UserPartyPvEData : public PlayerRecord<UserPartyPvEData> {
public:
    void SetData(const ResponseUserPartyPvEData& row);
    void SetData(const ResponseUserPartyNewPvEData& row);

    const std::shared_ptr<UserPartyData>& PartyData() const { return partyData; }
    const std::shared_ptr<UserProfilePvEData>& PvE_Profile() const { return pveProfile; }

    // The first league's offer. The result is `Invalid` until it has been fought.
    PlayerInt PvE_OpponentID;
    PlayerText EventMasterID;
    PlayerValue<GameDefine::EPvEBatleResultStatus> BattleResultStatus;
    PlayerDate createdTime;

    // The ranked league's slot.
    PlayerInt PvE_EnemyTargetNo;

private:
    std::shared_ptr<UserPartyData> partyData = std::make_shared<UserPartyData>();
    std::shared_ptr<UserProfilePvEData> pveProfile = std::make_shared<UserProfilePvEData>();
};

using UserPartyNewPvEData = UserPartyPvEData;

// The opponents that the first league offers.
class UserPartyPvESack {
public:
    void Clear() { partyList.clear(); }
    void SetData(const ResponseUserPartyPvEList& reply);
    void SetData(const ResponseUserPartyPvEResetList& reply);

    int DataNum() const { return CountOf(partyList); }
    std::shared_ptr<UserPartyPvEData> GetPartyData_ByIndex(int index) const { return ElementOrEmpty(partyList, index); }

private:
    RecordList<UserPartyPvEData> partyList;
};

} // namespace VQX
