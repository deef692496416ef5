/*
 * Supplies the amulet rules for filtering and sorting, and turns a sorted result back into
 * records. Every amulet goes into a ListBuilder under its user amulet id, together with the
 * refinement flags and the exclusions, and is then sorted by the steps for the chosen key. The
 * result carries ids, which GetDatas_BySortInfos looks up again.
 */
#include "game/data/master/tables/Amulet.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/records/sorting/CommonRules.h"

namespace VQX {
namespace {

using namespace Sorting;
using Amulet = UserAmuletData;
using Bits = AmuletRefinementBits;

constexpr int HighestAmuletRarity = 4;

// An amulet without a master row counts as rarity 0, which has no flag, so only its favorite flag
// remains. Rarity 3 gives the first rarity flag shifted by 2.
int MatchingBits(const Amulet& amulet)
{
    const int rarity = amulet.readMasterAmulet ? amulet.readMasterAmulet->Rarity() : 0;
    // The limit replaces the default of 5, so a rarity above 4 can't spill into the bit after the
    // last rarity flag.
    return FavoriteBit(Bits::REFINEMENT_BIT_FAVORITE, amulet.IsLock()) |
           RarityBit(Bits::REFINEMENT_BIT_RARITY_1, rarity, HighestAmuletRarity);
}

SortSteps<Amulet> StepsOf(EListSortType sortType)
{
    const auto defence = [](const Amulet& amulet) {
        return amulet.CalcParameter(GameDefine::EUnitParameterType::PRM_DEF);
    };
    const SortStep<Amulet> masterId{[](const Amulet& amulet) { return amulet.AmuletMasterID(); }, Direction::Ascending};
    const SortSteps<Amulet> sameValueSort = {{&Amulet::Rarity_FromMaster, Direction::Ascending}, masterId};

    switch (sortType) {
    case EListSortType::Rarity:
        // Amulets that tie here already share a rarity, so only the master id is left to separate
        // them.
        return ByKey<Amulet>(&Amulet::Rarity_FromMaster, {masterId});
    case EListSortType::GetDate:
        return ByKey([](const Amulet& amulet) { return amulet.GetDate(); }, sameValueSort);
    case EListSortType::Name:
        return ByKey(&Amulet::AmuletNameRuby_FromMaster, sameValueSort);
    case EListSortType::PRM_DEF:
        return ByKey(defence, sameValueSort);
    default:
        return {};
    }
}

} // namespace

UserAmuletSack::SSortInfo UserAmuletSack::GetSortInfo_ByCondition(EListOrderType orderType, EListSortType sortType,
                                                                  int refinementBit,
                                                                  const std::vector<int>& topPriorityIds,
                                                                  const ExcludeDelegates& excludeDelegates) const
{
    ListBuilder<Amulet> list({refinementBit, MatchingBits, excludeDelegates}, topPriorityIds);
    for (int index = 0; index < DataNum(); ++index) {
        // Fetching an amulet gives it its master row.
        const auto amulet = GetData_ByIndex(index);
        list.Add(*amulet, amulet->UserAmuletID());
    }
    return list.Sort(orderType, StepsOf(sortType));
}

RecordList<UserAmuletData> UserAmuletSack::GetDatas_BySortInfos(const SSortInfo& info) const
{
    // Looked up at the time of the call, so an amulet that has gone since the sort is left out.
    return FetchShown<Amulet>(info, [this](int id) { return GetData_ByUserAmuletID(id); });
}

} // namespace VQX
