#pragma once

#include "engine/net/WebRequest.h"
#include "tests/server/Certificate.h"

#include <functional>
#include <list>
#include <thread>

namespace Engine::Testing {

// A request as it came over the wire.
struct HttpRequest {
    std::string method;
    // The path and the query, not decoded.
    std::string target;
    std::vector<HttpHeader> headers;
    std::string body;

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

// Just enough HTTPS, on the loopback, to test a client: unlike a library's server it keeps the order of the headers
// and can break a reply off. Each connection carries one request and has a thread of its own, on which the handler
// runs.
class HttpsServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // Port 0 takes any free one. Throws when it cannot listen.
    explicit HttpsServer(Handler handler, int port = 0, const CertificateOptions& certificateOptions = {});
    // Waits for the handlers that are running.
    ~HttpsServer();

    // "https://localhost:port"
    const std::string& Url() const { return url; }
    const std::string& CaFile() const { return certificate.PemFile(); }

private:
    class Connection;

    void AcceptConnections();

    Handler handler;
    Certificate certificate;
    int listener;
    std::string url;
    std::list<Connection> connections;
    std::thread acceptor;
};

// Has the client trust the certificates in all these files, beside the system's, for the rest of the run.
void TrustAll(const std::vector<std::string>& caFiles);

} // namespace Engine::Testing
