#include "tests/server/HttpsServer.h"
#include "engine/base/ScopeExit.h"
#include "engine/net/WebRequest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using Testing::HttpReply;
using Testing::HttpRequest;
using Testing::HttpsServer;

std::unique_ptr<WebRequest> Fetch(WebRequest::Message message)
{
    auto request = std::make_unique<WebRequest>(std::move(message));
    for (Net::Poll(); Net::IsBusy(); Net::Poll())
        Net::WaitForActivity(std::chrono::milliseconds(10));
    return request;
}

int PortOf(const HttpsServer& server)
{
    return std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
}

// A client that connects and then says nothing, holding its socket; -1 when it cannot.
int Connect(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// A TLS client that shakes hands, sends these bytes, and then neither says nor reads any more.
class SilentAfter {
public:
    SilentAfter(int port, std::string_view text)
        : context(SSL_CTX_new(TLS_client_method())), tls(SSL_new(context)), socket(Connect(port))
    {
        // A server that cannot shake hands now fails the test rather than holding it.
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        SSL_set_fd(tls, socket);
        if (SSL_connect(tls) == 1) {
            std::size_t written = 0;
            isSent = SSL_write_ex(tls, text.data(), text.size(), &written) == 1;
        }
    }
    ~SilentAfter()
    {
        SSL_free(tls);
        SSL_CTX_free(context);
        close(socket);
    }
    SilentAfter(const SilentAfter&) = delete;
    SilentAfter& operator=(const SilentAfter&) = delete;

    bool IsSent() const { return isSent; }

    // Sends the rest and gives the start of the answer; empty when the server has closed the connection.
    std::string Finish(std::string_view rest)
    {
        // Writing to a connection that the server has closed fails rather than ending the test.
        const ScopeExit restore([previous = std::signal(SIGPIPE, SIG_IGN)] { std::signal(SIGPIPE, previous); });
        std::size_t count = 0;
        if (SSL_write_ex(tls, rest.data(), rest.size(), &count) != 1)
            return "";
        std::string answer(1024, '\0');
        if (SSL_read_ex(tls, answer.data(), answer.size(), &count) != 1)
            return "";
        answer.resize(count);
        return answer;
    }

private:
    SSL_CTX* context;
    SSL* tls;
    int socket;
    bool isSent = false;
};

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
    std::vector<int> waiting = {Connect(PortOf(server))};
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
        idle.push_back(Connect(PortOf(server)));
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
    SilentAfter halfway(PortOf(server), "GET / HTTP/1.1\r\n");
    ASSERT_TRUE(halfway.IsSent());
    std::vector<int> silent;
    for (int number = 0; number < 2 * Cap; ++number)
        silent.push_back(Connect(PortOf(server)));

    EXPECT_EQ(Fetch({.url = server.Url()})->Body(), "counted");
    EXPECT_LE(server.ConnectionCount(), Cap);
    EXPECT_THAT(halfway.Finish("Host: localhost\r\n\r\n"), testing::EndsWith("counted"))
        << "a request under way outlasts the silent ones, though heard before them";
    CloseAll(silent);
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
    std::vector<std::unique_ptr<SilentAfter>> silent;
    for (int number = 0; number < Slow; ++number) {
        halfHellos.push_back(Connect(PortOf(server)));
        constexpr std::string_view HelloStart = "\x16\x03\x01\x00";
        ASSERT_EQ(write(halfHellos.back(), HelloStart.data(), HelloStart.size()), std::ssize(HelloStart));
        for (const std::string& text : {halfHead, unreadReply}) {
            silent.push_back(std::make_unique<SilentAfter>(PortOf(server), text));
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
        clients.push_back(Connect(PortOf(server)));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CloseAll(clients);
    for (int tries = 0; tries < 50 && server.ConnectionCount() > 1; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(server.ConnectionCount(), 1) << "no accept needed to reclaim them";
}

} // namespace
} // namespace Engine
