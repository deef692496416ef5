#pragma once

#include "game/Prelude.h"

namespace VQX::GameDefine {

// In game money, from the master data's properties: what a support card costs as material, and to break its limit.
int GetSupMaterialCost(int rarity, int level);
int GetSupBaseUpCost(int rarity);

} // namespace VQX::GameDefine
