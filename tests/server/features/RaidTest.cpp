/*
 * Plays the raid event through a real client against the test server and checks what the lobby,
 * the starts, the battle reports, the rewards and the help requests answer. Most tests follow the
 * same path: start a quest to get a temporary id, report on that id as the battle goes on, then
 * read the event again to see what was kept. The expected numbers come from the event's seeded
 * record, so changing the seed means changing them here. Time is moved by advancing the wall
 * clock, not by waiting.
 */
#include "engine/base/WallClock.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <limits>

namespace VQX::Testing {
namespace {

constexpr const char* Raid = "api/v1/raid";
constexpr const char* EventId = "RAID_0001";
constexpr const char* Key = "OITEM_KY_0000";
// The player's seeded fight on RAID_QST_01, whose boss has 84000 of 120000 life left.
constexpr int OwnFight = 31;
// The return status expected once a fight has no room for another joiner.
constexpr int ReliefFull = 160007;

// GoogleTest builds a new fixture for each test, so the client logs in anew every time and no test
// may count on what another one did.
class RaidTest : public ServerTest {
protected:
    // The server belongs to the base class and is therefore ready before the client asks it for
    // its settings.
    RaidTest() : client(server.ClientSettings(), "device-a") { client.LogIn(); }

    // Each call is a new request and returns a copy. Read the event again after an action, because
    // an earlier copy keeps showing the old lists.
    JsonValue Event() const { return client.Call("GET", Raid).json["raid_event_list"][0]; }

    int RaidStamina() const { return client.Call("GET", Raid).json["user_stamina_raid"]["now_stamina"].AsInt(); }

    int Held(const char* item) const { return client.Call("GET", "api/v1/my/item").ItemCount(item); }

    // The pointer leads into the list that was passed in, so that list must stay alive while it is
    // used. This is why the tests keep the event in a variable and do not search the result of
    // Event() directly. Fight id 0 finds the quest without a fight, as a missing id reads as 0.
    static const JsonValue* Find(const JsonValue& list, const std::string& masterId, int fightId)
    {
        for (const JsonValue& quest : list.Items())
            if (quest["raid_quest_master_id"].AsText() == masterId &&
                quest["user_raid_quest_data"]["user_raid_quest_id"].AsInt() == fightId)
                return &quest;
        return nullptr;
    }

    // Starts a quest. Without a fight id it opens a new fight or a chapter; with one it enters
    // that existing fight, and host names the player it belongs to.
    ServerReply Receive(const std::string& masterId, const std::string& rate, int fightId = 0, int host = 0,
                        JsonValue party = JsonValue()) const
    {
        JsonValue body = JsonValue::Object{{"raid_event_master_id", EventId},
                                           {"raid_quest_master_id", masterId},
                                           {"raid_consumption_rate_master_id", rate},
                                           {"relief_user_id", host},
                                           {"relief_user_raid_quest_id", fightId}};
        // The key is left out altogether when no party is given, which is how a test asks for the
        // party of the last sortie.
        if (party.IsObject())
            body.Set("user_party_data", std::move(party));
        return client.Call("POST", "api/v1/raid/received", body);
    }

    // Moves a started play along. In these tests a battle reports 2000 to begin, then 3000 with
    // its result or 4000 for a kill; a chapter reports 1000 and then 4000.
    ServerReply Report(int temporaryId, int status, JsonValue result = JsonValue::Object{}) const
    {
        return client.Call("PUT", "api/v1/raid/report",
                           JsonValue::Object{{"user_raid_temporary_id", temporaryId},
                                             {"raid_status", status},
                                             {"raid_client_battle_result", std::move(result)}});
    }

    // The uuid is that of the boss of OwnFight, so these results fit no other fight. One number
    // serves as both life taken and score, which is why the two move together in the tests. Break
    // damage counts against a gauge of 10000, so 275 is 2.75 %.
    static JsonValue Dealt(int damage, int breakDamage = 0, bool isBreak = false)
    {
        return JsonValue::Object{{"boss_damage_list", JsonValue::Array{JsonValue::Object{{"uuid", "raid-boss-31"},
                                                                                         {"damage", damage},
                                                                                         {"battlescoredamage", damage},
                                                                                         {"break_damage", breakDamage},
                                                                                         {"is_break", isBreak}}}}};
    }

    ServerClient client;
};

TEST_F(RaidTest, ANewVisitorFindsTheEventItsListsAndItsStanding)
{
    const JsonValue event = Event();
    EXPECT_EQ(event["raid_event_data"]["consumption_rate_list"].Items().size(), 3u);
    EXPECT_EQ(event["normal"].Items().size(), 6u);
    EXPECT_EQ(event["reliefed"].Items().size(), 3u);
    EXPECT_EQ(event["complete"].Items().size(), 4u);
    EXPECT_EQ(event["story"].Items().size(), 3u);
    EXPECT_EQ(event["user_event_point_data"]["event_point"].AsInt(), 880);
    EXPECT_EQ(event["user_event_point_data"]["recv_event_point"].AsInt(), 500);
    const JsonValue* own = Find(event["normal"], "RAID_QST_01", OwnFight);
    ASSERT_NE(own, nullptr);
    // Shows that the placeholder in the seeded fight was replaced by the id of the player who
    // logged in.
    EXPECT_EQ((*own)["user_raid_quest_data"]["user_id"].AsInt64(), client.PlayerId());
    EXPECT_EQ(client.Call("GET", Raid).json["user_stamina_raid"]["max_stamina"].AsInt(), 20);
    EXPECT_TRUE(event.Contains("campaign_boost_list"));
}

TEST_F(RaidTest, AFriendsRequestArrivesThreeMinutesIn)
{
    // This read has to come before the clock moves. The three minutes run from the first visit, so
    // an event first opened after the advance would not have the request yet.
    ASSERT_EQ(Event()["reliefed"].Items().size(), 3u);
    WallClock::Advance(TimeSpan::FromMinutes(3));
    const JsonValue help = Event()["reliefed"];
    ASSERT_EQ(help.Items().size(), 4u);
    // The new request is appended, so it stands behind the three seeded ones.
    EXPECT_EQ(help[3]["user_raid_quest_data"]["user_name"].AsText(), "宵越しの銭");
}

// Rate 1 is 100 % under a campaign of scale 50 and value 2; rate 2 is 200 %. The quest costs 6.
TEST_F(RaidTest, AStartChargesTheRateAndOpensThePlayersFight)
{
    // The charges are checked as differences, so the test does not depend on how much stamina a
    // new player has.
    const int before = RaidStamina();
    // This quest costs 4. Half of that is 2, less the campaign's 2 is 0, and the minimum of 1 is
    // charged.
    const ServerReply first = Receive("RAID_QST_05", "RATE_01");
    ASSERT_EQ(first.ReturnStatus(), 0) << first.json.ToString();
    EXPECT_EQ(RaidStamina(), before - 1) << "max(4 x 0.5 - 2, 1)";
    const int fight = first.json["user_raid_quest_id"].AsInt();
    const JsonValue event = Event();
    EXPECT_NE(Find(event["normal"], "RAID_QST_05", fight), nullptr) << "the player's own fight beside the quest";

    // The player's own fight costs 6, and the second rate has no campaign, so 200 % of it is 12.
    // Both starts together take 13.
    ASSERT_EQ(Receive("RAID_QST_01", "RATE_02", OwnFight, static_cast<int>(client.PlayerId())).ReturnStatus(), 0);
    EXPECT_EQ(RaidStamina(), before - 1 - 12);
    EXPECT_NE(Receive("RAID_QST_04", "RATE_01").ReturnStatus(), 0) << "only shown";
    EXPECT_NE(Receive("RAID_QST_03", "RATE_01").ReturnStatus(), 0) << "locked";
}

// The client spends a start on its meter as it sends it, which starts the wait for the next point anew: the server's
// meter must do the same, or the two read a point apart until the server's next point.
TEST_F(RaidTest, AStartRestartsTheWaitForTheNextPointAsTheClientsMeterDoes)
{
    const DateTime start = WallClock::Now();
    // Writes the meter straight into the store. It has to be below its maximum of 20, as a full
    // meter has no next point to wait for, and its last change is set to now so that the wait
    // begins at a known moment.
    Player(server.Store().GetDatabase(), client.PlayerId())
        .SetPart("stamina",
                 JsonValue::Object{{"3", JsonValue::Object{{"stamina", 15}, {"modified", start.ToString()}}}});
    // Two of the three minutes for the next point have passed when the start spends 1, which takes
    // the meter from 15 to 14.
    WallClock::Advance(TimeSpan::FromMinutes(2));
    ASSERT_EQ(Receive("RAID_QST_05", "RATE_01").ReturnStatus(), 0);
    EXPECT_EQ(RaidStamina(), 14);
    // Now four minutes have passed since the meter was written but two since the spend. A meter
    // that kept its old wait would already read 15 here.
    WallClock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(RaidStamina(), 14) << "three minutes after the meter's last point, but not after the spend";
    WallClock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(RaidStamina(), 15) << "three minutes after the spend";
}

TEST_F(RaidTest, AHelpRequestNotYetJoinedCostsNothingAtTheFirstRate)
{
    const int before = RaidStamina();
    // Fight 41 belongs to player 91001 and this player has not been in it. The first rate makes
    // such a first entry free, where the quest would otherwise cost 8 before the rate.
    ASSERT_EQ(Receive("RAID_QST_02", "RATE_01", 41, 91001).ReturnStatus(), 0);
    EXPECT_EQ(RaidStamina(), before);
    const JsonValue event = Event();
    const JsonValue* joined = Find(event["reliefed"], "RAID_QST_02", 41);
    ASSERT_NE(joined, nullptr);
    // The seeded fight had four participants; joining makes the player the fifth.
    EXPECT_EQ((*joined)["user_raid_quest_data"]["raid_participant_num"].AsInt(), 5);
}

// The party screen's preset as the sortie sends it: the sample player's cards in another order.
JsonValue SortieParty()
{
    using Array = JsonValue::Array;
    // The lists go by slot and 0 stands for an empty one: card 1005 leads in the first slot, 1001
    // is second, the third is empty and 1007 is fourth. The order differs from the player's own so
    // that a server which ignored the sent party would be noticed.
    return JsonValue::Object{{"userOrganizationPresetId", 2},
                             {"is_leaders", Array{1, 0, 0, 0}},
                             {"places", Array{0, 0, 1, 1}},
                             {"user_card_ids", Array{1005, 1001, 0, 1007}},
                             {"user_weapon_ids", Array{3001, 0, 0, 0}},
                             {"append01_user_card_ids", Array{0, 0, 0, 0}},
                             {"user_amulet_ids", Array{0, 0, 0, 0}},
                             {"user_support_chara_ids", Array{2001, 0, 0, 0, 0, 0, 0, 0}},
                             {"user_formation_id", 5002}};
}

TEST_F(RaidTest, TheBattleFightsTheKeptBossWithThePartyAndTheRateOfTheSortie)
{
    const ServerReply received = Receive("RAID_QST_01", "RATE_02", OwnFight, 1, SortieParty());
    ASSERT_EQ(received.ReturnStatus(), 0);
    EXPECT_EQ(received.json["raid_quest_data"]["raid_boss_base_breakdmg"].AsInt(), 400);
    const int temporary = received.json["user_raid_temporary_id"].AsInt();
    // The party and the rate were sent with the start, and this report sends neither, so the
    // battle data shows what the server kept for the play.
    const ServerReply start = Report(temporary, 2000);
    ASSERT_EQ(start.ReturnStatus(), 0);
    // These references lead into the reply, so the reply is held in a variable until the end of
    // the test.
    const JsonValue& battle = start.json["raid_battle_data"];
    const JsonValue& party = battle["user_battle_data"];
    EXPECT_EQ(party["user_organization_preset_id"].AsInt(), 2);
    EXPECT_EQ(party["user_card_id01"]["user_card_id"].AsInt(), 1005);
    EXPECT_EQ(party["user_card_id02"]["user_card_id"].AsInt(), 1001);
    EXPECT_FALSE(party.Contains("user_card_id03")) << "an empty slot";
    EXPECT_GT(party["user_card_id04"]["card_master_id"]["card_initial_parameter_master_id"]["life"].AsInt(), 0);
    const JsonValue& wave = battle["wave01_battle_party_master_id"];
    // The full life and the life left are separate values: 120000 here and 84000 in now_life02
    // below. The client needs both to show a boss that is already wounded.
    EXPECT_EQ(wave["battle_enemy_master_id02"]["life"].AsInt(), 120000) << "the fight's full life";
    EXPECT_EQ(wave["battle_enemy_master_id02"]["character_attribute"].AsText(), "ATTRI_MU") << "as the lobby shows it";
    EXPECT_EQ(wave["battle_enemy_master_id02"]["battle_enemy_name"].AsText(), "運河の大虚");
    EXPECT_EQ(wave["now_life02"].AsInt(), 84000);
    EXPECT_EQ(wave["enemy_uuid02"].AsText(), "raid-boss-31");
    EXPECT_EQ(battle["raid_break_point"].AsInt(), 10000) << "nothing broken yet";
    // 100 and 3 are the values of RATE_02, the rate chosen at the start; RATE_01 would give 0 and
    // 2.
    EXPECT_EQ(battle["raid_event_consumption_rate_data"]["raid_attack_damage_scale"].AsInt(), 100);
    EXPECT_EQ(battle["raid_event_consumption_rate_data"]["raid_break_base"].AsInt(), 3);
    const JsonValue::Array& boosts = battle["event_boost_effect_list"].Items();
    // Checked before the loop, because a loop over an empty list would pass without testing
    // anything.
    EXPECT_FALSE(boosts.empty()) << "the event's boosts";
    for (const JsonValue& boost : boosts)
        EXPECT_EQ(boost["event_boost_effect_id"].AsText(), "BOOST_RAID_0001");

    // A hit of 900 took 2.75 % of the gauge: the next battle starts with the life and the share left.
    ASSERT_EQ(Report(temporary, 3000, Dealt(900, 275)).ReturnStatus(), 0);
    // A result ends its play, so the next battle needs a new start and gets a new temporary id.
    const int again = Receive("RAID_QST_01", "RATE_01", OwnFight, 1).json["user_raid_temporary_id"].AsInt();
    const JsonValue next = Report(again, 2000).json["raid_battle_data"];
    EXPECT_EQ(next["wave01_battle_party_master_id"]["now_life02"].AsInt(), 84000 - 900);
    // The full gauge of 10000 less the 275 of the first battle.
    EXPECT_EQ(next["raid_break_point"].AsInt(), 9725);
    EXPECT_EQ(next["user_battle_data"], party) << "a start without a party fights with the last one";
    // This blow reports a break. Without the flag the gauge would go from 9725 to 9225; with it,
    // the next battle finds it full again.
    ASSERT_EQ(Report(again, 3000, Dealt(100, 500, true)).ReturnStatus(), 0);
    const int third = Receive("RAID_QST_01", "RATE_01", OwnFight, 1).json["user_raid_temporary_id"].AsInt();
    EXPECT_EQ(Report(third, 2000).json["raid_battle_data"]["raid_break_point"].AsInt(), 10000) << "broken, refilled";

    JsonValue stranger = SortieParty();
    // The rest of the party stays valid, so the refusal can come from nothing but the unknown
    // card.
    stranger.Set("user_card_ids", JsonValue::Array{999999, 0, 0, 0});
    EXPECT_NE(Receive("RAID_QST_01", "RATE_01", OwnFight, 1, stranger).ReturnStatus(), 0)
        << "a card that is not the player's";
}

TEST_F(RaidTest, TheEmergencyOpensAFightThatEndsWithItsHour)
{
    // No fight id is given, so this opens a new fight from the emergency quest; its id comes back
    // in the reply.
    const ServerReply received = Receive("RAID_QST_90", "RATE_01");
    ASSERT_EQ(received.ReturnStatus(), 0);
    const JsonValue event = Event();
    const JsonValue* fight = Find(event["normal"], "RAID_QST_90", received.json["user_raid_quest_id"].AsInt());
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ((*fight)["user_raid_quest_data"]["user_id"].AsInt64(), client.PlayerId());
    // The quest has session dates of its own but no fight id, so 0 finds it beside the fight just
    // opened.
    const JsonValue* shown = Find(event["normal"], "RAID_QST_90", 0);
    ASSERT_NE(shown, nullptr) << "the quest itself stays";
    // The fight takes over the quest's end and does not get a full hour of its own. Opened late,
    // it is so much shorter.
    EXPECT_EQ((*fight)["user_raid_quest_data"]["raid_session_end_date"].AsText(),
              (*shown)["user_raid_quest_data"]["raid_session_end_date"].AsText());
}

TEST_F(RaidTest, TheBattlesReportLowersTheBossAndAKillMovesTheFightToClear)
{
    const int temporary = Receive("RAID_QST_01", "RATE_01", OwnFight, 1).json["user_raid_temporary_id"].AsInt();
    const ServerReply start = Report(temporary, 2000);
    ASSERT_EQ(start.ReturnStatus(), 0);
    EXPECT_EQ(start.json["raid_battle_data"]["wave01_battle_party_master_id"]["now_life02"].AsInt(), 84000);

    const ServerReply hit = Report(temporary, 3000, Dealt(30000));
    ASSERT_EQ(hit.ReturnStatus(), 0);
    // The server answers with the state it worked out itself: 30000 of 84000 leaves 54000, so the
    // fight is still running.
    EXPECT_EQ(hit.json["server_raid_status"].AsInt(), 3000);
    // The score adds to the 36000 the player already had in this fight.
    EXPECT_EQ(hit.json["new_user_raid_battle_score"]["total_battle_score"].AsInt(), 36000 + 30000);
    // The battle's experience is the player's: the rank page counts what it gave.
    EXPECT_EQ(hit.json["new_user_rank"]["exp"].AsInt() - hit.json["old_user_rank"]["exp"].AsInt(),
              hit.json["drop_exp"].AsInt());
    EXPECT_GT(hit.json["drop_exp"].AsInt(), 0);
    const JsonValue afterHit = Event();
    const JsonValue* fight = Find(afterHit["normal"], "RAID_QST_01", OwnFight);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ((*fight)["enemy_aggregate_data"]["now_boss_life"].AsInt(), 54000);

    const int again = Receive("RAID_QST_01", "RATE_01", OwnFight, 1).json["user_raid_temporary_id"].AsInt();
    // 60000 is more than the 54000 left, so the blow kills the boss with damage to spare.
    const ServerReply kill = Report(again, 4000, Dealt(60000));
    EXPECT_EQ(kill.json["server_raid_status"].AsInt(), 4000);
    const JsonValue event = Event();
    // The fight must leave the one list and appear in the other. Checking both catches a fight
    // that was copied or lost on the way.
    EXPECT_EQ(Find(event["normal"], "RAID_QST_01", OwnFight), nullptr);
    EXPECT_NE(Find(event["complete"], "RAID_QST_01", OwnFight), nullptr);
    EXPECT_NE(Report(again, 4000).ReturnStatus(), 0) << "that play has ended";
}

// A negative blow healed the shared boss beyond its life, and sums past a number were undefined.
TEST_F(RaidTest, AResultWithANegativeBlowOrSumsPastANumberIsRefusedAndTheBossKeepsItsLife)
{
    const int temporary = Receive("RAID_QST_01", "RATE_01", OwnFight, 1).json["user_raid_temporary_id"].AsInt();
    ASSERT_EQ(Report(temporary, 2000).ReturnStatus(), 0);
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    // Serves as a pattern with the right uuid. Dealt takes an int, which cannot hold the largest
    // 64-bit number, so the values are set by hand below.
    JsonValue twoLargest = Dealt(0);
    // Each blow alone is a valid number; it is their sum that no longer fits, so checking the
    // blows one by one would not be enough.
    JsonValue::Array blows = {twoLargest["boss_damage_list"][0], twoLargest["boss_damage_list"][0]};
    for (JsonValue& blow : blows) {
        blow.Set("damage", Largest);
        blow.Set("battlescoredamage", Largest);
    }
    twoLargest.Set("boss_damage_list", JsonValue(blows));
    // Negative damage, negative break damage and a sum that overflows are tried on the same play,
    // one after the other. This also shows that a refusal does not end the play.
    for (const JsonValue& result : {Dealt(-50000), Dealt(0, -5), twoLargest}) {
        SCOPED_TRACE(result.ToString());
        EXPECT_EQ(Report(temporary, 3000, result).ReturnStatus(), 422);
    }
    const JsonValue event = Event();
    const JsonValue* fight = Find(event["normal"], "RAID_QST_01", OwnFight);
    ASSERT_NE(fight, nullptr);
    // The life is read after all three refusals, so a change made by any of them would show up
    // here.
    EXPECT_EQ((*fight)["enemy_aggregate_data"]["now_boss_life"].AsInt(), 84000);
    EXPECT_EQ(Report(temporary, 3000, Dealt(30000)).ReturnStatus(), 0) << "the play goes on";
}

TEST_F(RaidTest, ReadingAChapterClearsItPaysOnceAndOpensTheNext)
{
    // The chapter is read twice to show that one already cleared can be started and finished
    // again.
    for (int reading = 0; reading < 2; ++reading) {
        // A chapter is not a battle, so it has no consumption rate and the id is left empty.
        const ServerReply received = Receive("RAID_STORY_01", "");
        ASSERT_EQ(received.ReturnStatus(), 0);
        const int temporary = received.json["user_raid_temporary_id"].AsInt();
        ASSERT_EQ(Report(temporary, 1000).ReturnStatus(), 0);
        ASSERT_EQ(Report(temporary, 4000).ReturnStatus(), 0);
    }
    const JsonValue story = Event()["story"];
    EXPECT_EQ(story[0]["raid_clear_status"].AsInt(), 2000);
    // The second chapter is seeded as only shown; reading the first takes that mark away.
    EXPECT_FALSE(story[1]["is_show_only"].AsBool());
}

TEST_F(RaidTest, PointRewardsAndFightRewardsPayAndAreKept)
{
    // Names the finished fight 21 of player 91002, which is seeded with 150 reward points.
    const JsonValue claim =
        JsonValue::Object{{"raid_reward_receive_list",
                           JsonValue::Array{JsonValue::Object{{"relief_user_id", 91002}, {"user_raid_quest_id", 21}}}}};
    // This request lists the reward and does not pay it: the points below rise by 150 once, after
    // the second request.
    const JsonValue mine = client.Call("POST", "api/v1/raid/reward/mylist", claim).json["raid_my_reward_list"];
    ASSERT_EQ(mine.Items().size(), 1u);
    EXPECT_EQ(mine[0]["raid_ranking_reward_list"][0]["mail_attachment_num"].AsInt(), 150);

    ASSERT_EQ(client.Call("PUT", "api/v1/raid/reward", claim).ReturnStatus(), 0);
    const JsonValue event = Event();
    // 880 points at the start and 150 from the fight.
    EXPECT_EQ(event["user_event_point_data"]["event_point"].AsInt(), 1030);
    // A claimed fight leaves the list of four, so it cannot be claimed from there again.
    EXPECT_EQ(event["complete"].Items().size(), 3u);

    ASSERT_EQ(client.Call("PUT", "api/v1/raid/event_point_reward", JsonValue::Object{{"raid_event_master_id", EventId}})
                  .ReturnStatus(),
              0);
    // Receiving the point rewards raises the received count from 500 to the present points, so
    // nothing is left to claim.
    EXPECT_EQ(Event()["user_event_point_data"]["recv_event_point"].AsInt(), 1030);
}

TEST_F(RaidTest, AKeyOpensItsQuestOnce)
{
    // The keys are counted before and after, so the test does not depend on how many a new player
    // holds.
    const int keys = Held(Key);
    const JsonValue body =
        JsonValue::Object{{"raid_event_master_id", EventId}, {"raid_quest_master_id", "RAID_QST_03"}};
    ASSERT_EQ(client.Call("POST", "api/v1/raid/item_use", body).ReturnStatus(), 0);
    EXPECT_EQ(Held(Key), keys - 1);
    const JsonValue event = Event();
    // Using the key marks the quest itself and opens no fight, so it is found under fight id 0.
    const JsonValue* opened = Find(event["normal"], "RAID_QST_03", 0);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE((*opened)["is_use_item"].AsBool());
    // The second use is refused and, as the next check shows, takes no key either.
    EXPECT_NE(client.Call("POST", "api/v1/raid/item_use", body).ReturnStatus(), 0);
    EXPECT_EQ(Held(Key), keys - 1);
}

TEST_F(RaidTest, HelpRequestsWaitTheirCoolDownsAndAFullFightRefuses)
{
    // Takes the server's own time as the base for the waits. The tolerance of 0.1 minutes below
    // leaves six seconds for the requests in between.
    const DateTime now = DateTime::ParseOrMin(client.Call("GET", Raid).json["date"].AsText());
    const auto ask = [this](int target) {
        return client.Call("POST", "api/v1/raid/relief",
                           JsonValue::Object{{"user_raid_quest_id", OwnFight}, {"raid_request_target_type", target}});
    };
    // Target 0 may ask again after five minutes and target 1 after two. Each target has its own
    // wait, so the second request goes through right after the first.
    const ServerReply everyone = ask(0);
    ASSERT_EQ(everyone.ReturnStatus(), 0);
    const DateTime next =
        DateTime::ParseOrMin(everyone.json["raid_request_target_next_time_data"]["raid_request_next_time"].AsText());
    EXPECT_NEAR((next - now).TotalMinutes(), 5, 0.1);
    const ServerReply friends = ask(1);
    EXPECT_NEAR(
        (DateTime::ParseOrMin(friends.json["raid_request_target_next_time_data"]["raid_request_next_time"].AsText()) -
         now)
            .TotalMinutes(),
        2, 0.1);
    const JsonValue event = Event();
    const JsonValue* fight = Find(event["normal"], "RAID_QST_01", OwnFight);
    ASSERT_NE(fight, nullptr);
    // The player alone and one joiner for each of the two requests.
    EXPECT_EQ((*fight)["user_raid_quest_data"]["raid_participant_num"].AsInt(), 3) << "a joiner for each request";

    // Seventeen more joiners bring the fight from 3 to its maximum of 20, so the next request is
    // the first one refused. The clock is not moved between them: the next time is told to the
    // client, and a request before it still succeeds here.
    for (int i = 0; i < 17; ++i)
        ASSERT_EQ(ask(0).ReturnStatus(), 0);
    EXPECT_EQ(ask(0).ReturnStatus(), ReliefFull);
}

} // namespace
} // namespace VQX::Testing
