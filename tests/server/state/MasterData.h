#pragma once

#include "engine/base/JsonValue.h"
#include "tests/server/state/SharedText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace VQX::Testing {

using namespace Engine;

class PartyPower;

// The value as it is written now, to be written so again in every reply that holds it (`JsonValue::FromWritten`).
inline JsonValue WrittenOnce(const JsonValue& value)
{
    return JsonValue::FromWritten(std::make_shared<const std::string>(value.ToString()));
}

// The packed master data that the client reads too, so that the server's prices, costs and tables are the game's.
class MasterData {
public:
    // From the text of the packed master data, in the packed content of `contentFolder`; throws for text that is no
    // JSON.
    MasterData(std::string contentFolder, std::string text);
    ~MasterData();

    // The rows of a table, by its name in the file ("MASTER_DATA_ITEM"); empty for a table that is not there.
    const JsonValue::Array& Rows(std::string_view table) const;
    // The table as a member of a reply (`"MASTER_DATA_ITEM":[…]`), written once and shared by every call that passes
    // the table on as it is; null for a table that is not there.
    const SharedText* Member(std::string_view table) const;
    // The row whose `key` is `id`.
    std::optional<JsonValue> Row(std::string_view table, std::string_view key, std::string_view id) const;
    // The same where it stays, for a caller that copies only what it needs of it; null when there is none.
    const JsonValue* FindRow(std::string_view table, std::string_view key, std::string_view id) const;
    // Every row whose `key` is `id`, in the table's order.
    const std::vector<const JsonValue*>& RowsWhere(std::string_view table, std::string_view key,
                                                   std::string_view id) const;
    // An integer property of the property table; the fallback when it is not there.
    int IntProperty(std::string_view name, int fallback) const;
    // A value made of the master data alone, made at the first call for `name` and remembered: the parts of replies
    // that are the same for every caller, such as an invented player's party or a card's rows, written once
    // (`JsonValue::FromWritten`).
    const JsonValue& Made(std::string_view name, const std::function<JsonValue()>& make) const;
    // A row of these tables (`Rows`, `FindRow`) as written once, for the replies that carry it as it stands.
    const JsonValue& WrittenRow(const JsonValue& row) const;
    // The combat power that the game shows for a party in the leagues' deep form (`PartyPower`). The game's tables that
    // it takes are read at its first call, which only the calls that show other players' figures make.
    int PartyPowerOf(const JsonValue& party) const;
    // The same of a party that never changes, such as an invented player's, reckoned at the first call for `owner` and
    // remembered: a ranking shows thirty of them at a time.
    int FixedPartyPowerOf(std::int64_t owner, const std::function<JsonValue()>& party) const;

private:
    std::string contentFolder;
    std::string text;
    JsonValue root;
    std::map<std::string, SharedText, std::less<>> members;
    // The rows of a table by the ids under one key, each made at the first look-up by that key: a battle's party looks
    // up hundreds of rows, each in a table of hundreds.
    using RowIndex = std::unordered_map<std::string, std::vector<const JsonValue*>>;
    const RowIndex& IndexOf(std::string_view table, std::string_view key) const;
    // Orders the indexes by table and key, and finds one by the two as they are given, uncopied.
    struct IndexOrder {
        using is_transparent = void;
        using Name = std::pair<std::string_view, std::string_view>;
        bool operator()(Name left, Name right) const { return left < right; }
    };
    mutable std::shared_mutex indexesLock;
    mutable std::map<std::pair<std::string, std::string>, RowIndex, IndexOrder> indexes;
    mutable std::shared_mutex madeLock;
    mutable std::map<std::string, JsonValue, std::less<>> made;
    mutable std::unordered_map<const JsonValue*, JsonValue> writtenRows;
    mutable std::once_flag powersMade;
    mutable std::unique_ptr<PartyPower> powers;
    mutable std::mutex fixedPowersLock;
    mutable std::map<std::int64_t, int> fixedPowers;
};

} // namespace VQX::Testing
