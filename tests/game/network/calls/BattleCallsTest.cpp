/*
 * Plays the network calls around a battle, from opening a tower floor, raid or league match to
 * reporting its result, and checks the request, the player's state and the battle hand-over. A
 * test selects a floor or raid, runs the call with Finish, StartBattle or Fail, and reads the
 * ContactResult that Done() stores in result. Opening a tower floor or raid takes two requests,
 * "received" and then "report", and the second sends an id gained from the first. Player() and
 * GetBattleData() are shared by the calls within a test, so the order of steps matters: SetUpStage
 * must come before a test touches unit results.
 */
#include "game/battle/calls/LeagueCalls.h"
#include "game/battle/calls/RankedLeagueCalls.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/presentation/BattleSoundParam.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/league/UserPvETemporaryData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/wire/battle/BattleResultRecords.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "tests/game/network/calls/CallsTest.h"

namespace VQX::GameManager {
namespace {

using Progress = GameDefine::EQuestProgressStatus;
using Testing::Mishap;

// Ends in the floor id that SelectFloor puts into the player's selection; the two must agree, or
// the reports would go to a path without the fixed reply.
constexpr const char* TowerReport = "api/v1/tower/report/TWR_FLOOR_01";

// The server keeps a tower, raids and leagues of its own; these battles are played on the fixed replies that the battle
// is read from.
class BattleCallsTest : public Testing::CallsTest {
protected:
    void SetUp() override
    {
        // The base goes first, so that the replies below have the last word for their paths until
        // a test sets another.
        CallsTest::SetUp();
        Server().SetReply("api/v1/tower/received/TWR_FLOOR_01", ReplyText("tower/received/_"));
        Server().SetReply(TowerReport, ReplyText("tower/report/TWR_FLOOR_01"));
        // The server's raid and league families keep worlds of their own; these tests read the fixed replies.
        Server().SetReply("api/v1/raid/received", ReplyText("raid/received"));
        Server().SetReply("api/v1/raid/report", ReplyText("raid/report"));
        Server().SetReply("api/v1/pvp/battle_start/PVP", ReplyText("pvp/battle_start/_"));
        Server().SetReply("api/v1/pve/battle/PVE_0001", ReplyText("pve/battle/_"));
    }

    // By default a floor with a battle and no story on either side. The arguments decide which
    // steps a run passes through, and so which reports are sent.
    static void SelectFloor(std::string storyBefore = {}, std::string storyAfter = {}, bool hasBattle = true)
    {
        Player().SetSelectTowerFloor(UserTowerFloorData::Create(ResponseUserTowerFloorData{
            .tower_floor_detail_master_id = "TWR_FLOOR_01",
            .before_battle_script_id = std::move(storyBefore),
            .after_battle_script_id = std::move(storyAfter),
            .quest_mission_set_master_id = hasBattle ? "MISSIONS_01" : "", // a floor without missions has no battle
        }));
    }

    // Overwrites just the id and the combat power, so whatever else the caller filled in, such as
    // the player to be helped, stays in the selected quest.
    static void SelectRaid(ResponseMultiRaidQuestData quest = {})
    {
        quest.raid_quest_master_id = "RAID_QST_01";
        quest.enemy_aggregate_data->combat_power = 8000;
        Player().SetSelMultiRaidQuestData(UserMultiRaidQuestData::Create(quest, EMultiRaidCategory::None));
    }

    // Fills the hand-over from the sample floor without any request. The raid tests use the same
    // stage, so the unit ids they name come from this tower reply too.
    static void SetUpStage()
    {
        GetBattleData().SetupQuestDetail(
            *Json::Parse<HttpDefine::ResponseTowerFloorDetail>(ReplyText("tower/report/TWR_FLOOR_01")));
    }

    // A start whose resources have been fetched hands the battle over.
    void StartBattle(Task call)
    {
        Finish(std::move(call));
        // Leaves this helper alone and not the calling test, whose next checks still run after a
        // failure here.
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->IsSuccess());
    }

    void ExpectAbandoned()
    {
        // A start that gets no usable stage ends with a return to the title and leaves no units
        // behind in the hand-over.
        EXPECT_EQ(result->errorCode, GameDefine::VQXErrorCode::Error_AssetBundle_Bundle);
        EXPECT_EQ(result->errorAction, GameDefine::VQXErrorAction::ReturnTitle);
        EXPECT_EQ(GetBattleData().UnitResult_Count(), 0);
    }

    // Tower floors and raids record their step in the same place, so this serves both.
    static Progress Reached() { return Player().SelectQuestTemp().Progress(); }
};

TEST_F(BattleCallsTest, AnOrdinaryQuestIsNotReported)
{
    Finish(ReportQuest(Progress::StartQuest, Done()));
    // Without a selected floor or raid the call is over at once: nothing is sent and the Done
    // callback has not run either.
    EXPECT_FALSE(result);
    EXPECT_THAT(Server().Calls(), testing::IsEmpty());
}

TEST_F(BattleCallsTest, AFloorOpensWithItsStoryAndSendsItsBattlesResultOnce)
{
    SelectFloor("ADV_BEFORE", "ADV_AFTER");
    const auto framesToWait = std::make_shared<int>(3);
    // The task asks this function whether to go on waiting. The counter falls to 2, 1 and 0, and
    // the third answer is false. A count of exactly 0 afterwards shows that it was asked until
    // then and not again. The shared pointer lets the task and the test see one counter.
    Finish(ReportTowerQuest(Progress::StartQuest, Done(), 0, [framesToWait] { return --*framesToWait > 0; }));
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_EQ(*framesToWait, 0);
    // The id that the "received" call gained for this run; the report, being the last call,
    // carries it.
    EXPECT_EQ(LastCall().json["user_tower_temporary_id"].AsInt(), 71);
    EXPECT_EQ(LastCall().json["status"].AsInt(), 1000);
    EXPECT_EQ(Reached(), Progress::StartAdvBeforeBtl);

    SetUpStage();
    // One death is enough to put the unit's id on the list of killed enemies that the report
    // sends.
    GetBattleData().GetUnitResult(0)->DeadCount = 1;
    Finish(ReportTowerQuest(Progress::StartAdvAfterBtl, Done()));
    EXPECT_TRUE(LastCall().json["with_battle_result"].AsBool());
    EXPECT_EQ(LastCall().json["client_battle_result_data"]["kill_enemy_uuid_list"].ToString(), R"(["0000abcd-0001"])");
    EXPECT_EQ(GetBattleData().BattleResultData()->ReportData()->drop_exp, 30);

    // The result already went out with the previous report, at the start of the closing story.
    // Sending it again here would report the same battle twice.
    Finish(ReportTowerQuest(Progress::EndQuest, Done()));
    EXPECT_FALSE(LastCall().json["with_battle_result"].AsBool());
    EXPECT_EQ(Reached(), Progress::EndQuest);
}

// No result screen follows a floor without a battle: what its end gives goes to the player with the report.
TEST_F(BattleCallsTest, AFloorWithoutABattleGivesItsMoneyAndItemsAtItsEnd)
{
    constexpr const char* Proof = "OITEM_EV_0001";
    Server().SetReply(TowerReport, R"({"tower_event_report": {"drop_game_money": 100,
        "drop_item_list": [{"item_master_id": "OITEM_EV_0001", "num": 3, "over_num": 1}]}})");
    struct Case {
        const char* what;
        std::string storyAfter;
        Progress end;
    };
    // Without a story the opening report is also the floor's last one. With a story a second
    // report follows, and the rewards wait for it.
    const Case cases[] = {{"neither battle nor story", "", Progress::StartQuest},
                          {"a story", "ADV_AFTER", Progress::EndQuest}};
    for (const Case& floor : cases) {
        SCOPED_TRACE(floor.what);
        SelectFloor("", floor.storyAfter, false);
        // Read afresh for each case, because the second floor's rewards come on top of the
        // first's.
        const int money = Player().GameMoney();
        const int proofs = Player().GetItemHaveNum_ByMasterID(Proof);
        if (floor.end != Progress::StartQuest) {
            // The server's reply to this report already contains the 100 money and the items. They
            // must not be paid out yet, or the closing report would give them a second time.
            Finish(ReportTowerQuest(Progress::StartQuest, Done()));
            EXPECT_EQ(Player().GameMoney(), money) << "the story is still on";
        }
        Finish(ReportTowerQuest(floor.end, Done()));
        EXPECT_TRUE(result->IsSuccess());
        EXPECT_EQ(Player().GameMoney(), money + 100);
        // Of the 3 items in the reply 1 is over the limit, so 3 - 1 = 2 are added.
        EXPECT_EQ(Player().GetItemHaveNum_ByMasterID(Proof), proofs + 2) << "the one over the limit is not given";
    }
}

TEST_F(BattleCallsTest, AFloorWithoutAStoryGoesStraightToItsBattle)
{
    SelectFloor();
    StartBattle(ReportTowerQuest(Progress::StartQuest, Done()));
    // No story has to be shown first, so the opening report asks for the battle's data straight
    // away.
    EXPECT_TRUE(LastCall().json["with_battle_data"].AsBool());
    EXPECT_EQ(GetBattleData().Mode(), BattleData::EMode::Tower);
}

TEST_F(BattleCallsTest, AStageWithoutAWaveIsRefused)
{
    // The reply can be read, but it holds no stage, so the contact itself succeeds and the refusal
    // comes from the missing wave.
    Server().SetReply(TowerReport, R"({"tower_event_report": {}})");
    SelectFloor();
    Finish(ReportTowerQuest(Progress::StartQuest, Done()));
    ExpectAbandoned();

    Server().SetReply("api/v1/raid/report", "{}");
    SelectRaid();
    Finish(ReportRaid(Progress::StartQuest, Done()));
    ExpectAbandoned();
    EXPECT_EQ(Reached(), Progress::None);
}

TEST_F(BattleCallsTest, AFailedContactLeavesTheRunAndTheHandOverAlone)
{
    SelectFloor();
    // Puts a stage in place for the failures to damage: its two waves must still be there after
    // all three.
    SetUpStage();
    // When the first request fails the second must not follow, since there is no id for it to
    // send. The stored id stays at 0.
    Fail("api/v1/tower/received/TWR_FLOOR_01", Mishap::Kind::Garbage, ReportTowerQuest(Progress::StartQuest, Done()));
    EXPECT_THAT(Server().CallsTo(TowerReport), testing::IsEmpty());
    EXPECT_EQ(Player().TowerTemporaryId(), 0);
    EXPECT_EQ(Reached(), Progress::None);

    Fail(TowerReport, Mishap::Kind::Truncated, ReportTowerQuest(Progress::StartBtl, Done()));
    Fail("api/v1/pvp/battle_start/PVP", Mishap::Kind::Empty, PutNewPveBattleReceive("PVP", 3, {}, Done()));
    EXPECT_EQ(GetBattleData().WaveMax(), 2);
    EXPECT_EQ(Player().SelectPvETemp().PvEEventMasterID(), "");
}

// The server has applied the battle's result when it replies: a reply whose record cannot be read (a number too large
// for its field) fails the report with the retry dialog, where the result page showed nothing earned.
TEST_F(BattleCallsTest, AResultThatCannotBeReadFailsTheReport)
{
    // Starts the task without waiting for its end, because the report stops at the retry dialog.
    // The button has to be tapped while the task is running; only then can it finish.
    const auto giveUp = [this](Task call) {
        const TaskHandle running = GameManager::StartTask(std::move(call));
        Tap("Button_Yes");
        WaitUntil("the report to end", [&running] { return !running; });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->errorCode, GameDefine::VQXErrorCode::Error_WebRequest_SystemError);
        EXPECT_FALSE(GetBattleData().BattleResultData());
    };
    SelectFloor();
    SetUpStage();
    // The experience of 30 is valid and only the money does not fit. The whole record must be
    // dropped, not kept with the part that could be read.
    Server().SetReply(TowerReport, R"({"tower_event_report": {"drop_exp": 30, "drop_game_money": 1e30}})");
    giveUp(ReportTowerQuest(Progress::EndQuest, Done()));

    SelectRaid();
    Server().SetReply("api/v1/raid/report", R"({"drop_exp": 30, "server_raid_status": 1e30})");
    giveUp(ReportRaid(Progress::EndQuest, Done()));
}

// The result page counts the rank up from the reply; the status bar and the profile read the player file's summary,
// which takes the new rank, its experience and what is left to the next rank from that reply. The sample player is
// at rank 12 with 3560 (280 to rank 13 at 3840; rank 14 is at 4420).
TEST_F(BattleCallsTest, TheRankThatAResultTellsOfIsKeptInThePlayersSummary)
{
    // Loads the file anew on each call, so the checks see what was saved and not a value that is
    // only held in memory.
    const auto summary = [] {
        const ResponseUserMixedData player = *PlayerFiles::LoadTempUserData().value().user_mixed_data;
        return std::tuple(player.rank, player.exp, player.remainin_exp);
    };
    SelectFloor();
    SetUpStage();
    Server().SetReply(TowerReport, R"({"tower_event_report": {"new_user_rank": {"rank": 12, "exp": 3600}}})");
    Finish(ReportTowerQuest(Progress::EndQuest, Done()));
    // The reply does not say what is left to the next rank; it follows from the rank table as 3840
    // - 3600 = 240.
    EXPECT_EQ(summary(), std::tuple(12, 3600, 240));

    SelectRaid();
    Server().SetReply("api/v1/raid/report", R"({"new_user_rank": {"rank": 13, "exp": 3900}})");
    Finish(ReportRaid(Progress::EndQuest, Done()));
    // After the rank up the next threshold is that of rank 14, so 4420 - 3900 = 520 is left.
    EXPECT_EQ(summary(), std::tuple(13, 3900, 520));
}

TEST_F(BattleCallsTest, ARaidsParametersComeFromBothReplies)
{
    ResponseMultiRaidQuestData helped;
    // Marks the raid as another player's. Both numbers have to appear in the opening request,
    // which is how the server learns whose raid is joined.
    helped.user_raid_relief_data->user_id = 2001;
    helped.user_raid_relief_data->user_raid_quest_id = 9;
    SelectRaid(helped);
    StartBattle(ReportRaid(Progress::StartQuest, Done()));

    // Looked up by its path, since the last call is already the report that followed it.
    const JsonValue opening = Server().CallsTo("api/v1/raid/received").at(0).json;
    EXPECT_EQ(opening["relief_user_id"].AsInt(), 2001);
    EXPECT_EQ(opening["relief_user_raid_quest_id"].AsInt(), 9);
    EXPECT_EQ(LastCall().json["user_raid_temporary_id"].AsInt(), 72);
    EXPECT_EQ(Player().SelMultiRaidQuestData()->UserQuestID(), 31);

    const Battle::RaidParamData& raid = GetBattleData().raidParamData;
    EXPECT_EQ(raid.limitTurn, 7);
    // The 8000 is what SelectRaid wrote into the selected quest.
    EXPECT_EQ(raid.combatPower, 8000);
    EXPECT_EQ(raid.breakMax, 80000);
    EXPECT_EQ(raid.breakHP, 6000000);
    EXPECT_EQ(raid.staminaPowerAttack, 2);
    EXPECT_EQ(raid.staminaPowerOhgi, 0);
    EXPECT_EQ(raid.raid_special_attack_types(1), 400);
}

// The server takes the raid's stamina as it opens the run, which the meter shows from the preparation on: the server's
// refusal gives it back; a run it opened, or one whose answer was lost on the way back, keeps it.
TEST_F(BattleCallsTest, ARaidThatTheServerRefusedToOpenGivesItsStaminaBack)
{
    UserStaminaData& meter = Player().RaidStaminaData();
    // Sets the meter back to 10 of 20 and takes 8 ahead of the server's answer, so every part of
    // the test starts from 2.
    const auto spend = [&meter] {
        meter.RefreshFromServer(10, 20, Player().LocalNowTime(), Player().LocalNowTime(), true);
        meter.SpendAhead(8, Player().LocalNowTime());
    };
    SelectRaid();
    spend();
    Server().SetReply(
        "api/v1/raid/received",
        R"({"return_status": 700, "error_data": {"title": "エラー", "body": "終わりました", "buttonBitFlag": 8}})");
    // The refusal opens a dialog that the task waits for, so it runs in the background until the
    // button has been tapped.
    const TaskHandle refused = GameManager::StartTask(ReportRaid(Progress::StartQuest, Done()));
    Tap("Button_Close");
    WaitUntil("the refusal", [&refused] { return !refused; });
    EXPECT_TRUE(result->IsWebApiError());
    // The 8 points are back: 2 + 8 = 10.
    EXPECT_EQ(meter.NowValue(), 10);

    // The refusal was set as the lasting reply of this path and has to be replaced before a start
    // can succeed.
    Server().SetReply("api/v1/raid/received", ReplyText("raid/received"));
    spend();
    StartBattle(ReportRaid(Progress::StartQuest, Done()));
    EXPECT_EQ(meter.NowValue(), 2);

    spend();
    // An unreadable answer does not tell whether the server opened the run. The points stay spent,
    // because giving them back could show stamina that the server has already taken.
    Fail("api/v1/raid/received", Mishap::Kind::Garbage, ReportRaid(Progress::StartQuest, Done()));
    EXPECT_EQ(meter.NowValue(), 2);
}

TEST_F(BattleCallsTest, ARaidWhoseLastWaveLivesIsReportedAsGoingOn)
{
    SelectRaid();
    SetUpStage();
    // Damage is reported for a boss that is still alive. The unit with the id ending in 0003 fills
    // the third entry, index 2, of the damage list.
    GetBattleData().GetUnitResult("0000abcd-0003")->RecvDamage = 700;
    Finish(ReportRaid(Progress::EndQuest, Done()));
    EXPECT_EQ(LastCall().json["raid_status"].AsInt(), 3000);
    EXPECT_EQ(LastCall().json["raid_client_battle_result"]["boss_damage_list"][2]["damage"].AsInt(), 700);
    EXPECT_EQ(Reached(), Progress::EndQuest);

    // The last wave is the gatekeeper and the two voids beside it.
    for (const char* uuid : {"0000abcd-0003", "0000abcd-0004", "0000abcd-0005"})
        GetBattleData().GetUnitResult(uuid)->NowHp = 0;
    Finish(ReportRaid(Progress::EndQuest, Done()));
    // Status 3000 stands as long as a unit of the last wave has hit points left; with all three at
    // zero the same report sends 4000.
    EXPECT_EQ(LastCall().json["raid_status"].AsInt(), 4000);
}

TEST_F(BattleCallsTest, OnlyTheFirstLeagueCostsStaminaAndOnlyTheRankedOneHasALogId)
{
    const DateTime now = Player().LocalNowTime();
    // An hour for one point, so none comes back during the test and the values below change
    // through the battles alone.
    Player().SetPvEStaminaOneRecoveryTimeSecond(3600);
    Player().PvEStaminaData().RefreshFromServer(3, 5, now, now, false);

    StartBattle(PutNewPveBattleReceive("PVP", 3, {}, Done()));
    EXPECT_EQ(Player().SelectPvETemp().PvPRandSeed(), 12345);
    EXPECT_EQ(Player().SelectPvETemp().PvPBattleLogId(), 55);
    // Still 3 after the ranked battle, while the league battle below takes one and leaves 2.
    EXPECT_EQ(Player().PvEStaminaNowValue(), 3);

    HttpDefine::RequestPvEBattleReceive request;
    request.pveEventMasterId = "PVE_0001";
    StartBattle(PutPveBattleReceive(request, Done()));
    // The 55 of the ranked battle must not linger: a battle without a log id sets it back to 0.
    EXPECT_EQ(Player().SelectPvETemp().PvPBattleLogId(), 0);
    EXPECT_EQ(Player().PvEStaminaNowValue(), 2);
}

TEST_F(BattleCallsTest, TheResidentAssetComesWithTheBundlesAndTheHandOverGoesWithTheStores)
{
    Journey::OpenBundles(*this);
    EXPECT_TRUE(GetBattleData().ResidentSoundParam());
    // Loading again when the asset is already there has to leave it in place.
    Finish(GetBattleData().LoadResidentResource(true));
    EXPECT_TRUE(GetBattleData().ResidentSoundParam());

    SetUpStage();
    // The quest description that SetUpStage stored belongs to the player's session, so it goes
    // together with the data stores.
    ClearDataStore();
    EXPECT_FALSE(GetBattleData().QuestDesc());
}

} // namespace
} // namespace VQX::GameManager
