#pragma once

#include "game/data/records/nest/UserNestInvasionSack.h"

namespace VQX::Menu {

// The start argument of the list of nest invasions.
struct NestInvasionListSettings {
    UserNestInvasionData::ETabType pickUpTabType = UserNestInvasionData::ETabType::Normal;
};

} // namespace VQX::Menu
