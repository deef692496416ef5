/*
 * Starts one web request on construction, then answers from its state and the time elapsed since,
 * so callers poll until it is over.
 */
#include "engine/web/PageFetch.h"

#include "engine/net/WebRequest.h"
#include "engine/scene/Time.h"

namespace Engine {

PageFetch::PageFetch(const std::string& url)
    : request(std::make_unique<WebRequest>(
          WebRequest::Message{.url = url, .redirects = WebRequest::Redirects::Secure, .maxBodySize = MaxSize})),
      startedAt(Time::UnscaledElapsed())
{}

PageFetch::~PageFetch() = default;

bool PageFetch::IsOver() const
{
    // True by time alone does not mean that the request has finished, so a body may still be null.
    return request->IsDone() || HasRunOutOfTime();
}

const std::string* PageFetch::Body() const
{
    // An error status with an empty body gives null.
    const bool hasReply = request->IsDone() && request->Error().empty();
    return hasReply && (request->IsSuccess() || !request->Body().empty()) ? &request->Body() : nullptr;
}

const std::string* PageFetch::SuccessBody() const
{
    return request->IsSuccess() ? &request->Body() : nullptr;
}

const std::string& PageFetch::FinalUrl() const
{
    return request->FinalUrl();
}

bool PageFetch::HasRunOutOfTime() const
{
    return Time::UnscaledElapsed() - startedAt >= TimeLimit;
}

} // namespace Engine
