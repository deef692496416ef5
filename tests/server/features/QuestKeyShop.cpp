// The key shop: sets of quest keys bought with premium currency, which the player holds at once.
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/Player.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

constexpr std::string_view Products = R"json([
  {"quest_key_shop_master_id": "KEY_SHOP_0001", "quest_key_shop_name": "灯籠の鍵 3本",
   "quest_key_shop_detail": "特別なクエストへの道を開く鍵のセット。",
   "currency_kind": 1, "need_num": 30, "item_master_id": "OITEM_KY_0000", "item_num": 3}
])json";

const JsonValue& ProductList()
{
    static const JsonValue products = JsonValue::Parse(Products).value_or(JsonValue::Array{});
    return products;
}

const JsonValue* FindProduct(std::string_view id)
{
    for (const JsonValue& product : ProductList().Items()) {
        if (product["quest_key_shop_master_id"].AsText() == id)
            return &product;
    }
    return nullptr;
}

JsonValue KeyShop(CallContext&)
{
    return JsonValue::Object{{"quest_key_shop_list", ProductList()}};
}
SERVER_CALL("GET", "api/v1/quest_key_shop", Player, KeyShop);

// Takes the price, free stones first, and gives the keys; a price the stones do not cover gives nothing.
JsonValue BuyKeys(CallContext& context)
{
    const std::string id = context.RequiredText("quest_key_shop_master_id");
    const JsonValue* product = FindProduct(id);
    if (!product)
        throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("商品{}がありません。", id));
    context.Caller().SpendVirtualMoney((*product)["need_num"].AsInt());
    context.Caller().AddItems((*product)["item_master_id"].AsText(), (*product)["item_num"].AsInt());
    return JsonValue::Object{{"item_list", context.Caller().WrittenPossessions("item_list")}};
}
SERVER_CALL("PUT", "api/v1/quest_key_shop", Player, BuyKeys);

} // namespace
} // namespace VQX::Testing
