#pragma once

#include "engine/net/WebRequest.h"
#include "tests/server/Certificate.h"

#include <any>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

struct ssl_st;

namespace Engine::Testing {

// A request as it came over the wire.
struct HttpRequest {
    std::string method;
    // The path and the query, not decoded.
    std::string target;
    std::vector<HttpHeader> headers;
    std::string body;
    // What the check of the head found, for the handler of the same request, which need not look for it again.
    std::any headsFinding;

    std::optional<std::string> Header(std::string_view name) const;
};

struct HttpReply {
    enum class Delivery {
        Whole,
        // The connection ends in the middle of the body.
        CutShort,
        // The connection ends before the first byte.
        Dropped,
    };

    int status = 200;
    std::vector<HttpHeader> headers;
    std::string body;
    Delivery delivery = Delivery::Whole;
};

// What one client may hold of the server, so that no client, slow or hostile, can take it from the others.
struct HttpsServerLimits {
    // The threads that shake hands, read requests and run the handler.
    int workers = 16;
    // Beyond these, a new connection takes the place of the one whose client was heard longest ago (one that waits
    // between requests before one with something under way), unless every one is being served, when it is closed as
    // it comes. No more are kept than the process's file limit leaves room for beside `ReservedDescriptors`, so that
    // a crowd pushes the old ones out rather than leave the server without a descriptor for its own files.
    int connections = 1024;
    // A kept connection that sends no request for this long is closed.
    std::chrono::milliseconds idleTimeout{30'000};
    // A request's head and body must have come whole within this long of its first byte (of the handshake, for
    // a new connection), and a reply must have been taken whole within this long of its first.
    std::chrono::milliseconds requestTimeout{10'000};
    // A head or a body beyond these is refused before more of it is read.
    std::size_t headBytes = 64 * 1024;
    std::size_t bodyBytes = 4 * 1024 * 1024;
    // What the bodies being read may hold between them: a body that would take them past it is refused (503) before
    // it is read, so that many clients that each send one of the longest cannot take the server's memory. Bodies up
    // to `smallBodyBytes` need no share of it.
    std::size_t bodiesBytes = 256 * 1024 * 1024;
    // What the replies that their clients have not taken yet may hold between them: a reply that would take them past
    // it is answered with a 503 in its place, so that clients that ask for long replies and read none cannot take the
    // server's memory. Replies up to `smallBodyBytes` need no share of it.
    std::size_t repliesBytes = 256 * 1024 * 1024;
    // A refused request's body up to this size is read and dropped, so that the connection is kept and its client
    // sure to read the refusal; a longer one is left unread and the connection closed.
    std::size_t smallBodyBytes = 64 * 1024;
};

// The descriptors that the process keeps beside the server's connections: its listener and waiters, a client's own
// sockets in the same process, and files such as a database with its journal for each of the workers.
constexpr int ReservedDescriptors = 256;

// A share of a bound that its holders split between them (the server's `bodiesBytes` and `repliesBytes`, what the game
// server's bodies hold as parsed), given back when what it holds has gone.
class BoundShare {
public:
    BoundShare() = default;
    BoundShare(BoundShare&& other) noexcept : held(std::exchange(other.held, nullptr)), bytes(other.bytes) {}
    BoundShare& operator=(BoundShare&& other) noexcept
    {
        GiveBack();
        held = std::exchange(other.held, nullptr);
        bytes = other.bytes;
        return *this;
    }
    ~BoundShare() { GiveBack(); }

    // A share of so many bytes, if the others leave room for it within `bound`.
    static std::optional<BoundShare> Take(std::atomic<std::size_t>& held, std::size_t bytes, std::size_t bound)
    {
        std::size_t before = held.load();
        do {
            if (before > bound || bytes > bound - before)
                return std::nullopt;
        } while (!held.compare_exchange_weak(before, before + bytes));
        return BoundShare(held, bytes);
    }

private:
    BoundShare(std::atomic<std::size_t>& held, std::size_t bytes) : held(&held), bytes(bytes) {}

    void GiveBack()
    {
        if (held)
            held->fetch_sub(bytes);
        held = nullptr;
    }

    std::atomic<std::size_t>* held = nullptr;
    std::size_t bytes = 0;
};

// Just enough HTTPS, on the loopback, to test a client: unlike a library's server it keeps the order of the headers
// and can break a reply off. Connections are kept between requests; one thread accepts new ones and waits on all that
// wait for their client, and a pool of workers takes each as its client is heard, and runs the handler. A worker never
// waits for a client: a handshake, a request or a reply that is not yet whole goes back to the waiting ones, so slow
// clients hold no more than their connections.
class HttpsServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    // Looks at a request's head and the length of the body that it announces, before the body is read: a reply given
    // is the refusal sent in place of the handler's. What it leaves in `headsFinding` comes to the handler.
    using HeadCheck = std::function<std::optional<HttpReply>(HttpRequest& head, std::size_t bodySize)>;

    // Port 0 takes any free one. Throws when it cannot listen.
    explicit HttpsServer(Handler handler, int port = 0, const CertificateOptions& certificateOptions = {},
                         const HttpsServerLimits& limits = {}, HeadCheck headCheck = {});
    // Waits for the handlers that are running.
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    // "https://localhost:port"
    const std::string& Url() const { return url; }
    const std::string& CaFile() const { return certificate.PemFile(); }

    // Those open now, idle or being served.
    int ConnectionCount() const;

private:
    class Connection;
    struct Reading;
    struct AwaitedBody;
    using Clock = std::chrono::steady_clock;
    // What a connection waits for once its worker has done what it can without waiting.
    enum class Want {
        Reading,
        Writing,
        // A request has been answered: the next may have come with it.
        NextRequest,
        Closing,
    };

    void WatchConnections();
    void AcceptAll();
    // Closes a connection to make room for a new one; false when every one is being served.
    bool MakeRoom();
    void Hand(Connection* connection, std::uint32_t events);
    void CloseIdleOnes(std::chrono::steady_clock::time_point now);
    void Work();
    Want Advance(Connection& connection);
    std::optional<Want> Shake(Connection& connection);
    std::optional<Want> Flush(Connection& connection);
    Reading TakeRequest(Connection& connection);
    // The request, or its refusal, once the bytes that have come hold it.
    std::optional<Reading> TakeWhatHasCome(Connection& connection);
    // Looks at the head that has come whole, of so many bytes, before its body is read: gives the refusal that is
    // sent at once, or none once the connection awaits the body.
    std::optional<HttpReply> Judge(Connection& connection, std::size_t headSize);
    // What a connection waits for after a TLS step that returned `result`.
    static Want AwaitedAfter(ssl_st* tls, int result);
    void Answer(Connection& connection, const Reading& reading);
    // Back to the watcher, waiting for what it wants, or closed.
    void PutBack(Connection& connection, Want want);
    void Close(Connection& connection);

    Handler handler;
    HeadCheck headCheck;
    HttpsServerLimits limits;
    Certificate certificate;
    int listener;
    int poller;
    int waker;
    std::string url;

    mutable std::mutex mutex;
    std::condition_variable workAdded;
    std::map<const Connection*, std::unique_ptr<Connection>> connections;
    std::deque<Connection*> ready;
    std::atomic<bool> isStopping = false;
    // The shares of `bodiesBytes` that the bodies being read hold, and of `repliesBytes` that the replies not taken yet
    // hold.
    std::atomic<std::size_t> bodiesHeld = 0;
    std::atomic<std::size_t> repliesHeld = 0;

    std::vector<std::thread> workers;
    std::thread watcher;
};

// Has the client trust the certificates in all these files, beside the system's, for the rest of the run.
void TrustAll(const std::vector<std::string>& caFiles);

} // namespace Engine::Testing
