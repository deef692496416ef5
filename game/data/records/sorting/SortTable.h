#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace VQX::Sorting {

// What one record has for one step of an order: a number, a date or a text. A step is skipped for two records of which
// either has nothing.
struct SortValue {
    SortValue() = default;
    SortValue(int number) : value(std::int64_t{number}) {}
    SortValue(DateTime date) : value(date.Ticks()) {}
    SortValue(std::string text) : value(std::move(text)) {}

    std::variant<std::monostate, std::int64_t, std::string> value;
};

// Records at the top or at the bottom keep their collection's order there.
enum class Place { Top, Middle, Bottom };

// Compares two numbers, or two dates in ticks. Nothing leaves the decision to the next step.
using Comparison = std::optional<int> (*)(std::int64_t front, std::int64_t back);
std::optional<int> CompareExactly(std::int64_t front, std::int64_t back);

// The values that a list is sorted by: a row for each record, a column for each step. Each value is read once and each
// text is collated once, so the sort itself compares only numbers.
class SortTable {
public:
    explicit SortTable(std::vector<Place> places) : places(std::move(places)) {}

    void AddColumn(const std::vector<SortValue>& values, bool isDescending, Comparison comparison);

    // The numbers of the rows, in order. Rows that compare equal stay in the order they have.
    std::vector<std::size_t> SortedRows() const;

private:
    struct Column {
        std::vector<std::optional<std::int64_t>> numbers;
        bool isDescending = false;
        Comparison comparison = nullptr;
    };

    int Compare(std::size_t first, std::size_t second) const;

    std::vector<Place> places;
    std::vector<Column> columns;
};

} // namespace VQX::Sorting
