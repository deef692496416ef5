#pragma once

#include "game/core/define/Limits.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/records/RecordCounts.h"

namespace VQX {

struct ResponseExpeditionTeam;

// Up to four support cards that are sent to an area for a span of real time.
class ExpeditionTeam {
public:
    ExpeditionTeam() = default;
    ExpeditionTeam(int index, const ResponseExpeditionTeam& row, bool isUpdateReadSupportData);

    void Clear() { *this = {}; }
    // Brings the team home, with the members it has.
    void ClearExpedition();
    // Takes everything but the position.
    void Copy(const ExpeditionTeam& source);
    // Takes new copies of the members' cards from the player's collection.
    void UpdateReadSupportData();

    int GetMenberNum() const;
    // The member's slot, or -1.
    int GetListIndexByUserId(int userCardID) const;
    int CalcTotalParameter(GameDefine::ESupportParameterType type) const;
    // The team is full, and all of one school.
    bool IsBonus() const;

    bool IsExpedition() const { return status > 0; }
    // The time until it returns: zero once it has, and one tick below zero for a team that is not out.
    TimeSpan GetLastExpeditionTime(DateTime now) const;

    int userExpeditionId = 0;
    int userId = 0;
    std::string expeditionMasterId; // the area; empty at home
    int status = 0;
    std::string departureDate;
    std::string returnDate;
    std::string org_returnDate;
    std::array<int, GameDefine::EXPEDITION_TEAM_MENBER_MAX> userSupIDList{}; // 0 for an empty slot
    std::array<std::shared_ptr<UserSupportCardData>, GameDefine::EXPEDITION_TEAM_MENBER_MAX> readUserSupList;
    int index = -1; // in the sack
};

// The player's expedition teams.
class UserExpeditionSack {
public:
    void Clear() { teamList.clear(); }
    void SetData(const ResponseExpeditionTeamData& reply, bool isUpdateReadSupportData);
    void UpdateTeamsReadSupportData();
    // Replaces the team with the same id, if there is one.
    void OverwriteData(const ExpeditionTeam& team);

    const RecordList<ExpeditionTeam>& TeamList() const { return teamList; }
    int TeamNum() const { return CountOf(teamList); }
    // How many teams have an area.
    int GetEspeditionNum() const;

    // An index outside the list gives the nearest team; only an empty sack gives none.
    std::shared_ptr<ExpeditionTeam> GetDataOfIndex(int index) const;
    std::shared_ptr<ExpeditionTeam> GetDataOfUserId(int userExpeditionId) const;
    std::shared_ptr<ExpeditionTeam> GetDataOfEspeditionId(const std::string& areaId) const;

private:
    RecordList<ExpeditionTeam> teamList;
};

} // namespace VQX
