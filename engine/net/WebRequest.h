#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

// One HTTP or HTTPS exchange, sent when it is made and abandoned when it is destroyed. It ends in the I/O phase of a
// later frame, and never of itself by a time-out. Certificates and host names are verified. Redirects are followed
// as the message's `redirects` allow. The reply is kept as it came, compressed or not.
class WebRequest {
public:
    enum class Redirects {
        // A redirect that leaves the origin fails the exchange: another host's reply would pass for the server's, and
        // a 307 or 308 would hand it the body.
        WithinOrigin,
        // Anywhere but from https down to http, without the headers once they leave the origin: for pages.
        Secure,
    };

    struct Message {
        std::string method = "GET";
        std::string url;
        // Sent in this order, also those with an empty value.
        std::vector<HttpHeader> headers;
        // Not sent with a GET.
        std::string body;
        Redirects redirects = Redirects::WithinOrigin;
        // A longer reply fails the exchange.
        std::size_t maxBodySize = DefaultMaxBodySize;
    };

    static constexpr std::size_t DefaultMaxBodySize = std::size_t{512} << 20;

    explicit WebRequest(Message message);
    ~WebRequest();

    bool IsDone() const;
    // Why no reply came; empty when one did, whatever its status.
    const std::string& Error() const;
    // 0 until a reply has come.
    int StatusCode() const;
    // Done, with a reply whose status is below 400.
    bool IsSuccess() const;
    // The address that the redirects have led to.
    const std::string& FinalUrl() const;
    // Header names are compared without regard to case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    // The bytes received so far.
    const std::string& Body() const;

    class Transfer;

private:
    std::unique_ptr<Transfer> transfer;
};

namespace Net {

// Trusts the roots in a PEM file beside the system's, for the rest of the run.
void SetExtraRoots(const std::string& caFile);

// Moves all requests on without blocking. The frame loop calls it.
void Poll();
// Whether any request is still running.
bool IsBusy();
// Sleeps until a running request can move on, at most for `limit`: for a loop that runs frames faster than real time.
void WaitForActivity(std::chrono::milliseconds limit);

} // namespace Net
} // namespace Engine
