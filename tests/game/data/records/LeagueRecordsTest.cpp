/*
 * Checks the records built from the league replies: events, the player's own standing, opponents,
 * rankings and battle history. The tests fill a sack from a served reply, read values through the
 * objects it hands out, then set an empty reply and look at what remains. That differs from sack
 * to sack: some lose their rows, some answer with -1 or None, and the ranked league keeps blank
 * opponents in place.
 */
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/league/UserNewPvEBattleResultLogSack.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/data/wire/league/LeagueRankingRecords.h"
#include "game/data/wire/league/RankedLeagueRecords.h"
#include "tests/game/data/records/RecordsTest.h"

namespace VQX::Testing {
namespace {

using GameDefine::EPvERank;
using LeagueRecordsTest = RecordsTest;

TEST_F(LeagueRecordsTest, Events)
{
    auto reply = Served<ResponseUserPvEEventList>("pve/open");
    // A raw string, so the text holds backslashes and letters as written and no real line breaks.
    // SetData turns each \r\n in it into one newline.
    reply.open_pve_event_list.at(0).ranking_condition_text = R"(a\r\nb\r\nc)";
    UserPvEEventSack events;
    events.SetData(reply);

    const auto season = events.GetConstantEventData();
    ASSERT_TRUE(season);
    EXPECT_EQ(season->ranking_condition_text, "a\nb\nc");
    EXPECT_EQ(season->OpenTermData()->NowTermCount(), 1);
    EXPECT_EQ(season->OpenTermData()->RewardList().at(0)->PvERank(), EPvERank::Bigginer_3);
    EXPECT_EQ(season->guideTextList.size(), 1);
    // The index equals the number of rewards, so it is one past the last and must give nothing.
    EXPECT_FALSE(season->GetEventRewardData_ByIndex(season->eventRewardNum()));

    events.SetData({});
    EXPECT_FALSE(events.GetConstantEventData());
}

TEST_F(LeagueRecordsTest, OwnRecords)
{
    UserProfilePvESack records;
    records.SetData(Served<ResposneUserProfilePvEList>("my/pve"));
    const auto term = records.GetPvEProfile_ByEventMasterID("PVE_TERM_01");
    EXPECT_FLOAT_EQ(term->PvE_NextRank_Ratio(), 0.4f);
    EXPECT_EQ(records.getPVESeasonPoint(), 160);
    EXPECT_TRUE(records.GetSeasonData());

    // The term still has a rank name after this call, so a record without data does not show a
    // blank.
    term->setDataWhenNull();
    EXPECT_EQ(term->PvE_RankName(), "門下生 第３級");
    records.SetData({});
    EXPECT_FALSE(records.GetSeasonData());
}

TEST_F(LeagueRecordsTest, Opponents)
{
    UserPartyPvESack opponents;
    opponents.SetData(Served<ResponseUserPartyPvEList>("pve/match/_"));
    EXPECT_EQ(opponents.GetPartyData_ByIndex(0)->PvE_Profile()->PvE_Rank(), EPvERank::Bigginer_1);
    EXPECT_EQ(opponents.GetPartyData_ByIndex(0)->createdTime(), Now.AddHours(-1));

    // The reset reply is a type of its own with its own SetData, and both fill the same list. Each
    // of the two is therefore also tried with an empty reply.
    opponents.SetData(Served<ResponseUserPartyPvEResetList>("pve/reset/_"));
    EXPECT_EQ(opponents.GetPartyData_ByIndex(0)->PvE_OpponentID(), 2);
    opponents.SetData(ResponseUserPartyPvEResetList{});
    EXPECT_EQ(opponents.DataNum(), 0);
    // Filled again so that the empty match reply has something to remove; the count is already 0
    // here and would prove nothing.
    opponents.SetData(Served<ResponseUserPartyPvEList>("pve/match/_"));
    opponents.SetData(ResponseUserPartyPvEList{});
    EXPECT_EQ(opponents.DataNum(), 0);
}

TEST_F(LeagueRecordsTest, RankingsBuildProfilesFromTheirRows)
{
    UserPvERankingSack rankings;
    rankings.SetData(Served<ResponseUserPvERankingList>("pve/ranking/_"));

    const auto leader = rankings.nowTurm.GetTopRankingData_ByIndex(0)->ProfileData();
    EXPECT_EQ(leader->UnitCardData()->CardName_FromMaster(), "月下の静寂");
    EXPECT_EQ(leader->PlayerMixiedData()->TitleEquipedName(), "新米の隊長");
    EXPECT_TRUE(leader->IsEmptyEquipWeapon());
    EXPECT_EQ(rankings.nowTurm.MyRankNumber(), 2);
    // The three tables keep the player's place apart: this reply gives one in nowTurm and none in
    // nowSeason or oldTurm.
    EXPECT_TRUE(rankings.nowTurm.CanMyRank());
    EXPECT_FALSE(rankings.nowSeason.CanMyRank());
    EXPECT_FALSE(rankings.oldTurm.CanMyRank());

    rankings.SetData({});
    // Without data the player's place is -1, which cannot be mistaken for a real rank.
    EXPECT_EQ(rankings.nowTurm.MyRankNumber(), -1);
    EXPECT_EQ(rankings.nowTurm.GetModifi(), "");
}

TEST_F(LeagueRecordsTest, TheRankedLeaguesRanking)
{
    UserNewPvERankingSack ranking;
    ranking.SetData(Served<ResponseUserNewPvERankingList>("pvp/ranking"));
    EXPECT_FALSE(ranking.IsNotData());
    EXPECT_EQ(ranking.topLeague.PvE_RankName(), "剣聖");
    EXPECT_TRUE(ranking.myRankingData().at(0)->IsMine());

    ranking.SetData({});
    EXPECT_TRUE(ranking.IsNotData());
    EXPECT_TRUE(ranking.topRankingData().empty());
}

TEST_F(LeagueRecordsTest, ARefreshChangesOnlyTheOpponentsAndTheirCost)
{
    UserNewPvEDataSack league;
    league.SetData(Served<ResposneUserSack_NewPvEData>("pvp/top"));
    // 40 out of 140 is about 0.286, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(league.UserProfile()->PvE_NextRank_Ratio(), 40.0f / 140.0f);
    EXPECT_EQ(league.GetEnemyTeamDataByIndex(1)->PvE_Profile()->PlayerMixedData()->UserName(), "金穂の隊長");

    // A refresh brings new opponents and the reset count. The league's id came with the full reply
    // and has to survive, both here and after the empty refresh below.
    league.SetEnemyTeamListData(Served<ResposneUserSack_PvEEnemyTeamLReloadData>("pvp/battle_reset/_"));
    EXPECT_EQ(league.ResetNum(), 1);
    EXPECT_EQ(league.GetEnemyTeamDataByIndex(0)->PvE_EnemyTargetNo(), 4);
    EXPECT_EQ(league.PvEMasterID(), "PVP_0001");

    // An empty refresh leaves blank opponents and not an empty list: index 0 can still be read,
    // and its target number is 0.
    league.SetEnemyTeamListData({});
    EXPECT_EQ(league.ResetNum(), 0);
    EXPECT_EQ(league.GetEnemyTeamDataByIndex(0)->PvE_EnemyTargetNo(), 0);
    EXPECT_EQ(league.PvEMasterID(), "PVP_0001");

    // Even an empty full reply leaves three opponent places and a profile, whose rank is None.
    league.SetData({});
    EXPECT_EQ(league.EnemyTeamListNum(), 3);
    EXPECT_EQ(league.UserProfile()->PvE_Rank(), EPvERank::None);
}

TEST_F(LeagueRecordsTest, TheHistoryIsNewestFirst)
{
    UserNewPvEBattleResultLogSack history;
    history.SetData(Served<ResponseUserNewPvEBattleResultLog>("pvp/battle_history"));

    // The flag decides which battle an index means: index 0 is a won battle with true and a lost
    // one with false.
    const auto latest = history.GetBattleResultLogData_ByIndex(0, true);
    EXPECT_TRUE(latest->isWin());
    EXPECT_EQ(latest->OpponentTeam()->ProfileData()->UnitCardData()->MasterCardID(), "CARD_0002_02");
    EXPECT_EQ(latest->MyTeam()->TeamCardData().size(), 2);
    EXPECT_FALSE(history.GetBattleResultLogData_ByIndex(0, false)->isWin());

    history.SetData({});
    EXPECT_EQ(history.GetBattleResultLogNum(true), 0);
}

} // namespace
} // namespace VQX::Testing
