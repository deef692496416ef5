#pragma once

#include <string>
#include <string_view>

struct ssl_st;
struct ssl_ctx_st;

namespace Engine::Testing {

// The port of a server's address, "https://localhost:port".
int PortOf(std::string_view url);

// A client that connects and then says nothing, holding its socket; -1 when it cannot.
int ConnectTo(int port);

// A TLS client that writes what a test tells it, byte for byte, and reads no more than it is told: for servers met by
// slow, silent or hostile clients. It shakes hands at once and sends `text`, then neither says nor reads any more.
class RawTlsClient {
public:
    RawTlsClient(int port, std::string_view text);
    ~RawTlsClient();
    RawTlsClient(const RawTlsClient&) = delete;
    RawTlsClient& operator=(const RawTlsClient&) = delete;

    bool IsSent() const { return isSent; }

    // Sends the rest and gives the start of the answer; empty when the server has closed the connection.
    std::string Finish(std::string_view rest);
    // Gives the start of what the server answers to what has been sent; empty when it closes the connection.
    std::string ReadAnswer();

private:
    ssl_ctx_st* context;
    ssl_st* tls;
    int socket;
    bool isSent = false;
};

} // namespace Engine::Testing
