#pragma once

#include "game/data/player/PlayerRecord.h"

namespace VQX {

// The league battle that was started last. There is one: `UserData::SelectPvETemp`.
class UserPvETemporaryData {
public:
    void SetData(const std::string& eventMasterID, int opponentID, int seed, int turnLimit, int battleLogId)
    {
        PvEEventMasterID = eventMasterID;
        PvEUserOpponentID = opponentID;
        PvPRandSeed = seed;
        TurnLimit = turnLimit;
        PvPBattleLogId = battleLogId;
    }

    // Leaves the ranked league's values as they are.
    void Clear()
    {
        PvEEventMasterID = std::string();
        PvEUserOpponentID = 0;
    }

    PlayerText PvEEventMasterID;
    PlayerInt PvEUserOpponentID; // 0 in the ranked league

    // 0 in the first league.
    PlayerInt PvPRandSeed;
    PlayerInt TurnLimit;
    PlayerInt PvPBattleLogId;
};

} // namespace VQX
