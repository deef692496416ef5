/*
 * Runs the login against a game server inside the test process and checks both sides: the result
 * the game reports and the calls the server received. SetUp starts the server, brings the game to
 * the title menu and notes how many calls have come in by then. TakeCalls then gives the calls
 * made since that mark, so a test can compare a single login's calls in order. Tests of failures
 * change or spoil the reply of one endpoint, and check that the login stops there and keeps
 * nothing it should not.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/core/Settings.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Session.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/player/UserData.h"
#include "tests/server/GameServer.h"
#include "tests/server/HttpsServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/support/game/TitleTest.h"

#include <atomic>

namespace VQX::Testing {
namespace {

using Flow::FlowLogin::EResultState;
using testing::ElementsAre;

class OnlineLoginTest : public TitleTest {
protected:
    void SetUp() override
    {
        StartServer();
        ReachTitleMenu();
        callsBeforeLogin = Server().Calls().size();
    }

    // Stores the accepted version of the terms first, so that the login does not stop at the
    // consent dialog.
    void BeginLoginWithTermsAccepted()
    {
        GameManager::SaveUserTempData_TOSVersion("1.0.0", "");
        BeginLogin();
    }

    // Returns the calls since the last time and moves the mark. With 2 calls before and 8 now,
    // exchange yields 2 as the start and stores 8, so the result holds the last 6 and the next use
    // starts after them.
    std::vector<std::string> TakeCalls()
    {
        const std::vector<std::string> endpoints = CalledEndpoints();
        return {endpoints.begin() + std::exchange(callsBeforeLogin, endpoints.size()), endpoints.end()};
    }

    // A login must have got as far as login2 before this is used, because back() needs at least
    // one call.
    ServerCall LoginCall() { return Server().CallsTo("api/v1/login2").back(); }

    std::size_t callsBeforeLogin = 0;
};

TEST_F(OnlineLoginTest, OnlyTheFirstAsksForConsentAndFetchesThePlayer)
{
    BeginLogin();
    Tap("Button_No");
    EXPECT_EQ(LoginResult().state, EResultState::Cancel);
    EXPECT_EQ(GameManager::UserTempSave_TOSVersion(), "");
    EXPECT_THAT(TakeCalls(), ElementsAre("api/v1/client_data"));

    BeginLogin();
    Tap("Button_Yes");
    EXPECT_EQ(LoginResult().state, EResultState::Success);
    EXPECT_THAT(TakeCalls(), ElementsAre("api/v1/client_data", "api/v1/nativetoken", "native/session",
                                         "api/v1/local/user_data", "api/v1/preLoginCheck", "api/v1/login2"));
    EXPECT_FALSE(LoginCall().wasEncrypted);
    EXPECT_EQ(LoginCall().json["nativeSessionId"].AsText(),
              Server().CallsTo("api/v1/preLoginCheck").back().json["nativeSessionId"].AsText());
    const std::string token = GameManager::RestfulAPIToken();
    // The server's store is asked for a digest of the token, so the game's token is digested
    // before the two are compared.
    EXPECT_EQ(Server().Store().TokenDigestOf(1), GameStore::TokenDigest(token));
    EXPECT_EQ(GameManager::UserTempSave_UserID(), 1);
    EXPECT_EQ(GameManager::UserTempSave_AssetVersion(), "1.0.0.1");
    EXPECT_TRUE(GameManager::UserTempSave_IsTutorialLinkEnd());
    EXPECT_TRUE(GameManager::GetUserData().GetUserData_UnitCard_ByID(1001)) << "the server's new player";

    Play("restart\ntitle\nwait ButtonRefund");
    BeginLogin();
    EXPECT_EQ(LoginResult().state, EResultState::Success);
    // The player's data is not fetched again, since the first login left a player file that
    // outlives the restart.
    EXPECT_THAT(TakeCalls(), ElementsAre("api/v1/client_data", "api/v1/nativetoken", "native/session",
                                         "api/v1/preLoginCheck", "api/v1/login2"));
    // The check before the login sends the token kept from the first login, and login2 then
    // replaces it.
    EXPECT_EQ(Server().CallsTo("api/v1/preLoginCheck").back().json["accessToken"].AsText(), token);
    EXPECT_NE(GameManager::RestfulAPIToken(), token) << "each login has a token of its own";
}

// The server keeps the balances over logins, and each login takes them from it, whatever the player file says.
TEST_F(OnlineLoginTest, TheBalancesAreTheServersAtEachLogin)
{
    BeginLoginWithTermsAccepted();
    ASSERT_EQ(LoginResult().state, EResultState::Success);
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 0) << "a new player has none";
    GameManager::GetUserData().SetGameMoney(50); // not the server's

    Play("server merge 1 virtual_money \"{\\\"paid_virtual_money\\\": 120, \\\"free_virtual_money\\\": 3000}\"\n"
         "server merge 1 user_mixed_data \"{\\\"game_money\\\": 1300}\"\n"
         "restart\ntitle\nwait ButtonRefund");
    BeginLogin();
    ASSERT_EQ(LoginResult().state, EResultState::Success);
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 1300);
    // The total counts both kinds: 120 paid and 3000 free make 3120.
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 3120);
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney_Pay(), 120);

    Play("restart\ntitle\nwait ButtonRefund");
    BeginLogin();
    ASSERT_EQ(LoginResult().state, EResultState::Success);
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 1300) << "the login before did not take it away";
}

TEST_F(OnlineLoginTest, LeavingThePlayDataToTheOtherDeviceCancels)
{
    Server().SetReply("api/v1/preLoginCheck", R"({"hasOtherDevicePlayData": true})");
    BeginLoginWithTermsAccepted();
    Tap("Button_No");
    EXPECT_EQ(LoginResult().state, EResultState::Cancel);
    // The last call is the check, so the refusal ended the login before login2 was sent.
    EXPECT_EQ(TakeCalls().back(), "api/v1/preLoginCheck");
}

TEST_F(OnlineLoginTest, AFailedCallEndsItAndTheKeyIsForgotten)
{
    // The endpoints stand in the order in which a login calls them. The player's data must be
    // spoiled before a round gets past it, because a login that finds a player file no longer
    // fetches it.
    for (const char* endpoint : {"api/v1/client_data", "api/v1/nativetoken", "native/session", "api/v1/local/user_data",
                                 "api/v1/preLoginCheck", "api/v1/login2"}) {
        SCOPED_TRACE(endpoint);
        Server().SpoilNext(endpoint, {.status = 503});
        BeginLoginWithTermsAccepted();
        Tap("Button_Yes");

        const Flow::FlowLogin::Result result = LoginResult();
        EXPECT_EQ(result.state, EResultState::Contact_Error);
        EXPECT_EQ(result.contactResult.errorAction, GameDefine::VQXErrorAction::ApplicationQuit);
        EXPECT_EQ(TakeCalls().back(), endpoint);
        // The later rounds matter most here: the calls before the spoiled one have succeeded, and
        // the key must still be gone.
        EXPECT_EQ(GameManager::SharedSecurityKey(), "");
    }
}

TEST_F(OnlineLoginTest, AnUnreadableDeviceIdEndsIt)
{
    ASSERT_TRUE(Files::Write(GameDefine::UUID_DATA_PATH(), "damaged"));
    BeginLoginWithTermsAccepted();
    Expect("Canvas_Cmn_Dialog_000_Decide", "読み込みエラー");
    Tap("Button_No");
    EXPECT_EQ(LoginResult().contactResult.errorCode, GameDefine::VQXErrorCode::Error_UUID);
    // The damaged id stops the login after the nativetoken call and before native/session.
    EXPECT_EQ(TakeCalls().back(), "api/v1/nativetoken");
}

TEST_F(OnlineLoginTest, APlayerFileThatIsThereButUnreadableIsNeitherFetchedNorReplaced)
{
    // A folder in the file's place makes the path exist without being readable as a file. The
    // folder inside it shows at the end whether anything was replaced.
    Files::CreateFolder(GameDefine::USER_DATA_PATH() + "/in the way");
    BeginLoginWithTermsAccepted();
    Expect("Canvas_Cmn_Dialog_000_Decide", "プレイデータを読み込めませんでした");
    Tap("Button_No");
    EXPECT_EQ(LoginResult().state, EResultState::Cancel);
    EXPECT_EQ(GameManager::GetUserData().UserID(), 0);
    EXPECT_TRUE(Server().CallsTo("api/v1/local/user_data").empty());
    EXPECT_TRUE(Files::FolderExists(GameDefine::USER_DATA_PATH() + "/in the way"));
}

TEST_F(OnlineLoginTest, ALoginThatAnotherHostWouldAnswerFailsAndKeepsNoToken)
{
    // Atomic because the handler may run on a thread of the server while the test reads the count.
    std::atomic<int> foreignCalls = 0;
    const Engine::Testing::HttpsServer foreign([&](const Engine::Testing::HttpRequest&) {
        ++foreignCalls;
        return Engine::Testing::HttpReply{.body = R"({"return_status": 0})"};
    });
    // Both servers' certificates are trusted, so the failure cannot be put down to a certificate
    // and must come from the redirect itself.
    Engine::Testing::TrustAll({Settings().ca_file, foreign.CaFile()});
    // Status 307 asks the client to repeat the request with the same method and body, so following
    // it would hand the login's data to the other host.
    Server().SpoilNext("api/v1/login2", {.status = 307, .location = foreign.Url() + "/api/v1/login2"});
    BeginLoginWithTermsAccepted();
    Tap("Button_Yes");

    const Flow::FlowLogin::Result result = LoginResult();
    EXPECT_EQ(result.state, EResultState::Contact_Error);
    EXPECT_EQ(result.contactResult.errorCode, GameDefine::VQXErrorCode::Error_WebRequest_SystemError);
    EXPECT_EQ(foreignCalls, 0);
    EXPECT_EQ(GameManager::RestfulAPIToken(), "");
    EXPECT_EQ(Files::PresenceOf(GameDefine::ACCESS_TOKEN_DATA_PATH()), Files::Presence::Absent);
}

TEST_F(OnlineLoginTest, AFetchedPlayerWithANumberOutOfRangeIsNotSaved)
{
    ASSERT_TRUE(Files::Remove(GameDefine::USER_DATA_PATH()));
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
    Server().SetReply("api/v1/local/user_data",
                      R"({"return_status": 0, "item_list": [{"user_item_id": 1, "num": 4294967296}]})");
    BeginLoginWithTermsAccepted();

    EXPECT_EQ(LoginResult().contactResult.errorCode, GameDefine::VQXErrorCode::Error_WebRequest_SystemError);
    EXPECT_EQ(TakeCalls().back(), "api/v1/local/user_data");
    EXPECT_EQ(Files::PresenceOf(GameDefine::USER_DATA_PATH()), Files::Presence::Absent);
}

// The login's reply holds the player's access token, which the log must not show even when the reply does not read.
TEST_F(OnlineLoginTest, AnUnreadableLoginReplyFailsWithoutLoggingItsToken)
{
    // The token itself is well formed; the user_id, too large for 32 bits, is what keeps the reply
    // from being read.
    Server().SetReply("api/v1/login2",
                      R"({"return_status": 0, "access_token": "TOKEN-OF-THE-PLAYER", "user_id": 4294967296})");
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    BeginLoginWithTermsAccepted();
    const ContactResult result = LoginResult().contactResult;
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetEnabled(false);

    EXPECT_EQ(result.errorCode, GameDefine::VQXErrorCode::Error_WebRequest_SystemError);
    // The failure has to appear in the log, or the token's absence would prove nothing, as an
    // empty log would pass as well.
    EXPECT_THAT(log, testing::HasSubstr("does not read"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("TOKEN-OF-THE-PLAYER")));
}

// A forced login takes a token that only the developers' builds carry: the game and its server are given one here, so
// that a release build's empty setting, which refuses every forced login, does not decide the test.
class ForcedLoginTest : public OnlineLoginTest {
protected:
    void SetUp() override
    {
        // The token must be in place before the base SetUp starts the server and the game, as both
        // need the same one.
        ASSERT_EQ(OverrideSettings(R"({"force_login_token": "the test's own token"})"), std::nullopt);
        OnlineLoginTest::SetUp();
    }
};

TEST_F(ForcedLoginTest, AForcedLoginNeedsNoSession)
{
    GameManager::SetForceLoginUserId(5);
    BeginLoginWithTermsAccepted();
    EXPECT_EQ(LoginResult().state, EResultState::Success);
    // The calls for the native token, the session and the check before the login are left out, and
    // login2 carries a fixed session id instead.
    EXPECT_THAT(TakeCalls(), ElementsAre("api/v1/client_data", "api/v1/local/user_data", "api/v1/login2"));
    EXPECT_EQ(LoginCall().json["nativeSessionId"].AsText(), "test");
    EXPECT_EQ(GameManager::SharedSecurityKey(), "e4da3b7fbbce2345d7772b0674a318d5");
}

} // namespace
} // namespace VQX::Testing
