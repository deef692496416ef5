// The titles that the player has earned, and the two presets that say which are shown: a combination of a front and a
// back title, and a title that stands alone.
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

constexpr std::string_view Titles = "user_title_list";
constexpr std::string_view Presets = "title_preset_list";
constexpr std::string_view Profile = "user_mixed_data";
constexpr int TitleTypeNotAllowed = 11000;

enum TitleType { Front = 0, Back = 1, Standalone = 2 };

JsonValue TitleList(CallContext& context)
{
    return JsonValue::Object{{std::string(Titles), context.Caller().WrittenPossessions(Titles)}};
}
SERVER_CALL("GET", "api/v1/my/title", Player, TitleList);

// The reply names the presets' list otherwise than the player's record does.
JsonValue PresetList(CallContext& context)
{
    return JsonValue::Object{{"user_title_preset_list", context.Caller().WrittenPossessions(Presets)}};
}
SERVER_CALL("GET", "api/v1/my/title/preset", Player, PresetList);

JsonValue PresetOf(const CallContext& context)
{
    const std::int64_t id = context.RequiredInt("user_title_preset_id");
    const std::optional<JsonValue> preset = context.Caller().Possession(Presets, std::to_string(id));
    if (!preset)
        throw ApiError(ErrorCode::TitlePresetNotFound, "その称号セットはありません。");
    return *preset;
}

// The master row of an owned title; 0 stands for an empty slot.
std::optional<JsonValue> TitleRow(const CallContext& context, std::int64_t userTitleId)
{
    if (userTitleId == 0)
        return std::nullopt;
    const std::optional<JsonValue> owned = context.Caller().Possession(Titles, std::to_string(userTitleId));
    if (!owned)
        throw ApiError(ErrorCode::TitleSetNotHave, "持っていない称号です。");
    const std::optional<JsonValue> row =
        context.Master().Row("MASTER_DATA_TITLE", "title_master_id", (*owned)["title_master_id"].AsText());
    if (!row)
        throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("称号{}がありません。", userTitleId));
    return row;
}

// A combination is a front title and a back title; a single title stands alone.
void CheckSlots(const std::optional<JsonValue>& first, const std::optional<JsonValue>& second)
{
    const auto typeOf = [](const std::optional<JsonValue>& row) { return row ? (*row)["title_type"].AsInt() : -1; };
    const bool isCombination = typeOf(first) == Front && typeOf(second) == Back;
    const bool isStandalone = typeOf(first) == Standalone && !second;
    if (!isCombination && !isStandalone)
        throw ApiError(TitleTypeNotAllowed, "この組み合わせの称号は付けられません。");
}

// The profile shows the titles of the selected preset.
void ShowSelected(const CallContext& context)
{
    for (const JsonValue& preset : context.Caller().Possessions(Presets)) {
        if (preset["is_selected"].AsInt() != 1)
            continue;
        JsonValue::Array shown;
        for (const char* slot : {"user_title_id01", "user_title_id02"}) {
            if (const std::optional<JsonValue> row = TitleRow(context, preset[slot].AsInt64()))
                shown.push_back(*row);
        }
        JsonValue profile = context.Caller().Part(Profile).value_or(JsonValue::Object{});
        profile.Set("title_equiped_list", std::move(shown));
        context.Caller().SetPart(Profile, profile);
    }
}

JsonValue SavePreset(CallContext& context)
{
    JsonValue preset = PresetOf(context);
    const JsonValue::Array& slots = context.RequiredArray("user_title_ids");
    if (slots.size() != 2 || !slots[0].IsInteger() || !slots[1].IsInteger())
        throw ApiError(ErrorCode::ValidationCheckError, "称号の指定が正しくありません。");
    CheckSlots(TitleRow(context, slots[0].AsInt64()), TitleRow(context, slots[1].AsInt64()));
    preset.Set("user_title_id01", slots[0]);
    preset.Set("user_title_id02", slots[1]);
    context.Caller().PutPossession(Presets, preset);
    ShowSelected(context);
    return PresetList(context);
}
SERVER_CALL("PUT", "api/v1/my/title/preset", Player, SavePreset);

JsonValue SelectPreset(CallContext& context)
{
    const std::int64_t chosen = PresetOf(context)["user_title_preset_id"].AsInt64();
    for (JsonValue preset : context.Caller().Possessions(Presets)) {
        preset.Set("is_selected", preset["user_title_preset_id"].AsInt64() == chosen ? 1 : 0);
        context.Caller().PutPossession(Presets, preset);
    }
    ShowSelected(context);
    return PresetList(context);
}
SERVER_CALL("PUT", "api/v1/my/title/preset/select", Player, SelectPreset);

} // namespace
} // namespace VQX::Testing
