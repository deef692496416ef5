#pragma once

#include "game/Prelude.h"

namespace VQX::MenuDefine {

enum class EListOrderType { Desc, Asc };

// The sort keys of all lists. Each collection knows some of them, and keeps its own order under any other.
enum class EListSortType {
    Rarity,
    Level,
    GetDate,
    Name,
    PRM_HP, // this and the next nine are in the order of GameDefine::EUnitParameterType
    PRM_OFF,
    PRM_DEF,
    PRM_PHY,
    PRM_MEN,
    PRM_AGI,
    PRM_CON,
    PRM_DGE,
    PRM_CRI,
    PRM_LS,
    Sale,
    PlayerRank,
    Power,
    LoginTime,
    PRM_SIN,
    PRM_GI,
    PRM_TAI,
    Strengthen,
    Exp,
    SP,
    USE_COUNT,
    LEFT_TIME,
    RAID_KIND,
};

} // namespace VQX::MenuDefine
