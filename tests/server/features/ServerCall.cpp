#include "tests/server/features/ServerCall.h"

#include "engine/base/Strings.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace VQX::Testing {
namespace {

constexpr std::string_view AnyId = "{}";

// A route and its path's segments, split once as it is registered, since every call is held up against each route.
struct RegisteredRoute {
    CallRoute route;
    std::vector<std::string> segments;
};

std::vector<RegisteredRoute>& Routes()
{
    static std::vector<RegisteredRoute> routes;
    return routes;
}

std::vector<SchemaPart>& Schemas()
{
    static std::vector<SchemaPart> schemas;
    return schemas;
}

// The ids that the route's wildcards take of the path, decoded, once every other segment is the route's.
bool Matches(const std::vector<std::string>& wanted, const std::vector<std::string>& given,
             std::vector<std::string>& ids)
{
    if (wanted.size() != given.size())
        return false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != AnyId && wanted[i] != given[i])
            return false;
    }
    ids.clear();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == AnyId)
            ids.push_back(Strings::PercentDecode(given[i]));
    }
    return true;
}

[[noreturn]] void Invalid(std::string_view key, std::string_view kind)
{
    throw ApiError(ErrorCode::ValidationCheckError, fmt::format("The request lacks {} \"{}\"", kind, key));
}

} // namespace

Player& CallContext::Caller() const
{
    if (!player)
        throw std::logic_error("A call for anyone has no player");
    return *player;
}

const MasterData& CallContext::Master() const
{
    return store.Master();
}

std::optional<std::string> CallContext::QueryValue(std::string_view name) const
{
    const std::size_t start = call.target.find('?');
    if (start == std::string::npos)
        return std::nullopt;
    for (const std::string& pair : Strings::Split(std::string_view(call.target).substr(start + 1), '&')) {
        const std::size_t equals = pair.find('=');
        if (Strings::PercentDecode(pair.substr(0, equals)) == name)
            return equals == std::string::npos ? "" : Strings::PercentDecode(pair.substr(equals + 1));
    }
    return std::nullopt;
}

std::string CallContext::RequiredText(std::string_view key) const
{
    const JsonValue& value = body[key];
    if (!value.IsText() || value.AsText().empty())
        Invalid(key, "the text");
    return value.AsText();
}

std::int64_t CallContext::RequiredInt(std::string_view key) const
{
    const JsonValue& value = body[key];
    if (!value.IsInteger())
        Invalid(key, "the number");
    return value.AsInt64();
}

int CallContext::RequiredInt32(std::string_view key) const
{
    const std::int64_t value = RequiredInt(key);
    if (!std::in_range<int>(value))
        Invalid(key, "the small number");
    return static_cast<int>(value);
}

const JsonValue::Array& CallContext::RequiredArray(std::string_view key) const
{
    const JsonValue& value = body[key];
    if (!value.IsArray())
        Invalid(key, "the list");
    return value.Items();
}

bool RegisterCall(CallRoute route)
{
    std::vector<std::string> segments = Strings::Split(route.path, '/');
    Routes().push_back({std::move(route), std::move(segments)});
    return true;
}

bool RegisterSchema(SchemaPart part)
{
    Schemas().push_back(std::move(part));
    return true;
}

const std::vector<SchemaPart>& RegisteredSchemas()
{
    return Schemas();
}

namespace {

// The routes without wildcards, by their method and path: most calls are theirs, and such a route is preferred to any
// that would take segments as ids, so that the first of them is the call's. Made once every route has registered.
const std::unordered_map<std::string, const CallRoute*>& RoutesWithoutIds()
{
    static const std::unordered_map<std::string, const CallRoute*> routes = [] {
        std::unordered_map<std::string, const CallRoute*> byPath;
        for (const auto& [route, segments] : Routes()) {
            if (std::ranges::find(segments, AnyId) == segments.end())
                byPath.emplace(route.method + ' ' + route.path, &route);
        }
        return byPath;
    }();
    return routes;
}

} // namespace

const CallRoute* FindRoute(std::string_view method, std::string_view endpoint, std::vector<std::string>& pathIds)
{
    const auto& withoutIds = RoutesWithoutIds();
    if (const auto exact = withoutIds.find(fmt::format("{} {}", method, endpoint)); exact != withoutIds.end()) {
        pathIds.clear();
        return exact->second;
    }
    // A path without wildcards is preferred to one that would take the same segments as ids.
    const CallRoute* found = nullptr;
    const std::vector<std::string> given = Strings::Split(endpoint, '/');
    std::vector<std::string> ids;
    for (const auto& [route, segments] : Routes()) {
        if (route.method != method || !Matches(segments, given, ids))
            continue;
        if (!found || ids.size() < pathIds.size()) {
            found = &route;
            pathIds = std::move(ids);
        }
    }
    return found;
}

// The call's own texts in a row make one part.
void WrittenMembers::Add(std::string_view text)
{
    if (!parts.empty() && std::holds_alternative<std::string>(parts.back()))
        std::get<std::string>(parts.back()) += text;
    else
        parts.emplace_back(std::string(text));
}

void WrittenMembers::AddShared(const SharedText& shared)
{
    parts.emplace_back(&shared);
}

std::string WrittenMembers::Text(std::string_view before, std::string_view after) const
{
    std::string text(before);
    for (const auto& part : parts)
        text += std::holds_alternative<std::string>(part) ? std::get<std::string>(part) : std::get<1>(part)->Text();
    text += after;
    return text;
}

// The call's own texts are stored as they are: they are short beside the shared ones.
std::string WrittenMembers::Gzipped(std::string_view before, std::string_view after) const
{
    std::vector<Gzip::Piece> own;
    own.reserve(parts.size() + 2);
    std::vector<const Gzip::Piece*> order;
    order.push_back(&own.emplace_back(Gzip::Stored(before)));
    for (const auto& part : parts) {
        if (std::holds_alternative<std::string>(part))
            order.push_back(&own.emplace_back(Gzip::Stored(std::get<std::string>(part))));
        else
            order.push_back(&std::get<1>(part)->Deflated());
    }
    order.push_back(&own.emplace_back(Gzip::Stored(after)));
    return Gzip::Joined(order);
}

} // namespace VQX::Testing
