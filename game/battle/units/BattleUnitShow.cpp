#include "game/battle/units/BattleUnitShow.h"

namespace VQX::Battle {
namespace {

// Set once as the library loads.
BattleUnitShow& Installed()
{
    static BattleUnitShow installed;
    return installed;
}

} // namespace

const BattleUnitShow& GetBattleUnitShow()
{
    return Installed();
}

void InstallBattleUnitShow(BattleUnitShow show)
{
    Installed() = std::move(show);
}

} // namespace VQX::Battle
