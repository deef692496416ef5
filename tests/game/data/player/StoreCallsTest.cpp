/*
 * Runs the store's network calls against a local test server and checks what they leave in the
 * player's data and the master tables. A test sets the reply for an endpoint, starts the call with
 * `result.Setter()`, and lets `ExpectSuccess` wait for the end before it reads the data. The
 * address table has a further step: an ordinary reply first brings the time of the server's newest
 * change, and only then does the update check find something to fetch.
 */
#include "game/network/calls/StoreCalls.h"

#include "engine/base/Outcome.h"
#include "game/core/run/Hosting.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "tests/support/game/HubTest.h"
#include "tests/support/game/SamplePlayer.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::GameManager {
namespace {

class StoreCallsTest : public Testing::HubTest {
protected:
    // This override replaces the base set-up, so `HubTest::SetUp` has to be called by hand. The
    // server is already started by then, and the login follows once the sample player is loaded.
    void SetUp() override
    {
        StartServer();
        HubTest::SetUp();
        Testing::LoadSamplePlayer();
        Testing::ServerTest::LogInAsTheFixedPlayer();
    }

    // Call this once after each started call, before reading what the call changed. The reset at
    // the end matters: a result left from the last call would already be done, and the next wait
    // would end before its call did.
    void ExpectSuccess()
    {
        WaitUntil("the call to end", [this] { return result.IsDone(); });
        EXPECT_TRUE((*result).IsSuccess());
        result.Reset();
    }

    // Shared by all calls of a test, so only one call that reports to it may be running at a time.
    Outcome<ContactResult> result;
};

TEST_F(StoreCallsTest, SupportCardsAndItemsComeFromTheReply)
{
    Server().SetReply("api/v1/my/support_chara", R"({"support_chara_list":
        [{"user_support_chara_id": 5, "user_id": 1, "support_chara_master_id": "SUP_0001_02"}]})");
    UpdateSupportCardSack_Contact(result.Setter());
    ExpectSuccess();
    EXPECT_TRUE(GetUserData().GetUserData_SupportCard_ByID(5));

    // The sample already holds some of this item, so the sack is emptied first and the 50 can only
    // come from the reply.
    GetUserData().ItemSack().Clear();
    Server().SetReply("api/v1/my/item", R"({"item_list": [{"item_master_id": "OITEM_LB_0000", "num": 50}]})");
    UpdateItemSack(result.Setter());
    ExpectSuccess();
    EXPECT_EQ(GetUserData().GetItemHaveNum_ByMasterID("OITEM_LB_0000"), 50);
}

// As a screen would write it: the call's result comes from the await itself.
Task FetchItems(Outcome<std::string> reply)
{
    // `reply` is taken by value, so the coroutine keeps its own handle while it is suspended.
    // Copies share one state, which is how the test sees what is set here.
    if (auto result = co_await UpdateItemSack(); result.IsError())
        reply.Set("failed");
    else
        reply.Set(result.resultStr);
}

TEST_F(StoreCallsTest, AwaitingACallGivesItsResult)
{
    Server().SetReply("api/v1/my/item", R"({"item_list": [], "master_data_url_time": 1700000000})");
    const Outcome<std::string> reply;
    StartTask(FetchItems(reply));
    WaitUntil("the call to end", [reply] { return reply.IsDone(); });
    // `resultStr` carries the reply's text, so the time sent by the server can be found in it. On
    // an error the text would be "failed", which the message prints.
    EXPECT_NE(reply->find("1700000000"), std::string::npos) << *reply;
}

TEST_F(StoreCallsTest, TheUrlTableIsOnlyFetchedOnceTheServerHasANewerOne)
{
    // Nothing has told the game of a newer table yet, so the check ends in success without asking
    // the server for anything.
    StartTask(UpdateURLMasterDataWithNeedUpdateCheck(false, result.Setter()));
    ExpectSuccess();
    EXPECT_TRUE(Server().Calls().empty());

    // Any ordinary reply can carry the time of the newest change, here an item reply without an
    // item list.
    Server().SetReply("api/v1/my/item", R"({"master_data_url_time": 1700000000})");
    UpdateItemSack(result.Setter());
    ExpectSuccess();
    std::int64_t latest = 0;
    // `latest` is filled by this call and becomes part of the endpoint below, so the reply cannot
    // be set any earlier.
    ASSERT_TRUE(IsNeedUpdateUrlMasterData(latest));

    Server().SetReply(fmt::format("api/v1/masterdata/url_update_all/{}", latest), R"({"master_data_url_list":
        [{"id": 99, "url_master_id": "NEWS", "url": "https://news/", "update_date": "2020-01-02 00:00:00"}]})");
    StartTask(UpdateURLMasterDataWithNeedUpdateCheck(false, result.Setter()));
    ExpectSuccess();
    // The game's clock is moved past the row's `update_date` before the address is looked up.
    GetUserData().SetLocalNowTime({2024, 1, 1});
    EXPECT_EQ(GetMasterStr_Url("NEWS"), "https://news/");
}

// The title fetches the changed tables while it fades away after the login, for home, which checks them as it starts.
TEST_F(StoreCallsTest, TheTablesFetchedAheadAreWaitedForAndAFailureIsFetchedAgain)
{
    // The server's newest change, and a day later the date of the row it changed.
    struct Case {
        // Two calls are wanted when the one ahead fails, the failed one and its repeat, and one
        // call when it succeeds.
        bool failsAhead;
        int serverTime;
        const char* changed;
        int callsWanted;
    };
    // Both cases run on the same data, so the second needs a later server time than the first left
    // behind, or no update would be due.
    for (const Case& test :
         {Case{true, 1700000000, "2023-11-16 00:00:00", 2}, Case{false, 2000000000, "2033-05-20 00:00:00", 1}}) {
        SCOPED_TRACE(test.failsAhead ? "failed ahead" : "fetched ahead");
        // Doubled braces are how fmt writes a single brace of the JSON.
        Server().SetReply("api/v1/my/item", fmt::format(R"({{"master_data_url_time": {}}})", test.serverTime));
        UpdateItemSack(result.Setter());
        ExpectSuccess();
        std::int64_t latest = 0;
        ASSERT_TRUE(IsNeedUpdateUrlMasterData(latest));
        const std::string changes = fmt::format("api/v1/masterdata/url_update_all/{}", latest);
        Server().SetReply(changes, fmt::format(R"({{"master_data_url_list": [{{"id": 99, "url_master_id": "NEWS",
            "url": "https://news/", "update_date": "{}"}}]}})",
                                               test.changed));
        // Only the next call to this endpoint fails. The one after it gets the reply set above.
        if (test.failsAhead)
            Server().SpoilNext(changes, {.status = 503});

        // The fetch ahead is started and not waited for, so the check on the next line meets it
        // while it may still be running.
        UpdateMasterDataAhead();
        StartTask(UpdateURLMasterDataWithNeedUpdateCheck(false, result.Setter()));
        ExpectSuccess();
        // Only calls to this exact path are counted, so the item call above does not add to the
        // number.
        EXPECT_EQ(std::ranges::count(Server().Calls(), changes, &Testing::ServerCall::endpoint), test.callsWanted);
        EXPECT_FALSE(IsNeedUpdateUrlMasterData(latest));
    }
}

TEST_F(StoreCallsTest, AGroupOfTablesIsDownloadedWithItsOwnKey)
{
    Server().SetReply("masterdata", R"({"MASTER_DATA_TITLE": [{"title_master_id": "ST_9000"}]})");
    // The address has a query while the reply is set for the bare path.
    SetMasterDataURL(Server().Url() + "/masterdata?v=1");
    StartTask(GetMasterData(EMasterClassGroup::Title, result.Setter()));
    ExpectSuccess();
    EXPECT_TRUE(GetMasterData_Title("ST_9000"));
}

TEST_F(StoreCallsTest, TheServerAnswersTheBoardTablesFromThePackedSample)
{
    // No reply is set here: the test server answers this path by itself.
    SetMasterDataURL(Server().Url() + "/api/v1/masterdata/all?version=1");
    StartTask(GetMasterData(EMasterClassGroup::CardBoard, result.Setter()));
    ExpectSuccess();
    EXPECT_TRUE(GetMasterSack().GetUnitCardBoardMap("BOARD_0001", "LAN_00"));
    EXPECT_TRUE(GetMasterSack().GetUnitCardBoardRare("ARRANGEMENT_1", "LAN_02_06"));
    // An assert and not an expect, because the next line reads through the pointer.
    ASSERT_TRUE(GetMasterDataRoot());
    EXPECT_FALSE(GetMasterDataRoot()->MASTER_DATA_CARD.empty()) << "the tables loaded before stay";
}

} // namespace
} // namespace VQX::GameManager
