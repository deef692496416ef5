#pragma once

#include "game/data/master/MasterClassInfomation.h"

namespace VQX::Testing {

// Gives the hub the sample game's tables, the growth boards included, and its effect details, without a login.
MasterSack& LoadSampleMasterData(EMasterClassGroup groups = EMasterClassGroup::OffLine | EMasterClassGroup::CardBoard);

} // namespace VQX::Testing
