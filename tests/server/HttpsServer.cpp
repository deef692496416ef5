#include "tests/server/HttpsServer.h"

#include "engine/base/Files.h"
#include "engine/base/Scanner.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstring>
#include <system_error>
#include <tuple>
#include <utility>

namespace Engine::Testing {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view EndOfHead = "\r\n\r\n";

int Listen(int port)
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot listen on port {}", port));
    return listener;
}

int PortOf(int listener)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// Writing to a client that has gone must fail, not end the program. New threads inherit this.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

HttpRequest ParseHead(std::string_view head)
{
    HttpRequest request;
    Scanner scanner(head);
    request.method = scanner.TakeUntil(" ");
    scanner.Skip(" ");
    request.target = scanner.TakeUntil(" ");
    scanner.TakeUntil("\r");
    while (scanner.Skip("\r\n")) {
        const std::string_view name = scanner.TakeUntil(":");
        scanner.Skip(":");
        request.headers.push_back({std::string(name), Strings::Trim(scanner.TakeUntil("\r"))});
    }
    return request;
}

std::string BytesOf(const HttpReply& reply, bool isKept)
{
    if (reply.delivery == HttpReply::Delivery::Dropped)
        return "";
    std::string bytes = fmt::format("HTTP/1.1 {} \r\n{}", reply.status, isKept ? "" : "Connection: close\r\n");
    for (const auto& [name, value] : reply.headers)
        bytes += fmt::format("{}: {}\r\n", name, value);
    bytes += fmt::format("Content-Length: {}{}", reply.body.size(), EndOfHead);
    const bool isWhole = reply.delivery == HttpReply::Delivery::Whole;
    return bytes + reply.body.substr(0, isWhole ? reply.body.size() : reply.body.size() / 2);
}

} // namespace

std::optional<std::string> HttpRequest::Header(std::string_view name) const
{
    for (const HttpHeader& header : headers) {
        if (Strings::EqualsIgnoreCase(header.name, name))
            return header.value;
    }
    return std::nullopt;
}

// A request whose head has come whole, while its body comes.
struct HttpsServer::AwaitedBody {
    HttpRequest head;
    // Where the body starts in the bytes that have come, and how long it is.
    std::size_t bodyStart = 0;
    std::size_t bodySize = 0;
    // Sent in place of the handler's reply, once the body has come and been dropped.
    std::optional<HttpReply> refusal;
    BoundShare share;
};

class HttpsServer::Connection {
public:
    Connection(int socket, SSL_CTX* context) : socket(socket), tls(SSL_new(context))
    {
        SSL_set_fd(tls, socket);
        // A reply goes out as the client takes it, from where the last write stopped.
        SSL_set_mode(tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    }
    ~Connection()
    {
        SSL_free(tls);
        close(socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const int socket;
    SSL* const tls;
    bool isShaken = false;
    // Bytes of the request under way that have come.
    std::string pending;
    // Once its head has come whole.
    std::optional<AwaitedBody> awaited;
    // The reply that the client has not taken yet, from `sent` on, and its share of `repliesBytes`.
    std::string outgoing;
    std::size_t sent = 0;
    BoundShare outgoingShare;
    // Once the reply has gone, the connection is closed.
    bool isReplyLast = false;
    // Set while a worker has it; else it waits for its client.
    bool isBusy = false;
    Clock::time_point idleSince = Clock::now();
    // When its client was last heard: the one heard longest ago gives way to a new one once all places are taken.
    Clock::time_point heardAt = Clock::now();
    // While a handshake, a request or a reply is under way: when it must be over.
    std::optional<Clock::time_point> deadline;
};

namespace {

// How long the accept loop rests when the process is out of descriptors or memory, before it tries again.
constexpr std::chrono::milliseconds AcceptRest{50};
// How often the idle connections are looked over.
constexpr int SweepMs = 250;
constexpr std::size_t ChunkBytes = 16 * 1024;

// The body's size, 0 without one; none when the header is no number.
std::optional<std::size_t> BodySize(const HttpRequest& request)
{
    const std::optional<std::string> header = request.Header("Content-Length");
    if (!header)
        return 0;
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(header->data(), header->data() + header->size(), size);
    if (error != std::errc() || end != header->data() + header->size() || header->empty())
        return std::nullopt;
    return size;
}

HttpReply Refusal(int status, std::string_view reason)
{
    return {.status = status, .headers = {{"Content-Type", "text/plain"}}, .body = std::string(reason)};
}

bool WantsClose(const HttpRequest& request)
{
    return Strings::EqualsIgnoreCase(request.Header("Connection").value_or(""), "close");
}

// The connections that the process's file limit leaves room for, at most those wanted.
int ConnectionsWithin(int wanted)
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return wanted;
    const std::int64_t room = static_cast<std::int64_t>(files.rlim_cur) - ReservedDescriptors;
    return static_cast<int>(std::clamp<std::int64_t>(room, 1, wanted));
}

} // namespace

// A request read whole, which the handler answers unless a refusal comes with it; a refusal alone, sent before the
// request was read whole, after which the connection is closed; neither while it has not come whole, when `want` says
// what the connection waits for.
struct HttpsServer::Reading {
    std::optional<HttpRequest> request;
    std::optional<HttpReply> refusal;
    Want want = Want::Reading;
};

namespace {

// Where the head ends in the bytes so far: its size, a refusal, or neither while it has not come whole. The end is
// looked for only where it may lie, however much has come.
struct HeadFound {
    std::optional<std::size_t> size;
    std::optional<HttpReply> refusal;
};

HeadFound FindHead(std::string_view bytes, const HttpsServerLimits& limits)
{
    const std::size_t headSize = bytes.substr(0, limits.headBytes + EndOfHead.size()).find(EndOfHead);
    if (headSize == std::string::npos) {
        if (bytes.size() > limits.headBytes)
            return {.refusal = Refusal(431, "the head is too long")};
        return {};
    }
    if (headSize > limits.headBytes)
        return {.refusal = Refusal(431, "the head is too long")};
    return {.size = headSize};
}

// Reads what has come, up to `most` bytes in all. Once nothing more is there now, gives the result of the read that
// found nothing, for `AwaitedAfter`.
std::optional<int> ReadWhatHasCome(SSL* tls, std::string& bytes, std::size_t most)
{
    bool hasRead = false;
    std::array<char, ChunkBytes> chunk;
    while (bytes.size() < most) {
        std::size_t count = 0;
        ERR_clear_error();
        const int result = SSL_read_ex(tls, chunk.data(), std::min(chunk.size(), most - bytes.size()), &count);
        // What has come is looked at first: a client that has said all it will may be waiting for the answer. The
        // silence comes again at the next read.
        if (result != 1)
            return hasRead ? std::nullopt : std::optional(result);
        bytes.append(chunk.data(), count);
        hasRead = true;
    }
    return std::nullopt;
}

} // namespace

HttpsServer::HttpsServer(Handler handler, int port, const CertificateOptions& certificateOptions,
                         const HttpsServerLimits& limits, HeadCheck headCheck)
    : handler(std::move(handler)), headCheck(std::move(headCheck)), limits(limits), certificate(certificateOptions),
      listener(Listen(port)), poller(epoll_create1(EPOLL_CLOEXEC)), waker(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      url(fmt::format("https://localhost:{}", PortOf(listener)))
{
    if (poller < 0 || waker < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot wait for connections");
    this->limits.connections = ConnectionsWithin(limits.connections);
    epoll_event listening{.events = EPOLLIN, .data = {.ptr = nullptr}};
    epoll_event waking{.events = EPOLLIN, .data = {.ptr = &waker}};
    epoll_ctl(poller, EPOLL_CTL_ADD, listener, &listening);
    epoll_ctl(poller, EPOLL_CTL_ADD, waker, &waking);
    for (int number = 0; number < this->limits.workers; ++number)
        workers.emplace_back([this] { Work(); });
    watcher = std::thread([this] { WatchConnections(); });
}

HttpsServer::~HttpsServer()
{
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    workAdded.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(waker, &one, sizeof one);
    watcher.join();
    for (std::thread& worker : workers)
        worker.join();
    connections.clear();
    close(waker);
    close(poller);
    close(listener);
}

int HttpsServer::ConnectionCount() const
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(connections.size());
}

// The accept loop: it ends only when the server stops, whatever accepting meets.
void HttpsServer::WatchConnections()
{
    std::array<epoll_event, 64> events;
    while (!isStopping) {
        const int count = epoll_wait(poller, events.data(), static_cast<int>(events.size()), SweepMs);
        bool isAccepting = false;
        for (int index = 0; index < count; ++index) {
            const epoll_event& event = events[static_cast<std::size_t>(index)];
            if (event.data.ptr == nullptr)
                isAccepting = true;
            else if (event.data.ptr != &waker)
                Hand(static_cast<Connection*>(event.data.ptr), event.events);
        }
        // After the others' events, since a new connection may close one that they name.
        if (isAccepting)
            AcceptAll();
        CloseIdleOnes(Clock::now());
    }
}

void HttpsServer::AcceptAll()
{
    while (!isStopping) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                Log::Warning("Cannot accept a connection now: {}", std::strerror(errno));
                std::this_thread::sleep_for(AcceptRest);
            }
            // EAGAIN: none is waiting. Anything else concerns that one connection alone.
            return;
        }
        const std::scoped_lock lock(mutex);
        if (std::ssize(connections) >= limits.connections && !MakeRoom()) {
            close(socket);
            continue;
        }
        auto connection = std::make_unique<Connection>(socket, certificate.Context());
        epoll_event waiting{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, .data = {.ptr = connection.get()}};
        epoll_ctl(poller, EPOLL_CTL_ADD, socket, &waiting);
        connections.emplace(connection.get(), std::move(connection));
    }
}

// Clients that say nothing, or too little, would otherwise keep every other out for as long as they cared to: the
// connection whose client was heard longest ago, of those that no worker has, is closed. One that waits between
// requests goes before one with a handshake, a request or a reply under way, which a crowd would otherwise cut off.
bool HttpsServer::MakeRoom()
{
    const auto waiting = std::ranges::min_element(connections, {}, [](const auto& entry) {
        const Connection& connection = *entry.second;
        // A busy one's deadline is its worker's to change, so it is not read.
        if (connection.isBusy)
            return std::tuple(true, true, Clock::time_point::max());
        return std::tuple(false, connection.deadline.has_value(), connection.heardAt);
    });
    if (waiting == connections.end() || waiting->second->isBusy)
        return false;
    connections.erase(waiting);
    return true;
}

void HttpsServer::Hand(Connection* connection, std::uint32_t events)
{
    const std::scoped_lock lock(mutex);
    connection->heardAt = Clock::now();
    if (!(events & (EPOLLIN | EPOLLOUT))) {
        connections.erase(connection);
        return;
    }
    connection->isBusy = true;
    ready.push_back(connection);
    workAdded.notify_one();
}

// A connection with something under way gets until its deadline; one that has not even shaken hands gets no longer
// than a request.
void HttpsServer::CloseIdleOnes(Clock::time_point now)
{
    const std::scoped_lock lock(mutex);
    std::erase_if(connections, [&](const auto& entry) {
        const Connection& connection = *entry.second;
        if (connection.isBusy)
            return false;
        if (connection.deadline)
            return now >= *connection.deadline;
        return now - connection.idleSince > (connection.isShaken ? limits.idleTimeout : limits.requestTimeout);
    });
}

void HttpsServer::Work()
{
    BlockBrokenPipeSignal();
    while (true) {
        Connection* connection = nullptr;
        {
            std::unique_lock lock(mutex);
            workAdded.wait(lock, [this] { return isStopping || !ready.empty(); });
            if (isStopping)
                return;
            connection = ready.front();
            ready.pop_front();
        }
        PutBack(*connection, Advance(*connection));
    }
}

// A TLS step that did not go through waits for more of the client's bytes, for room to write (TLS may need either
// for either step), or for nothing: the connection has failed or ended.
HttpsServer::Want HttpsServer::AwaitedAfter(ssl_st* tls, int result)
{
    switch (SSL_get_error(tls, result)) {
    case SSL_ERROR_WANT_READ:
        return Want::Reading;
    case SSL_ERROR_WANT_WRITE:
        return Want::Writing;
    default:
        return Want::Closing;
    }
}

// Does what the connection allows now: the handshake, the rest of a reply, reading and answering one request.
HttpsServer::Want HttpsServer::Advance(Connection& connection)
{
    if (!connection.isShaken) {
        if (const std::optional<Want> want = Shake(connection))
            return *want;
    }
    if (const std::optional<Want> want = Flush(connection))
        return *want;
    if (connection.isReplyLast)
        return Want::Closing;
    const Reading reading = TakeRequest(connection);
    if (!reading.request && !reading.refusal)
        return reading.want;
    Answer(connection, reading);
    if (const std::optional<Want> want = Flush(connection))
        return *want;
    return connection.isReplyLast ? Want::Closing : Want::NextRequest;
}

// The first request must come within a request's time of the handshake's start.
std::optional<HttpsServer::Want> HttpsServer::Shake(Connection& connection)
{
    if (!connection.deadline)
        connection.deadline = Clock::now() + limits.requestTimeout;
    ERR_clear_error();
    const int result = SSL_accept(connection.tls);
    if (result != 1)
        return AwaitedAfter(connection.tls, result);
    connection.isShaken = true;
    return std::nullopt;
}

// Sends what the client takes of the reply; nothing once it has all gone.
std::optional<HttpsServer::Want> HttpsServer::Flush(Connection& connection)
{
    if (connection.outgoing.empty())
        return std::nullopt;
    while (connection.sent < connection.outgoing.size()) {
        if (!connection.deadline)
            connection.deadline = Clock::now() + limits.requestTimeout;
        std::size_t written = 0;
        ERR_clear_error();
        const int result = SSL_write_ex(connection.tls, connection.outgoing.data() + connection.sent,
                                        connection.outgoing.size() - connection.sent, &written);
        if (result != 1)
            return AwaitedAfter(connection.tls, result);
        connection.sent += written;
    }
    connection.outgoing.clear();
    connection.sent = 0;
    connection.outgoingShare = {};
    connection.deadline.reset();
    return std::nullopt;
}

// Reads what has come until a request is whole; none when it has not, as the client is slow or has gone. No more is
// read than the request may still need, so that what a client sends ahead waits in its socket.
HttpsServer::Reading HttpsServer::TakeRequest(Connection& connection)
{
    while (true) {
        if (std::optional<Reading> taken = TakeWhatHasCome(connection)) {
            connection.deadline.reset();
            return std::move(*taken);
        }
        const std::size_t most = connection.awaited ? connection.awaited->bodyStart + connection.awaited->bodySize
                                                    : limits.headBytes + EndOfHead.size();
        const std::optional<int> silence = ReadWhatHasCome(connection.tls, connection.pending, most);
        if (!connection.pending.empty() && !connection.deadline)
            connection.deadline = Clock::now() + limits.requestTimeout;
        if (silence)
            return {.want = AwaitedAfter(connection.tls, *silence)};
    }
}

std::optional<HttpsServer::Reading> HttpsServer::TakeWhatHasCome(Connection& connection)
{
    if (!connection.awaited) {
        HeadFound found = FindHead(connection.pending, limits);
        if (found.refusal)
            return Reading{.refusal = std::move(found.refusal)};
        if (!found.size)
            return std::nullopt;
        if (std::optional<HttpReply> refusal = Judge(connection, *found.size))
            return Reading{.refusal = std::move(refusal)};
    }
    AwaitedBody& awaited = *connection.awaited;
    if (connection.pending.size() - awaited.bodyStart < awaited.bodySize)
        return std::nullopt;
    Reading reading{.request = std::move(awaited.head), .refusal = std::move(awaited.refusal)};
    if (!reading.refusal)
        reading.request->body = connection.pending.substr(awaited.bodyStart, awaited.bodySize);
    connection.pending.erase(0, awaited.bodyStart + awaited.bodySize);
    connection.awaited.reset();
    return reading;
}

// What the server cannot take, and what the check refuses of a long body, is answered at once and the connection
// closed; the check's refusal of a short body once the body has been dropped.
std::optional<HttpReply> HttpsServer::Judge(Connection& connection, std::size_t headSize)
{
    HttpRequest head = ParseHead(std::string_view(connection.pending).substr(0, headSize));
    if (head.Header("Transfer-Encoding"))
        return Refusal(411, "a body must give its length");
    const std::optional<std::size_t> bodySize = BodySize(head);
    if (!bodySize)
        return Refusal(400, "the body's length is no number");
    if (*bodySize > limits.bodyBytes)
        return Refusal(413, "the body is too long");
    std::optional<HttpReply> refusal = headCheck ? headCheck(head, *bodySize) : std::nullopt;
    const bool isSmall = *bodySize <= limits.smallBodyBytes;
    if (refusal && !isSmall)
        return refusal;
    BoundShare share;
    if (!isSmall) {
        std::optional<BoundShare> taken = BoundShare::Take(bodiesHeld, *bodySize, limits.bodiesBytes);
        if (!taken)
            return Refusal(503, "too many bodies are on their way");
        share = std::move(*taken);
    }
    connection.awaited = AwaitedBody{.head = std::move(head),
                                     .bodyStart = headSize + EndOfHead.size(),
                                     .bodySize = *bodySize,
                                     .refusal = std::move(refusal),
                                     .share = std::move(share)};
    return std::nullopt;
}

// A long reply waits for its client with a share of `repliesBytes`; one that finds no room is refused in its place.
void HttpsServer::Answer(Connection& connection, const Reading& reading)
{
    const HttpReply reply = reading.refusal ? *reading.refusal : handler(*reading.request);
    const bool isKept =
        reading.request && !WantsClose(*reading.request) && reply.delivery == HttpReply::Delivery::Whole;
    connection.outgoing = BytesOf(reply, isKept);
    connection.sent = 0;
    connection.isReplyLast = !isKept;
    if (connection.outgoing.size() <= limits.smallBodyBytes)
        return;
    if (std::optional<BoundShare> share =
            BoundShare::Take(repliesHeld, connection.outgoing.size(), limits.repliesBytes)) {
        connection.outgoingShare = std::move(*share);
        return;
    }
    connection.outgoing = BytesOf(Refusal(503, "too many replies are waiting for their clients"), false);
    connection.isReplyLast = true;
}

void HttpsServer::PutBack(Connection& connection, Want want)
{
    if (want == Want::Closing)
        return Close(connection);
    const std::scoped_lock lock(mutex);
    // A request that has come already is served at once: the socket may have nothing more to say.
    if (want == Want::NextRequest && (!connection.pending.empty() || SSL_pending(connection.tls) > 0)) {
        ready.push_back(&connection);
        workAdded.notify_one();
        return;
    }
    connection.isBusy = false;
    if (!connection.deadline)
        connection.idleSince = Clock::now();
    const std::uint32_t awaited = want == Want::Writing ? EPOLLOUT : EPOLLIN;
    epoll_event waiting{.events = awaited | EPOLLRDHUP | EPOLLONESHOT, .data = {.ptr = &connection}};
    epoll_ctl(poller, EPOLL_CTL_MOD, connection.socket, &waiting);
}

void HttpsServer::Close(Connection& connection)
{
    if (connection.isShaken)
        SSL_shutdown(connection.tls);
    shutdown(connection.socket, SHUT_WR);
    const std::scoped_lock lock(mutex);
    connections.erase(&connection);
}

void TrustAll(const std::vector<std::string>& caFiles)
{
    std::string roots;
    for (const std::string& file : caFiles)
        roots += Files::Read(file).value_or("");
    const std::string rootsFile = Folders::Cache() + "/trusted-roots.pem";
    if (!Files::Write(rootsFile, roots))
        throw std::runtime_error("Cannot write " + rootsFile);
    Net::SetExtraRoots(rootsFile);
}

} // namespace Engine::Testing
