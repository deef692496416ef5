/*
 * Makes calls through the contact functions against the test's own server, spoils or replaces the
 * replies, and answers the dialogs that come up as a player would. Call sends a request and
 * returns at once; the test then presses buttons with Answer or Tap, and Result waits for the end
 * and hands over the outcome. A dialog holds its call open, so it has to be answered before Result
 * is asked. The root entered beforehand matters too: with none the game counts as being at the
 * title, where giving up quits, while under "menu" or "battle" it returns to the title.
 */
#include "game/network/Contact.h"

#include "engine/base/Outcome.h"
#include "engine/base/WallClock.h"
#include "engine/device/Desktop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/Session.h"
#include "game/core/save/UserTempSave.h"
#include "game/network/HttpDefine.h"
#include "game/network/calls/HomeCalls.h"
#include "game/network/calls/QuestCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/server/store/Database.h"
#include "tests/support/game/HubTest.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorAction;
using GameDefine::VQXErrorCode;
using Testing::Mishap;

// One constant names the endpoint for the request, for the spoiling and for the count of calls, so
// that they cannot drift apart.
constexpr const char* Coin = "api/v1/coin";

class ContactTest : public Testing::HubTest {
protected:
    void SetUp() override
    {
        StartServer();
        HubTest::SetUp();
    }

    // Does not wait for the reply. The codes in ignored are server errors that shall count as
    // success, and forcedErrors is how many attempts fail as time-outs before one is let through:
    // with 1, the first retry succeeds.
    void Call(IgnoreErrorCodeList ignored = {}, int forcedErrors = 0)
    {
        // Without this, Result would find the end of an earlier call and return at once.
        result.Reset();
        const auto options = HttpDefine::CreateOstrelApiRequestOption(Network::ERequestType::Get, Coin, "");
        ContactWebApiWithUI(options, result.Setter(), std::move(ignored), forcedErrors);
    }

    // The loading overlay is counted by request, so a count other than 0 at the end means that a
    // call did not give its overlay back. Tests call this first and may then read further fields
    // straight from result.
    ContactResult Result()
    {
        WaitUntil("the call to end", [this] { return result.IsDone(); });
        EXPECT_EQ(ContactLoadingUIRequestCount(), 0);
        return *result;
    }

    // The reply stays set for later calls too. In the format string the doubled braces are literal
    // ones, and the single pair near the end takes the button mask.
    void AnswerWithError(int buttons)
    {
        Server().SetReply(Coin, fmt::format(R"({{"return_status": 430, "error_data": {{"title": "メンテナンス中",
            "body": "ただいまメンテナンスを行っています。", "buttonBitFlag": {}}}}})",
                                            buttons));
    }

    void ExpectText(std::string_view path, std::string_view textId) { Expect(path, GetResidentText(textId)); }

    // Presses the button, which must show that text, and lets its dialog go.
    void Answer(std::string_view button, std::string_view textId)
    {
        ExpectText(button, textId);
        Tap(button);
        // The next dialog may have a button of the same name, as in a row of retries. Going on
        // before this one has left could match or press the old button.
        Gone(button);
    }

    Outcome<ContactResult> result;
};

// Three replies are spoilt in three ways and the fourth is sound, so the call ends well after
// three retries.
TEST_F(ContactTest, EachRetrySendsTheRequestAgainAfterASecond)
{
    EnterPlainRoot("menu");
    // The mishaps queue up for the endpoint, and each request uses up one of them.
    for (const Mishap::Kind kind : {Mishap::Kind::Disconnect, Mishap::Kind::HalfJson, Mishap::Kind::Empty})
        Server().SpoilNext(Coin, {.kind = kind});
    Call();
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        ExpectText("Text_Dialog_Title", "CMN_WINDOW_WEB_API_RESPONSE_ERROR_TITLE");
        Sleep(0.5f);
        Shot("contact-retry.png");
        Answer("Button_No", "CMN_BUTTON_RETRY");
        Sleep(0.5f);
        // Half a second after the button the retry has not been sent yet: in the first round the
        // server still counts one call, in the second two. The next dialog can come only after the
        // second is over and another request has failed.
        EXPECT_EQ(Server().CallsTo(Coin).size(), attempt);
    }
    EXPECT_TRUE(Result().IsSuccess());
    // Failures that a retry made good leave no trace in the result.
    EXPECT_EQ(result->errorAction, VQXErrorAction::None);
    EXPECT_FALSE(result->resultStr.empty());
}

// The parameters are taken by value because the coroutine goes on living after the statement that
// started it. The copy of frame shares its value with the test's own Outcome.
Task NoteFrameAfter(Task call, Outcome<std::int64_t> frame)
{
    co_await std::move(call);
    frame.Set(Time::FrameCount());
}

// Awaits what ContactWebApiWithUI returns, whose exchange runs in a task of its own, where
// NoteFrameAfter awaits the call's task directly.
Task AwaitHandleAndNoteFrame(Network::RequestOptions options, Outcome<std::int64_t> frame)
{
    co_await ContactWebApiWithUI(std::move(options));
    frame.Set(Time::FrameCount());
}

// The reply comes in the frame after the call was sent. A call made in place goes on then; one awaited through its
// handle goes on two frames later, since its task and the exchange's are looked at after the waiter's.
TEST_F(ContactTest, ACallMadeInPlaceGoesOnInTheFrameThatItsReplyComes)
{
    EnterPlainRoot("menu");
    const auto options = HttpDefine::CreateOstrelApiRequestOption(Network::ERequestType::Get, Coin, "");
    const Outcome<std::int64_t> inPlace;
    const Outcome<std::int64_t> throughHandle;
    // No frame passes between this line and the two starts, so both calls are sent in this frame
    // and can be measured from it.
    const std::int64_t sent = Time::FrameCount();
    StartTask(NoteFrameAfter(ContactWebApiInPlace(options, result.Setter()), inPlace));
    StartTask(AwaitHandleAndNoteFrame(options, throughHandle));
    WaitUntil("both calls to end", [&] { return inPlace.IsDone() && throughHandle.IsDone(); });
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_FALSE(result->resultStr.empty());
    EXPECT_EQ(*inPlace, sent + 1);
    EXPECT_EQ(*throughHandle, sent + 3);
    EXPECT_EQ(Server().CallsTo(Coin).size(), 2U);
}

// A purchase whose reply was lost was charged again at the retry: the server could not tell the retry from a new call.
TEST_F(ContactTest, ARetryIsTheSameCallSoThatTheServerActsOnce)
{
    EnterPlainRoot("menu");
    Testing::ServerTest::OpenSession();
    constexpr const char* StaminaUse = "api/v1/my/stamina/use";
    // Counts in the server's database and not in the client's data, which shows how often the
    // server really acted.
    const auto recoveryItems = [this] {
        return Testing::Player(Server().Store().GetDatabase(), Testing::GameServer::FixedPlayerId)
            .ItemCount("OITEM_ST_0000");
    };
    // The player has to exist on the server before the first count is taken.
    Server().Change([](Testing::GameStore& store) { store.EnsurePlayer(Testing::GameServer::FixedPlayerId); });
    const int atFirst = recoveryItems();
    // Carried out, but its reply never comes.
    Server().SpoilNext(StaminaUse, {.kind = Mishap::Kind::Disconnect});
    StartTask(UseStaminaRecoverItem("RECOVER_01", GameDefine::sutaminaKind::quest, result.Setter()));
    Answer("Button_No", "CMN_BUTTON_RETRY");
    EXPECT_TRUE(Result().IsSuccess());
    // Two requests have arrived by now, yet one item is gone.
    EXPECT_EQ(recoveryItems(), atFirst - 1);

    result.Reset();
    StartTask(UseStaminaRecoverItem("RECOVER_01", GameDefine::sutaminaKind::quest, result.Setter()));
    EXPECT_TRUE(Result().IsSuccess());
    EXPECT_EQ(recoveryItems(), atFirst - 2) << "another call, though the clock stands still";
    const std::vector<Testing::ServerCall> calls = Server().CallsTo(StaminaUse);
    ASSERT_EQ(calls.size(), 3U);
    // The stamp is what marks a retry: the second request repeats that of the first. The third is
    // a new call and must differ, even though the clock gives the same time, or the server would
    // take it for another retry.
    EXPECT_EQ(calls[1].json["send_timestamp"], calls[0].json["send_timestamp"]);
    EXPECT_NE(calls[2].json["send_timestamp"], calls[0].json["send_timestamp"]);
}

// The temp save's mark of a call that may change what the player holds stands while one is under way, and through a
// short quiet after: the calls that she makes one a tap share it, and it goes once they have stopped.
TEST_F(ContactTest, TheMarkOfCallsThatMayChangeTheHoldingsGoesOnlyOnceTheyHaveStoppedAWhile)
{
    EnterPlainRoot("menu");
    Testing::ServerTest::LogInAsTheFixedPlayer();
    ASSERT_TRUE(IsLogined());
    Server().Change([](Testing::GameStore& store) { store.EnsurePlayer(Testing::GameServer::FixedPlayerId); });
    const auto callAndWait = [this] {
        result.Reset();
        StartTask(ReviewInduction(1, result.Setter()));
        // Checked straight after the start, before a frame has passed, so the mark must be set as
        // the call begins.
        EXPECT_TRUE(UserTempSave_IsHoldingsCallUnderWay()) << "under way";
        EXPECT_TRUE(Result().IsSuccess());
    };
    callAndWait();
    Sleep(3);
    EXPECT_TRUE(UserTempSave_IsHoldingsCallUnderWay());
    callAndWait();
    // If the quiet still ran from the first call, about six seconds would have gone by here and
    // the mark would be down. Three seconds after the second call it stands, and after six it is
    // gone.
    Sleep(3);
    EXPECT_TRUE(UserTempSave_IsHoldingsCallUnderWay()) << "the second call came within the quiet of the first";
    Sleep(3);
    EXPECT_FALSE(UserTempSave_IsHoldingsCallUnderWay());
}

TEST_F(ContactTest, GivingUpQuitsAtTheTitleAndReturnsToItInTheGame)
{
    Server().SpoilNext(Coin, {.kind = Mishap::Kind::Garbage});
    Call();
    Answer("Button_Yes", "CMN_BUTTON_APPLICATION_QUIT");
    EXPECT_EQ(Result().errorCode, VQXErrorCode::Error_WebRequest_SystemError);
    EXPECT_EQ(result->errorAction, VQXErrorAction::ApplicationQuit);

    // With a root of the game entered, the same button now offers the way back to the title. A
    // reply with status 401 is reported as a server error under its own title, and a forced
    // failure as a time-out.
    EnterPlainRoot("battle");
    Server().SpoilNext(Coin, {.status = 401});
    Call();
    ExpectText("Text_Dialog_Title", "CMN_WINDOW_WEB_API_AUTHENTICATION_ERROR_TITLE");
    Answer("Button_Yes", "CMN_BUTTON_RETURN_TITLE");
    EXPECT_EQ(Result().errorCode, VQXErrorCode::Error_WebRequest_ServerError);
    EXPECT_EQ(result->errorAction, VQXErrorAction::ReturnTitle);

    Call({}, 1);
    Answer("Button_Yes", "CMN_BUTTON_RETURN_TITLE");
    EXPECT_EQ(Result().errorCode, VQXErrorCode::Error_WebRequest_Timeout);
}

// One second past the finish time the dialog's texts are empty. Answer would look for words on the
// button, so it is pressed with Tap; it still means retry, and the second attempt succeeds.
TEST_F(ContactTest, AfterTheServicesEndTheDialogHasNoWordsButStillWorks)
{
    WallClock::Fix(HttpDefine::FINISH_TIME().AddSeconds(1));
    Call({}, 1);
    EXPECT_EQ(Journey::ShownText(*Wait("Img_Cmn_Window_White_000")), "");
    Tap("Button_No");
    EXPECT_TRUE(Result().IsSuccess());
}

TEST_F(ContactTest, TwoCallsThatFailTogetherEachGetTheirAnswer)
{
    Call({}, 1);
    // The first call keeps its own Outcome, now held under another name. Had it stayed in result,
    // the Reset in Call would have emptied it and both calls would have reported to the same
    // place.
    const Outcome<ContactResult> first = std::exchange(result, {});
    Call({}, 1);
    Tap("Button_Yes");
    // Both dialogs use the same button, so the end of the first call, and not the going of the
    // button, tells when to press again.
    WaitUntil("the first call to end", [&first] { return first.IsDone(); });
    Tap("Button_Yes");
    EXPECT_EQ(Result().errorAction, VQXErrorAction::ApplicationQuit);
}

TEST_F(ContactTest, TheServersErrorWindowStaysUntilAButtonDecides)
{
    using namespace Network::OstrelWebApiError;
    EnterPlainRoot("menu");
    AnswerWithError(BTN_BIT_FLAG_HOME | BTN_BIT_FLAG_CLOSE | BTN_BIT_FLAG_UPDATE);
    Call();
    Expect("Text_Dialog_Title", "メンテナンス中");
    Sleep(0.5f);
    Shot("contact-server-error.png");
    // Update opens the store's page but does not decide the call. The window can still be answered
    // after it, and Close then ends the call with the action Stay.
    Answer("Button_Update", "CMN_BUTTON_UPDATE");
    Answer("Button_Close", "CMN_BUTTON_CLOSE");

    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre(GameDefine::APP_STORE_URL()));
    EXPECT_TRUE(Result().IsWebApiError());
    EXPECT_EQ(result->uniqueErrorCode, 430);
    EXPECT_EQ(result->errorAction, VQXErrorAction::Stay);

    // The reply still says 430, but the caller has listed that code as one to ignore, so no window
    // comes up and the call succeeds.
    Call({ErrorCode::APPLICATION_MAINTENANCE});
    EXPECT_TRUE(Result().IsSuccess());
}

TEST_F(ContactTest, TheGamesRulesRefuseWithTheirCodeInTheServersWindowAndChangeNothing)
{
    EnterPlainRoot("menu");
    Testing::ServerTest::OpenSession();
    struct Case {
        const char* recovery;
        int code;
    };
    // An unknown recovery, then one paid with premium currency that a new player does not have.
    for (const Case refused : {Case{"RECOVER_99", 900}, Case{"RECOVER_03", 2001}}) {
        SCOPED_TRACE(refused.recovery);
        result.Reset();
        StartTask(UseStaminaRecoverItem(refused.recovery, GameDefine::sutaminaKind::quest, result.Setter()));
        Expect("Text_Dialog_Title", "エラー");
        Answer("Button_Close", "CMN_BUTTON_CLOSE");

        EXPECT_TRUE(Result().IsWebApiError());
        EXPECT_EQ(result->uniqueErrorCode, refused.code);
        EXPECT_FALSE(result->uniqueErrorMessage.empty());
        EXPECT_EQ(result->errorAction, VQXErrorAction::Stay);
    }
    // The query finds a row only if a stamina meter has been stored. Neither refusal may leave one
    // behind.
    EXPECT_FALSE(Server().Store().GetDatabase().QueryInt("SELECT 1 FROM player_parts WHERE name = 'stamina'"))
        << "no meter was touched";
}

TEST_F(ContactTest, AnErrorWithoutUsableButtonsOrWordsStillHasAWayOut)
{
    // Home is of no use at the title, so a window that offers nothing else gets a button to quit.
    AnswerWithError(Network::OstrelWebApiError::BTN_BIT_FLAG_HOME);
    Call();
    Answer("Button_ApplicationQuit", "CMN_BUTTON_APPLICATION_QUIT");
    EXPECT_EQ(Result().errorAction, VQXErrorAction::ApplicationQuit);

    EnterPlainRoot("menu");
    // This reply has a status but no error_data: the title falls back to a text of the client's
    // own, the body names the code 900, and the button leads to the title.
    Server().SetReply(Coin, R"({"return_status": 900})");
    Call();
    ExpectText("Text_Dialog_Title", "CMN_WINDOW_WEB_API_SERVER_ERROR_TITLE");
    Expect("Text_Dialog_Text_000", "（コード 900）");
    Answer("Button_ReturnTitle", "CMN_BUTTON_RETURN_TITLE");
    EXPECT_EQ(Result().errorAction, VQXErrorAction::ReturnTitle);
}

} // namespace
} // namespace VQX::GameManager
