#pragma once

#include "game/data/records/sorting/SortInfo.h"
#include "game/data/records/sorting/SortTable.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The one way in which every collection sorts and filters. A collection brings the flags that a record matches and, for
// each key that it knows, the steps of the order.
namespace VQX::Sorting {

using MenuDefine::EListOrderType;
using MenuDefine::EListSortType;

enum class Direction {
    AsAsked,   // of a key
    Ascending, // of a tie-break, which ascends even in a descending list
    Descending,
};

// One step of an order. The next step decides between records for which this one is equal.
template <class Record>
struct SortStep {
    std::function<SortValue(const Record&)> valueOf;
    Direction direction = Direction::AsAsked;
    Comparison comparison = CompareExactly;
};

// No steps at all leave a list as its collection has it, priorities included.
template <class Record>
using SortSteps = std::vector<SortStep<Record>>;

// Who is shown.
template <class Record>
struct Filter {
    bool Shows(const Record& record) const
    {
        if (std::ranges::any_of(excludeDelegates, [&](const auto& excludes) { return excludes(record); }))
            return false;
        return refinementBit == 0 || (refinementBit & matchingBits(record)) != 0;
    }

    int refinementBit = 0;
    std::function<int(const Record&)> matchingBits; // every flag that the record matches
    std::vector<std::function<bool(const Record&)>> excludeDelegates;
};

// Collects a collection's records and their entries, and sorts them into a result.
template <class Record, class Item = SortItemInfo<int>>
class ListBuilder {
public:
    using Id = decltype(Item::id);

    explicit ListBuilder(Filter<Record> filter, std::vector<Id> topPriorityIds = {})
        : filter(std::move(filter)), topPriorityIds(std::move(topPriorityIds))
    {}

    // A record with top priority is shown whatever the filter says, and goes first. The record must outlive the
    // builder; the entry may be changed until the next one is added.
    Item& Add(const Record& record, Id id, Place place = Place::Middle)
    {
        Item& item = AddShown(record, std::move(id), place);
        item.isDisplay = item.isTopPriority || filter.Shows(record);
        return item;
    }

    // Adds a record that the filter is not asked about.
    Item& AddShown(const Record& record, Id id, Place place)
    {
        Item item;
        item.isTopPriority = std::ranges::find(topPriorityIds, id) != topPriorityIds.end();
        item.isDisplay = true;
        item.id = std::move(id);

        records.push_back(&record);
        places.push_back(item.isTopPriority ? Place::Top : place);
        return items.emplace_back(std::move(item));
    }

    SortInfo<Item> Sort(EListOrderType orderType, const SortSteps<Record>& steps) const
    {
        if (steps.empty())
            return {items};

        SortTable table(places);
        for (const SortStep<Record>& step : steps) {
            const bool isDescending = step.direction == Direction::AsAsked ? orderType == EListOrderType::Desc
                                                                           : step.direction == Direction::Descending;
            table.AddColumn(ValuesOf(step), isDescending, step.comparison);
        }

        SortInfo<Item> result;
        result.sortItemInfos.reserve(items.size());
        for (const std::size_t row : table.SortedRows())
            result.AddItemInfo(items[row]);
        return result;
    }

private:
    std::vector<SortValue> ValuesOf(const SortStep<Record>& step) const
    {
        std::vector<SortValue> values;
        values.reserve(records.size());
        for (const Record* record : records)
            values.push_back(step.valueOf(*record));
        return values;
    }

    Filter<Record> filter;
    std::vector<Id> topPriorityIds;
    std::vector<const Record*> records;
    std::vector<Place> places;
    std::vector<Item> items;
};

} // namespace VQX::Sorting
