/*
 * Turns the values of each sort step into a column of numbers and sorts row indices by them.
 * AddColumn replaces texts by their rank within that column, so Compare never touches a string.
 * Columns are consulted in the order they were added, hence the main key goes in first and all of
 * them before SortedRows. Each column needs one value per place, since both are indexed by row.
 */
#include "game/data/records/sorting/SortTable.h"

#include "engine/base/Collation.h"
#include "engine/base/StableSort.h"

#include <numeric>
#include <unordered_map>

namespace VQX::Sorting {
namespace {

// Numbers the texts among the values in dictionary order. Texts that collate alike share a number.
std::unordered_map<std::string_view, std::int64_t> RankTexts(const std::vector<SortValue>& values)
{
    // The keys are views into the strings of the values, so the map is usable only while those
    // values live.
    std::unordered_map<std::string_view, std::int64_t> ranks;
    std::vector<std::pair<std::string, std::string_view>> keyed;
    for (const SortValue& value : values) {
        const auto* text = std::get_if<std::string>(&value.value);
        // A text that occurs again is not inserted, so it is collated only once.
        if (text && ranks.try_emplace(*text).second)
            keyed.emplace_back(Collation::SortKey(*text), *text);
    }

    StableSortBy(keyed, [](const auto& entry) -> const std::string& { return entry.first; });
    std::int64_t rank = 0;
    // The first text keeps the 0 that try_emplace gave it. Sort keys a, a, b get the ranks 0, 0,
    // 1.
    for (std::size_t index = 1; index < keyed.size(); ++index) {
        if (keyed[index - 1].first != keyed[index].first)
            ++rank;
        ranks[keyed[index].second] = rank;
    }
    return ranks;
}

} // namespace

std::optional<int> CompareExactly(std::int64_t front, std::int64_t back)
{
    // No result, unlike 0, lets Compare go on to the next column.
    if (front == back)
        return std::nullopt;
    return ThreeWay(front, back);
}

void SortTable::AddColumn(const std::vector<SortValue>& values, bool isDescending, Comparison comparison)
{
    const auto textRanks = RankTexts(values);
    Column column{.isDescending = isDescending, .comparison = comparison};
    column.numbers.resize(values.size());
    for (std::size_t row = 0; row < values.size(); ++row) {
        // A value that is neither number nor text leaves its cell empty, and Compare skips it.
        if (const auto* number = std::get_if<std::int64_t>(&values[row].value))
            column.numbers[row] = *number;
        else if (const auto* text = std::get_if<std::string>(&values[row].value))
            column.numbers[row] = textRanks.at(*text);
    }
    columns.push_back(std::move(column));
}

std::vector<std::size_t> SortTable::SortedRows() const
{
    std::vector<std::size_t> rows(places.size());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    StableSort(rows, [this](std::size_t first, std::size_t second) { return Compare(first, second); });
    return rows;
}

int SortTable::Compare(std::size_t first, std::size_t second) const
{
    // Places come before the columns and ignore their direction, so Bottom stays last in a
    // descending list too.
    if (places[first] != Place::Middle || places[second] != Place::Middle)
        return ThreeWay(places[first], places[second]);

    for (const Column& column : columns) {
        // Descending swaps the operands, so equal rows still keep their order.
        const auto& front = column.numbers[column.isDescending ? second : first];
        const auto& back = column.numbers[column.isDescending ? first : second];
        if (!front || !back)
            continue;
        if (const std::optional<int> result = column.comparison(*front, *back))
            return *result;
    }
    return 0;
}

} // namespace VQX::Sorting
