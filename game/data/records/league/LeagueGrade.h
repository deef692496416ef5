#pragma once

#include "game/core/define/LeagueTypes.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

// The grade that a league record names. Its name and emblem are empty where the master data lacks it.
class LeagueGrade {
public:
    void SetGrade(const std::string& gradeID);

    GameDefine::EPvERank PvE_Rank() const { return GameDefine::ConvPvERankFromStr(PvE_RankID()); }

    PlayerText PvE_RankID;
    PlayerText PvE_RankName;
    PlayerText PvE_RankImageID;
};

} // namespace VQX
