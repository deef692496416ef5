#pragma once

#include "game/data/player/PlayerFwd.h"

#include <string>

// Owned records of the sample world in any state of growth, for the galleries and for tests. They need the master data.
namespace Journey::Sample {

std::shared_ptr<VQX::UserUnitCardData> Unit(const std::string& masterId, int level = 1, int limitBreaks = 0,
                                            int baseUps = 0);
std::shared_ptr<VQX::UserSupportCardData> Support(const std::string& masterId, int level = 1, int limitBreaks = 0);
std::shared_ptr<VQX::UserWeaponData> Sword(const std::string& masterId, int level = 1);
std::shared_ptr<VQX::UserAmuletData> Amulet(const std::string& masterId);
std::shared_ptr<VQX::UserItemData> Item(const std::string& masterId, int count);

} // namespace Journey::Sample
