#include "engine/net/WebRequest.h"
#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "engine/device/Folders.h"
#include "tests/server/HttpsServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace Engine {
namespace {

using testing::HasSubstr;
using Testing::HttpReply;
using Testing::HttpRequest;
using Testing::HttpsServer;
using testing::Not;

std::unique_ptr<WebRequest> Fetch(WebRequest::Message message)
{
    auto request = std::make_unique<WebRequest>(std::move(message));
    EXPECT_FALSE(request->IsDone());
    for (Net::Poll(); Net::IsBusy(); Net::Poll())
        Net::WaitForActivity(std::chrono::milliseconds(10));
    return request;
}

// Answers with what it was sent; "/to/URL" redirects there instead, and "/STATUS/to/URL" with that status.
HttpReply Echo(const HttpRequest& request)
{
    const std::size_t mark = request.target.find("/to/");
    if (mark != std::string::npos) {
        const int status = mark == 0 ? 302 : std::stoi(request.target.substr(1, mark - 1));
        return {.status = status, .headers = {{"Location", request.target.substr(mark + 4)}}, .body = "moved"};
    }
    std::string text = request.method + " ";
    for (const auto& [name, value] : request.headers)
        text += name + "=" + value + ";";
    return {.body = text + request.body};
}

TEST(WebRequest, SendsHeadersInOrderAlsoEmptyOnes)
{
    const HttpsServer server(Echo);
    Net::SetExtraRoots(server.CaFile());

    const auto request = Fetch(
        {.method = "PUT", .url = server.Url(), .headers = {{"z", "1"}, {"empty", ""}, {"a", "2"}}, .body = "text"});

    EXPECT_THAT(request->Body(), testing::MatchesRegex("PUT .*z=1;empty=;a=2;.*text"));
}

// A call that waits for the one before it in the login takes a frame, not two: the next frame's I/O finds its reply.
TEST(WebRequest, IsSentOnAKeptConnectionWhenMadeNotAtTheNextPoll)
{
    std::atomic<int> heard = 0;
    const HttpsServer server([&](const HttpRequest&) {
        ++heard;
        return HttpReply{.body = "yes"};
    });
    Net::SetExtraRoots(server.CaFile());
    Fetch({.url = server.Url()});

    const WebRequest request({.url = server.Url()});
    for (int waited = 0; heard < 2 && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(heard, 2) << "the server heard the request before any poll";
    for (Net::Poll(); Net::IsBusy(); Net::Poll())
        Net::WaitForActivity(std::chrono::milliseconds(10));
    EXPECT_EQ(request.Body(), "yes");
}

TEST(WebRequest, HandsOverAnErrorReplyAsItCame)
{
    const std::string packed = Gzip::Compress("sorry");
    const HttpsServer server(
        [&](const HttpRequest&) { return HttpReply{503, {{"content-encoding", "gzip"}}, packed}; });
    Net::SetExtraRoots(server.CaFile());

    const auto request = Fetch({.url = server.Url()});

    EXPECT_EQ(request->StatusCode(), 503);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseHeader("Content-Encoding"), "gzip");
    EXPECT_EQ(request->Body(), packed);
}

TEST(WebRequest, RefusesCertificatesThatAreUntrustedExpiredOrForAnotherHost)
{
    const HttpsServer untrusted(Echo);
    const HttpsServer expired(Echo, 0, {.isExpired = true});
    const HttpsServer misnamed(Echo, 0, {.host = "example.org"});

    for (const HttpsServer* server : {&untrusted, &expired, &misnamed}) {
        Net::SetExtraRoots(server == &untrusted ? "" : server->CaFile());
        const auto request = Fetch({.url = server->Url()});
        EXPECT_THAT(request->Error(), HasSubstr("certificate"));
        EXPECT_EQ(request->StatusCode(), 0);
    }
}

// Two servers that the client trusts, and what reached the second.
class Redirects : public testing::Test {
protected:
    Redirects() { Testing::TrustAll({home.CaFile(), other.CaFile()}); }

    std::unique_ptr<WebRequest> PostVia(const std::string& path, WebRequest::Redirects redirects)
    {
        return Fetch({.method = "POST",
                      .url = home.Url() + path,
                      .headers = {{"token", "secret"}},
                      .body = "device-id",
                      .redirects = redirects});
    }

    const HttpsServer home{Echo};
    std::atomic<int> foreignRequests = 0;
    const HttpsServer other{[this](const HttpRequest& request) {
        ++foreignRequests;
        return Echo(request);
    }};
};

TEST_F(Redirects, FollowsThoseWithinTheOriginKeepingTheMethodOnlyFor307And308)
{
    EXPECT_THAT(PostVia("/302/to/" + home.Url(), {})->Body(), testing::MatchesRegex("GET .*secret;"));
    for (const char* status : {"307", "308"})
        EXPECT_THAT(PostVia(fmt::format("/{}/to/{}", status, home.Url()), {})->Body(),
                    testing::MatchesRegex("POST .*secret;.*device-id"));
}

TEST_F(Redirects, FailTheCallWhenTheyLeaveTheOriginOrDropToHttp)
{
    const std::string plain = "http://" + home.Url().substr(std::string_view("https://").size());
    for (const std::string& target : {other.Url(), plain, std::string("file:///etc/passwd")}) {
        for (const char* status : {"302", "307", "308"}) {
            SCOPED_TRACE(fmt::format("{} to {}", status, target));
            const auto request = PostVia(fmt::format("/{}/to/{}", status, target), {});
            EXPECT_THAT(request->Error(), HasSubstr("Redirected"));
            EXPECT_FALSE(request->IsSuccess());
            EXPECT_EQ(request->StatusCode(), 0);
            EXPECT_EQ(request->Body(), "");
        }
    }
    EXPECT_EQ(foreignRequests, 0);
}

TEST_F(Redirects, OfPagesGoElsewhereWithoutHeadersButNeverDownToHttp)
{
    const std::string plain = "http://" + home.Url().substr(std::string_view("https://").size());
    const auto foreign = PostVia("/to/" + other.Url(), WebRequest::Redirects::Secure);
    EXPECT_THAT(foreign->Body(), AllOf(HasSubstr("GET"), Not(HasSubstr("secret"))));
    EXPECT_THAT(PostVia("/to/" + plain, WebRequest::Redirects::Secure)->Error(), HasSubstr("http"));
    EXPECT_THAT(PostVia("/to/file:///etc/passwd", WebRequest::Redirects::Secure)->Error(), HasSubstr("http"));
}

TEST(WebRequest, EndsAReplyThatIsTooLong)
{
    const HttpsServer server([](const HttpRequest&) { return HttpReply{.body = std::string(100'000, 'x')}; });
    Net::SetExtraRoots(server.CaFile());

    EXPECT_NE(Fetch({.url = server.Url(), .maxBodySize = 50'000})->Error(), "");
    EXPECT_EQ(Fetch({.url = server.Url(), .maxBodySize = 100'000})->Body().size(), 100'000);
}

TEST(WebRequest, RefusesOtherSchemesAndSmuggledHeaders)
{
    EXPECT_THAT(Fetch({.url = "file:///etc/passwd"})->Error(), HasSubstr("http"));
    EXPECT_THAT(Fetch({.url = "https://localhost/", .headers = {{"token", "a\r\nb: c"}}})->Error(),
                HasSubstr("header"));
}

} // namespace
} // namespace Engine
