/*
 * Turns the reply with the battle history into two lists of records, one for attacks and one for
 * defences. Each battle creates its two teams, and each team makes its cards and its profile
 * through a `PlayerOutline`. The lists are turned round once on loading, so lookups by index need
 * no further sorting.
 */
#include "game/data/records/league/UserNewPvEBattleResultLogSack.h"

#include "game/core/define/LeagueTypes.h"
#include "game/data/records/league/PlayerOutline.h"
#include "game/data/wire/league/RankedLeagueRecords.h"

namespace VQX {

void UserNewPvEBattleResultLogTeamData::SetData(const ResponseUserNewPvEBattleResultLogTeamData& row)
{
    UserID = row.user_id;
    UserName = row.user_name;
    MatchingBaseCombatPower = row.matching_base_combat_power;

    const PlayerOutline player = PlayerOutline::Of(row);
    // Keeps its default values when no card is marked as leader, and the profile is then made from
    // those. If several are marked, the last one counts.
    ResponseUserNewPvEBattleResultLogCardData leader;
    // Without this, filling the same record twice would add the new cards to the old ones.
    teamCardData.clear();
    for (const auto& card : row.team_data) {
        teamCardData.push_back(player.CreateCard(card.card_master_id, card.card_level));
        if (card.is_leader == 1)
            leader = card;
    }
    profileData = player.CreateProfile(leader.card_master_id, leader.card_level);
}

void UserNewPvEBattleResultLogData::SetData(const ResponseUserNewPvEBattleResultLogData& row)
{
    isWin = row.battle_result_status == static_cast<int>(GameDefine::EPvEBatleResultStatus::Win);
    BattleTime = row.modified;
    myTeam = UserNewPvEBattleResultLogTeamData::Create(*row.my_user);
    opponentTeam = UserNewPvEBattleResultLogTeamData::Create(*row.target_user);
}

void UserNewPvEBattleResultLogSack::SetData(const ResponseUserNewPvEBattleResultLog& reply)
{
    const ResponseUserNewPvEBattleResultLogListData& history = *reply.pvp_battle_history;
    attackLogList = CreateRecords<UserNewPvEBattleResultLogData>(history.battle_attack_result_list);
    defenseLogList = CreateRecords<UserNewPvEBattleResultLogData>(history.battle_defense_result_list);
    // Rows that arrive as 1, 2, 3 are kept as 3, 2, 1, so index 0 is the last row of the reply.
    std::ranges::reverse(attackLogList);
    std::ranges::reverse(defenseLogList);
}

std::shared_ptr<UserNewPvEBattleResultLogData>
UserNewPvEBattleResultLogSack::GetBattleResultLogData_ByIndex(int index, bool isAttack) const
{
    return ElementOrEmpty(LogList(isAttack), index);
}

} // namespace VQX
