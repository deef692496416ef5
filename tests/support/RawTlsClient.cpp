#include "tests/support/RawTlsClient.h"

#include "engine/base/ScopeExit.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>

namespace Engine::Testing {

namespace {

// Enough for a reply's status line and headers, and a short body.
constexpr std::size_t AnswerStartBytes = 1024;

} // namespace

int PortOf(std::string_view url)
{
    return std::stoi(std::string(url.substr(url.rfind(':') + 1)));
}

int ConnectTo(int port)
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

RawTlsClient::RawTlsClient(int port, std::string_view text)
    : context(SSL_CTX_new(TLS_client_method())), tls(SSL_new(context)), socket(ConnectTo(port))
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

RawTlsClient::~RawTlsClient()
{
    SSL_free(tls);
    SSL_CTX_free(context);
    close(socket);
}

std::string RawTlsClient::Finish(std::string_view rest)
{
    // Writing to a connection that the server has closed fails rather than ending the test.
    const ScopeExit restore([previous = std::signal(SIGPIPE, SIG_IGN)] { std::signal(SIGPIPE, previous); });
    std::size_t count = 0;
    if (SSL_write_ex(tls, rest.data(), rest.size(), &count) != 1)
        return "";
    return ReadAnswer();
}

std::string RawTlsClient::ReadAnswer()
{
    std::size_t count = 0;
    std::string answer(AnswerStartBytes, '\0');
    if (SSL_read_ex(tls, answer.data(), answer.size(), &count) != 1)
        return "";
    answer.resize(count);
    return answer;
}

} // namespace Engine::Testing
