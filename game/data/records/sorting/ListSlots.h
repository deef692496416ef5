#pragma once

#include "game/data/records/sorting/ListSortTypes.h"

#include <array>
#include <cstddef>

// What the player last chose for each list: its direction, its key and its refinement. Kept until the next login or
// return to the title, and never saved.
namespace VQX::GameManager {

enum class ESceneUseSort {
    MemberCardListUnit,
    MemberCardListSupport,
    MemberCardListSupMaterial,
    ExpeditionSupportList,
    WeaponList,
    WeaponForm,
    AmuletList,
    FavoriteList,
    ItemList,
    FriendList,
    FriendRequestList,
    FriendSelectList,
    FormationList,
    EpisodeMain,
    EpisodeEvent,
    EpisodeChara,
    EpisodeHome,
    PartyUnit,
    PartySupport,
    PartyWeapon,
    PartyAmulet,
    PartyFormation,
    WeaponRefine,
    TowerPartyUnit,
    MultiRaid,
    Num,
};

inline constexpr std::size_t RefinementLayerCount = 3;
using RefinementLayers = std::array<int, RefinementLayerCount>;

// Puts every slot back to its default.
void InitSortSetting();

// A list reads and writes its slot in place.
MenuDefine::EListOrderType& OrderType(ESceneUseSort slot);
MenuDefine::EListSortType& SortType(ESceneUseSort slot);
RefinementLayers& RefinementBitList(ESceneUseSort slot);

} // namespace VQX::GameManager
