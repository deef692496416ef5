/*
 * Holds the ranked league's battle history as a tree: a sack with two lists of battles, each
 * battle with two teams, and each team with its cards and a profile. `SetData` hands the matching
 * part of the reply down from level to level, and callers then read the tree through getters. The
 * flag `isAttack` picks the list, so a count limits an index only if both were asked for with the
 * same flag.
 */
#pragma once

#include "game/data/records/RecordCounts.h"

namespace VQX {

// Declared only, so that files including this header need not include the wire records; the source
// file does that.
struct ResponseUserNewPvEBattleResultLog;
struct ResponseUserNewPvEBattleResultLogData;
struct ResponseUserNewPvEBattleResultLogTeamData;

// One side of a past battle.
class UserNewPvEBattleResultLogTeamData : public PlayerRecord<UserNewPvEBattleResultLogTeamData> {
public:
    void SetData(const ResponseUserNewPvEBattleResultLogTeamData& row);

    // It shows the leader.
    const std::shared_ptr<UserProfileData>& ProfileData() const { return profileData; }
    const RecordList<UserUnitCardData>& TeamCardData() const { return teamCardData; }

    PlayerInt UserID;
    PlayerText UserName;
    PlayerInt MatchingBaseCombatPower;

private:
    std::shared_ptr<UserProfileData> profileData;
    RecordList<UserUnitCardData> teamCardData;
};

// A past battle of the ranked league.
class UserNewPvEBattleResultLogData : public PlayerRecord<UserNewPvEBattleResultLogData> {
public:
    void SetData(const ResponseUserNewPvEBattleResultLogData& row);

    const std::shared_ptr<UserNewPvEBattleResultLogTeamData>& MyTeam() const { return myTeam; }
    const std::shared_ptr<UserNewPvEBattleResultLogTeamData>& OpponentTeam() const { return opponentTeam; }

    PlayerFlag isWin = true;
    PlayerDate BattleTime;

private:
    // Both teams are null until `SetData` has run.
    std::shared_ptr<UserNewPvEBattleResultLogTeamData> myTeam;
    std::shared_ptr<UserNewPvEBattleResultLogTeamData> opponentTeam;
};

// The battles that the player started, and those that others started against the player's party, newest first.
class UserNewPvEBattleResultLogSack {
public:
    // Drops both lists, but a battle record that a caller still holds lives on through its shared
    // pointer.
    void Clear() { *this = {}; }
    void SetData(const ResponseUserNewPvEBattleResultLog& reply);

    int GetBattleResultLogNum(bool isAttack) const { return CountOf(LogList(isAttack)); }
    std::shared_ptr<UserNewPvEBattleResultLogData> GetBattleResultLogData_ByIndex(int index, bool isAttack) const;

private:
    const RecordList<UserNewPvEBattleResultLogData>& LogList(bool isAttack) const
    {
        return isAttack ? attackLogList : defenseLogList;
    }

    RecordList<UserNewPvEBattleResultLogData> attackLogList;
    RecordList<UserNewPvEBattleResultLogData> defenseLogList;
};

} // namespace VQX
