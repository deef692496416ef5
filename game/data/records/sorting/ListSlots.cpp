/*
 * Holds one slot of sort and filter choices per list and hands out references into it, so what one
 * caller writes the next caller reads. InitSortSetting assigns a newly built set of slots, whose
 * constructor picks the key that suits each list. Directions start as descending, and refinement
 * words start at 0, which filters nothing out.
 */
#include "game/data/records/sorting/ListSlots.h"

#include "engine/base/PerRun.h"

namespace VQX::GameManager {
namespace {

using MenuDefine::EListOrderType;
using MenuDefine::EListSortType;

EListSortType DefaultSortType(ESceneUseSort slot)
{
    switch (slot) {
    case ESceneUseSort::ItemList:
        return EListSortType::Name;
    case ESceneUseSort::FriendList:
    case ESceneUseSort::FriendRequestList:
    case ESceneUseSort::FriendSelectList:
        return EListSortType::LoginTime;
    case ESceneUseSort::FormationList:
        return EListSortType::Level;
    case ESceneUseSort::PartyFormation:
        return EListSortType::PRM_OFF;
    case ESceneUseSort::MultiRaid:
        return EListSortType::LEFT_TIME;
    default:
        return EListSortType::Rarity;
    }
}

struct ListSlot {
    EListOrderType orderType = EListOrderType::Desc;
    EListSortType sortType = EListSortType::Rarity;
    RefinementLayers refinementBits{};
};

class ListSlots {
public:
    ListSlots()
    {
        // The enumerators run from 0 without gaps, so an index below Num is a slot: index 8 is
        // ItemList and gets Name.
        for (std::size_t index = 0; index < slots.size(); ++index)
            slots[index].sortType = DefaultSortType(static_cast<ESceneUseSort>(index));
    }

    // Num itself is out of range and throws std::out_of_range.
    ListSlot& At(ESceneUseSort slot) { return slots.at(static_cast<std::size_t>(slot)); }

private:
    std::array<ListSlot, static_cast<std::size_t>(ESceneUseSort::Num)> slots;
};

PerRun<ListSlots> listSlots;

} // namespace

void InitSortSetting()
{
    *listSlots = {};
}

EListOrderType& OrderType(ESceneUseSort slot)
{
    return listSlots->At(slot).orderType;
}

EListSortType& SortType(ESceneUseSort slot)
{
    return listSlots->At(slot).sortType;
}

RefinementLayers& RefinementBitList(ESceneUseSort slot)
{
    return listSlots->At(slot).refinementBits;
}

} // namespace VQX::GameManager
