#pragma once

#include "game/data/master/MasterRecord.h"
#include "game/data/player/PlayerFwd.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace VQX {

// The values of a player record are obscured and read like those of a master record: `card->UserCardID()`.
template <class T>
using PlayerValue = MasterValue<T>;
using PlayerText = PlayerValue<std::string>;
using PlayerInt = PlayerValue<int>;
using PlayerFlag = PlayerValue<bool>;
using PlayerDate = MasterDate;

// A card that the player does not own still has a record. Its id is this plus its position in the collection.
inline constexpr int PlaceholderIdBase = 90'000'000;

// For gauges: 0 where the whole is 0.
inline float RatioOf(int part, int whole)
{
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

// What the player's records share. Master rows never change, so a copy shares those of its original; a record that
// owns other records has its own `Copy`.
template <class Record>
class PlayerRecord {
public:
    // A new record, filled by its `SetData`.
    template <class... Arguments>
    static std::shared_ptr<Record> Create(const Arguments&... arguments)
    {
        auto record = std::make_shared<Record>();
        record->SetData(arguments...);
        return record;
    }

    static bool IsNullOrEmpty(const std::shared_ptr<const Record>& record) { return !record || record->IsEmpty(); }

    std::shared_ptr<Record> Clone() const
    {
        auto record = std::make_shared<Record>();
        record->Copy(static_cast<const Record&>(*this));
        return record;
    }

    void Copy(const Record& source) { static_cast<Record&>(*this) = source; }
    void Clear() { static_cast<Record&>(*this) = Record{}; }
};

template <class Record>
std::shared_ptr<Record> CloneOrNone(const std::shared_ptr<Record>& record)
{
    return record ? record->Clone() : nullptr;
}

// For the lookups that hand out the stored record or a copy, as the caller asks.
template <class Record>
std::shared_ptr<Record> CloneIf(bool isClone, const std::shared_ptr<Record>& record)
{
    return isClone ? CloneOrNone(record) : record;
}

// The first record that passes the test, or none.
template <class List, class Test>
typename List::value_type FindRecord(const List& records, Test test)
{
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return std::invoke(test, *record); });
    return found == records.end() ? nullptr : *found;
}

// The first record with that value, or none: `FindRecord(swords, &UserWeaponData::UserWeaponID, id)`.
template <class List, class Member, class Value>
typename List::value_type FindRecord(const List& records, Member member, const Value& value)
{
    return FindRecord(records, [&](const auto& record) { return (record.*member)() == value; });
}

// -1 for a record that is not in the list, and for none.
template <class List>
int IndexOfRecord(const List& records, const typename List::value_type& record)
{
    const auto found = std::ranges::find(records, record);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

template <class Record, class Test>
RecordList<Record> FilterRecords(RecordList<Record> records, Test test)
{
    std::erase_if(records, [&](const auto& record) { return !std::invoke(test, *record); });
    return records;
}

// How many records have that master id; 0 for an empty one.
template <class Record, class Member>
int CountRecords(const RecordList<Record>& records, Member masterID, const std::string& wanted)
{
    const auto matches = [&](const auto& record) { return ((*record).*masterID)() == wanted; };
    return wanted.empty() ? 0 : static_cast<int>(std::ranges::count_if(records, matches));
}

template <class Record, class Member>
std::vector<int> CollectIds(const RecordList<Record>& records, Member id)
{
    std::vector<int> ids;
    ids.reserve(records.size());
    for (const auto& record : records)
        ids.push_back(((*record).*id)());
    return ids;
}

// One new record for each row.
template <class Record, class Row, class... Arguments>
RecordList<Record> CreateRecords(const std::vector<Row>& rows, const Arguments&... arguments)
{
    RecordList<Record> records;
    records.reserve(rows.size());
    for (const Row& row : rows)
        records.push_back(Record::Create(row, arguments...));
    return records;
}

template <class Record>
RecordList<Record> CloneRecords(RecordList<Record> records)
{
    for (auto& record : records)
        record = record->Clone();
    return records;
}

// By the records' own `Compare`, position by position.
template <class List>
bool AreRecordsEqual(const List& left, const List& right)
{
    return std::ranges::equal(left, right, [](const auto& one, const auto& other) { return one->Compare(*other); });
}

// Which of several records with one id is found by it.
enum class RepeatedId { FirstWins, LastWins };

// Records in order, which are also found by their id.
template <class Record, PlayerInt Record::* Id>
class IndexedRecords {
public:
    const RecordList<Record>& List() const { return records; }
    int Count() const { return static_cast<int>(records.size()); }
    std::vector<int> Ids() const { return CollectIds(records, Id); }
    std::shared_ptr<Record> At(int index) const { return ElementOrEmpty(records, index); }
    std::shared_ptr<Record> Find(int id) const { return At(IndexOf(id)); }

    // -1 for an id that no record has.
    int IndexOf(int id) const
    {
        const auto found = positions.find(id);
        return found == positions.end() ? -1 : found->second;
    }

    void Append(std::shared_ptr<Record> record)
    {
        positions.emplace(((*record).*Id)(), Count());
        records.push_back(std::move(record));
    }

    void Remove(int id, RepeatedId rule)
    {
        if (const int index = IndexOf(id); index >= 0)
            records.erase(records.begin() + index);
        positions.clear();
        for (int index = 0; index < Count(); ++index) {
            const int recordId = ((*records[index]).*Id)();
            if (rule == RepeatedId::LastWins || !positions.contains(recordId))
                positions[recordId] = index;
        }
    }

private:
    RecordList<Record> records;
    std::unordered_map<int, int> positions;
};

// The size of the box that holds the support cards, the swords or the amulets, and how far it has been enlarged.
class StorageFrame {
public:
    void SetFrameLevel(int level, int size)
    {
        Level = level;
        Limit = size;
    }

    PlayerInt Limit;
    PlayerInt Level = 1;
};

} // namespace VQX
