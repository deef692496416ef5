#pragma once

#include "game/core/define/HomeTypes.h"
#include "game/data/records/sorting/ListSortTypes.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace VQX {

// One record's entry in a sort result.
template <class Id>
struct SortItemInfo {
    Id id{};
    bool isDisplay = false;
    bool isTopPriority = false;
};

struct SupportCardSortItemInfo : SortItemInfo<int> {
    bool isButtonPriority = false; // it goes to the bottom
};

struct WeaponRefineSortItemInfo : SortItemInfo<int> {
    WeaponRefineSortItemInfo() : SortItemInfo{.id = -1} {}
};

struct FriendSortItemInfo : SortItemInfo<int> {
    GameDefine::EFriendStatus status = GameDefine::EFriendStatus::Invalid;
};

// What a collection answers when it is asked to sort and filter: an entry for each record, in order, the hidden ones
// included. It names records by id, so it stays safe to read after the collection has changed.
template <class Item>
struct SortInfo {
    int ItemInfoNum() const { return static_cast<int>(sortItemInfos.size()); }
    int DisplayNum() const { return static_cast<int>(std::ranges::count(sortItemInfos, true, &Item::isDisplay)); }

    // The empty entry outside the list.
    Item GetItemInfo(int index) const { return index >= 0 && index < ItemInfoNum() ? sortItemInfos[index] : Item{}; }

    // The ids of the records to show, in order.
    auto DisplayIds() const
    {
        std::vector<decltype(Item::id)> ids;
        for (const Item& item : sortItemInfos) {
            if (item.isDisplay)
                ids.push_back(item.id);
        }
        return ids;
    }

    void AddItemInfo(Item item) { sortItemInfos.push_back(std::move(item)); }
    void Clear() { sortItemInfos.clear(); }

    std::vector<Item> sortItemInfos;
};

// The base of a collection that sorts: the types of its results and of its callers' predicates.
template <class Record, class Item = SortItemInfo<int>>
struct SortedList {
    using SSortItemInfo = Item;
    using SSortInfo = SortInfo<Item>;

    // Returns true to hide a record.
    using ExcludeDelegate = std::function<bool(const Record&)>;
    using ExcludeDelegates = std::vector<ExcludeDelegate>;
};

} // namespace VQX
