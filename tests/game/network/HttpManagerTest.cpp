/*
 * Sends the game's HTTP requests to a test server and checks both ends: what the server recorded
 * of a call, and what the game made of the reply. A test usually builds options with Call, lets
 * Send step the game until the operation is done, then reads server.Calls() or has ResultOf turn
 * the operation into a ContactResult. Session state decides the form of the traffic: bodies go
 * plain before OpenSession and encrypted after it, unless SetNoEncryption is on. Settings, token,
 * key, base URL and clock are shared with the game code, so they must be set before the options
 * are built.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "game/core/Settings.h"
#include "game/core/define/Paths.h"
#include "game/core/run/ContactResult.h"
#include "game/core/run/Session.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/wire/session/SessionRecords.h"
#include "game/data/wire/session/VersionRecords.h"
#include "game/network/HttpDefine.h"
#include "game/network/OstrelWebApiError.h"
#include "game/network/Payload.h"
#include "tests/server/HttpsServer.h"
#include "tests/support/game/ServerTest.h"

#include <atomic>

namespace VQX::Network {
namespace {

using GameDefine::VQXErrorCode;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Mishap;
using testing::Not;

constexpr HttpDefine::Endpoint Items = HttpDefine::OSTREL_API_CMD_GET_USER_ITEM_DATA;
// The kanji takes several bytes in UTF-8, so a result equal to this text also shows that the bytes
// came through gzip, cipher and Base64 unchanged.
constexpr std::string_view Reply = R"({"return_status": 0, "date": "2021-06-01 12:00:00", "note": "刀"})";

class Http : public Testing::ServerTest {
protected:
    // Gives the items endpoint a good answer from the start. A test that needs another one calls
    // SetReply again, or SpoilNext to change the next call alone.
    Http() { server.SetReply(Items, std::string(Reply)); }

    // The token is read at the moment the options are built, so a test that changes the token or
    // the debug switches has to do so before it calls this.
    static RequestOptions Call(ERequestType method = ERequestType::Get, std::string_view endpoint = Items)
    {
        return HttpDefine::CreateOstrelApiRequestOption(method, endpoint, GameManager::RestfulAPIToken());
    }

    // Takes the options by value, so a test can send the same set twice. Request must accept them:
    // for the method None it returns null, which this helper would dereference.
    RequestOperation Send(RequestOptions options)
    {
        const auto operation = HttpManager::Request(std::move(options));
        // An EXPECT, since an ASSERT cannot stand in a function that returns a value. If the wait
        // gives up, the failure is recorded and the unfinished operation is still returned.
        EXPECT_TRUE(StepWithServerUntil([&] { return operation->IsDone(); }));
        return *operation;
    }

    static ContactResult ResultOf(const RequestOperation& operation)
    {
        ContactResult result;
        result.SetResultFromWebApiOperation(operation);
        return result;
    }

    // The game's own headers of the latest call, as "name: value".
    std::vector<std::string> SentHeaders() const
    {
        std::vector<std::string> lines;
        // Held as a copy, so the loop does not depend on how long the list of calls lives. At
        // least one call must have reached the server before this runs.
        const Testing::ServerCall call = server.Calls().back();
        for (const auto& [name, value] : call.headers) {
            if (name != "Host" && name != "Accept" && name != "Content-Length")
                lines.push_back(name + ": " + value);
        }
        return lines;
    }
};

TEST_F(Http, SendsTheHeadersInTheirFixedOrder)
{
    // The é goes into the login as the single Latin-1 byte E9; with the colon, 3A, after it,
    // Base64 gives the "6To=" expected below. Encoded as UTF-8 the letter would take two bytes and
    // the header would differ.
    ASSERT_FALSE(OverrideSettings(R"({"basic_user": "é", "basic_password": ""})"));
    GameManager::SaveUserTempData_AssetVersion("1.2", "");
    GameManager::SetRestfulAPIToken("token");
    // The forced login brings the two zelvo-stab headers and the plain bodies bring post-crypt.
    // Both are switched on so that the list below shows where these optional lines stand among the
    // others.
    GameManager::SetForceLoginUserId(42);
    HttpManager::SetNoEncryption(true);

    EXPECT_EQ(Send(Call()).ResponceCode(), 401) << "the server still expects the usual login";
    EXPECT_THAT(SentHeaders(),
                ElementsAre("Content-Type: application/json; charset=utf-8",
                            "post-crypt: " + Settings().post_crypt_token, "X-APIToken: token",
                            "AUTHORIZATION: Basic 6To=", testing::StartsWith("application-version: 1"),
                            "asset-version: 1.2", "database-version: ", "tos-version: ", "client-device-type: 2",
                            "zelvo-stab: " + Settings().force_login_token, "zelvo-stab-userid: 42"));
}

TEST_F(Http, BeforeLoginSendsPlainStampedJsonAndNoToken)
{
    RequestOptions options = Call(ERequestType::Put);
    // This parameter turns up in neither the target nor the body checked below. On a GET it would
    // have been appended to the URL as a query.
    options.AddParam("ignored", 1);
    // Read before sending, so the exact match with send_timestamp needs a clock that stands still
    // until the body has been stamped.
    const std::int64_t now = WallClock::Now().Ticks();

    EXPECT_EQ(Send(options).resultStr(), Reply);
    EXPECT_EQ(server.Calls().back().method, "PUT");
    EXPECT_EQ(server.Calls().back().target, "/api/v1/my/item");
    EXPECT_EQ(server.Calls().back().body, fmt::format(R"({{"send_timestamp":{}}})", now));
    // The eleven headers of the previous test less four: no post-crypt, no X-APIToken and neither
    // of the two zelvo-stab lines.
    EXPECT_EQ(SentHeaders().size(), 7U);
}

TEST_F(Http, AfterLoginEncryptsBothWaysWithAFreshIv)
{
    OpenSession();
    HttpDefine::RequestFirebase record;
    record.firebaseToken = "秘密";
    RequestOptions options = Call(ERequestType::Post);
    options.SetRequestData(record);

    EXPECT_EQ(Send(options).resultStr(), Reply);
    std::string wire;
    // Sees the reply's body as it arrived, before it is decrypted. The missing Content-Encoding
    // matters: the gzip lies inside the cipher text, so an HTTP client must not be told to unpack
    // the body itself.
    options.mOverrideSetResultCallback = [&wire](const WebRequest& request, RequestOperation& operation) {
        EXPECT_EQ(request.ResponseHeader("Content-Encoding"), std::nullopt);
        wire = request.Body();
        // The callback takes the place of the usual handling, so it has to pass the reply on, or
        // the check of resultStr after it would find no decrypted text.
        HttpDefine::_ostrelWebApiOverrideSetResult(request, operation);
    };
    EXPECT_EQ(Send(options).resultStr(), Reply);

    // On the wire: Base64 of an IV and the cipher text, which holds gzip around the JSON.
    const std::string packed = Crypto::FromBase64(wire).value_or("");
    // Must stop the test here: a failed decode leaves an empty string, and the substr that starts
    // behind the first block would throw on it.
    ASSERT_GT(packed.size(), Crypto::AesBlockSize) << wire;
    const std::string iv = packed.substr(0, Crypto::AesBlockSize);
    const auto inner = Crypto::AesDecrypt(packed.substr(Crypto::AesBlockSize), GameManager::SharedSecurityKey(), iv);
    EXPECT_EQ(Gzip::Decompress(inner.value_or("")), Reply);

    const std::vector<Testing::ServerCall> calls = server.Calls();
    EXPECT_TRUE(calls[0].wasEncrypted);
    EXPECT_EQ(calls[0].json["firebaseToken"].AsText(), "秘密");
    // Twenty Base64 characters stand for 15 bytes, which all lie within the 16-byte IV at the
    // front. They differ although both calls sent the same options, so the IV was made anew for
    // the second one.
    EXPECT_NE(calls[0].body.substr(0, 20), calls[1].body.substr(0, 20));

    // Which only a server told to take plain bodies answers.
    HttpManager::SetNoEncryption(true);
    Send(Call(ERequestType::Post));
    EXPECT_FALSE(server.Calls().back().wasEncrypted);
    EXPECT_TRUE(JsonValue::Parse(server.Calls().back().body).has_value());
}

// Three calls in a fixed order. The first yields the session id, which the check and the login
// both send, and the shared key, which is handed to the game between those two.
TEST_F(Http, ALoginGoesThroughWithTheKeyOfItsSession)
{
    using namespace HttpDefine;
    RequestCreateNativeSession device;
    device.UUID = "device-1";
    RequestOptions opening = CreateApiRequestOption(ERequestType::Post, HttpManager::ZelvoServerApiBaseUrl(),
                                                    KAVO_ZELVO_API_CMD_CREATE_NATIVE_SESSION);
    opening.SetRequestData(device);
    const auto session = Json::Parse<ResponseCreateNativeSession>(Send(opening).resultStr()).value();

    RequestPreLoginCheck check;
    check.nativeSessionId = session.nativeSessionId;
    RequestOptions checking = Call(ERequestType::Post, OSTREL_API_CMD_POST_PRE_LOGIN_CHECK);
    checking.SetRequestData(check);
    EXPECT_THAT(Send(checking).resultStr(), HasSubstr("false"));
    GameManager::CallbackSharedSecurityKey(session.sharedSecurityKey);

    RequestLogin login;
    login.nativeSessionId = session.nativeSessionId;
    login.uuid = device.UUID;
    RequestOptions loggingIn = Call(ERequestType::Post, OSTREL_API_CMD_POST_LOGIN);
    loggingIn.SetRequestData(login);
    const RequestOperation reply = Send(loggingIn);

    EXPECT_FALSE(server.Calls().back().wasEncrypted) << "the player has no id yet";
    EXPECT_THAT(Json::Parse<ResponseLogin>(reply.resultStr()).value().master_data_url, HasSubstr(server.Url()));
}

TEST_F(Http, TheMasterDataQueryUsesItsOwnKey)
{
    OpenSession();
    // Registered by its path alone: the "?v=1" of the URL requested below plays no part in finding
    // the reply.
    server.SetReply("master", std::string(Reply));
    HttpDefine::RequestGetMasterData query;
    query.table_list = {"MASTER_DATA_CARD"};

    EXPECT_EQ(Send(HttpDefine::CreateMasterDataRequestOption(server.Url() + "/master?v=1", query)).resultStr(), Reply);
    EXPECT_TRUE(server.Calls().back().wasEncrypted);
    EXPECT_EQ(server.Calls().back().json["table_list"][0].AsText(), "MASTER_DATA_CARD");
}

// The debug build's forced login and plain bodies add tokens of their own, which are as secret as the Basic login.
TEST_F(Http, TheCredentialsAndTheDebugTokensGoToTheConfiguredServerAlone)
{
    GameManager::SetForceLoginUserId(42);
    HttpManager::SetNoEncryption(true);
    // Looks at the options without sending them, so the foreign address in the last check is never
    // contacted. The credentials are thus chosen when the options are built, by the URL they are
    // built for.
    const auto secretHeaders = [](const RequestOptions& options) {
        std::vector<std::string> names;
        for (const HttpHeader& header : options.mHeaderList) {
            if (header.name == "AUTHORIZATION" || header.name == "post-crypt" || header.name.starts_with("zelvo-stab"))
                names.push_back(header.name);
        }
        return names;
    };
    const auto all = ElementsAre("post-crypt", "AUTHORIZATION", "zelvo-stab", "zelvo-stab-userid");
    HttpDefine::RequestGetMasterData query;
    EXPECT_THAT(secretHeaders(HttpDefine::CreateMasterDataRequestOption(server.Url() + "/master?v=1", query)), all);
    EXPECT_THAT(secretHeaders(Call()), all);
    EXPECT_THAT(secretHeaders(HttpDefine::CreateMasterDataRequestOption("https://cdn.example/master?v=1", query)),
                testing::IsEmpty());
}

// The hostile server's tricks: each call fails as a transport error, and no other host hears of it.
TEST_F(Http, ARedirectAwayFromTheServerOrDownToHttpFailsTheCall)
{
    std::atomic<int> foreignCalls = 0;
    const Engine::Testing::HttpsServer foreign([&](const Engine::Testing::HttpRequest&) {
        ++foreignCalls;
        return Engine::Testing::HttpReply{.body = R"({"return_status": 0})"};
    });
    // Both servers' certificates are accepted here, so a failure below comes from the redirect
    // itself. Without this the foreign target would already fail in the TLS handshake and the test
    // would prove nothing.
    Engine::Testing::TrustAll({Settings().ca_file, foreign.CaFile()});
    // The same host and port with the scheme cut down to plain HTTP, for the second kind of
    // target.
    const std::string plain = "http://" + server.Url().substr(std::string_view("https://").size());
    for (const std::string& target : {foreign.Url(), plain}) {
        // Status 307 and 308 tell a client to repeat the POST with its body, while 302 is commonly
        // followed as a GET, so both ways of following a redirect are covered.
        for (const int status : {302, 307, 308}) {
            SCOPED_TRACE(fmt::format("{} to {}", status, target));
            server.SpoilNext(Items, {.status = status, .location = target + "/api/v1/my/item"});
            const ContactResult result = ResultOf(Send(Call(ERequestType::Post)));
            EXPECT_EQ(result.errorCode, VQXErrorCode::Error_WebRequest_SystemError);
            EXPECT_EQ(result.resultStr, "");
        }
    }
    EXPECT_EQ(foreignCalls, 0);
}

TEST_F(Http, AReplyWhoseNumberDoesNotFitIsNoSuccess)
{
    // These are minus 2^40 and 2^32. The low 32 bits of both are zero, so cutting them down to a
    // 32-bit integer would give status 0, the one that the ordinary reply carries.
    for (const char* reply : {R"({"return_status": -1099511627776})", R"({"return_status": 4294967296})"}) {
        server.SetReply(Items, reply);
        EXPECT_EQ(ResultOf(Send(Call())).errorCode, VQXErrorCode::Error_WebRequest_SystemError) << reply;
    }
}

TEST_F(Http, AnErrorReplyIsLoggedByItsStatusAndFirstKilobyte)
{
    server.SpoilNext(Items, {.status = 500, .body = std::string(100'000, 'x')});
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    Send(Call());
    Log::SetEnabled(false);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, HasSubstr("ServerResCode=[500]"));
    EXPECT_THAT(log, HasSubstr(std::string(1024, 'x') + "... (100000 bytes)"));
    // Sets the upper bound. The check before it would also pass if more than 1024 letters stood in
    // front of the dots; the two together allow exactly 1024.
    EXPECT_THAT(log, Not(HasSubstr(std::string(1025, 'x'))));
}

TEST_F(Http, RunsFiveAndQueuesTheSixth)
{
    server.HoldReplies();
    int endedCount = 0;
    std::vector<std::shared_ptr<RequestOperation>> operations;
    for (int number = 0; number < 6; ++number) {
        RequestOptions options = Call();
        // Numbers the calls in their URLs, so that the server's list tells which of them arrived
        // last.
        options.AddParam("n", number);
        operations.push_back(HttpManager::Request(options, [&](const RequestOperation&) { ++endedCount; }));
    }

    // With the replies held back, the first five stay in flight and keep their places, which
    // leaves the sixth in the queue with no running time.
    EXPECT_TRUE(StepWithServerUntil([&] { return server.Calls().size() >= 5; }));
    EXPECT_GT(operations[4]->execElapsedTime(), 0);
    EXPECT_EQ(operations[5]->execElapsedTime(), 0);

    server.ReleaseReplies();
    EXPECT_TRUE(StepWithServerUntil([&] { return endedCount == 6; }));
    EXPECT_THAT(server.Calls().at(5).target, testing::EndsWith("?n=5"));
    EXPECT_EQ(operations[5]->resultStr(), Reply);
}

TEST_F(Http, TimesOutAfterThirtySecondsOfRunning)
{
    server.HoldReplies();
    std::shared_ptr<RequestOperation> operations[6];
    for (auto& operation : operations)
        operation = HttpManager::Request(Call());

    // Just short of the limit; the next step brings the total to 30.1 seconds. The sixth request
    // began to run only after a place became free, so it is still going when the first has ended.
    StepSeconds(29.9);
    EXPECT_FALSE(operations[0]->IsDone());
    StepSeconds(0.2);

    EXPECT_EQ(operations[0]->systemErrorStr(), "Timeout");
    // No HTTP status ever arrived, so the code is -1 and the cause stands in systemErrorStr.
    EXPECT_EQ(operations[0]->ResponceCode(), -1);
    EXPECT_EQ(ResultOf(*operations[0]).errorCode, VQXErrorCode::Error_WebRequest_Timeout);
    EXPECT_FALSE(operations[5]->IsDone()) << "its time in the queue does not count";
}

TEST_F(Http, RefusesAnUntrustedCertificate)
{
    // A complete game server, but with a certificate that the game has not been told to trust. The
    // base URL is changed before Call, which builds the options from it.
    const Testing::GameServer impostor;
    HttpManager::SetGameServerApiBaseUrl(impostor.Url());

    EXPECT_EQ(ResultOf(Send(Call())).errorCode, VQXErrorCode::Error_WebRequest_SystemError);
    // The handshake fails before any request is written, so no header or body reaches this server.
    EXPECT_TRUE(impostor.Calls().empty());
}

TEST_F(Http, ABrokenReplyIsATransportFailureAndIsNotRead)
{
    int readCount = 0;
    // Counts the replies that were read into a record. It has to stay at zero, since a damaged
    // body must not reach the subscribers of this event.
    HttpDefine::ResponseRootData::EventAfterDeserialize().Subscribe([&](const auto&) { ++readCount; });

    using enum Mishap::Kind;
    // Logged out comes first because OpenSession holds for the rest of the test. Two passes over
    // six kinds make twelve failing calls.
    for (const bool isLoggedIn : {false, true}) {
        if (isLoggedIn)
            OpenSession();
        for (const Mishap::Kind kind : {Garbage, WrongKey, HalfJson, Empty, Truncated, Disconnect}) {
            server.SpoilNext(Items, {.kind = kind});
            EXPECT_EQ(ResultOf(Send(Call())).errorCode, VQXErrorCode::Error_WebRequest_SystemError)
                << static_cast<int>(kind) << " " << isLoggedIn;
        }
    }
    EXPECT_EQ(readCount, 0);
}

TEST_F(Http, AnHttpErrorIsNotDecryptedAndRechecksTheServiceEnd)
{
    OpenSession();
    ASSERT_TRUE(Files::Write(GameDefine::USER_DATA_PATH(), "player"));
    // Fixes the clock first, so that the failure is handled at the given time, then has the server
    // fail this one call.
    const auto fail = [&](DateTime now) {
        WallClock::Fix(now);
        server.SpoilNext(Items, {.status = 500});
        return Send(Call());
    };

    const RequestOperation operation = fail(HttpDefine::FINISH_TIME().AddDays(-1));
    // The text is readable although a session is open: the body of an HTTP error is taken as it
    // is, without an attempt to decrypt it.
    EXPECT_THAT(operation.resultStr(), HasSubstr("told to fail"));
    EXPECT_EQ(ResultOf(operation).errorCode, VQXErrorCode::Error_WebRequest_ServerError);
    WallClock::Fix(HttpDefine::FINISH_TIME());
    // Reaching the finish time and calling this is not enough to turn the switch on. It turns on
    // further down, once a call has failed with the clock at that time.
    HttpDefine::SetDontCommunication();
    EXPECT_FALSE(HttpDefine::GetDontCommunication());

    fail(HttpDefine::FINISH_TIME());
    EXPECT_TRUE(HttpDefine::GetDontCommunication());
    EXPECT_EQ(Files::Read(GameDefine::USER_DATA_PATH()), "player");
    EXPECT_FALSE(Send(Call()).isError()) << "the switch blocks no request";
}

TEST_F(Http, AServerErrorIsReportedUnlessItIsIgnored)
{
    server.SetReply(Items,
                    R"({"return_status": 99, "error_data": {"title": "題", "body": "文", "buttonBitFlag": 40}})");
    const RequestOperation operation = Send(Call());

    ContactResult result = ResultOf(operation);
    EXPECT_TRUE(result.IsWebApiError());
    EXPECT_EQ(std::tuple(result.uniqueErrorCode, result.uniqueErrorTitle, result.uniqueErrorMessage,
                         result.uniqueErrorButtonBitFlag),
              std::tuple(99, "題", "文", 40));

    // Reads the same operation into the same result, which still holds code 99 and its texts. An
    // ignored error therefore has to clear the old code as well as report success.
    result.SetResultFromWebApiOperation(operation, std::array{OstrelWebApiError::ErrorCode::ZELVO_ERROR});
    EXPECT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.uniqueErrorCode, 0);
}

TEST_F(Http, EndsWithoutSendingWhenTheRequestIsUnfit)
{
    // Goes to the manager directly, because no operation is created and Send would dereference the
    // null.
    EXPECT_EQ(HttpManager::Request(Call(ERequestType::None)), nullptr);

    RequestOptions forced = Call();
    forced.isDebugForceErrorMode = true;
    EXPECT_TRUE(Send(forced).isTimeout());

    OpenSession();
    // With a key that does not fit the cipher the body cannot be encrypted. The call ends as a
    // system error and is not sent in plain form instead.
    GameManager::CallbackSharedSecurityKey("too short");
    EXPECT_TRUE(Send(Call(ERequestType::Post)).isSystemError());
    EXPECT_TRUE(server.Calls().empty());
}

TEST(RequestOptions, BuildsTheUrl)
{
    const auto url = [](const char* base, const char* endpoint) {
        return RequestOptions{.mBaseURL = base, .mEndPoint = endpoint}.URL();
    };
    // One slash is added unless the base already ends with one, and a leading slash of the
    // endpoint is kept, which gives two. A complete URL as endpoint replaces the base, and an
    // empty base gives an empty URL.
    EXPECT_EQ(url("https://a", "b"), "https://a/b");
    EXPECT_EQ(url("https://a/", "b"), "https://a/b");
    EXPECT_EQ(url("https://a", "/b"), "https://a//b");
    EXPECT_EQ(url("https://a", "https://c/d"), "https://c/d");
    EXPECT_EQ(url("", "b"), "");

    RequestOptions options{.mBaseURL = "https://a", .mEndPoint = "b"};
    // The id is escaped as a single path segment: its slashes become %2F, so the dots between them
    // cannot climb out of the path, and "?" and "#" cannot start a query or fragment. The
    // characters _-.~ need no escape and stay.
    options.AppendPathId("x/../y?z#_-.~");
    options.AddParam("rate", 0.5f);
    options.AddParam("id", "p&q");
    EXPECT_EQ(options.URL(), "https://a/b/x%2F..%2Fy%3Fz%23_-.~?rate=0.5&id=p%26q");
}

} // namespace
} // namespace VQX::Network
