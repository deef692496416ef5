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
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <cstring>
#include <system_error>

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

class HttpsServer::Connection {
public:
    Connection(int socket, SSL_CTX* context) : socket(socket), tls(SSL_new(context)) { SSL_set_fd(tls, socket); }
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
    // Bytes read past the end of the last request.
    std::string pending;
    // Set while a worker has it; else it waits for its next request.
    bool isBusy = false;
    Clock::time_point idleSince = Clock::now();
};

namespace {

// Each blocking read wakes this often, to look at its deadline and whether the server stops.
constexpr std::chrono::milliseconds ReadTick{200};
// How long the accept loop rests when the process is out of descriptors or memory, before it tries again.
constexpr std::chrono::milliseconds AcceptRest{50};
// How often the idle connections are looked over.
constexpr int SweepMs = 250;
constexpr std::size_t ChunkBytes = 16 * 1024;

timeval AsTimeval(std::chrono::milliseconds duration)
{
    return {.tv_sec = static_cast<time_t>(duration.count() / 1000),
            .tv_usec = static_cast<suseconds_t>(duration.count() % 1000 * 1000)};
}

void SetTimeouts(int socket, std::chrono::milliseconds sendTimeout)
{
    const timeval receive = AsTimeval(ReadTick);
    const timeval send = AsTimeval(sendTimeout);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &receive, sizeof receive);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof send);
}

// Runs a TLS step that waits for the peer until it succeeds, fails, or the deadline passes.
template <class Step>
bool Await(SSL* tls, Clock::time_point deadline, const std::atomic<bool>& isStopping, Step step)
{
    while (true) {
        ERR_clear_error();
        const int result = step();
        if (result == 1)
            return true;
        const bool isTick = SSL_get_error(tls, result) == SSL_ERROR_WANT_READ;
        if (!isTick || Clock::now() >= deadline || isStopping)
            return false;
    }
}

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

} // namespace

// A request read whole, or the refusal to answer in its place, or neither when the connection ended or timed out.
struct HttpsServer::Reading {
    std::optional<HttpRequest> request;
    std::optional<HttpReply> refusal;
};

HttpsServer::HttpsServer(Handler handler, int port, const CertificateOptions& certificateOptions,
                         const HttpsServerLimits& limits)
    : handler(std::move(handler)), limits(limits), certificate(certificateOptions), listener(Listen(port)),
      poller(epoll_create1(EPOLL_CLOEXEC)), waker(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      url(fmt::format("https://localhost:{}", PortOf(listener)))
{
    if (poller < 0 || waker < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot wait for connections");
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
        // Wakes the workers that wait on a client.
        for (const auto& [key, connection] : connections)
            shutdown(connection->socket, SHUT_RDWR);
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
        for (int index = 0; index < count; ++index) {
            const epoll_event& event = events[static_cast<std::size_t>(index)];
            if (event.data.ptr == nullptr)
                AcceptAll();
            else if (event.data.ptr != &waker)
                Hand(static_cast<Connection*>(event.data.ptr), event.events);
        }
        CloseIdleOnes(Clock::now());
    }
}

void HttpsServer::AcceptAll()
{
    while (!isStopping) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                Log::Warning("Cannot accept a connection now: {}", std::strerror(errno));
                std::this_thread::sleep_for(AcceptRest);
            }
            // EAGAIN: none is waiting. Anything else concerns that one connection alone.
            return;
        }
        const std::scoped_lock lock(mutex);
        if (std::ssize(connections) >= limits.connections) {
            close(socket);
            continue;
        }
        SetTimeouts(socket, limits.requestTimeout);
        auto connection = std::make_unique<Connection>(socket, certificate.Context());
        epoll_event waiting{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, .data = {.ptr = connection.get()}};
        epoll_ctl(poller, EPOLL_CTL_ADD, socket, &waiting);
        connections.emplace(connection.get(), std::move(connection));
    }
}

void HttpsServer::Hand(Connection* connection, std::uint32_t events)
{
    const std::scoped_lock lock(mutex);
    if (!(events & EPOLLIN)) {
        connections.erase(connection);
        return;
    }
    connection->isBusy = true;
    ready.push_back(connection);
    workAdded.notify_one();
}

// A connection that has not even shaken hands gets no longer than a request.
void HttpsServer::CloseIdleOnes(Clock::time_point now)
{
    const std::scoped_lock lock(mutex);
    std::erase_if(connections, [&](const auto& entry) {
        const Connection& connection = *entry.second;
        const auto allowed = connection.isShaken ? limits.idleTimeout : limits.requestTimeout;
        return !connection.isBusy && now - connection.idleSince > allowed;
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
        Serve(*connection);
    }
}

void HttpsServer::Serve(Connection& connection)
{
    const Clock::time_point deadline = Clock::now() + limits.requestTimeout;
    if (!connection.isShaken) {
        connection.isShaken = Await(connection.tls, deadline, isStopping, [&] { return SSL_accept(connection.tls); });
        if (!connection.isShaken)
            return Close(connection);
    }
    Reading reading = ReadRequest(connection, deadline);
    if (!reading.request && !reading.refusal)
        return Close(connection);

    const HttpReply reply = reading.request ? handler(*reading.request) : *reading.refusal;
    const bool isKept =
        reading.request && !WantsClose(*reading.request) && reply.delivery == HttpReply::Delivery::Whole;
    const std::string bytes = BytesOf(reply, isKept);
    std::size_t written = 0;
    const bool isSent = bytes.empty() || SSL_write_ex(connection.tls, bytes.data(), bytes.size(), &written) == 1;
    PutBack(connection, isKept && isSent);
}

HttpsServer::Reading HttpsServer::ReadRequest(Connection& connection, Clock::time_point deadline)
{
    std::string& bytes = connection.pending;
    std::size_t headSize = 0;
    while ((headSize = bytes.find(EndOfHead)) == std::string::npos) {
        if (bytes.size() > limits.headBytes)
            return {.refusal = Refusal(431, "the head is too long")};
        if (!ReadMore(connection, deadline))
            return {};
    }
    if (headSize > limits.headBytes)
        return {.refusal = Refusal(431, "the head is too long")};
    HttpRequest request = ParseHead(std::string_view(bytes).substr(0, headSize));
    bytes.erase(0, headSize + EndOfHead.size());

    if (request.Header("Transfer-Encoding"))
        return {.refusal = Refusal(411, "a body must give its length")};
    const std::optional<std::size_t> bodySize = BodySize(request);
    if (!bodySize)
        return {.refusal = Refusal(400, "the body's length is no number")};
    if (*bodySize > limits.bodyBytes)
        return {.refusal = Refusal(413, "the body is too long")};
    while (bytes.size() < *bodySize) {
        if (!ReadMore(connection, deadline))
            return {};
    }
    request.body = bytes.substr(0, *bodySize);
    bytes.erase(0, *bodySize);
    return {.request = std::move(request)};
}

bool HttpsServer::ReadMore(Connection& connection, Clock::time_point deadline)
{
    std::array<char, ChunkBytes> chunk;
    std::size_t count = 0;
    if (!Await(connection.tls, deadline, isStopping,
               [&] { return SSL_read_ex(connection.tls, chunk.data(), chunk.size(), &count); }))
        return false;
    connection.pending.append(chunk.data(), count);
    return true;
}

void HttpsServer::PutBack(Connection& connection, bool isKept)
{
    if (!isKept)
        return Close(connection);
    const std::scoped_lock lock(mutex);
    // A request that has come already is served at once: the socket may have nothing more to say.
    if (!connection.pending.empty() || SSL_pending(connection.tls) > 0) {
        ready.push_back(&connection);
        workAdded.notify_one();
        return;
    }
    connection.isBusy = false;
    connection.idleSince = Clock::now();
    epoll_event waiting{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, .data = {.ptr = &connection}};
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
