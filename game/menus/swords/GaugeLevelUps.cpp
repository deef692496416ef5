#include "game/menus/swords/GaugeLevelUps.h"

namespace VQX::Menu {

bool GaugeLevelUps::Passes(float ratio)
{
    const bool passes = (ratio >= 1 || ratio < previous) && level + levelUps < maxLevel;
    if (passes)
        ++levelUps;
    // Kept after a level-up too, so that one threshold gives one level-up.
    previous = ratio;
    return passes;
}

} // namespace VQX::Menu
