#pragma once

#include "game/Prelude.h"

// The battle's vocabulary. Each topic declares its share in a header of its own.
namespace VQX::Battle::BattleDefine {

inline constexpr const char* ASSETNAME_RESIDENT = "battle_resident";

} // namespace VQX::Battle::BattleDefine

namespace VQX {
namespace BattleDefine = Battle::BattleDefine;
}
