// Selling owned support cards, swords, amulets and items for game money. A sale is taken whole or not at all: every
// thing named must be the player's, every count owned, the price the master's own sum, and the money must stay
// within its cap.
#include "tests/server/features/ExpeditionTeams.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <cstdint>
#include <set>
#include <string>

namespace VQX::Testing {
namespace {

// A refused sale leaves the player on the sell screen: the error window has only its close button.
constexpr int CloseButton = 8;

struct Goods {
    std::string_view list;   // the player-data list that holds them
    std::string_view idsKey; // the request's member that names them
    std::string_view table;  // their master table
    std::string_view masterKey;
};

constexpr std::string_view SupportCards = "support_chara_list";

constexpr Goods SellableGoods[] = {
    {SupportCards, "sell_user_support_chara_ids", "MASTER_DATA_SUPPORT_CHARA", "support_chara_master_id"},
    {"weapon_list", "sell_user_weapon_ids", "MASTER_DATA_WEAPON", "weapon_master_id"},
    {"user_amulet_list", "sell_user_amulet_ids", "MASTER_DATA_AMULET", "amulet_master_id"},
};

[[noreturn]] void Refuse(int code, std::string message)
{
    throw ApiError(code, std::move(message), CloseButton);
}

std::int64_t SellPrice(const CallContext& context, std::string_view table, std::string_view key,
                       std::string_view masterId)
{
    const auto row = context.Master().Row(table, key, masterId);
    if (!row)
        Refuse(ErrorCode::MasterDataNotFound, "売却できないものが含まれています。");
    return (*row)["sell_price"].AsInt64();
}

// A support card in an expedition team is the team's until the team lets it go.
void CheckFree(const CallContext& context, const Goods& goods, std::int64_t ownedId)
{
    if (goods.list == SupportCards && IsInExpeditionTeam(context.Caller(), ownedId))
        Refuse(ErrorCode::SupportCharaNotFree, "遠征部隊にいるカードは売却できません。");
}

// Removes the named cards, swords or amulets and gives their price.
std::int64_t TakeGoods(CallContext& context, const Goods& goods)
{
    std::int64_t price = 0;
    std::set<std::string> seen;
    for (const JsonValue& id : context.RequiredArray(goods.idsKey)) {
        const std::string ownedId = std::to_string(id.AsInt64());
        const auto owned = context.Caller().Possession(goods.list, ownedId);
        if (!id.IsInteger() || !seen.insert(ownedId).second || !owned)
            Refuse(ErrorCode::UserDataNotFound, "所持していないものが含まれています。");
        CheckFree(context, goods, id.AsInt64());
        price += SellPrice(context, goods.table, goods.masterKey, (*owned)[goods.masterKey].AsText());
        context.Caller().RemovePossession(goods.list, ownedId);
    }
    return price;
}

// Lowers the named item stacks and gives their price.
std::int64_t TakeItems(CallContext& context)
{
    std::int64_t price = 0;
    std::set<std::string> seen;
    for (const JsonValue& entry : context.RequiredArray("sell_user_item_list")) {
        const std::string ownedId = std::to_string(entry["user_item_id"].AsInt64());
        const std::int64_t count = entry["num"].AsInt64();
        const auto owned = context.Caller().Possession("item_list", ownedId);
        if (!seen.insert(ownedId).second || !owned)
            Refuse(ErrorCode::UserDataNotFound, "所持していないアイテムが含まれています。");
        if (count < 1 || count > (*owned)["num"].AsInt64())
            Refuse(ErrorCode::ItemNotSub, "アイテムの数が足りません。");
        const std::string masterId = (*owned)["item_master_id"].AsText();
        price += SellPrice(context, "MASTER_DATA_OUTGAME_ITEM", "item_master_id", masterId) * count;
        context.Caller().AddItems(masterId, static_cast<int>(-count));
    }
    return price;
}

JsonValue Sell(CallContext& context)
{
    const std::int64_t claimed = context.RequiredInt("sell_price");
    std::int64_t price = TakeItems(context);
    for (const Goods& goods : SellableGoods)
        price += TakeGoods(context, goods);
    if (price != claimed)
        Refuse(ErrorCode::ValidationCheckError, "売却額が違います。");
    if (!context.Caller().AddGameMoney(price))
        Refuse(ErrorCode::ValidationCheckError, "所持銭が上限を超えます。");
    return JsonValue::Object{{"user_sell_item_list", context.Caller().WrittenPossessions("item_list")}};
}
SERVER_CALL("PUT", "api/v1/itemshop/sell", Player, Sell);

} // namespace
} // namespace VQX::Testing
