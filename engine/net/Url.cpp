/*
 * Parses addresses with curl's URL functions, to compare their origins and to resolve links
 * against a base; each parse has its own handle, freed on every return path.
 */
#include "engine/net/Url.h"

#include "engine/base/Strings.h"
#include "engine/net/Curl.h"

#include <memory>

namespace Engine::Url {
namespace {

std::string Part(CURLU* url, CURLUPart part, unsigned flags = CURLU_DEFAULT_PORT)
{
    char* text = nullptr;
    // The result code is not looked at: on failure `text` stays null and the part reads as empty.
    Curl::Get().url_get(url, part, &text, flags);
    const std::unique_ptr<char, decltype(Curl::Functions::free)> owner(text, Curl::Get().free);
    return text ? text : "";
}

} // namespace

std::optional<std::string> Origin(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(Curl::Functions::url_cleanup)> parsed(Curl::Get().url(),
                                                                                Curl::Get().url_cleanup);
    if (Curl::Get().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const std::string scheme = Strings::ToLower(Part(parsed.get(), CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    return scheme + "://" + Strings::ToLower(Part(parsed.get(), CURLUPART_HOST)) + ":" +
           Part(parsed.get(), CURLUPART_PORT);
}

bool IsWebAddress(const std::string& url)
{
    return Origin(url).has_value();
}

bool IsSameOrigin(const std::string& first, const std::string& second)
{
    const std::optional<std::string> origin = Origin(first);
    // Without the first test, two addresses that both have no origin would compare equal.
    return origin && origin == Origin(second);
}

std::optional<std::string> Resolve(const std::string& base, const std::string& link)
{
    const std::unique_ptr<CURLU, decltype(Curl::Functions::url_cleanup)> parsed(Curl::Get().url(),
                                                                                Curl::Get().url_cleanup);
    for (const std::string& step : {base, Strings::Replace(Strings::Trim(link), " ", "%20")}) {
        if (Curl::Get().url_set(parsed.get(), CURLUPART_URL, step.c_str(), 0) != CURLUE_OK)
            return std::nullopt;
    }
    // Flags of 0 keep a default port from being added to the result.
    return Part(parsed.get(), CURLUPART_URL, 0);
}

} // namespace Engine::Url
