/*
 * Sums up what is left in a gacha box and decides whether it may be reset; nothing is cached, so
 * each call reflects the current counts.
 */
#include "game/data/records/gacha/UserGachaBoxData.h"

namespace VQX {

RecordList<UserGachaBoxItemData> UserGachaBoxData::FeaturedItems() const
{
    return FilterRecords(itemData, [](const auto& item) { return item.IsResetTarget(); });
}

std::shared_ptr<UserGachaBoxItemData> UserGachaBoxData::GetFeaturedItemData(int index) const
{
    return ElementOrEmpty(FeaturedItems(), index);
}

int UserGachaBoxData::NowTotalNum() const
{
    return SumOf(itemData, [](const auto& item) { return item.NowNum(); });
}

int UserGachaBoxData::MaxTotalNum() const
{
    return SumOf(itemData, [](const auto& item) { return item.MaxNum(); });
}

bool UserGachaBoxData::IsResetExecutable() const
{
    const auto featured = FeaturedItems();
    const auto isGone = [](const auto& item) { return item->NowNum() <= 0; };
    // all_of is true for an empty list, so a box without featured prizes needs its own test.
    const bool isSpent = featured.empty() ? NowTotalNum() <= 0 : std::ranges::all_of(featured, isGone);
    // With three boxes, a reset is possible at 0 or 1 resets but not at 2.
    return isSpent && NowResetNum() + 1 < MaxResteNum();
}

} // namespace VQX
