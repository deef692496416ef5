#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/RaidLocalData.h"

namespace VQX::Battle {

void RaidLocalData::PlayBreak(bool init, BattlePresenter& presenter)
{
    if (!isChangeBreak)
        return;
    isChangeBreak = false;
    // A gauge that others used up before this battle breaks the boss without a banner, and is not this battle's.
    if (!init) {
        presenter.DispOnBreak();
        userBreak = true;
    }
    breaking = true;
    if (!bossUnit)
        return;
    bossUnit->SetBreak(true);
    bossUnit->PlayNotifyAnim(BattleUnit::EUnitAnimType::Damage, false, nullptr);
}

} // namespace VQX::Battle
