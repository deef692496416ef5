/*
 * Prepares a bare battle object on creation, with control number -1 and a work area without
 * cutscene data.
 */
#include "game/battle/units/BattleObjSys.h"

namespace VQX::Battle {

VQX_COMPONENT(BattleObjSys, "VQX.Battle.BattleObjSys");

void BattleObjSys::OnCreate()
{
    SetCtrlNo(-1);
    NewFCMDWork(false);
}

} // namespace VQX::Battle
