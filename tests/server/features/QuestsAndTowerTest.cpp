/*
 * Plays the quest trees, the key shop and the tower through a logged-in client and checks both the
 * replies and what the server then holds. Tests reach the stored player directly to set up a
 * state, such as floors already cleared, and to see what a call changed or left alone. A tower
 * test starts a run, keeps the number it gets and names it in the reports that follow, up to the
 * one that ends the run. A second fixture starts such a run beforehand, for the tests about a
 * battle's result.
 */
#include "engine/base/WallClock.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <set>

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

constexpr const char* StoryTree = "api/v1/quest/kind/KND_0001";
// Ends in a slash, as do the two tower paths below, so that an id can follow. These are plain
// character pointers, so one side of the plus has to be a std::string.
constexpr const char* KeyUse = "api/v1/quest/classification/item/";
constexpr const char* Tower = "api/v1/tower";
constexpr const char* Received = "api/v1/tower/received/";
constexpr const char* Report = "api/v1/tower/report/";
constexpr const char* Key = "OITEM_KY_0000";
// The keys a new player holds before a test does anything; the expected counts below are reckoned
// from it.
constexpr int NewPlayersKeys = 3;

// Gives the first entry whose member has this text. The reference points into the list, so the
// reply that holds it has to outlive its use.
const JsonValue& FindBy(const JsonValue& list, std::string_view key, std::string_view id)
{
    for (const JsonValue& item : list.Items()) {
        if (item[key].AsText() == id)
            return item;
    }
    // An entry that is not found is a null that outlives the call; lookups on it read as empty, so
    // a missing entry fails an expectation with a message.
    static const JsonValue none;
    return none;
}

// Refers into the reply: a test that keeps the chapter has to keep the reply in a variable too,
// and a temporary reply serves within a single expression only.
const JsonValue& Chapter(const ServerReply& tree, std::string_view id)
{
    return FindBy(tree.json["quest_classification_list"], "quest_classification_master_id", id);
}

// Looks through the areas of the first event only, and gives null if none of them has the floor.
const JsonValue& Floor(const ServerReply& tower, std::string_view id)
{
    for (const JsonValue& area : tower.json["active_tower_event_list"][0]["tower_layer_list"].Items()) {
        const JsonValue& floor = FindBy(area["tower_floor_detail_list"], "tower_floor_detail_master_id", id);
        if (!floor.IsNull())
            return floor;
    }
    static const JsonValue none;
    return none;
}

int KeysIn(const ServerClient& client)
{
    // The number is read before the temporary reply goes away at the end of the expression. A
    // player without the item gets 0, as the lookup then finds null.
    return FindBy(client.Call("GET", "api/v1/my/item").json["item_list"], "item_master_id", Key)["num"].AsInt();
}

// Gives each test a client that is already logged in, and short ways to start a run, to report on
// it and to reach the stored player.
class QuestsAndTowerTest : public ServerTest {
protected:
    QuestsAndTowerTest() : client(server.ClientSettings(), "device-a") { client.LogIn(); }

    // Asks the server and not the test's own clock, since the dates compared with it are worked
    // out on the server.
    DateTime Now() const { return DateTime::ParseOrMin(client.Call("GET", Tower).json["date"].AsText()); }
    // Goes to the server's store without a call, for the same player as the client's, so tests can
    // set states that would take many calls to reach.
    Player Stored() { return Player(server.Store().GetDatabase(), client.PlayerId()); }

    // Starts a run of the floor and gives its number. A refused start has no number in its reply
    // and reads as 0, which tests use to tell whether the run began.
    int Receive(const std::string& floor) const
    {
        return client.Call("POST", Received + floor, JsonValue::Object{{"is_retry", 0}})
            .json["tower_event_received"]["user_tower_temporary_id"]
            .AsInt();
    }

    // Reports without any battle result and gives the server's status, 0 when it was accepted.
    int ReportStatus(const std::string& floor, int run, int status) const
    {
        const JsonValue body{JsonValue::Object{{"user_tower_temporary_id", run}, {"status", status}}};
        return client.Call("PUT", Report + floor, body).ReturnStatus();
    }

    // Built after the base class has its server, whose settings it needs, and destroyed before it.
    ServerClient client;
};

TEST_F(QuestsAndTowerTest, EachKindHasItsOwnChaptersWithDatesFromTheServersClock)
{
    const ServerReply story = client.Call("GET", StoryTree);

    ASSERT_EQ(story.ReturnStatus(), 0);
    EXPECT_EQ(story.json["quest_classification_list"].Items().size(), 2U);
    const JsonValue& chapter = Chapter(story, "CLS_0001");
    // Four with the group that has no quests, which is sent as well.
    EXPECT_EQ(chapter["quest_group_list"].Items().size(), 4U);
    const JsonValue& normal = chapter["quest_group_list"][0];
    EXPECT_EQ(normal["quest_classification_master_id"].AsText(), "CLS_0001");
    const JsonValue& timed = FindBy(normal["quest_detail_list"], "quest_detail_master_id", "QST_0103");
    EXPECT_EQ(timed["quest_group_master_id"].AsText(), "GRP_0101");
    // Taken from the same reply as the quest's end, so the two rest on one moment and can be
    // compared exactly: the data's 130 minutes after it.
    const DateTime now = DateTime::ParseOrMin(story.json["date"].AsText());
    EXPECT_EQ(timed["quest_end_date"].AsText(), now.AddMinutes(130).ToString());
    EXPECT_FALSE(timed.Contains("quest_end_date_in_minutes"));
    EXPECT_FALSE(chapter.Contains("opened_by_key"));

    for (const char* kind : {"KND_CHARA", "KND_DAILY", "KND_SPECIAL"}) {
        SCOPED_TRACE(kind);
        const ServerReply tree = client.Call("GET", std::string("api/v1/quest/kind/") + kind);
        // Comes before the loop, which would pass without checking anything if the list were
        // empty.
        EXPECT_FALSE(tree.json["quest_classification_list"].Items().empty());
        for (const JsonValue& each : tree.json["quest_classification_list"].Items())
            EXPECT_EQ(each["quest_kind_master_id"].AsText(), kind);
    }
    // A kind that no chapter has is answered with an empty list.
    EXPECT_TRUE(client.Call("GET", "api/v1/quest/kind/KND_9999").json["quest_classification_list"].Items().empty());
}

// 大灯籠の影 (8) stands in a group whose campaign takes half off quest stamina through January 2026: the list shows
// its share beside the cost, so the cost sent is the one its start takes, and the full one outside the campaign:
// the list tells it running strictly between its start and its end.
TEST_F(QuestsAndTowerTest, AStaminaCampaignHalvesTheCostSentWhileItRuns)
{
    struct Case {
        DateTime clock;
        int stamina;
    };
    // One moment inside the period, its two ends, and a minute before it. Inside, 8 loses 8 * 50 /
    // 100 = 4; at both ends the full 8 is due.
    const Case cases[] = {{DateTime(2026, 1, 16, 12, 0, 0), 4},
                          {DateTime(2026, 1, 1, 0, 0, 0), 8},
                          {DateTime(2026, 1, 31, 0, 0, 0), 8},
                          {DateTime(2025, 12, 31, 23, 59, 0), 8}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.clock.ToString());
        // Has to be set before the call, because the server works out the cost anew from its clock
        // on each request.
        Engine::WallClock::Fix(each.clock);
        const ServerReply story = client.Call("GET", StoryTree);
        const JsonValue& normal = Chapter(story, "CLS_0001")["quest_group_list"][0];
        const JsonValue& lantern = FindBy(normal["quest_detail_list"], "quest_detail_master_id", "QST_0105");
        EXPECT_EQ(lantern["consumption_stamina"].AsInt(), each.stamina);
        // Half off nothing is still nothing: a free quest in the same group stays at 0 in all four
        // cases.
        EXPECT_EQ(
            FindBy(normal["quest_detail_list"], "quest_detail_master_id", "QST_0101")["consumption_stamina"].AsInt(),
            0);
        // Third in the data and third as sent; it is listed even while it is not running, so the
        // client can judge its period by itself.
        const JsonValue& campaign = normal["campaign_boost_group_list"][2];
        EXPECT_EQ(campaign["boost_effect_master_id"].AsText(), "BST_QST_0000");
        EXPECT_FALSE(campaign.Contains("runs_from")) << "the period is the server's own";
    }
}

TEST_F(QuestsAndTowerTest, AKeyOpensItsChapterForItsMinutesAndIsTaken)
{
    // No key was used yet, so the chapter's end is the date from long ago and its quest is
    // show-only.
    const ServerReply before = client.Call("GET", StoryTree);
    const JsonValue& lapsed = Chapter(before, "CLS_0002");
    ASSERT_LT(DateTime::ParseOrMin(lapsed["user_key_end_date"].AsText()), Now());
    EXPECT_TRUE(lapsed["quest_group_list"][0]["quest_detail_list"][0]["is_only_show"].AsBool());

    ASSERT_EQ(client.Call("PUT", std::string(KeyUse) + "CLS_0002").ReturnStatus(), 0);

    const ServerReply tree = client.Call("GET", StoryTree);
    const JsonValue& open = Chapter(tree, "CLS_0002");
    const DateTime now = DateTime::ParseOrMin(tree.json["date"].AsText());
    // The chapter's own 60 minutes, counted from the key's use.
    EXPECT_EQ(open["user_key_end_date"].AsText(), now.AddMinutes(60).ToString());
    EXPECT_FALSE(open["quest_group_list"][0]["quest_detail_list"][0]["is_only_show"].AsBool());
    EXPECT_EQ(KeysIn(client), NewPlayersKeys - 1);
}

TEST_F(QuestsAndTowerTest, AKeyThatCannotBeUsedIsRefusedAndTakesNothing)
{
    struct Case {
        const char* what;
        std::string chapter;
        int keysHeld;
        int returnStatus;
    };
    // The first two are refused before any key is touched, and the last one by the taking of the
    // key itself.
    const Case cases[] = {
        {"an unknown chapter", "CLS_9999", NewPlayersKeys, ErrorCode::MasterDataNotFound},
        {"a chapter without a key", "CLS_0001", NewPlayersKeys, 80000},
        {"no key left", "CLS_0002", 0, ErrorCode::ItemNotSub},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Brings the number of keys to the case's by adding the difference: for the last case 0 -
        // 3 = -3, for the others 0.
        Stored().AddItems(Key, bad.keysHeld - KeysIn(client));
        EXPECT_EQ(client.Call("PUT", std::string(KeyUse) + bad.chapter).ReturnStatus(), bad.returnStatus);
        EXPECT_EQ(KeysIn(client), bad.keysHeld);
        // Looked at in each case, whichever chapter the case names, since a refused key must not
        // open this one either.
        EXPECT_TRUE(Chapter(client.Call("GET", StoryTree),
                            "CLS_0002")["quest_group_list"][0]["quest_detail_list"][0]["is_only_show"]
                        .AsBool());
    }
}

// A set of keys costs its stones, free ones first, and is held at once; one the stones do not cover, or that the shop
// does not sell, takes nothing and gives nothing.
TEST_F(QuestsAndTowerTest, BoughtKeysCostTheirStonesAndAreHeldAtOnce)
{
    constexpr const char* KeyShop = "api/v1/quest_key_shop";
    // Copied and not referred to, because the reply it comes from is gone after this line.
    const JsonValue product = client.Call("GET", KeyShop).json["quest_key_shop_list"][0];
    ASSERT_EQ(product["need_num"].AsInt(), 30);
    // Neither kind covers the price of 30 alone: the 20 free stones go first, then 10 of the 30
    // paid ones, which leaves 0 and 20.
    Stored().SetPart("virtual_money", JsonValue::Object{{"free_virtual_money", 20}, {"paid_virtual_money", 30}});

    const auto buy = [this](std::string_view id) {
        return client.Call("PUT", KeyShop, JsonValue::Object{{"quest_key_shop_master_id", std::string(id)}});
    };
    ASSERT_EQ(buy("KEY_SHOP_0001").ReturnStatus(), 0);
    EXPECT_EQ(KeysIn(client), NewPlayersKeys + 3);
    const JsonValue money = *Stored().Part("virtual_money");
    EXPECT_EQ(money["free_virtual_money"].AsInt(), 0);
    EXPECT_EQ(money["paid_virtual_money"].AsInt(), 20);

    EXPECT_EQ(buy("KEY_SHOP_9999").ReturnStatus(), ErrorCode::MasterDataNotFound);
    // The 20 paid stones left do not cover another 30, so the keys and the stones below have to
    // stay as the first purchase left them.
    EXPECT_EQ(buy("KEY_SHOP_0001").ReturnStatus(), ErrorCode::ShortageVirtual);
    EXPECT_EQ(KeysIn(client), NewPlayersKeys + 3);
    EXPECT_EQ(Stored().VirtualMoney(), 20);
}

// The tower's medals are exchanged at the festival's exchange, which takes them.
TEST_F(QuestsAndTowerTest, TheTowerNamesAnExchangeThatTakesItsMedals)
{
    const JsonValue event = client.Call("GET", Tower).json["active_tower_event_list"][0];
    const std::string group = event["item_exchange_group_master_id"].AsText();
    // An empty group would make the call below ask for no exchange at all, so the test stops here.
    ASSERT_FALSE(group.empty());
    const ServerReply exchange = client.Call("GET", "api/v1/exchange/group/" + group);
    bool takesMedals = false;
    for (const JsonValue& entry : exchange.json["item_exchange_list"][0]["user_item_exchange_list"].Items()) {
        const JsonValue& terms = entry["item_exchange_data"];
        // One entry that asks for the event's medals is enough; the others may ask for something
        // else.
        takesMedals =
            takesMedals || terms["low_order_item_master_id"].AsText() == event["low_order_item_master_id"].AsText();
    }
    EXPECT_TRUE(takesMedals);
}

TEST_F(QuestsAndTowerTest, AFloorWithAStoryIsClearedByItsEndAndOpensTheNext)
{
    const ServerReply tower = client.Call("GET", Tower);
    ASSERT_EQ(tower.json["active_tower_event_list"].Items().size(), 1U);
    EXPECT_EQ(tower.json["active_tower_event_list"][0]["tower_layer_list"].Items().size(), 4U);
    EXPECT_EQ(tower.json["active_tower_event_list"][0]["user_training_point"]["training_point"].AsInt(), 10);
    EXPECT_FALSE(Floor(tower, "TWR_FLOOR_01")["is_only_show"].AsBool());
    EXPECT_TRUE(Floor(tower, "TWR_FLOOR_02")["is_only_show"].AsBool()) << "not reached yet";

    const int run = Receive("TWR_FLOOR_01");
    ASSERT_GT(run, 0);
    // Accepted, but it does not clear the floor: that waits for the report with status 4000.
    EXPECT_EQ(ReportStatus("TWR_FLOOR_01", run, 3000), 0);
    EXPECT_EQ(Floor(client.Call("GET", Tower), "TWR_FLOOR_01")["status"].AsInt(), 0) << "the story is still on";
    EXPECT_EQ(ReportStatus("TWR_FLOOR_01", run, 4000), 0);

    const ServerReply climbed = client.Call("GET", Tower);
    EXPECT_EQ(Floor(climbed, "TWR_FLOOR_01")["status"].AsInt(), 2000);
    // The second floor was show-only before; the first one's clear alone has opened it.
    EXPECT_FALSE(Floor(climbed, "TWR_FLOOR_02")["is_only_show"].AsBool());
    // The same run number cannot be reported again once its end was accepted.
    EXPECT_EQ(ReportStatus("TWR_FLOOR_01", run, 4000), 150008) << "the run has ended";

    // A later run gets a higher number, so a report for the old run cannot be taken for one of the
    // new.
    EXPECT_GT(Receive("TWR_FLOOR_02"), run);
    // The 10 points from before, less the 3 that the two starts took together.
    EXPECT_EQ(
        client.Call("GET", Tower).json["active_tower_event_list"][0]["user_training_point"]["training_point"].AsInt(),
        7);
}

TEST_F(QuestsAndTowerTest, AFloorsEndAddsItsExperienceAndTheNextReportStartsFromIt)
{
    // Plays a floor from start to end without a battle result. It returns a copy of the report, as
    // auto drops the reference, so the report outlives the reply.
    const auto end = [this](const std::string& floor) {
        const int run = Receive(floor);
        const JsonValue body{JsonValue::Object{{"user_tower_temporary_id", run}, {"status", 4000}}};
        return client.Call("PUT", Report + floor, body).json["tower_event_report"];
    };
    const JsonValue first = end("TWR_FLOOR_01");
    const int gained = first["drop_exp"].AsInt();
    // Without a gain the sums below would hold even if no experience was added.
    ASSERT_GT(gained, 0);
    EXPECT_EQ(first["new_user_rank"]["exp"].AsInt(), first["old_user_rank"]["exp"].AsInt() + gained);
    EXPECT_GE(first["new_user_rank"]["rank"].AsInt(), first["old_user_rank"]["rank"].AsInt());

    // Can start only because the first floor was ended above; its old rank has to be what that end
    // left behind.
    const JsonValue second = end("TWR_FLOOR_02");
    EXPECT_EQ(second["old_user_rank"]["exp"].AsInt(), first["new_user_rank"]["exp"].AsInt());
    EXPECT_EQ(second["old_user_rank"]["rank"].AsInt(), first["new_user_rank"]["rank"].AsInt());

    // The status bar's "next" is what is left to the next rank's threshold (rank r at (r - 1)(r + 3) 20).
    const JsonValue mixed = *Stored().Part("user_mixed_data");
    const int rank = mixed["rank"].AsInt();
    EXPECT_EQ(mixed["exp"].AsInt(), second["new_user_rank"]["exp"].AsInt());
    // The next rank's threshold is the formula with r = rank + 1. At rank 1 that is 1 * 5 * 20 =
    // 100, so with 30 experience 70 remain; at rank 2 it is 2 * 6 * 20 = 240.
    EXPECT_EQ(mixed["remainin_exp"].AsInt(), rank * (rank + 4) * 20 - mixed["exp"].AsInt());
    // The result page counts along every rank's threshold, which the report carries.
    const JsonValue::Array& thresholds = second["rank_master_list"].Items();
    // The list counts from 0, so the entry at index rank is the one for the next rank, and the
    // list has to be longer than the rank.
    ASSERT_GT(thresholds.size(), static_cast<std::size_t>(rank));
    EXPECT_EQ(thresholds[rank]["rank"].AsInt(), rank + 1);
    EXPECT_EQ(thresholds[rank]["exp"].AsInt(), rank * (rank + 4) * 20);
}

// A floor's result is the one battle result that the game can reach: it tells the quest stamina as it stands.
TEST_F(QuestsAndTowerTest, AFloorsReportTellsTheQuestStaminaTheServerHolds)
{
    const DateTime now = Now();
    // Dated with the server's own present time, so both the figure and the date are expected back
    // unchanged.
    Stored().SetPart("stamina",
                     JsonValue::Object{{"1", JsonValue::Object{{"stamina", 7}, {"modified", now.ToString()}}}});
    const int run = Receive("TWR_FLOOR_01");
    const JsonValue body{JsonValue::Object{{"user_tower_temporary_id", run}, {"status", 4000}}};
    const JsonValue stamina =
        client.Call("PUT", std::string(Report) + "TWR_FLOOR_01", body).json["tower_event_report"]["user_stamina"];

    EXPECT_EQ(stamina["stamina"].AsInt(), 7);
    // Shows that 7 is not simply a full stamina, which a reply that ignored the stored figure
    // might tell.
    EXPECT_GT(stamina["max_stamina"].AsInt(), 7);
    EXPECT_EQ(stamina["modified"].AsText(), now.ToString());
}

TEST_F(QuestsAndTowerTest, AFloorThatCannotBeClimbedIsRefusedAndChargesNothing)
{
    Player player = Stored();
    // Five floors cleared but only 2 points left; the recovery date lies far ahead, beyond the
    // time the test runs in.
    player.SetPart("tower", JsonValue::Object{{"points", 2},
                                              {"recover_date", "2099-01-01 04:00:00"},
                                              {"cleared", JsonValue::Object{{"TWR_FLOOR_01", true},
                                                                            {"TWR_FLOOR_02", true},
                                                                            {"TWR_FLOOR_03", true},
                                                                            {"TWR_FLOOR_04", true},
                                                                            {"TWR_FLOOR_05", true}}}});
    struct Case {
        const char* floor;
        int returnStatus;
    };
    // Floor 3 is among the cleared ones but is refused with a code of its own while 2 points are
    // held. Floors 6 and 7 share another code, and an id that no floor has gets the error for
    // missing master data.
    const Case cases[] = {{"TWR_FLOOR_03", 150005},
                          {"TWR_FLOOR_06", 150006},
                          {"TWR_FLOOR_07", 150006},
                          {"TWR_FLOOR_99", ErrorCode::MasterDataNotFound}};
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.floor);
        // Read anew for each case, so that a change made by one refusal is reported under that
        // case.
        const JsonValue before = *player.Part("tower");
        EXPECT_EQ(
            client.Call("POST", std::string(Received) + bad.floor, JsonValue::Object{{"is_retry", 0}}).ReturnStatus(),
            bad.returnStatus);
        EXPECT_EQ(*player.Part("tower"), before);
    }
    EXPECT_EQ(ReportStatus("TWR_FLOOR_02", 1, 4000), 150008) << "no run was started";
}

// The party that the sortie sends, in the form of a preset's save.
JsonValue SentParty(std::int64_t firstCard = 1001)
{
    using Array = JsonValue::Array;
    // Each list goes by slot, from slot 1 at index 0, and a 0 is an empty slot, such as the fourth
    // amulet. The first unit can be swapped by the caller: 1003 stands in the second slot already,
    // so passing it names one unit twice.
    return JsonValue::Object{
        {"userOrganizationPresetId", 3},
        {"is_leaders", Array{1, 0, 0, 0}},
        {"places", Array{0, 0, 1, 1}},
        {"user_card_ids", Array{firstCard, 1003, 1005, 1007}},
        {"user_weapon_ids", Array{3001, 3003, 3004, 3007}},
        {"append01_user_card_ids", Array{1010, 0, 0, 0}},
        {"user_amulet_ids", Array{4001, 4002, 4003, 0}},
        {"user_support_chara_ids", Array{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008}},
        {"user_formation_id", 5002},
    };
}

TEST_F(QuestsAndTowerTest, ABattlesStartFightsWithTheSentPartyNestedWithItsMasterRows)
{
    Player player = Stored();
    // With the first floor cleared the second can be started, which is a floor with a battle.
    player.SetPart("tower", JsonValue::Object{{"points", 10},
                                              {"recover_date", "2099-01-01 04:00:00"},
                                              {"cleared", JsonValue::Object{{"TWR_FLOOR_01", true}}}});
    const auto receive = [this](JsonValue body) {
        return client.Call("POST", std::string(Received) + "TWR_FLOOR_02", body)
            .json["tower_event_received"]["user_tower_temporary_id"]
            .AsInt();
    };
    // Status 2000 reports the start of the fight; the flag decides whether the reply carries the
    // battle's data.
    const auto start = [this](int run, bool withBattle) {
        const JsonValue body{
            JsonValue::Object{{"user_tower_temporary_id", run}, {"status", 2000}, {"with_battle_data", withBattle}}};
        return client.Call("PUT", std::string(Report) + "TWR_FLOOR_02", body).json["tower_event_report"];
    };
    const int run = receive(JsonValue::Object{{"is_retry", 0}, {"user_party_data", SentParty()}});
    ASSERT_GT(run, 0);
    // The same run is reported as started twice, first without the battle and then with it, and
    // the second report is still answered in full.
    EXPECT_FALSE(start(run, false).Contains("wave01_battle_party_master_id")) << "asked without the battle";
    const JsonValue report = start(run, true);
    EXPECT_EQ(report["battle_stage_master_id"].AsText(), "STAGE_TWR_01");
    EXPECT_EQ(report["wave01_battle_party_master_id"]["battle_party_master_id"].AsText(), "PARTY_TWR_01");

    // Refers into the report, which stays in scope to the end of the test, where the retry's party
    // is compared with it.
    const JsonValue& party = report["user_battle_data"];
    EXPECT_EQ(party["user_organization_preset_id"].AsInt(), 3);
    EXPECT_EQ(party["is_leader01"].AsInt(), 1);
    EXPECT_EQ(party["place03"].AsInt(), 1);
    // The master cards behind the units 1001, 1003, 1005 and 1007 that were sent, in the order of
    // their slots.
    const char* const cards[] = {"CARD_0001_01", "CARD_0002_01", "CARD_0003_02", "CARD_0004_03"};
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        // Slots are named from 01 with two digits, while the array of expected cards counts from
        // 0.
        const JsonValue& card = party[fmt::format("user_card_id{:02}", slot)]["card_master_id"];
        EXPECT_EQ(card["card_master_id"].AsText(), cards[slot - 1]);
        EXPECT_GT(card["card_initial_parameter_master_id"]["life"].AsInt(), 0) << "its parameters nested";
        EXPECT_FALSE(card["card_limit_break_master_id"].Items().empty());
        EXPECT_FALSE(card["skill_master_id01"].AsText().empty());
        EXPECT_FALSE(card["skill_sequence_id01"].AsText().empty());
        EXPECT_FALSE(card["motion_master_id"].AsText().empty());
        EXPECT_FALSE(card["sound_master_id"].AsText().empty());
        // The id is named twice because the unit's character row has the master character nested
        // under the same name, and the character's name is in the inner one.
        EXPECT_FALSE(card["character_master_id"]["character_master_id"]["character_name"].AsText().empty());
        const JsonValue& sword = party[fmt::format("user_weapon_id{:02}", slot)]["weapon_master_id"];
        EXPECT_FALSE(sword["weapon_name"].AsText().empty());
        // A sword fights with its reinforcement's skills, and its gains past level 6, as the party screen reckons it.
        EXPECT_FALSE(sword["weapon_reinforce_skill_list"].Items().empty());
        // Compares two truths, so it holds in both directions: a sword that ends at level 6 or
        // below has no gains listed, and one that goes further has some.
        EXPECT_EQ(sword["weapon_reinforce_param_list"].Items().empty(), sword["weapon_reinforce_max"].AsInt() <= 6);
    }
    // The party sent a 0 here, and such a slot is left out of the reply and not sent as null or 0.
    EXPECT_FALSE(party.Contains("user_amulet_id04")) << "an empty slot";
    EXPECT_EQ(party["append01_user_card_id01"]["card_master_id"]["card_master_id"].AsText(), "CARD_0006_03");
    EXPECT_FALSE(party["user_card_id01"]["card_master_id"]["character_master_id"]["equip_user_costume_id"]
                      ["costume_master_id"]["costume_name"]
                          .AsText()
                          .empty());
    for (int place = 1; place <= 8; ++place) {
        SCOPED_TRACE(place);
        const JsonValue& card = party[fmt::format("user_support_chara_id{:02}", place)];
        // The support units were sent as 2001 to 2008 in order, so place 3 has to hold 2003.
        EXPECT_EQ(card["user_support_chara_id"].AsInt(), 2000 + place);
        EXPECT_FALSE(card["support_chara_master_id"]["skill_master_id"].AsText().empty());
        EXPECT_TRUE(card["support_chara_master_id"]["support_chara_initial_parameter_master_id"].IsObject());
    }
    const JsonValue& formation = party["user_formation_id"]["formation_master_id"];
    EXPECT_EQ(formation["formation_master_id"].AsText(), "FRM_0002");
    EXPECT_TRUE(formation["formation_effect_master_id01"].IsObject());

    ASSERT_EQ(ReportStatus("TWR_FLOOR_02", run, 4000), 0);
    // The run just ended has changed the tower's state; this sets it back to floor 2 reached with
    // 10 points, so the retry starts from the same place as the first run.
    player.SetPart("tower", JsonValue::Object{{"points", 10},
                                              {"recover_date", "2099-01-01 04:00:00"},
                                              {"cleared", JsonValue::Object{{"TWR_FLOOR_01", true}}}});
    // Sends no party at all, so what it fights with has to come from what the server kept of the
    // first start.
    const int retry = receive(JsonValue::Object{{"is_retry", 1}});
    EXPECT_EQ(start(retry, true)["user_battle_data"], party) << "a start without a party fights with the last one";
}

// Each battle floor fights its own stage, of as many waves as its detail says, every enemy in it told apart; its
// detail shows its enemies, their combat power and the reward of its first clear.
TEST_F(QuestsAndTowerTest, EveryBattleFloorFightsAsManyWavesAsItSaysAndTellsItsEnemies)
{
    // Marks all seven floors as cleared, so that no floor is refused for lying beyond the player's
    // reach.
    JsonValue everyFloorCleared = JsonValue::Object{};
    for (int storey = 1; storey <= 7; ++storey)
        everyFloorCleared.Set(fmt::format("TWR_FLOOR_{:02}", storey), true);
    const JsonValue climbed =
        JsonValue::Object{{"points", 100}, {"recover_date", "2099-01-01 04:00:00"}, {"cleared", everyFloorCleared}};
    // Read before any floor is marked as cleared; the details in it are what each report is
    // compared with.
    const JsonValue tower = client.Call("GET", Tower).json;
    int fought = 0;
    for (const JsonValue& area : tower["active_tower_event_list"][0]["tower_layer_list"].Items()) {
        for (const JsonValue& floor : area["tower_floor_detail_list"].Items()) {
            const std::string id = floor["tower_floor_detail_master_id"].AsText();
            // A floor without a mission set has no battle to check.
            if (floor["quest_mission_set_master_id"].AsText().empty())
                continue;
            SCOPED_TRACE(id);
            EXPECT_GT(floor["enemy_aggregate_data"]["combat_power"].AsInt(), 0);
            EXPECT_FALSE(floor["enemy_aggregate_data"]["character_attribute_list"].Items().empty());
            EXPECT_EQ(floor["quest_reward_data"]["mail_attachment_type"].AsText(), "item");
            // Set again before each floor, so that the points one run costs and whatever else it
            // changes do not reach the next.
            Stored().SetPart("tower", climbed);
            const int run = Receive(id);
            if (run == 0) // only shown
                continue;
            const JsonValue body{
                JsonValue::Object{{"user_tower_temporary_id", run}, {"status", 2000}, {"with_battle_data", true}}};
            const JsonValue report = client.Call("PUT", Report + id, body).json["tower_event_report"];
            EXPECT_EQ(report["battle_stage_master_id"].AsText(), floor["battle_stage_master_id"].AsText());
            int waves = 0;
            // New for each floor: an enemy's id may not come twice within a floor, in the same
            // wave or in another, but floors are not compared with each other.
            std::set<std::string> enemies;
            // Looks further than the waves expected, so that one too many is counted as well. A
            // wave the floor lacks reads as null, which is no object and has no members.
            for (int wave = 1; wave <= 5; ++wave) {
                const JsonValue& party = report[fmt::format("wave{:02}_battle_party_master_id", wave)];
                waves += party.IsObject() ? 1 : 0;
                for (const auto& [key, member] : party.Members())
                    if (key.starts_with("enemy_uuid"))
                        EXPECT_TRUE(enemies.insert(member.AsText()).second) << member.AsText();
            }
            EXPECT_EQ(waves, floor["wave_num"].AsInt());
            ++fought;
        }
    }
    // Guards against the skips above: if floors stopped being started, the loop would otherwise
    // pass with little or nothing checked.
    EXPECT_EQ(fought, 4) << "the second, third, fifth and seventh floor";
}

TEST_F(QuestsAndTowerTest, ASortiePartyThatIsNotThePlayersIsRefusedAndChargesNothing)
{
    // A new player may have no tower part yet; null then stands for it, before and after alike.
    const JsonValue before = Stored().Part("tower").value_or(JsonValue());
    // The first slot now names the unit that the second slot already has.
    JsonValue doubled = SentParty(1003);
    JsonValue notANumber = SentParty();
    notANumber.Set("user_card_ids", JsonValue::Array{"1001", 0, 0, 0});
    JsonValue shortList = SentParty();
    // One support unit where the list has eight places.
    shortList.Set("user_support_chara_ids", JsonValue::Array{2001});
    struct Case {
        const char* what;
        JsonValue party;
        int returnStatus;
    };
    // A well-formed party that the player cannot field gets 901, while one of the wrong shape gets
    // the validation error.
    const Case cases[] = {
        {"a unit not owned", SentParty(1999), 901},
        {"one unit twice", doubled, 901},
        {"a unit that is no number", notANumber, ErrorCode::ValidationCheckError},
        {"too few support slots", shortList, ErrorCode::ValidationCheckError},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        const JsonValue body = JsonValue::Object{{"is_retry", 0}, {"user_party_data", bad.party}};
        // Sent for the first floor, which a new player can start, so that nothing but the party
        // can be the reason for the refusal.
        EXPECT_EQ(client.Call("POST", std::string(Received) + "TWR_FLOOR_01", body).ReturnStatus(), bad.returnStatus);
        EXPECT_EQ(Stored().Part("tower").value_or(JsonValue()), before);
        // A refused party must not be kept either, as a later start without a party fights with
        // the last one kept.
        EXPECT_FALSE(Stored().Part("sortie_party"));
    }
}

// Floor 2 reached, and a run of it started.
class TowerFloorEndTest : public QuestsAndTowerTest {
protected:
    // Runs after the base has logged in. The tower's state has to be stored before the start, or
    // the second floor would not be reached and the run would be 0.
    TowerFloorEndTest()
    {
        Stored().SetPart("tower", JsonValue::Object{{"points", 10},
                                                    {"recover_date", "2099-01-01 04:00:00"},
                                                    {"cleared", JsonValue::Object{{"TWR_FLOOR_01", true}}}});
        run = Receive(Floor2);
    }

    // A result with the given turns and fallen count. Its list names one enemy twice and one that
    // is not in the battle, so a test that counts drops also shows that neither brings anything
    // more.
    static JsonValue Won(int turn, int deadCount)
    {
        using Array = JsonValue::Array;
        return JsonValue::Object{
            {"turn", turn},
            {"kill_enemy_uuid_list", Array{"0000abcd-0001", "0000abcd-0002", "0000abcd-0001", "ffff-not-there"}},
            {"party_life_list", Array{JsonValue::Object{{"user_card_id", 1001}, {"dead_count", deadCount}}}},
        };
    }

    // Reports on the run held by the fixture together with a result; unless told otherwise it ends
    // the run.
    ServerReply End(const JsonValue& result, int status = 4000) const
    {
        const JsonValue body{JsonValue::Object{{"user_tower_temporary_id", run},
                                               {"status", status},
                                               {"with_battle_result", true},
                                               {"client_battle_result_data", result}}};
        return client.Call("PUT", std::string(Report) + Floor2, body);
    }

    int Held(std::string_view item) { return Stored().ItemCount(item); }
    // Reads the part without asking whether it exists, so the player has to have it, as one who
    // has logged in does here.
    std::int64_t Money() { return Stored().Part("user_mixed_data")->operator[]("game_money").AsInt64(); }

    static constexpr const char* Floor2 = "TWR_FLOOR_02";
    // The run that End reports on; a test that plays the floor again has to store the new number
    // here.
    int run = 0;
};

TEST_F(TowerFloorEndTest, AWonFloorGivesTheFallenEnemiesDropsItsMissionsAndItsMoney)
{
    // Holdings from before the end, so the checks below count what was gained and do not depend on
    // what a new player is given.
    const int lanterns = Held("OITEM_EV_0000");
    const int lights = Held("OITEM_SB_2000");
    const int proofs = Held("OITEM_EV_0001");
    const std::int64_t money = Money();
    // Four turns and nobody fallen, which achieves all three of the floor's missions at once.
    const ServerReply reply = End(Won(4, 0));
    ASSERT_EQ(reply.ReturnStatus(), 0);
    const JsonValue& report = reply.json["tower_event_report"];

    const JsonValue& drops = report["drop_item_list"];
    ASSERT_EQ(drops.Items().size(), 4U) << "the first enemy's lottery, once however often it is named, and the clear's";
    EXPECT_EQ(drops[0]["item_master_id"].AsText(), "OITEM_EV_0001");
    // The number already includes the one extra that bonus_num tells of, as the count of what is
    // held shows further down.
    EXPECT_EQ(drops[0]["num"].AsInt(), 2) << "the floor's own item comes with one more";
    EXPECT_EQ(drops[0]["bonus_num"].AsInt(), 1);
    EXPECT_EQ(drops[1]["item_master_id"].AsText(), "OITEM_SB_2000");
    EXPECT_EQ(drops[1]["num"].AsInt(), 2);
    EXPECT_EQ(drops[1]["over_num"].AsInt(), 0);
    EXPECT_EQ(drops[2]["item_master_id"].AsText(), "OITEM_SB_0000");
    EXPECT_EQ(drops[2]["num"].AsInt(), 1);
    EXPECT_EQ(drops[3]["item_master_id"].AsText(), "OITEM_EV_0001") << "the floor's reward for its first clear";
    EXPECT_EQ(drops[3]["num"].AsInt(), 2);
    // 2 dropped, the extra one among them, and 2 for the first clear make 4; adding bonus_num on
    // top would make it 5.
    EXPECT_EQ(Held("OITEM_EV_0001"), proofs + 2 + 2) << "as listed";

    ASSERT_EQ(report["old_quest_star_list"].Items().size(), 3U);
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(report["old_quest_star_list"][index]["now_num"].AsInt(), 0);
        EXPECT_EQ(report["new_quest_star_list"][index]["now_num"].AsInt(), 1);
    }
    EXPECT_EQ(Held("OITEM_EV_0000"), lanterns + 5) << "the missions' rewards";
    // 2 from the drops and 1 from a mission, which is not in the drop list.
    EXPECT_EQ(Held("OITEM_SB_2000"), lights + 2 + 1);
    EXPECT_EQ(report["drop_game_money"].AsInt(), 400);
    EXPECT_EQ(Money(), money + 400);
    // Asks the tower again, to see that the mission was stored and not just told in the report.
    EXPECT_EQ(Floor(client.Call("GET", Tower), Floor2)["quest_star_list"][2]["now_num"].AsInt(), 1);
    EXPECT_EQ(End(Won(4, 0)).ReturnStatus(), 150008) << "the run is spent";
}

// A modified client sent its result again and again before the run's end; each was paid.
TEST_F(TowerFloorEndTest, ABattlesResultIsPaidOnceAndSentAgainIsRefused)
{
    const int StoryAfter = 3000;
    // The result comes with a status that does not end the run yet, and it is paid at this point.
    ASSERT_EQ(End(Won(4, 0), StoryAfter).ReturnStatus(), 0);
    // The player's record as a whole, so that a change in any part of it would show, not just in
    // items or money.
    const JsonValue paid = Stored().Record(server.Store().NewPlayer());
    // Tried with both statuses, since the run is still open and either report could carry a result
    // again.
    for (const int status : {StoryAfter, 4000}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(End(Won(2, 0), status).ReturnStatus(), 80009);
        EXPECT_EQ(Stored().Record(server.Store().NewPlayer()), paid);
    }
    const std::int64_t money = Money();
    const int proofs = Held("OITEM_EV_0001");
    // The end without a result is still accepted after the refusals; the run can be closed, but it
    // pays nothing further.
    const JsonValue end{JsonValue::Object{{"user_tower_temporary_id", run}, {"status", 4000}}};
    const JsonValue report = client.Call("PUT", std::string(Report) + Floor2, end).json["tower_event_report"];
    EXPECT_TRUE(report["drop_item_list"].Items().empty()) << "the end brings nothing more";
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Held("OITEM_EV_0001"), proofs);
}

TEST_F(TowerFloorEndTest, AMissionIsAchievedOnceAndDropsOverTheLimitAreCounted)
{
    // Nine turns and one fallen unit achieve the first mission and miss the other two.
    ASSERT_EQ(End(Won(9, 1)).ReturnStatus(), 0);
    const JsonValue stars = Floor(client.Call("GET", Tower), Floor2)["quest_star_list"];
    EXPECT_EQ(stars[0]["now_num"].AsInt(), 1);
    EXPECT_EQ(stars[1]["now_num"].AsInt(), 0) << "nine turns";
    EXPECT_EQ(stars[2]["now_num"].AsInt(), 0) << "a unit fell";

    // Fills the item up to one below the limit, so of the 2 that drop one fits and the other is
    // counted as over.
    Stored().AddItems("OITEM_SB_2000", Player::MaxItemCount - 1 - Held("OITEM_SB_2000"));
    const int lanterns = Held("OITEM_EV_0000");
    // Stored in the fixture's run, as the first one has ended and End would otherwise report on
    // it.
    run = Receive(Floor2);
    const JsonValue report = End(Won(2, 0)).json["tower_event_report"];
    EXPECT_EQ(report["drop_item_list"][1]["over_num"].AsInt(), 1) << "one fits under the limit";
    EXPECT_EQ(Held("OITEM_SB_2000"), Player::MaxItemCount) << "and the mission's reward finds no room";
    EXPECT_EQ(Held("OITEM_EV_0000"), lanterns) << "the first mission's reward was given before";
    // The first mission was achieved in the run before and counts as old now; the second is new,
    // thanks to two turns.
    EXPECT_EQ(report["old_quest_star_list"][0]["now_num"].AsInt(), 1);
    EXPECT_EQ(report["new_quest_star_list"][1]["now_num"].AsInt(), 1);
}

TEST_F(TowerFloorEndTest, AReportWhoseResultIsCutOffIsRefusedAndChangesNothing)
{
    JsonValue textTurn = Won(3, 0);
    textTurn.Set("turn", "3");
    JsonValue noKills = Won(3, 0);
    noKills.Set("kill_enemy_uuid_list", JsonValue());
    // No result at all, one with nothing in it, a turn that is text and a list of fallen enemies
    // that is null.
    const JsonValue cases[] = {JsonValue(), JsonValue::Object{}, textTurn, noKills};
    for (const JsonValue& result : cases) {
        SCOPED_TRACE(result.ToString());
        // Tower, rank and money, and items are each compared, because a result checked too late
        // could have changed one of them before the refusal.
        const JsonValue tower = *Stored().Part("tower");
        const JsonValue mixed = *Stored().Part("user_mixed_data");
        const int proofs = Held("OITEM_EV_0001");
        EXPECT_EQ(End(result).ReturnStatus(), ErrorCode::ValidationCheckError);
        EXPECT_EQ(*Stored().Part("tower"), tower);
        EXPECT_EQ(*Stored().Part("user_mixed_data"), mixed);
        EXPECT_EQ(Held("OITEM_EV_0001"), proofs);
    }
    // None of the refused reports has used up the run, so a proper result can still end it.
    EXPECT_EQ(End(Won(3, 0)).ReturnStatus(), 0) << "the run is still open";
}

} // namespace
} // namespace VQX::Testing
