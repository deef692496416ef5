// The league's defence deck: the party that other players fight. The client keeps its presets itself; only this one
// is sent, and it is kept as the player last confirmed it.
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/Player.h"

#include <set>

namespace VQX::Testing {
namespace {

constexpr std::string_view DefenceDeck = "pvp_defence_party";
constexpr std::size_t UnitSlots = 4;
constexpr std::size_t SupportSlots = 8;

// Each id is the player's own, or 0 for an empty slot; a list names a thing at most once.
void CheckOwned(const CallContext& context, std::string_view key, std::string_view list, std::size_t slots)
{
    const JsonValue::Array& ids = context.RequiredArray(key);
    if (ids.size() != slots)
        throw ApiError(ErrorCode::ValidationCheckError, "編成の枠の数が違います。");
    std::set<std::int64_t> seen;
    for (const JsonValue& id : ids) {
        if (!id.IsInteger())
            throw ApiError(ErrorCode::ValidationCheckError, "編成の指定が正しくありません。");
        const std::int64_t owned = id.AsInt64();
        if (owned == 0)
            continue;
        if (!seen.insert(owned).second || !context.Caller().Possession(list, std::to_string(owned)))
            throw ApiError(ErrorCode::UserDataNotFound, "所持していないものが編成に含まれています。");
    }
}

JsonValue ConfirmDefenceDeck(CallContext& context)
{
    CheckOwned(context, "user_card_ids", "card_list", UnitSlots);
    CheckOwned(context, "append01_user_card_ids", "card_list", UnitSlots);
    CheckOwned(context, "user_weapon_ids", "weapon_list", UnitSlots);
    CheckOwned(context, "user_amulet_ids", "user_amulet_list", UnitSlots);
    CheckOwned(context, "user_support_chara_ids", "support_chara_list", SupportSlots);
    bool hasUnit = false;
    for (const JsonValue& id : context.RequiredArray("user_card_ids"))
        hasUnit = hasUnit || id.AsInt64() != 0;
    if (!hasUnit)
        throw ApiError(ErrorCode::ValidationCheckError, "防衛部隊にユニットがいません。");

    JsonValue deck = JsonValue::Object{};
    for (const char* key : {"is_leaders", "places", "user_card_ids", "user_weapon_ids", "append01_user_card_ids",
                            "user_amulet_ids", "user_support_chara_ids"})
        deck.Set(key, JsonValue(context.RequiredArray(key)));
    deck.Set("user_organization_preset_id", context.RequiredInt("userOrganizationPresetId"));
    deck.Set("user_formation_id", context.RequiredInt("user_formation_id"));
    context.Caller().SetPart(DefenceDeck, deck);
    return JsonValue::Object{};
}
SERVER_CALL("PUT", "api/v1/pvp/defence_confirm", Player, ConfirmDefenceDeck);

} // namespace
} // namespace VQX::Testing
