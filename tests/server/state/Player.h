#pragma once

#include "engine/base/JsonValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VQX::Testing {

using namespace Engine;

class Database;

// A whole record as the rows that store it, written once for any number of players: each row's text has a gap wherever
// the record names its owner ("user_id"), which each player's copy fills with its own id.
class StoredRecord {
public:
    explicit StoredRecord(const JsonValue& record);

    // A record's text in pieces, between which its owner's id goes.
    struct OwnedText {
        std::vector<std::string> pieces;
        std::string For(std::int64_t owner) const;
    };
    struct Possession {
        std::string list;
        std::string ownedId;
        std::int64_t place;
        OwnedText text;
    };
    struct Part {
        std::string name;
        OwnedText text;
    };

    const std::vector<Possession>& Possessions() const { return possessions; }
    const std::vector<Part>& Parts() const { return parts; }

private:
    std::vector<Possession> possessions;
    std::vector<Part> parts;
};

// One player's data in the database, in the shapes of the player-data reply. What the player owns lies one row a
// thing, under the key of its list ("item_list"), by its owned id; the single records ("user_mixed_data") and
// whatever a feature keeps for the player lie as parts, by name. Every write goes to the caller's transaction.
class Player {
public:
    Player(Database& database, std::int64_t id) : database(database), id(id) {}

    std::int64_t Id() const { return id; }

    // The whole player, as the player-data reply gives it; `layout` gives the order of its members.
    JsonValue Record(const JsonValue& layout) const;
    // Stores a whole record as all that the player owns and all parts, this player its owner: for a new player, who
    // has none yet.
    void StoreRecord(const StoredRecord& record);
    // The possessions of a list in a whole record: the list itself, or a sack's (`{"card_list": [...], "limit": 9}`).
    static const JsonValue::Array& ListIn(const JsonValue& record, std::string_view list);

    std::optional<JsonValue> Part(std::string_view name) const;
    // A number among a part's members, read where it lies, without the rest of the part: null where the part or the
    // member is missing or holds no number, as `Part(name)[member]` would give it for a number's uses (`AsInt`).
    JsonValue PartNumber(std::string_view name, std::string_view member) const;
    void SetPart(std::string_view name, const JsonValue& record);

    std::vector<JsonValue> Possessions(std::string_view list) const;
    // The same list for a reply, its records written as they were stored and none of them read: each was stored as
    // the server writes it, so that reading and writing it again gives the same text.
    JsonValue WrittenPossessions(std::string_view list) const;
    std::optional<JsonValue> Possession(std::string_view list, std::string_view ownedId) const;
    // Adds it, or replaces the one with the same owned id.
    void PutPossession(std::string_view list, const JsonValue& record);
    bool RemovePossession(std::string_view list, std::string_view ownedId);
    // An owned id that no possession of any kind has yet.
    std::int64_t NewOwnedId() const;

    // How many of an item the player has; 0 for one never had.
    int ItemCount(std::string_view itemMasterId) const;
    // Adds or takes away items; refuses to go below none or above `limit`.
    void AddItems(std::string_view itemMasterId, int count, int limit = MaxItemCount);

    static constexpr int MaxItemCount = 99'999;

    // The premium currency, free and paid; the free part is spent first.
    int VirtualMoney() const;
    // Both parts, as the login and the player-data fetch give them.
    JsonValue VirtualMoneyRecord() const;
    void SpendVirtualMoney(int amount);
    void AddFreeVirtualMoney(int amount);

    // The game money, kept in the mixed data over logins; spending refuses with 2000 when there is too little, in the
    // words of the feature that spends it.
    int GameMoney() const;
    void SpendGameMoney(int amount, std::string_view shortage = "銭が足りません。");
    // Adds nothing and answers false when the money would pass its cap; the feature says how it refuses.
    [[nodiscard]] bool AddGameMoney(std::int64_t amount);

    // The balances as the login and the player-data fetch give them (`user_currency_list`): the game money, the
    // premium currency's total and its paid part, by the game's currency kinds.
    JsonValue CurrencyList() const;

    static constexpr std::int64_t MaxGameMoney = 2'000'000'000;

private:
    void InsertPossession(std::string_view list, const JsonValue& record, std::int64_t place);
    void SetPartText(std::string_view name, std::string text);
    void InsertPossessionText(std::string_view list, std::string ownedId, std::int64_t place, std::string text);
    void InsertPossessions(std::span<const StoredRecord::Possession> possessions);
    void InsertParts(std::span<const StoredRecord::Part> parts);

    Database& database;
    std::int64_t id;
};

// The key of a possession: its owned id ("user_weapon_id"), else its master id, else its place in the list.
std::string OwnedIdOf(const JsonValue& record, std::size_t place);

} // namespace VQX::Testing
