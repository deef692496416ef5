#pragma once

#include "engine/base/Json.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"

#include <gmock/gmock.h>

namespace VQX::Testing {

// For tests that write their own few rows.
class MasterDataTest : public testing::Test {
protected:
    static constexpr auto AllGroups =
        EMasterClassGroup::OffLine | EMasterClassGroup::CardBoard | EMasterClassGroup::Debug_Battle;

    // `tables` are the members of a master-data file, without its braces.
    void Load(const std::string& tables, EMasterClassGroup groups = AllGroups)
    {
        ASSERT_TRUE(GameManager::CallbackMasterData("{" + tables + "}", groups));
    }

    template <class Row>
    static Row Parse(std::string_view json)
    {
        return Json::Parse<Row>(json).value();
    }

    MasterSack& sack = GameManager::GetMasterSack();
};

} // namespace VQX::Testing
