#include "tests/server/HttpsServer.h"
#include "engine/net/WebRequest.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/RawTlsClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using Testing::ConnectTo;
using Testing::HttpReply;
using Testing::HttpRequest;
using Testing::HttpsServer;
using Testing::RawTlsClient;

std::unique_ptr<WebRequest> Fetch(WebRequest::Message message)
{
    auto request = std::make_unique<WebRequest>(std::move(message));
    for (Net::Poll(); Net::IsBusy(); Net::Poll())
        Net::WaitForActivity(std::chrono::milliseconds(10));
    return request;
}

int PortOf(const HttpsServer& server)
{
    return Testing::PortOf(server.Url());
}

void CloseAll(std::vector<int>& sockets)
{
    for (const int socket : sockets)
        close(socket);
    sockets.clear();
}

class HttpsServerTest : public testing::Test {
protected:
    // Far more than a socket holds, so that a client that does not read it keeps it from going whole.
    static constexpr std::string_view BigTarget = "/big";
    static constexpr std::size_t BigBytes = 16 * 1024 * 1024;

    HttpReply Count(const HttpRequest& request)
    {
        if (request.target == BigTarget)
            return {.body = std::string(BigBytes, 'b')};
        ++handled;
        return {.body = "counted"};
    }

    HttpsServer::Handler Counting()
    {
        return [this](const HttpRequest& request) { return Count(request); };
    }

    std::atomic<int> handled = 0;
};

// Out of descriptors, the accept loop used to end, and the server stayed up without hearing anyone again.
TEST_F(HttpsServerTest, AcceptingGoesOnOnceDescriptorsAreBackAfterTheProcessRanOut)
{
    const HttpsServer server(Counting());
    Net::SetExtraRoots(server.CaFile());
    std::vector<int> fillers;
    for (int filler = dup(STDERR_FILENO); filler >= 0; filler = dup(STDERR_FILENO))
        fillers.push_back(filler);
    ASSERT_EQ(errno, EMFILE);
    close(fillers.back());
    fillers.pop_back();
    std::vector<int> waiting = {ConnectTo(PortOf(server))};
    // The server meets the connection with no descriptor to take it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    CloseAll(waiting);
    CloseAll(fillers);

    EXPECT_EQ(Fetch({.url = server.Url()})->Body(), "counted");
}

// Both were read whole before any check, whatever their size.
TEST_F(HttpsServerTest, AHeadOrABodyPastItsCapIsRefusedUnheard)
{
    const HttpsServer server(Counting(), 0, {}, {.headBytes = 4096, .bodyBytes = 64 * 1024});
    Net::SetExtraRoots(server.CaFile());
    const std::string longHeader(8192, 'h');
    const auto tooLongHead = Fetch({.url = server.Url(), .headers = {{"x-long", longHeader}}});
    const auto tooLongBody = Fetch({.method = "PUT", .url = server.Url(), .body = std::string(65 * 1024, 'b')});

    EXPECT_NE(tooLongHead->StatusCode(), 200);
    EXPECT_NE(tooLongBody->StatusCode(), 200);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(Fetch({.method = "PUT", .url = server.Url(), .body = std::string(64 * 1024, 'b')})->Body(), "counted");
}

// A thousand idle connections, one thread each, used to take the server down.
TEST_F(HttpsServerTest, ConnectionsAreHeldToTheCapAndIdleOnesClosed)
{
    constexpr int Cap = 8;
    const HttpsServer server(Counting(), 0, {},
                             {.connections = Cap,
                              .idleTimeout = std::chrono::milliseconds(400),
                              .requestTimeout = std::chrono::milliseconds(400)});
    Net::SetExtraRoots(server.CaFile());
    std::vector<int> idle;
    for (int number = 0; number < 3 * Cap; ++number)
        idle.push_back(ConnectTo(PortOf(server)));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(server.ConnectionCount(), Cap);

    // Those that never speak are let go, and the place is free for a client that does.
    for (int tries = 0; tries < 50 && server.ConnectionCount() > 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.ConnectionCount(), 0);
    EXPECT_EQ(Fetch({.url = server.Url()})->Body(), "counted");
    CloseAll(idle);
}

// At the cap every new connection was closed as it came, so clients that took every place and said nothing kept
// everyone else out for their connections' time, and could take the places again as soon as they were free.
TEST_F(HttpsServerTest, ClientsThatTakeEveryPlaceAndSayNothingKeepNoOneOut)
{
    constexpr int Cap = 8;
    const HttpsServer server(
        Counting(), 0, {},
        {.connections = Cap, .idleTimeout = std::chrono::minutes(5), .requestTimeout = std::chrono::minutes(5)});
    Net::SetExtraRoots(server.CaFile());
    RawTlsClient halfway(PortOf(server), "GET / HTTP/1.1\r\n");
    ASSERT_TRUE(halfway.IsSent());
    std::vector<int> silent;
    for (int number = 0; number < 2 * Cap; ++number)
        silent.push_back(ConnectTo(PortOf(server)));

    EXPECT_EQ(Fetch({.url = server.Url()})->Body(), "counted");
    EXPECT_LE(server.ConnectionCount(), Cap);
    EXPECT_THAT(halfway.Finish("Host: localhost\r\n\r\n"), testing::EndsWith("counted"))
        << "a request under way outlasts the silent ones, though heard before them";
    CloseAll(silent);
}

// The server kept 256 connections: in a crowd of 300 with a request always on its way, each new connection took the
// place of one whose request was under way, and that client's call failed.
TEST_F(HttpsServerTest, ACrowdOfThreeHundredWithRequestsUnderWayIsServedWhole)
{
    constexpr int Crowd = 300;
    // The crowd's handshakes are made one after another before any request is finished: on a loaded machine that
    // takes longer than a request's default time, which would close the first ones for their slowness, not the cap.
    const HttpsServer server(Counting(), 0, {}, {.requestTimeout = std::chrono::minutes(5)});
    std::vector<std::unique_ptr<RawTlsClient>> crowd;
    for (int number = 0; number < Crowd; ++number) {
        crowd.push_back(std::make_unique<RawTlsClient>(PortOf(server), "GET / HTTP/1.1\r\n"));
        ASSERT_TRUE(crowd.back()->IsSent()) << number;
    }
    int answered = 0;
    for (const auto& client : crowd)
        answered += client->Finish("Host: localhost\r\n\r\n").ends_with("counted") ? 1 : 0;
    EXPECT_EQ(answered, Crowd);
}

// Every connection could hold a body as long as the server takes, so clients that each sent one slowly held that
// bound times the connections between them. A body that would take those on their way past their bound is refused
// unread, and its share is free again once a body has been answered.
TEST_F(HttpsServerTest, BodiesOnTheirWayHoldNoMoreThanTheirBoundBetweenThem)
{
    constexpr std::size_t Body = 1 << 20;
    const HttpsServer server(Counting(), 0, {}, {.bodyBytes = Body, .bodiesBytes = Body + Body / 2});
    const std::string head = fmt::format("PUT / HTTP/1.1\r\nHost: localhost\r\nContent-Length: {}\r\n\r\n", Body);
    RawTlsClient underWay(PortOf(server), head + "x");
    RawTlsClient beyond(PortOf(server), head);

    EXPECT_THAT(beyond.ReadAnswer(), testing::StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(underWay.Finish(std::string(Body - 1, 'x')), testing::EndsWith("counted"));
    EXPECT_THAT(RawTlsClient(PortOf(server), head).Finish(std::string(Body, 'x')), testing::EndsWith("counted"));
    EXPECT_EQ(handled, 2);
}

// Each reply waited whole for its client, so clients that asked for long replies and read none held them all: 16 of
// 16 MiB held 513 MiB. A reply that would take those waiting past their bound is refused in its place, and the place
// is free again once a client has gone.
TEST_F(HttpsServerTest, UnreadRepliesHoldNoMoreThanTheirBoundBetweenThem)
{
    constexpr int Unread = 16;
    constexpr int Held = 4;
    const HttpsServer server(Counting(), 0, {}, {.repliesBytes = Held * BigBytes + BigBytes / 2});
    const std::int64_t heapBefore = Testing::HeapInUseBytes();
    const std::string ask = fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\n\r\n", BigTarget);
    std::vector<std::unique_ptr<RawTlsClient>> clients;
    std::vector<std::unique_ptr<RawTlsClient>> served;
    int refused = 0;
    for (int number = 0; number < Unread; ++number) {
        auto client = std::make_unique<RawTlsClient>(PortOf(server), ask);
        if (client->ReadAnswer().starts_with("HTTP/1.1 503"))
            ++refused;
        else
            served.push_back(std::move(client));
    }
    EXPECT_EQ(refused, Unread - Held);
    EXPECT_LT(Testing::HeapInUseBytes() - heapBefore, static_cast<std::int64_t>(Unread * BigBytes));

    served.clear();
    bool isServedAgain = false;
    for (int tries = 0; tries < 50 && !isServedAgain; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        isServedAgain = RawTlsClient(PortOf(server), ask).ReadAnswer().starts_with("HTTP/1.1 200");
    }
    EXPECT_TRUE(isServedAgain);
}

// Each slow client used to hold a worker until its request's time ran out, so as many as there were workers left every
// other client unheard. The kinds are sent in turns, so that each finds the workers that the others have not taken.
TEST_F(HttpsServerTest, ClientsThatSendHalfAHelloOrHalfAHeadOrReadNoReplyHoldNoWorker)
{
    constexpr int Workers = 2;
    constexpr int Slow = 3 * Workers;
    const HttpsServer server(
        Counting(), 0, {},
        {.workers = Workers, .idleTimeout = std::chrono::minutes(5), .requestTimeout = std::chrono::minutes(5)});
    Net::SetExtraRoots(server.CaFile());
    const std::string halfHead = "GET / HTTP/1.1\r\nHost: localhost\r\n";
    const std::string unreadReply = fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\n\r\n", BigTarget);
    std::vector<int> halfHellos;
    std::vector<std::unique_ptr<RawTlsClient>> silent;
    for (int number = 0; number < Slow; ++number) {
        halfHellos.push_back(ConnectTo(PortOf(server)));
        constexpr std::string_view HelloStart = "\x16\x03\x01\x00";
        ASSERT_EQ(write(halfHellos.back(), HelloStart.data(), HelloStart.size()), std::ssize(HelloStart));
        for (const std::string& text : {halfHead, unreadReply}) {
            silent.push_back(std::make_unique<RawTlsClient>(PortOf(server), text));
            ASSERT_TRUE(silent.back()->IsSent()) << number << ": " << text;
        }
    }

    EXPECT_EQ(Fetch({.url = server.Url()})->Body(), "counted");
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(server.ConnectionCount(), 3 * Slow + 1) << "the slow ones are still there, with their time to come";
    CloseAll(halfHellos);
}

// One connection carries a client's requests one after another, and is let go when the client goes.
TEST_F(HttpsServerTest, AConnectionIsKeptForTheNextRequestAndReclaimedWhenTheClientCloses)
{
    const HttpsServer server(Counting());
    Net::SetExtraRoots(server.CaFile());
    for (int call = 0; call < 3; ++call)
        ASSERT_EQ(Fetch({.url = server.Url()})->Body(), "counted");
    EXPECT_EQ(server.ConnectionCount(), 1);

    std::vector<int> clients;
    for (int number = 0; number < 5; ++number)
        clients.push_back(ConnectTo(PortOf(server)));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CloseAll(clients);
    for (int tries = 0; tries < 50 && server.ConnectionCount() > 1; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(server.ConnectionCount(), 1) << "no accept needed to reclaim them";
}

} // namespace
} // namespace Engine
