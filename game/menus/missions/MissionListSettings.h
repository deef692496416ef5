#pragma once

#include "game/data/player/rewards/UserMissionSack.h"

namespace VQX::Menu {

// The start argument of the mission screen.
struct MissionListSettings {
    UserMissionData::ETabType defaultTabType = UserMissionData::ETabType::None;
};

} // namespace VQX::Menu
