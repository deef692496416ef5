#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// -1, 0 or 1 as `left` is less than, equal to or greater than `right`.
template <typename Value>
constexpr int ThreeWay(const Value& left, const Value& right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

// Sorts with a merge sort that keeps equal items in their order. `compare(a, b)` returns either an int, negative when a
// goes first and positive when b does, or a bool, true when a goes first. It need not be a consistent order: whatever
// it answers, the sort ends and the same items are there. The items stay in place until the last comparison is made.
template <std::ranges::random_access_range Items, typename Compare>
void StableSort(Items&& items, Compare compare)
{
    const auto first = std::ranges::begin(items);
    const auto count = static_cast<std::size_t>(std::ranges::distance(items));
    const auto isOutOfOrder = [&](std::size_t earlier, std::size_t later) -> bool {
        if constexpr (std::is_same_v<decltype(compare(*first, *first)), bool>)
            return compare(first[later], first[earlier]);
        else
            return compare(first[earlier], first[later]) > 0;
    };

    std::vector<std::size_t> order(count);
    std::vector<std::size_t> merged(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(middle + width, count);
            std::size_t left = start;
            std::size_t right = middle;
            for (std::size_t place = start; place < end; ++place) {
                const bool takeRight = left == middle || (right < end && isOutOfOrder(order[left], order[right]));
                merged[place] = order[takeRight ? right++ : left++];
            }
        }
        order.swap(merged);
    }

    std::vector<std::ranges::range_value_t<Items>> sorted;
    sorted.reserve(count);
    for (const std::size_t source : order)
        sorted.push_back(std::move(first[source]));
    std::move(sorted.begin(), sorted.end(), first);
}

// Sorts ascending by `key(item)`.
template <std::ranges::random_access_range Items, typename KeyOf>
void StableSortBy(Items&& items, KeyOf key)
{
    StableSort(items, [&](const auto& left, const auto& right) -> bool { return key(left) < key(right); });
}

} // namespace Engine
