/*
 * Supplies the item rules for filtering and sorting. An item's master id decides its one
 * refinement flag, and its master row gives the name, price and rarity to sort by. The row is
 * therefore filled in before the item goes into the ListBuilder under its user item id.
 */
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/records/sorting/CommonRules.h"

namespace VQX {
namespace {

using namespace Sorting;
using Bits = ItemRefinementBits;
using Item = UserItemData;

// An item's use is told by how its id begins.
constexpr std::string_view UnitMaterialPrefixes[] = {
    "OITEM_SB_",      "OITEM_LB_",      "OITEM_EV_87_04", "OITEM_EV_87_05", "OITEM_EV_87_06",
    "OITEM_EV_87_07", "OITEM_EV_89_04", "OITEM_EV_89_05", "OITEM_EV_89_06", "OITEM_EV_89_07"};
constexpr std::string_view WeaponMaterialPrefixes[] = {"OITEM_WM_", "OITEM_RM_"};

// An item with a master row gets exactly one flag. An id starting with OITEM_EV_87_05 marks unit
// material, while one starting with OITEM_EV_88 matches no prefix and falls under other. Without a
// row there is no flag, not even other.
int MatchingBits(const Item& item)
{
    if (!item.readMasterItem)
        return 0;

    const std::string id = item.readMasterItem->ItemMasterID();
    const auto beginsId = [&](std::string_view prefix) { return id.starts_with(prefix); };
    if (std::ranges::any_of(UnitMaterialPrefixes, beginsId))
        return Bits::REFINEMENT_BIT_UNIT_MATERIAL;
    if (std::ranges::any_of(WeaponMaterialPrefixes, beginsId))
        return Bits::REFINEMENT_BIT_WEAPON_MATERIAL;
    return Bits::REFINEMENT_BIT_OTHER;
}

// Reads one value of an item's master row; nothing where it has no row.
template <class Value>
auto FromMaster(Value MASTER_DATA_ITEM::* value)
{
    // The member pointer is captured by value, as the step outlives this call. Both branches give
    // a SortValue, so items without a row can still be compared.
    return [value](const Item& item) {
        return item.readMasterItem ? SortValue((*item.readMasterItem.*value)()) : SortValue();
    };
}

SortSteps<Item> StepsOf(EListSortType sortType)
{
    // Items of equal name or price are ordered by rarity, then by master id, which is read from
    // the item itself and so needs no row.
    const SortSteps<Item> sameValueSort = {
        {FromMaster(&MASTER_DATA_ITEM::Rarity), Direction::Ascending},
        {[](const Item& item) { return item.MasterItemID(); }, Direction::Ascending}};
    switch (sortType) {
    case EListSortType::Name:
        return ByKey(FromMaster(&MASTER_DATA_ITEM::ItemNameRuby), sameValueSort);
    case EListSortType::Sale:
        return ByKey(FromMaster(&MASTER_DATA_ITEM::SellPrice), sameValueSort);
    default:
        return {};
    }
}

} // namespace

UserItemSack::SSortInfo UserItemSack::GetSortInfo_ByCondition(EListOrderType orderType, EListSortType sortType,
                                                              int refinementBit,
                                                              const std::vector<int>& topPriorityIds) const
{
    ListBuilder<Item> list({refinementBit, MatchingBits, {}}, topPriorityIds);
    for (const auto& item : DataList()) {
        // Looked up only while it is absent, so later sorts reuse the stored row. It has to come
        // before the item is added, since both the flags and the sort keys read it.
        if (!item->readMasterItem)
            item->readMasterItem = GameManager::GetMasterData_Item(item->MasterItemID());
        list.Add(*item, item->UserItemID());
    }
    return list.Sort(orderType, StepsOf(sortType));
}

} // namespace VQX
