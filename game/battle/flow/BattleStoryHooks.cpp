#include "engine/base/Log.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"

// What a story played over a battle may change in it: units made immortal or mortal again, special gauge and support
// points added.
namespace VQX::Battle {
namespace {

constexpr int AnyUnit = -1;

// Team 0 is the player's side, 1 the enemy's, anything else both; a unit is chosen by its number from 1, or -1 for all.
bool IsSelected(const BattleUnit& unit, int team, int charIdx, int clientTeam, int enemyTeam)
{
    if (team == 0 && unit.Team() != clientTeam)
        return false;
    if (team == 1 && unit.Team() != enemyTeam)
        return false;
    return charIdx == AnyUnit || unit.Data().UnitDataNo() == charIdx;
}

} // namespace

std::vector<Ref<BattleUnit>> BattleCtrlNx::SelectStoryUnits(int inTargetTeam, int inTargetCharIdx) const
{
    std::vector<Ref<BattleUnit>> units;
    GetUnitsBy(units, [&](const Ref<BattleUnit>& unit) {
        return unit && unit->DataPtr() && IsSelected(*unit, inTargetTeam, inTargetCharIdx, ClientTeam, EnemyTeam);
    });
    return units;
}

void BattleCtrlNx::AdvImmortalityOn(int inTargetTeam, int inTargetCharIdx)
{
    Log::Info("AdvImmortalityOn team:{} Idx:{}", inTargetTeam, inTargetCharIdx);
    applyImmortal(true, inTargetTeam, inTargetCharIdx);
}

void BattleCtrlNx::AdvImmortalityOff(int inTargetTeam, int inTargetCharIdx)
{
    Log::Info("AdvImmortalityOff team:{} Idx:{}", inTargetTeam, inTargetCharIdx);
    applyImmortal(false, inTargetTeam, inTargetCharIdx);
}

void BattleCtrlNx::applyImmortal(bool isOn, int inTargetTeam, int inTargetCharIdx)
{
    for (const Ref<BattleUnit>& unit : SelectStoryUnits(inTargetTeam, inTargetCharIdx))
        unit->SetImmortal(isOn);
}

void BattleCtrlNx::AdvTurnPointAdd(int inTargetTeam, int inTargetCharIdx, int inValue)
{
    Log::Info("AdvTurnPointAdd team:{} Idx:{} val:{}", inTargetTeam, inTargetCharIdx, inValue);
    BattlePresenter& presenter = Presenter();
    for (const Ref<BattleUnit>& unit : SelectStoryUnits(inTargetTeam, inTargetCharIdx)) {
        unit->AddOhgGauge(inValue);
        presenter.OnChangeOhgi(*unit);
    }
    // The special-move button follows the new gauge of the unit the panel shows.
    if (presenter.Exists())
        presenter.ResetCmdOvra(presenter.CommandPanelUnit(), true);
}

void BattleCtrlNx::AdvSupportPointAdd(int inValue)
{
    Log::Info("AdvSupportPointAdd val:{}", inValue);
    if (const PartyPtr party = ClientParty())
        party->SetSupportGauge(party->SupportGauge() + inValue);
    Presenter().UpdateSupportGaugeDispValue();
}

} // namespace VQX::Battle
