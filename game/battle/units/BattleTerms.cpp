/*
 * Copies the mode, season event code and raid stamina values out of the hand-over record, so later
 * changes to the record show only after another call.
 */
#include "game/battle/units/BattleTerms.h"

#include "game/battle/handover/BattleData.h"

namespace VQX::Battle {

BattleTerms BattleTerms::Of(const BattleData& handOver)
{
    const RaidParamData& raid = handOver.raidParamData;
    return BattleTerms{.mode = handOver.Mode(),
                       .seasonEventCode = handOver.SeasonEventCode(),
                       .staminaPowerAttack = raid.staminaPowerAttack,
                       .staminaPowerOhgi = raid.staminaPowerOhgi,
                       .staminaBreakBase = raid.staminaBreakBase};
}

} // namespace VQX::Battle
