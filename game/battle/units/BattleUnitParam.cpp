/*
 * Keeps each value beside its set flag; the range check comes before every indexed access, so an
 * outside name reads as 0 and unset.
 */
#include "game/battle/units/BattleUnitParam.h"

namespace VQX::Battle {

int BattleUnitParamValues::GetValue(EBtlParamName name) const
{
    return IsInRange(name) ? static_cast<int>(values[static_cast<int>(name)]) : 0;
}

void BattleUnitParamValues::SetValue(EBtlParamName name, int value)
{
    if (!IsInRange(name))
        return;
    values[static_cast<int>(name)] = value;
    flags[static_cast<int>(name)] = true;
}

bool BattleUnitParamValues::TstFlg(EBtlParamName name) const
{
    return IsInRange(name) && flags[static_cast<int>(name)];
}

void BattleUnitParamValues::Clear()
{
    // ClearFlagAll stops here and leaves old values readable, since GetValue ignores the flags.
    flags.fill(false);
    for (EncInt& value : values)
        value = 0;
}

} // namespace VQX::Battle
