/*
 * Names the values of both camera enums for `NamesOf`, leaving out the range markers, whose
 * numbers repeat listed ones: `__BaseStart` is `Base01`.
 */
#include "game/battle/flow/BattleCameraShot.h"

namespace VQX::Battle {

ENUM_NAMES(ECameraRig, Invalid, SysBse, SysOth, Indiv, NoAnim)
ENUM_NAMES(ECameraReq, Invalid, Empty, Base01, Base02, Base03, Base04, Attack00_00, Attack00_01, Attack01_00,
           Attack01_01, Chain, __0010, Jingi, Enter, Vic, Lose00, Lose01, Fix, SysAttack01, SysAttack15, SysChain01,
           SysChain05, Count, __BaseSEL, __Attack00SEL, __Attack01SEL)

} // namespace VQX::Battle
