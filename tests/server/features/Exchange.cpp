// The exchange shops and the shop's groups: what each entry costs and gives, how many times it may still be taken, and
// the purchase, which takes the cost, lowers that count and gives the reward.
#include "engine/base/Strings.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>

namespace VQX::Testing {
namespace {

// The part of the player that counts purchases: an object from the entry's id, as text, to the
// times taken, such as "1" to 8. It holds no group id, so entry ids must differ across all the
// groups.
constexpr std::string_view TakenPart = "exchange_taken";
constexpr int ExchangeMenu = 0;
constexpr int ShopMenu = 2;
constexpr int MinutesPerDay = 24 * 60;

// Serves as cost, reward, member of a set and conversion alike. The content names an item, card or
// formation and stays empty for money.
struct Present {
    const char* type = "item"; // a present type's keyword
    const char* content = "";
    int num = 1;
};

struct Entry {
    int id; // the user exchange id that the client sends
    const char* masterId;
    int limit; // below 1: unlimited
    Present cost;
    Present reward;
    // Minutes from now at which the entry closes before its group; 0: with the group.
    double closesIn = 0;
    // Given on top of the reward and multiplied by the same number of times. The span owns
    // nothing, so it must point to an array that outlives the entry, as LanternSet does.
    std::span<const Present> set = {};
    // An empty type stands for no conversion: Terms reports it as false and Give hands out nothing
    // for it.
    Present conversion = {.type = "", .num = 0};
};

// Both bounds are counted from the time of the call in hand, so the periods move along with the
// clock: a group that is open stays open however long the server runs, and an ended one stays
// ended.
struct Group {
    const char* id;
    int type;
    double startsIn; // minutes from now
    double endsIn;
    std::span<const Entry> entries;
};

constexpr Present LanternSet[] = {{"game_money", "", 100}, {"item", "OITEM_SB_0000", 5}};

// Entry 3 closes 360 minutes from now, long before its group at 2910. Entry 6 is the one with a
// conversion: a player who holds the card gets the item instead.
constexpr Entry FestivalEntries[] = {
    {1, "EXC_0001_01", 10, {"item", "OITEM_EV_0000", 6}, {"item", "OITEM_WM_0001", 1}},
    {2, "EXC_0001_02", 0, {"item", "OITEM_EV_0000", 10}, {"game_money", "", 500}},
    {3, "EXC_0001_03", 3, {"item", "OITEM_EV_0001", 1}, {"item", "OITEM_SB_2000", 1}, 6 * 60},
    {4, "EXC_0001_04", 2, {"item", "OITEM_EV_0000", 30}, {"item", "OITEM_WM_0001", 1}, 0, LanternSet},
    {5, "EXC_0001_05", 1, {"item", "OITEM_EV_0001", 2}, {"formation", "FRM_0006", 1}},
    {6,
     "EXC_0001_06",
     1,
     {"item", "OITEM_EV_0001", 3},
     {"unit_card", "CARD_0001_01", 1},
     0,
     {},
     {"item", "OITEM_LB_0000", 1}},
};
constexpr Entry PastEntries[] = {
    {11, "EXC_0002_01", 5, {"item", "OITEM_EV_0000", 1}, {"item", "OITEM_SB_0000", 1}},
};
constexpr Entry StoneShopEntries[] = {
    {21, "SHOP_0001_01", 5, {"zelvo_money", "", 50}, {"item", "OITEM_LB_0000", 1}},
    {22, "SHOP_0001_02", 0, {"game_money", "", 1000}, {"item", "OITEM_SB_0040", 1}},
};
constexpr Entry NightShopEntries[] = {
    {31, "SHOP_0002_01", 3, {"zelvo_money", "", 20}, {"item", "OITEM_SB_1000", 1}, 25},
};

// The order here is the order of the lists sent to the client. EXC_0002 ended a day ago and is
// kept so that the client has an ended group to show. SHOP_0002 ends at 25.5 minutes, half a
// minute after its one entry closes at 25.
constexpr Group Groups[] = {
    {"EXC_0001", ExchangeMenu, -30 * MinutesPerDay, 2 * MinutesPerDay + 30, FestivalEntries},
    {"EXC_0002", ExchangeMenu, -30 * MinutesPerDay, -MinutesPerDay, PastEntries},
    {"SHOP_0001", ShopMenu, -MinutesPerDay, 6 * 60 + 30, StoneShopEntries},
    {"SHOP_0002", ShopMenu, -MinutesPerDay, 25.5, NightShopEntries},
};

std::string DateIn(const CallContext& context, double minutes)
{
    return context.now.AddMinutes(minutes).ToString();
}

// A player who has bought nothing has no such part; the empty value then reads as 0 for any entry.
int Taken(const Player& player, int entryId)
{
    return player.Part(TakenPart).value_or(JsonValue())[std::to_string(entryId)].AsInt();
}

// 0 means both "unlimited" and "none left", so a caller that refuses purchases must look at the
// entry's limit first, as Buy does. With a limit of 10 and 8 taken it gives 2; the maximum keeps
// it from going below 0 when more were taken than the limit now allows.
int Left(const Player& player, const Entry& entry)
{
    return entry.limit < 1 ? 0 : std::max(entry.limit - Taken(player, entry.id), 0);
}

JsonValue PresentRecord(const Present& present)
{
    return JsonValue::Object{{"mail_attachment_type", present.type},
                             {"mail_attachment_content", present.content},
                             {"mail_attachment_num", present.num}};
}

// Members are numbered from 1 within their entry, so the set of EXC_0001_04 gets SET_EXC_0001_04_1
// and SET_EXC_0001_04_2. An entry without a set gives an empty array.
JsonValue SetRecord(const Entry& entry)
{
    JsonValue::Array members;
    for (std::size_t i = 0; i < entry.set.size(); ++i) {
        JsonValue member = PresentRecord(entry.set[i]);
        member.Set("item_set_master_id", fmt::format("SET_{}_{}", entry.masterId, i + 1));
        member.Set("conversion", false);
        members.push_back(std::move(member));
    }
    return JsonValue(std::move(members));
}

// The fixed terms of an entry, the same for any player; what is left for the caller is added by
// EntryRecord. The start is the group's, while the end is the entry's own when it closes earlier.
// CheckOpen works out the end by the same rule, so a change here must be made there too, or the
// client would be shown a date that the purchase does not keep.
JsonValue Terms(const CallContext& context, const Group& group, const Entry& entry)
{
    const bool closes = entry.closesIn != 0;
    const std::string end = closes ? DateIn(context, entry.closesIn) : DateIn(context, group.endsIn);
    JsonValue terms = PresentRecord(entry.reward);
    terms.Set("item_exchange_master_id", entry.masterId);
    terms.Set("item_exchange_group_master_id", group.id);
    terms.Set("update_type", "none");
    terms.Set("limit_num", entry.limit);
    terms.Set("start_date", DateIn(context, group.startsIn));
    terms.Set("end_date", end);
    terms.Set("low_order_master_type", entry.cost.type);
    terms.Set("low_order_item_master_id", entry.cost.content);
    terms.Set("low_order_item_num", entry.cost.num);
    terms.Set("item_bonus_list", SetRecord(entry));
    // Looks at the first character to tell an empty type, so the type must not be null.
    terms.Set("conversion", *entry.conversion.type != '\0');
    terms.Set("conversion_attachment_type", entry.conversion.type);
    terms.Set("conversion_attachment_content", entry.conversion.content);
    terms.Set("conversion_attachment_num", entry.conversion.num);
    // This field carries a date as text, not a flag: the entry's own closing time, or empty text
    // when it closes with its group.
    terms.Set("closed", closes ? end : "");
    terms.Set("is_new", closes ? 1 : 0);
    return terms;
}

// The reply has two fields named limit_num: the outer one is what this player may still take, the
// inner one in the terms is the full limit. After 8 purchases of entry 1 they read 2 and 10. The
// dates are copied from the terms so that both levels agree.
JsonValue EntryRecord(const CallContext& context, const Group& group, const Entry& entry)
{
    const JsonValue terms = Terms(context, group, entry);
    return JsonValue::Object{{"user_item_exchange_id", entry.id},
                             {"item_exchange_master_id", entry.masterId},
                             {"limit_num", Left(context.Caller(), entry)},
                             {"start_date", terms["start_date"]},
                             {"end_date", terms["end_date"]},
                             {"item_exchange_data", terms}};
}

JsonValue GroupRecord(const CallContext& context, const Group& group)
{
    JsonValue::Array entries;
    for (const Entry& entry : group.entries)
        entries.push_back(EntryRecord(context, group, entry));
    // The group keeps its own end date here even where one of its entries closes sooner.
    return JsonValue::Object{{"item_exchange_group_master_id", group.id},
                             {"item_exchange_group_button_image_url_master_id", fmt::format("BTN_{}", group.id)},
                             {"item_exchange_group_type", group.type},
                             {"detail_page_url_master_id", ""},
                             {"start_date", DateIn(context, group.startsIn)},
                             {"end_date", DateIn(context, group.endsIn)},
                             {"user_item_exchange_list", JsonValue(std::move(entries))}};
}

JsonValue ListReply(JsonValue::Array groups)
{
    return JsonValue::Object{{"item_exchange_list", JsonValue(std::move(groups))},
                             {"mail_attachment_list", JsonValue::Array{}}};
}

// The groups of one kind, the ended ones too: the client tells them apart by their dates.
JsonValue GroupsOfType(CallContext& context)
{
    // A call without the parameter gets the exchange menu, type 0. Text that does not parse is
    // refused, while a number that no group has simply gives an empty list.
    const std::optional<int> type = Strings::ParseInt(context.QueryValue("item_exchange_group_type").value_or("0"));
    if (!type)
        throw ApiError(ErrorCode::ValidationCheckError, "The kind of exchange groups is no number");
    JsonValue::Array groups;
    for (const Group& group : Groups) {
        if (group.type == *type)
            groups.push_back(GroupRecord(context, group));
    }
    return ListReply(std::move(groups));
}
SERVER_CALL("GET", "api/v1/exchange", Player, GroupsOfType);

JsonValue OneGroup(CallContext& context)
{
    const std::string& id = context.pathIds.at(0);
    // The comparison is with a std::string, so it compares the text of the ids and not their
    // addresses.
    const auto group = std::ranges::find_if(Groups, [&id](const Group& each) { return each.id == id; });
    if (group == std::end(Groups))
        throw ApiError(ErrorCode::MasterDataNotFound, "その交換所はありません。");
    return ListReply({GroupRecord(context, *group)});
}
SERVER_CALL("GET", "api/v1/exchange/group/{}", Player, OneGroup);

// Both pointers are set or both are null, so testing the entry is enough. They point into the
// constant tables and stay valid for as long as the program runs.
struct Found {
    const Group* group = nullptr;
    const Entry* entry = nullptr;
};

// The client's id, of any size, is compared whole: one beyond an `int` is no entry's.
Found FindEntry(std::int64_t id)
{
    for (const Group& group : Groups) {
        for (const Entry& entry : group.entries) {
            if (entry.id == id)
                return {&group, &entry};
        }
    }
    return {};
}

// Refuses before it takes anything when the player holds too little of an item. A type other than
// the two kinds of money is treated as an item. Buy lets at most 999 times through, so the dearest
// cost in the tables, 1000 coins, comes to 999000 and fits an int.
void TakeCost(Player& player, const Present& cost, int times)
{
    const int amount = cost.num * times;
    const std::string_view type = cost.type;
    if (type == "zelvo_money") {
        player.SpendVirtualMoney(amount);
        return;
    }
    if (type == "game_money") {
        player.SpendGameMoney(amount, "銭が足りません。");
        return;
    }
    // The check has to come first, because the line below lowers the count by adding a negative
    // amount.
    if (player.ItemCount(cost.content) < amount)
        throw ApiError(ErrorCode::ItemNotSub, "交換に必要なアイテムが足りません。");
    player.AddItems(cost.content, -amount);
}

// Reads the whole object, changes one count and writes the object back, so the counts of other
// entries survive. Unlimited entries are counted too, though Left ignores their count.
void NoteTaken(Player& player, const Entry& entry, int times)
{
    JsonValue taken = player.Part(TakenPart).value_or(JsonValue::Object{});
    taken.Set(std::to_string(entry.id), Taken(player, entry.id) + times);
    player.SetPart(TakenPart, taken);
}

// Gives the first record in the list whose key field equals the master id, or nothing. Both
// callers use it as a yes or no.
std::optional<JsonValue> OwnedOf(const Player& player, std::string_view list, std::string_view key,
                                 std::string_view masterId)
{
    for (JsonValue& owned : player.Possessions(list)) {
        if (owned[key].AsText() == masterId)
            return std::move(owned);
    }
    return std::nullopt;
}

// A unit card as a new player's are kept, at its first level with its board still to grow.
JsonValue NewUnitCard(const CallContext& context, std::string_view masterId)
{
    return JsonValue::Object{{"user_card_id", context.Caller().NewOwnedId()},
                             {"user_id", context.Caller().Id()},
                             {"card_master_id", std::string(masterId)},
                             {"board_level", 1},
                             {"ohgi_level", 1},
                             {"base_up_count", 0},
                             {"is_awakening", 0},
                             {"limit_break_count", 0},
                             {"is_favorite", 0},
                             {"is_lock", 0},
                             {"created", context.now.ToString()},
                             {"board_list", JsonValue::Array{}}};
}

JsonValue NewFormation(const CallContext& context, std::string_view masterId)
{
    return JsonValue::Object{{"user_formation_id", context.Caller().NewOwnedId()},
                             {"user_id", context.Caller().Id()},
                             {"formation_master_id", std::string(masterId)},
                             {"level", 1},
                             {"exp", 0},
                             {"remainin_exp", 0}};
}

// Declared ahead because the two functions call each other: Give passes unit cards on, and
// GiveUnitCard comes back for a conversion.
void Give(const CallContext& context, const Present& present, int times, const Present& conversion);

// A unit card the player holds already comes as its conversion; a formation she holds, only once.
void GiveUnitCard(const CallContext& context, const Present& present, int times, const Present& conversion)
{
    Player& player = context.Caller();
    // Goes copy by copy, since the first may be new and the next a duplicate: the card is stored
    // before the next pass looks for it. Three copies of a card the player lacks come to one card
    // and two conversions.
    for (int each = 0; each < present.num * times; ++each) {
        if (OwnedOf(player, "card_list", "card_master_id", present.content))
            Give(context, conversion, 1, {});
        else
            player.PutPossession("card_list", NewUnitCard(context, present.content));
    }
}

// Hands over one present, multiplied by the number of times. An empty type gives nothing, which is
// how an absent conversion passes through, and an unknown type is refused. The conversion matters
// for unit cards alone.
void Give(const CallContext& context, const Present& present, int times, const Present& conversion)
{
    Player& player = context.Caller();
    const std::string_view type = present.type;
    const int amount = present.num * times;
    if (type == "item")
        player.AddItems(present.content, amount);
    else if (type == "game_money") {
        // A false result means that the sum would pass the money limit, and it has to become a
        // refusal here, or the purchase would report coins that were not added.
        if (!player.AddGameMoney(amount))
            throw ApiError(ErrorCode::ValidationCheckError, "銭が上限を超えます。");
    } else if (type == "unit_card")
        GiveUnitCard(context, present, times, conversion);
    else if (type == "formation") {
        // The amount plays no part: one formation is stored if she lacks it, and none otherwise.
        if (!OwnedOf(player, "formation_list", "formation_master_id", present.content))
            player.PutPossession("formation_list", NewFormation(context, present.content));
    } else if (!type.empty())
        throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("交換の品{}は渡せません。", present.type));
}

// This edition's present box asks for no mail and receives none, so the reward and the set that comes with it are
// the player's at once, as a raid's and a tower floor's rewards are. The reply lists what was given.
JsonValue Deliver(const CallContext& context, const Entry& entry, int times)
{
    Give(context, entry.reward, times, entry.conversion);
    JsonValue::Array given{PresentRecord(entry.reward)};
    // PresentRecord writes the number for a single purchase, so it is replaced with the total.
    // Entry 4 taken twice lists 2 materials, 200 coins and 10 jewels.
    given.front().Set("mail_attachment_num", entry.reward.num * times);
    for (const Present& member : entry.set) {
        Give(context, member, times, {});
        JsonValue record = PresentRecord(member);
        record.Set("mail_attachment_num", member.num * times);
        given.push_back(std::move(record));
    }
    return JsonValue(std::move(given));
}

// The start belongs to the period and the end does not. Dates are compared as text, which relies
// on ToString writing them so that text order is time order. An entry with its own closing time is
// held to that one: SHOP_0002_01 closes at 25 minutes, not at its group's 25.5.
void CheckOpen(const CallContext& context, const Group& group, const Entry& entry)
{
    const std::string now = context.now.ToString();
    const std::string end = entry.closesIn != 0 ? DateIn(context, entry.closesIn) : DateIn(context, group.endsIn);
    if (now < DateIn(context, group.startsIn) || now >= end)
        throw ApiError(ErrorCode::ValidationCheckError, "交換期間外です。");
}

// Handles the lines in the order sent, and each one sees the counts and holdings that the lines
// before it left. Two lines for the same entry thus share its limit: with 10 allowed, 8 and then 3
// is refused at the second. Within a line, the checks of id, number, period and limit come before
// anything is taken.
JsonValue Buy(CallContext& context)
{
    JsonValue::Array delivered;
    for (const JsonValue& line : context.RequiredArray("user_item_exchange_list")) {
        const Found found = FindEntry(line["user_item_exchange_id"].AsInt64());
        // Read at 64 bits and held to 1 to 999 below, so the later casts to int lose nothing.
        const std::int64_t times = line["num"].AsInt64();
        if (!found.entry)
            throw ApiError(ErrorCode::MasterDataNotFound, "その交換はありません。");
        if (times < 1 || times > 999)
            throw ApiError(ErrorCode::ValidationCheckError, "交換する数が正しくありません。");
        CheckOpen(context, *found.group, *found.entry);
        // The limit is tested first because Left gives 0 for an unlimited entry, which would
        // otherwise refuse every purchase of it.
        if (found.entry->limit > 0 && times > Left(context.Caller(), *found.entry))
            throw ApiError(ErrorCode::ValidationCheckError, "交換できる回数を超えています。");
        // TakeCost throws when the player cannot pay, so it stands before the count and the
        // reward: neither is touched for an unpaid purchase.
        TakeCost(context.Caller(), found.entry->cost, static_cast<int>(times));
        NoteTaken(context.Caller(), *found.entry, static_cast<int>(times));
        const JsonValue given = Deliver(context, *found.entry, static_cast<int>(times));
        // Joins the presents of all lines into one flat list; the reply does not tell which line
        // gave which.
        delivered.insert(delivered.end(), given.Items().begin(), given.Items().end());
    }
    return JsonValue::Object{{"mail_attachment_list", JsonValue(std::move(delivered))}};
}
SERVER_CALL("PUT", "api/v1/exchange/buy", Player, Buy);

} // namespace
} // namespace VQX::Testing
