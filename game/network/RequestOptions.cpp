/*
 * Collects the parts of a request and turns them into an address and a key when asked. Nothing is
 * checked or sent here, and numbers become text as they are added.
 */
#include "game/network/RequestOptions.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "game/core/run/Session.h"

namespace VQX::Network {

ENUM_NAMES(ERequestType, Get, Post, Put, Delete)

void RequestOptions::AddHeader(std::string_view inName, std::string_view inValue)
{
    mHeaderList.push_back({std::string(inName), std::string(inValue)});
}

void RequestOptions::AddParam(std::string_view inName, std::string_view inValue)
{
    mParamList.push_back({std::string(inName), std::string(inValue)});
}

void RequestOptions::AddParam(std::string_view inName, int inValue)
{
    AddParam(inName, FormatNumber(inValue));
}

void RequestOptions::AddParam(std::string_view inName, float inValue)
{
    AddParam(inName, FormatNumber(inValue));
}

void RequestOptions::AppendPathId(std::string_view id)
{
    mEndPoint += "/" + Strings::PercentEncode(id);
}

std::string RequestOptions::URL() const
{
    // Tested before the endpoint, so even a whole address in `mEndPoint` gives nothing without a
    // base.
    if (mBaseURL.empty())
        return {};
    std::string url = mEndPoint;
    if (!mEndPoint.starts_with("http"))
        url = mBaseURL + (mBaseURL.ends_with('/') ? "" : "/") + mEndPoint;
    if (mRequestType != ERequestType::Get)
        return url;

    // Unencoded, a "&" or a "#" in a value would change what is asked.
    char separator = '?';
    // The exchange hands out "?" once and "&" from then on: a=1 and b=x&y become "?a=1&b=x%26y".
    // Names go in as they are.
    for (const auto& [name, value] : mParamList)
        url += std::exchange(separator, '&') + name + "=" + Strings::PercentEncode(value);
    return url;
}

std::string RequestOptions::SecurityKey() const
{
    return mOverrideSecurityKey.empty() ? GameManager::SharedSecurityKey() : mOverrideSecurityKey;
}

} // namespace VQX::Network
