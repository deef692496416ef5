#pragma once

// The marks that an icon carries in a list.
namespace VQX::GameDefine {

// The kind of list that shows the icon.
enum class EIconConditionScene {
    None,
    List,
    ReinforceList,
    MaterialList,
    ExpeditonList,
    SellList,
    PartyList,
    FavoriteList,
};

// Bit flags: combine and test them with `Util::OrFlag` and `Util::TstFlag`.
enum class EIconCondition {
    None = 0,
    Party = 1 << 0,
    Expedition = 1 << 1,
    ExpeditionTeam = 1 << 2,
    SameChara = 1 << 3,
    SameCard = 1 << 4,
    Append = 1 << 5,
    Equipment = 1 << 6,
    Settei = 1 << 7,
};

} // namespace VQX::GameDefine
