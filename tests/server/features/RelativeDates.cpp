/*
 * Copies a record recursively, replacing relative minute counts with date strings reckoned from
 * the one `now` passed down, so that all its dates agree.
 */
#include "tests/server/features/RelativeDates.h"

namespace VQX::Testing {
namespace {

constexpr std::string_view RelativeSuffix = "_in_minutes";

bool IsRelative(std::string_view key)
{
    // The strict comparison turns down a key that is only the suffix, which would leave an empty
    // name.
    return key.size() > RelativeSuffix.size() && key.ends_with(RelativeSuffix);
}

} // namespace

Engine::JsonValue WithRelativeDates(const Engine::JsonValue& record, Engine::DateTime now)
{
    if (record.IsArray()) {
        Engine::JsonValue::Array items;
        for (const Engine::JsonValue& item : record.Items())
            items.push_back(WithRelativeDates(item, now));
        return items;
    }
    if (!record.IsObject())
        return record;
    Engine::JsonValue dated = Engine::JsonValue::Object{};
    for (const auto& [key, member] : record.Members()) {
        // A suffixed key without a number keeps its name.
        if (IsRelative(key) && member.IsNumber())
            dated.Set(key.substr(0, key.size() - RelativeSuffix.size()), now.AddMinutes(member.AsDouble()).ToString());
        else
            dated.Set(key, WithRelativeDates(member, now));
    }
    return dated;
}

} // namespace VQX::Testing
