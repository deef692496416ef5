#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "game/data/wire/league/LeagueRankingRecords.h"
#include "game/data/wire/league/LeagueRecords.h"

namespace VQX {
class UserPartyPvESack;
class UserProfilePvESack;
class UserPvEEventSack;
class UserPvERankingSack;
} // namespace VQX

namespace VQX::GameDefine {
// The preference that holds the server's time of the last renewal of the opponents.
inline constexpr std::string_view PveReloadTimeKey = "pveReloadTime";
} // namespace VQX::GameDefine

// The first league. A call that is given no store sends nothing and never calls back.
namespace VQX::GameManager {

Task GetPvEOpenEventMyProfileList(std::shared_ptr<UserProfilePvESack> outSack, DelegateContactEnd callback = {});
Task GetPvEOpenEventList(std::shared_ptr<UserPvEEventSack> outSack, DelegateContactEnd callback = {});
Task GetPvEMatchPartyList(ReqestUserPartyPvEList inReqData, std::shared_ptr<UserPartyPvESack> outSack,
                          DelegateContactEnd callback = {});
Task PostResetPvEMatchPartyList(ReqestUserPartyPvEResetList inReqData, std::shared_ptr<UserPartyPvESack> outSack,
                                DelegateContactEnd callback = {});
Task GetPvERankingList(RequestUserPvERankingList inRequest, std::shared_ptr<UserPvERankingSack> outSack,
                       DelegateContactEnd callback = {});

// Prepares the battle and takes its stamina. The result is reported with `PutNewPvPBattleResult`, under log id 0.
Task PutPveBattleReceive(HttpDefine::RequestPvEBattleReceive inRequest, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
