#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/player/PlayerFwd.h"
#include "game/data/records/sorting/ListBuilder.h"

#include <optional>

// What the rules of several collections have in common.
namespace VQX::Sorting {

// The parameter that one of the keys `PRM_HP` to `PRM_LS` stands for.
std::optional<GameDefine::EUnitParameterType> ParameterOf(EListSortType sortType);

// The flag that a value has in a run of flags, given the run's first; 0 for a value that has none.
int FavoriteBit(int favoriteBit, bool isLock);
int RarityBit(int rarity1Bit, int rarity, int highestRarity = 5);
int AttributeBit(int zanBit, GameDefine::EAttributeType attribute);
int AffiliationBit(int etcBit, GameDefine::EAffiliation affiliation);

// A key, followed by what breaks its ties.
template <class Record, class ValueOf>
SortSteps<Record> ByKey(ValueOf valueOf, SortSteps<Record> tieBreaks, Comparison comparison = CompareExactly)
{
    tieBreaks.insert(tieBreaks.begin(), {valueOf, Direction::AsAsked, comparison});
    return tieBreaks;
}

// The records that a result shows, in its order. An id for which `find` has no record, or an empty one, is skipped.
template <class Record, class Item, class Find>
RecordList<Record> FetchShown(const SortInfo<Item>& info, Find find)
{
    RecordList<Record> records;
    for (const auto& id : info.DisplayIds()) {
        if (std::shared_ptr<Record> record = find(id); !Record::IsNullOrEmpty(record))
            records.push_back(std::move(record));
    }
    return records;
}

} // namespace VQX::Sorting
