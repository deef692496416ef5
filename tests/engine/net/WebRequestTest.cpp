#include "engine/net/WebRequest.h"
#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "engine/device/Folders.h"
#include "tests/server/HttpsServer.h"

#include <gmock/gmock.h>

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

// Answers with what it was sent; "/to/URL" redirects instead.
HttpReply Echo(const HttpRequest& request)
{
    if (request.target.starts_with("/to/"))
        return {.status = 302, .headers = {{"Location", request.target.substr(4)}}, .body = "moved"};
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

TEST(WebRequest, CarriesNoHeaderToAnotherOrigin)
{
    const HttpsServer home(Echo);
    const HttpsServer other(Echo);
    const std::string roots = Folders::Cache() + "/roots.pem";
    ASSERT_TRUE(Files::Write(roots, Files::Read(home.CaFile()).value() + Files::Read(other.CaFile()).value()));
    Net::SetExtraRoots(roots);
    const auto redirectTo = [&](const std::string& url) {
        return Fetch({.url = home.Url() + "/to/" + url, .headers = {{"token", "secret"}}});
    };

    EXPECT_THAT(redirectTo(home.Url())->Body(), testing::MatchesRegex("GET .*secret;"));
    EXPECT_THAT(redirectTo(other.Url())->Body(), AllOf(HasSubstr("GET"), Not(HasSubstr("secret"))));
    EXPECT_THAT(redirectTo("file:///etc/passwd")->Error(), HasSubstr("http"));
}

TEST(WebRequest, RefusesOtherSchemesAndSmuggledHeaders)
{
    EXPECT_THAT(Fetch({.url = "file:///etc/passwd"})->Error(), HasSubstr("http"));
    EXPECT_THAT(Fetch({.url = "https://localhost/", .headers = {{"token", "a\r\nb: c"}}})->Error(),
                HasSubstr("header"));
}

} // namespace
} // namespace Engine
