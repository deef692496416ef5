#pragma once

#include "game/data/player/PlayerRecord.h"

#include <algorithm>
#include <functional>

namespace VQX {

template <class List>
int CountOf(const List& records)
{
    return static_cast<int>(records.size());
}

// How many records pass a test, which may be one of their members: `CountOf(missions, &Mission::IsComplete)`.
template <class Record, class Test>
int CountOf(const RecordList<Record>& records, Test test)
{
    return static_cast<int>(
        std::ranges::count_if(records, [&](const auto& record) { return std::invoke(test, *record); }));
}

template <class Record, class Value>
int SumOf(const RecordList<Record>& records, Value value)
{
    int sum = 0;
    for (const auto& record : records)
        sum += std::invoke(value, *record);
    return sum;
}

// The position of the first record that passes a test, or -1.
template <class Record, class Test>
int FindRecordIndex(const RecordList<Record>& records, Test test)
{
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return std::invoke(test, *record); });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

} // namespace VQX
