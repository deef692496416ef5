#include "tests/server/HttpsServer.h"

#include "engine/base/Files.h"
#include "engine/base/Scanner.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <system_error>

namespace Engine::Testing {

namespace {

constexpr std::string_view EndOfHead = "\r\n\r\n";

int Listen(int port)
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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

std::string BytesOf(const HttpReply& reply)
{
    if (reply.delivery == HttpReply::Delivery::Dropped)
        return "";
    std::string bytes = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\n", reply.status);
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
    Connection(int socket, SSL_CTX* context, const Handler& handler)
        : socket(socket), tls(SSL_new(context)), thread([this, &handler] { Serve(handler); })
    {}

    ~Connection()
    {
        shutdown(socket, SHUT_RDWR);
        thread.join();
        SSL_free(tls);
        close(socket);
    }

    bool HasEnded() const { return hasEnded; }

private:
    void Serve(const Handler& handler)
    {
        SSL_set_fd(tls, socket);
        if (const std::optional<HttpRequest> request = SSL_accept(tls) == 1 ? ReadRequest() : std::nullopt) {
            const std::string bytes = BytesOf(handler(*request));
            SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
            SSL_shutdown(tls);
        }
        shutdown(socket, SHUT_WR);
        hasEnded = true;
    }

    std::optional<HttpRequest> ReadRequest()
    {
        std::string bytes;
        while (!Strings::Contains(bytes, EndOfHead)) {
            if (!ReadMore(bytes))
                return std::nullopt;
        }
        const std::size_t headSize = bytes.find(EndOfHead);
        HttpRequest request = ParseHead(std::string_view(bytes).substr(0, headSize));
        request.body = bytes.substr(headSize + EndOfHead.size());
        const int bodySize = Strings::ParseInt(request.Header("Content-Length").value_or("")).value_or(0);
        while (std::ssize(request.body) < bodySize) {
            if (!ReadMore(request.body))
                return std::nullopt;
        }
        return request;
    }

    bool ReadMore(std::string& bytes)
    {
        std::array<char, 4096> chunk;
        std::size_t count = 0;
        if (SSL_read_ex(tls, chunk.data(), chunk.size(), &count) != 1)
            return false;
        bytes.append(chunk.data(), count);
        return true;
    }

    int socket;
    SSL* tls;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

HttpsServer::HttpsServer(Handler handler, int port, const CertificateOptions& certificateOptions)
    : handler(std::move(handler)), certificate(certificateOptions), listener(Listen(port)),
      url(fmt::format("https://localhost:{}", PortOf(listener))), acceptor([this] { AcceptConnections(); })
{}

HttpsServer::~HttpsServer()
{
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    connections.clear();
    close(listener);
}

void HttpsServer::AcceptConnections()
{
    BlockBrokenPipeSignal();
    while (true) {
        const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            connections.remove_if([](const Connection& connection) { return connection.HasEnded(); });
            connections.emplace_back(socket, certificate.Context(), handler);
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return;
        }
    }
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
