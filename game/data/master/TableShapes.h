#pragma once

#include "engine/base/OrderedMap.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// An empty id means "no such row", even where a careless file has a row with that id.
inline bool NamesNoRow(const std::string& id)
{
    return id.empty();
}

inline bool NamesNoRow(int)
{
    return false;
}

// Two ids as one key. The length keeps ("a", "bc") apart from ("ab", "c").
inline std::string PairKey(const std::string& first, const std::string& second)
{
    std::string key = std::to_string(first.size());
    key.reserve(key.size() + 1 + first.size() + second.size());
    key += ':';
    key += first;
    key += second;
    return key;
}

// One record for each key, in file order. Of rows that share a key the first is kept.
template <class Record, class Key = std::string>
struct KeyedTable {
    template <class Row, class KeyOf>
    void Fill(const std::vector<Row>& rows, KeyOf keyOf)
    {
        records.Reserve(rows.size());
        for (const Row& row : rows) {
            auto& record = records[keyOf(row)];
            if (!record)
                record = Record::Create(row);
        }
    }

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [key, record] : records)
            visit(record);
    }

    std::shared_ptr<Record> Find(const Key& key) const { return NamesNoRow(key) ? nullptr : records.ValueOr(key); }
    int Count() const { return static_cast<int>(records.size()); }

    OrderedMap<Key, std::shared_ptr<Record>> records;
};

// The records of all rows that share a key, in file order.
template <class Record, class Key = std::string>
struct GroupedTable {
    template <class Row, class KeyOf>
    void Fill(const std::vector<Row>& rows, KeyOf keyOf)
    {
        for (const Row& row : rows)
            groups[keyOf(row)].push_back(Record::Create(row));
    }

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [key, group] : groups) {
            for (const auto& record : group)
                visit(record);
        }
    }

    const MasterList<Record>& Group(const Key& key) const
    {
        static const MasterList<Record> none;
        const MasterList<Record>* group = NamesNoRow(key) ? nullptr : groups.Find(key);
        return group ? *group : none;
    }

    OrderedMap<Key, MasterList<Record>> groups;
};

// One record for each row, by its position in the file.
template <class Record>
struct ListedTable {
    template <class Row>
    void Fill(const std::vector<Row>& rows)
    {
        records = Record::CreateList(rows);
    }

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& record : records)
            visit(record);
    }

    std::shared_ptr<Record> At(int index) const { return ElementOrEmpty(records, index); }
    int Count() const { return static_cast<int>(records.size()); }

    MasterList<Record> records;
};

} // namespace VQX
