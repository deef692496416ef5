#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Nested.h"
#include "game/Prelude.h"
#include "game/core/Obscured.h"
#include "game/data/master/MasterFwd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace VQX {

// One value of a master record: obscured in memory and read like a getter, as in `card->CardName()`. Only the record
// assigns it. T is a text, a number, a flag or an enumeration.
template <class T>
class MasterValue {
    using Number = std::conditional_t<std::is_enum_v<T> || std::is_same_v<T, bool>, int, T>;

public:
    MasterValue() = default;
    MasterValue(T value) : obscured(static_cast<Number>(value)) {}

    // Keeps the key that the value drew when it was made.
    MasterValue& operator=(T value)
    {
        obscured.SetValue(static_cast<Number>(value));
        return *this;
    }

    T operator()() const { return static_cast<T>(obscured.value()); }

private:
    EncNumber<Number, std::conditional_t<std::is_same_v<T, float>, std::int32_t, Number>> obscured;
};

template <>
class MasterValue<std::string> {
public:
    MasterValue() = default;
    MasterValue(const std::string& text) : obscured(text) {}

    MasterValue& operator=(const std::string& text)
    {
        obscured.SetValue(text);
        return *this;
    }

    std::string operator()() const { return obscured.value(); }

private:
    EncString obscured;
};

using MasterText = MasterValue<std::string>;
using MasterInt = MasterValue<int>;
using MasterFlag = MasterValue<bool>;

// A date and time, kept as the text of its row. Text that is no date reads as the earliest date.
class MasterDate {
public:
    MasterDate& operator=(const std::string& written)
    {
        Text = written;
        return *this;
    }

    DateTime operator()() const { return DateTime::ParseOrMin(Text()); }

    MasterText Text;
};

// Whether an index that comes from data or from a caller lies within a list.
template <class List>
bool IsIndexOf(const List& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The element at an index, or an empty one outside the list.
template <class List>
typename List::value_type ElementOrEmpty(const List& list, int index)
{
    return IsIndexOf(list, index) ? list[index] : typename List::value_type{};
}

// The values of a run of numbered keys. `list(0)` is the run's first; an index outside the run reads as `outside`.
template <class T, size_t Count>
class MasterValues {
public:
    MasterValues& operator=(const std::array<T, Count>& plain)
    {
        for (size_t index = 0; index < Count; ++index)
            values[index] = plain[index];
        return *this;
    }

    T operator()(int index, const T& outside = {}) const
    {
        return IsIndexOf(values, index) ? values[index]() : outside;
    }

    void Set(int index, const T& value)
    {
        if (IsIndexOf(values, index))
            values[index] = value;
    }

private:
    std::array<MasterValue<T>, Count> values;
};

// What every master record shares. A record states its values and a `SetData` that fills them from a row (or
// `SetData_Shallow` and `SetData_Deep`, where its references come as ids or as nested rows). One that refers to other
// tables adds `Expansion_FromSack`, which resolves those references once, after loading.
//
// Records do not change after that, so a copy shares the records that its original links to.
template <class Record>
class MasterRecord {
public:
    template <class Row>
    static std::shared_ptr<Record> Create(const Row& row)
    {
        auto record = std::make_shared<Record>();
        if constexpr (requires { record->SetData(row); })
            record->SetData(row);
        else if constexpr (requires { record->SetData_Shallow(row); })
            record->SetData_Shallow(row);
        else
            record->SetData_Deep(row);
        return record;
    }

    // None for a nested row that its reply left out.
    template <class Row>
    static std::shared_ptr<Record> Create(const Nested<Row>& row)
    {
        return row ? Create(*row) : nullptr;
    }

    // One record for each row, in row order.
    template <class Row>
    static MasterList<Record> CreateList(const std::vector<Row>& rows)
    {
        MasterList<Record> records;
        records.reserve(rows.size());
        for (const Row& row : rows)
            records.push_back(Create(row));
        return records;
    }

    std::shared_ptr<Record> Clone() const { return std::make_shared<Record>(static_cast<const Record&>(*this)); }
    void Copy(const Record& source) { static_cast<Record&>(*this) = source; }
    void Clear() { Copy(Record{}); }
};

} // namespace VQX
