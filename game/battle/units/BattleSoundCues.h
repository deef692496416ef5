#pragma once

#include "game/core/define/BattleDefine.h"

namespace VQX::Battle::BattleDefine {

// The common battle sound effects, which the course, the units and the HUD ask for by name; the presentation knows
// their banks and cues (`GetSECueName`).
enum class ESECue {
    Invalid = -1,
    GUAGE_CHARGE_INC,
    GUAGE_CHARGE_MAX,
    SUPPORT_CARD_ADD,
    UNIT_STEP,
    OHGI_CUTIN,
    SUPPORT_CUTIN,
    Count,
};

} // namespace VQX::Battle::BattleDefine
