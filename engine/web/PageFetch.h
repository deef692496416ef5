#pragma once

#include <memory>
#include <string>

namespace Engine {

class WebRequest;

// One page, style sheet or picture on its way: bounded in size and in time, so that no server can flood or hold the
// view, and free to follow redirects to other secure hosts.
class PageFetch {
public:
    // Like a call to the game server.
    static constexpr double TimeLimit = 30;
    static constexpr std::size_t MaxSize = std::size_t{4} << 20;

    explicit PageFetch(const std::string& url);
    ~PageFetch();

    // Done, or given up once past the time limit.
    bool IsOver() const;
    // Null when no reply came whole and in time; an error page counts as one when it has a body.
    const std::string* Body() const;
    // Only a reply whose status is below 400.
    const std::string* SuccessBody() const;
    // The address that the redirects have led to.
    const std::string& FinalUrl() const;

private:
    bool HasRunOutOfTime() const;

    std::unique_ptr<WebRequest> request;
    double startedAt;
};

} // namespace Engine
