#include "tests/server/state/Player.h"

#include "tests/server/features/ServerCall.h"
#include "tests/server/store/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <span>

namespace VQX::Testing {
namespace {

constexpr std::string_view ItemList = "item_list";
constexpr std::string_view VirtualMoneyPart = "virtual_money";
// The game's kinds of balance in a `user_currency_list`.
enum class CurrencyKind { GameMoney = 0, PremiumTotal = 1, PremiumPaid = 2 };
constexpr std::string_view MixedDataPart = "user_mixed_data";
// A row's item as the index of items holds it, written as the schema writes it, so that the statements that look an
// item up take the index: the other lists' rows hold none, and their records are not read for it.
constexpr std::string_view ItemKey = "(CASE WHEN list = 'item_list' THEN json_extract(record, '$.item_master_id') END)";

// The rows that a statement of many inserts at most: each is a few parameters, far within SQLite's bound.
constexpr std::size_t RowsAStatement = 64;
constexpr std::string_view PossessionsInsert = "INSERT INTO possessions (player_id, list, owned_id, place, record)";
constexpr int PossessionColumns = 5;
// A replaced possession keeps its place in the list.
constexpr std::string_view PossessionsConflict =
    "ON CONFLICT (player_id, list, owned_id) DO UPDATE SET record = excluded.record";
constexpr std::string_view PartsInsert = "INSERT INTO player_parts (player_id, name, record)";
constexpr int PartColumns = 3;
constexpr std::string_view PartsConflict = "ON CONFLICT (player_id, name) DO UPDATE SET record = excluded.record";

// "INSERT ... VALUES (?, ?), (?, ?) ON CONFLICT ...", for so many rows of so many columns.
std::string RowsStatement(std::string_view insert, std::size_t rows, int columns, std::string_view conflict)
{
    std::string row = "(?";
    for (int column = 1; column < columns; ++column)
        row += ", ?";
    row += ")";
    std::string sql = fmt::format("{} VALUES {}", insert, row);
    for (std::size_t more = 1; more < rows; ++more)
        sql.append(", ").append(row);
    return sql.append(" ").append(conflict);
}

// Members of a reply root that belong to the reply and not to the player.
bool IsReplyMember(std::string_view key)
{
    return key == "return_status" || key == "error_data" || key == "time" || key == "date" ||
           key == "master_data_url_time" || key == "master_data_resource_sound_time" || key == "nativeSessionId";
}

// A sack nests its list under its own key, beside the sack's own fields: {"weapon_list": [...], "limit": 100}.
bool IsSack(std::string_view key, const JsonValue& value)
{
    return value.IsObject() && value[key].IsArray();
}

JsonValue Without(const JsonValue& object, std::string_view key)
{
    JsonValue::Object members;
    for (const auto& [name, member] : object.Members()) {
        if (name != key)
            members.emplace_back(name, member);
    }
    return members;
}

// An id that no record holds, written in the owner's place and then cut out of the text.
constexpr std::int64_t OwnerMark = 7'351'902'846'113'509;
constexpr std::string_view OwnerKey = "\"user_id\":";

// The record with every "user_id" in it naming `owner`.
JsonValue WithOwner(const JsonValue& value, std::int64_t owner)
{
    if (value.IsArray()) {
        JsonValue::Array items;
        for (const JsonValue& item : value.Items())
            items.push_back(WithOwner(item, owner));
        return items;
    }
    if (!value.IsObject())
        return value;
    JsonValue::Object members;
    for (const auto& [key, member] : value.Members())
        members.emplace_back(key, key == "user_id" ? JsonValue(owner) : WithOwner(member, owner));
    return members;
}

StoredRecord::OwnedText OwnedTextOf(const JsonValue& record)
{
    const std::string text = WithOwner(record, OwnerMark).ToString();
    const std::string mark = std::to_string(OwnerMark);
    StoredRecord::OwnedText owned;
    std::size_t start = 0;
    for (std::size_t found = text.find(mark); found != std::string::npos; found = text.find(mark, start)) {
        // The mark is a number of the record's own only by a chance that is checked, never assumed.
        if (found < OwnerKey.size() || text.compare(found - OwnerKey.size(), OwnerKey.size(), OwnerKey) != 0)
            throw std::logic_error("A stored record holds the owner's mark as a value of its own");
        owned.pieces.push_back(text.substr(start, found - start));
        start = found + mark.size();
    }
    owned.pieces.push_back(text.substr(start));
    return owned;
}

constexpr std::string_view PossessionsInOrder =
    "SELECT record FROM possessions WHERE player_id = ? AND list = ? ORDER BY place";

JsonValue ParseStored(const std::string& text)
{
    if (std::optional<JsonValue> value = JsonValue::Parse(text))
        return std::move(*value);
    throw DatabaseError("A stored record is not JSON");
}

// A row of the possessions and the record that it holds.
struct StoredRow {
    std::int64_t rowId = 0;
    std::string record;
};

// The item's stacks: how many of it there are in all, as `ItemCount` sums them, and the first of them in the list.
struct ItemStacks {
    std::int64_t count = 0;
    std::optional<StoredRow> first;
};

// In one statement, since a change of the count reads both in the writers' turn, and in the order of the index: a
// player holds one stack of an item, seldom two, and an ORDER BY would sort them in a table of its own.
ItemStacks StacksOf(const Database& database, std::int64_t playerId, std::string_view itemMasterId)
{
    static const std::string sql =
        fmt::format("SELECT rowid, record, place, json_extract(record, '$.num') FROM possessions "
                    "WHERE player_id = ? AND list = ? AND {} = ?",
                    ItemKey);
    Statement query = database.Prepare(sql);
    query.BindAll(playerId, std::string(ItemList), std::string(itemMasterId));
    ItemStacks stacks;
    std::int64_t firstPlace = 0;
    while (query.Step()) {
        stacks.count += query.Int(3);
        if (!stacks.first || query.Int(2) < firstPlace) {
            firstPlace = query.Int(2);
            stacks.first = StoredRow{.rowId = query.Int(0), .record = query.Text(1)};
        }
    }
    return stacks;
}

} // namespace

std::string OwnedIdOf(const JsonValue& record, std::size_t place)
{
    for (const auto& [name, value] : record.Members()) {
        if (name.starts_with("user_") && name.ends_with("_id") && name != "user_id" && value.IsInteger())
            return std::to_string(value.AsInt64());
    }
    for (const auto& [name, value] : record.Members()) {
        if (name.ends_with("_master_id") && value.IsText())
            return value.AsText();
    }
    return fmt::format("#{}", place);
}

JsonValue Player::Record(const JsonValue& layout) const
{
    JsonValue record = JsonValue::Object{};
    for (const auto& [key, shape] : layout.Members()) {
        if (IsReplyMember(key))
            continue;
        const bool isList = shape.IsArray();
        const std::optional<JsonValue> part = isList ? std::nullopt : Part(key);
        if (isList) {
            record.Set(key, JsonValue::Array(Possessions(key)));
        } else if (IsSack(key, shape)) {
            JsonValue sack = part.value_or(JsonValue::Object{});
            sack.Set(key, JsonValue::Array(Possessions(key)));
            record.Set(key, std::move(sack));
        } else if (part) {
            record.Set(key, *part);
        }
    }
    return record;
}

std::string StoredRecord::OwnedText::For(std::int64_t owner) const
{
    const std::string ownerText = std::to_string(owner);
    std::string text = pieces.front();
    for (std::size_t piece = 1; piece < pieces.size(); ++piece)
        text.append(ownerText).append(pieces[piece]);
    return text;
}

StoredRecord::StoredRecord(const JsonValue& record)
{
    for (const auto& [key, value] : record.Members()) {
        if (IsReplyMember(key))
            continue;
        // A list goes in as it stands, each in its place.
        const JsonValue::Array& items = Player::ListIn(record, key);
        for (std::size_t place = 0; place < items.size(); ++place)
            possessions.push_back(
                {key, OwnedIdOf(items[place], place), static_cast<std::int64_t>(place), OwnedTextOf(items[place])});
        if (!value.IsArray())
            parts.push_back({key, OwnedTextOf(IsSack(key, value) ? Without(value, key) : value)});
    }
}

// A new player's rows go in a few statements of many rows each, where one a row took some 27 thousand instructions
// of the writers' turn: most of them each statement's own (its bindings, its undo journal, its start and end).
void Player::StoreRecord(const StoredRecord& record)
{
    const auto& possessions = record.Possessions();
    for (std::size_t first = 0; first < possessions.size(); first += RowsAStatement)
        InsertPossessions(std::span(possessions).subspan(first, std::min(RowsAStatement, possessions.size() - first)));
    const auto& parts = record.Parts();
    for (std::size_t first = 0; first < parts.size(); first += RowsAStatement)
        InsertParts(std::span(parts).subspan(first, std::min(RowsAStatement, parts.size() - first)));
}

void Player::InsertPossessions(std::span<const StoredRecord::Possession> possessions)
{
    // Bound as they are, so each is kept until the statement is done with.
    std::vector<std::string> texts;
    texts.reserve(possessions.size());
    Statement insert =
        database.Prepare(RowsStatement(PossessionsInsert, possessions.size(), PossessionColumns, PossessionsConflict));
    int row = 0;
    for (const StoredRecord::Possession& possession : possessions) {
        const int first = PossessionColumns * row++;
        insert.Bind(first + 1, id);
        insert.BindUnowned(first + 2, possession.list);
        insert.BindUnowned(first + 3, possession.ownedId);
        insert.Bind(first + 4, possession.place);
        insert.BindUnowned(first + 5, texts.emplace_back(possession.text.For(id)));
    }
    insert.Run();
}

void Player::InsertParts(std::span<const StoredRecord::Part> parts)
{
    std::vector<std::string> texts;
    texts.reserve(parts.size());
    Statement insert = database.Prepare(RowsStatement(PartsInsert, parts.size(), PartColumns, PartsConflict));
    int row = 0;
    for (const StoredRecord::Part& part : parts) {
        const int first = PartColumns * row++;
        insert.Bind(first + 1, id);
        insert.BindUnowned(first + 2, part.name);
        insert.BindUnowned(first + 3, texts.emplace_back(part.text.For(id)));
    }
    insert.Run();
}

const JsonValue::Array& Player::ListIn(const JsonValue& record, std::string_view list)
{
    const JsonValue& value = record[list];
    return IsSack(list, value) ? value[list].Items() : value.Items();
}

std::optional<JsonValue> Player::Part(std::string_view name) const
{
    const std::optional<std::string> text =
        database.QueryText("SELECT record FROM player_parts WHERE player_id = ? AND name = ?", {id, std::string(name)});
    return text ? std::optional(ParseStored(*text)) : std::nullopt;
}

JsonValue Player::PartNumber(std::string_view name, std::string_view member) const
{
    Statement query = database.Prepare("SELECT json_type(record, ?3), json_extract(record, ?3) FROM player_parts "
                                       "WHERE player_id = ?1 AND name = ?2");
    query.BindAll(id, std::string(name), fmt::format("$.\"{}\"", member));
    if (!query.Step())
        return {};
    const std::string type = query.Text(0);
    if (type == "integer")
        return query.Int(1);
    return type == "real" ? JsonValue(query.Double(1)) : JsonValue();
}

void Player::SetPart(std::string_view name, const JsonValue& record)
{
    SetPartText(name, record.ToString());
}

void Player::SetPartText(std::string_view name, std::string text)
{
    static const std::string sql = RowsStatement(PartsInsert, 1, PartColumns, PartsConflict);
    database.Change(sql, {id, std::string(name), std::move(text)});
}

std::vector<JsonValue> Player::Possessions(std::string_view list) const
{
    Statement query = database.Prepare(PossessionsInOrder);
    query.BindAll(id, std::string(list));
    std::vector<JsonValue> found;
    while (query.Step())
        found.push_back(ParseStored(query.Text(0)));
    return found;
}

JsonValue Player::WrittenPossessions(std::string_view list) const
{
    Statement query = database.Prepare(PossessionsInOrder);
    query.BindAll(id, std::string(list));
    auto written = std::make_shared<std::string>("[");
    while (query.Step()) {
        if (written->size() > 1)
            *written += ',';
        *written += query.Text(0);
    }
    *written += ']';
    return JsonValue::FromWritten(std::move(written));
}

std::optional<JsonValue> Player::Possession(std::string_view list, std::string_view ownedId) const
{
    const std::optional<std::string> text =
        database.QueryText("SELECT record FROM possessions WHERE player_id = ? AND list = ? AND owned_id = ?",
                           {id, std::string(list), std::string(ownedId)});
    return text ? std::optional(ParseStored(*text)) : std::nullopt;
}

void Player::PutPossession(std::string_view list, const JsonValue& record)
{
    const std::int64_t place =
        database.QueryInt("SELECT COUNT(*) FROM possessions WHERE player_id = ? AND list = ?", {id, std::string(list)})
            .value_or(0);
    InsertPossession(list, record, place);
}

void Player::InsertPossession(std::string_view list, const JsonValue& record, std::int64_t place)
{
    InsertPossessionText(list, OwnedIdOf(record, static_cast<std::size_t>(place)), place, record.ToString());
}

void Player::InsertPossessionText(std::string_view list, std::string ownedId, std::int64_t place, std::string text)
{
    static const std::string sql = RowsStatement(PossessionsInsert, 1, PossessionColumns, PossessionsConflict);
    database.Change(sql, {id, std::string(list), std::move(ownedId), place, std::move(text)});
}

bool Player::RemovePossession(std::string_view list, std::string_view ownedId)
{
    return database.Change("DELETE FROM possessions WHERE player_id = ? AND list = ? AND owned_id = ?",
                           {id, std::string(list), std::string(ownedId)}) > 0;
}

std::int64_t Player::NewOwnedId() const
{
    return database.QueryInt("SELECT MAX(CAST(owned_id AS INTEGER)) FROM possessions WHERE player_id = ?", {id})
               .value_or(0) +
           1;
}

int Player::ItemCount(std::string_view itemMasterId) const
{
    static const std::string sql = fmt::format(
        "SELECT SUM(json_extract(record, '$.num')) FROM possessions WHERE player_id = ? AND list = ? AND {} = ?",
        ItemKey);
    return static_cast<int>(database.QueryInt(sql, {id, std::string(ItemList), std::string(itemMasterId)}).value_or(0));
}

void Player::AddItems(std::string_view itemMasterId, int count, int limit)
{
    const ItemStacks stacks = StacksOf(database, id, itemMasterId);
    const int total = static_cast<int>(stacks.count) + count;
    if (total < 0)
        throw ApiError(ErrorCode::ItemNotSub, fmt::format("Not enough of {}", itemMasterId));
    if (total > limit)
        throw ApiError(ErrorCode::ItemLimitOver, fmt::format("No room for more of {}", itemMasterId));

    // The first stack of the item, without reading every other, is changed where it lies, and so keeps its place.
    if (stacks.first) {
        JsonValue item = ParseStored(stacks.first->record);
        item.Set("num", total);
        database.Change("UPDATE possessions SET record = ? WHERE rowid = ?", {item.ToString(), stacks.first->rowId});
        return;
    }
    JsonValue item = JsonValue::Object{
        {"user_item_id", NewOwnedId()}, {"user_id", id}, {"item_master_id", std::string(itemMasterId)}};
    item.Set("num", total);
    PutPossession(ItemList, item);
}

int Player::VirtualMoney() const
{
    const JsonValue money = Part(VirtualMoneyPart).value_or(JsonValue());
    return money["free_virtual_money"].AsInt() + money["paid_virtual_money"].AsInt();
}

JsonValue Player::VirtualMoneyRecord() const
{
    const JsonValue money = Part(VirtualMoneyPart).value_or(JsonValue());
    return JsonValue::Object{{"paid_virtual_money", money["paid_virtual_money"].AsInt()},
                             {"free_virtual_money", money["free_virtual_money"].AsInt()}};
}

void Player::SpendVirtualMoney(int amount)
{
    JsonValue money = Part(VirtualMoneyPart).value_or(JsonValue::Object{});
    const int free = money["free_virtual_money"].AsInt();
    const int paid = money["paid_virtual_money"].AsInt();
    if (amount < 0 || free + paid < amount)
        throw ApiError(ErrorCode::ShortageVirtual, "灯石が足りません。");
    const int fromFree = std::min(free, amount);
    money.Set("free_virtual_money", free - fromFree);
    money.Set("paid_virtual_money", paid - (amount - fromFree));
    SetPart(VirtualMoneyPart, money);
}

int Player::GameMoney() const
{
    return Part(MixedDataPart).value_or(JsonValue())["game_money"].AsInt();
}

void Player::SpendGameMoney(int amount, std::string_view shortage)
{
    const int money = GameMoney();
    if (amount < 0 || money < amount)
        throw ApiError(ErrorCode::ShortageMoney, std::string(shortage));
    JsonValue mixed = Part(MixedDataPart).value_or(JsonValue::Object{});
    mixed.Set("game_money", money - amount);
    SetPart(MixedDataPart, mixed);
}

bool Player::AddGameMoney(std::int64_t amount)
{
    JsonValue mixed = Part(MixedDataPart).value_or(JsonValue::Object{});
    const std::int64_t money = mixed["game_money"].AsInt64() + amount;
    if (money > MaxGameMoney)
        return false;
    mixed.Set("game_money", money);
    SetPart(MixedDataPart, mixed);
    return true;
}

JsonValue Player::CurrencyList() const
{
    const auto balance = [](CurrencyKind kind, std::int64_t value) {
        return JsonValue::Object{{"currency_kind", static_cast<int>(kind)}, {"value", value}};
    };
    const JsonValue money = Part(VirtualMoneyPart).value_or(JsonValue());
    return JsonValue::Array{balance(CurrencyKind::GameMoney, GameMoney()),
                            balance(CurrencyKind::PremiumTotal, VirtualMoney()),
                            balance(CurrencyKind::PremiumPaid, money["paid_virtual_money"].AsInt())};
}

void Player::AddFreeVirtualMoney(int amount)
{
    JsonValue money = Part(VirtualMoneyPart).value_or(JsonValue::Object{});
    money.Set("free_virtual_money", money["free_virtual_money"].AsInt() + amount);
    if (!money.Contains("paid_virtual_money"))
        money.Set("paid_virtual_money", 0);
    SetPart(VirtualMoneyPart, money);
}

} // namespace VQX::Testing
