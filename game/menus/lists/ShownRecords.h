#pragma once

#include "game/data/player/UserData.h"
#include "game/data/records/sorting/SortInfo.h"

namespace VQX::Menu {

// The player's records that a sort result shows, in its order: `FindShown(sorted, &UserData::GetUserData_Amulet_ByID)`.
template <class Item, class Lookup, class... Options>
auto FindShown(const SortInfo<Item>& sorted, Lookup lookup, Options... options)
{
    const UserData& player = GameManager::GetUserData();
    std::vector<decltype((player.*lookup)(0, options...))> records;
    for (const int id : sorted.DisplayIds()) {
        if (auto record = (player.*lookup)(id, options...))
            records.push_back(std::move(record));
    }
    return records;
}

} // namespace VQX::Menu
