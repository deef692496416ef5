// The player's own data: the whole player for local play, and each store that the client refreshes on its own.
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"

namespace VQX::Testing {
namespace {

JsonValue WholePlayer(CallContext& context)
{
    return context.Caller().Record(context.store.NewPlayer());
}
SERVER_CALL("GET", "api/v1/local/user_data", Player, WholePlayer);

JsonValue ListReply(const CallContext& context, std::string_view list, std::string_view replyKey)
{
    return JsonValue::Object{{std::string(replyKey), context.Caller().WrittenPossessions(list)}};
}

// A sack's reply carries its own fields beside its list.
JsonValue SackReply(const CallContext& context, std::string_view list)
{
    JsonValue reply = context.Caller().Part(list).value_or(JsonValue::Object{});
    reply.Set(list, context.Caller().WrittenPossessions(list));
    return reply;
}

JsonValue Cards(CallContext& context)
{
    return ListReply(context, "card_list", "card_list");
}
SERVER_CALL("GET", "api/v1/my/card", Player, Cards);

JsonValue SupportCards(CallContext& context)
{
    return SackReply(context, "support_chara_list");
}
SERVER_CALL("GET", "api/v1/my/support_chara", Player, SupportCards);

JsonValue Swords(CallContext& context)
{
    return SackReply(context, "weapon_list");
}
SERVER_CALL("GET", "api/v1/my/weapon", Player, Swords);

JsonValue Amulets(CallContext& context)
{
    return SackReply(context, "user_amulet_list");
}
SERVER_CALL("GET", "api/v1/my/amulet", Player, Amulets);

JsonValue Items(CallContext& context)
{
    return ListReply(context, "item_list", "item_list");
}
SERVER_CALL("GET", "api/v1/my/item", Player, Items);

JsonValue Formations(CallContext& context)
{
    return ListReply(context, "formation_list", "user_formation_list");
}
SERVER_CALL("GET", "api/v1/my/formation", Player, Formations);

// The home screen's prompt to review the game: the client tells how far the player has got with it.
JsonValue ReviewInduction(CallContext& context)
{
    JsonValue profile = context.Caller().Part("user_mixed_data").value_or(JsonValue::Object{});
    profile.Set("review_induction", context.RequiredInt32("review_induction"));
    context.Caller().SetPart("user_mixed_data", profile);
    return JsonValue::Object{};
}
SERVER_CALL("PUT", "api/v1/my/review_induction", Player, ReviewInduction);

} // namespace
} // namespace VQX::Testing
