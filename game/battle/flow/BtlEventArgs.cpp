/*
 * Packs a skill event's tags into the bits of one integer, and names the effect that a gauge
 * change triggers.
 */
#include "game/battle/flow/BtlEventArgs.h"

namespace VQX::Battle {

void BtlEventArgs_Skill::SetTag(Tag tag, bool on)
{
    const std::uint32_t bit = 1U << tag;
    tagBits = on ? tagBits | bit : tagBits & ~bit;
}

EBtlEffectType BtlEventArgs_AddOhgGauge::TriggerEffectType() const
{
    // Only changes of 1 or 2 either way have an effect; 0 or 3 gives `Invalid`.
    switch (values[0]) {
    case -2:
        return EBtlEffectType::DecOhgGauge2;
    case -1:
        return EBtlEffectType::DecOhgGauge1;
    case 1:
        return EBtlEffectType::AddOhgGauge1;
    case 2:
        return EBtlEffectType::AddOhgGauge2;
    default:
        return EBtlEffectType::Invalid;
    }
}

} // namespace VQX::Battle
