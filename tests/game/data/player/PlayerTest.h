#pragma once

#include "engine/base/Json.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/PlayerFiles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/SamplePlayer.h"

#include <gmock/gmock.h>

namespace VQX::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Row>
Row FromJson(std::string_view text)
{
    return Json::Parse<Row>(text).value();
}

// A test that begins with the sample's new player loaded.
class PlayerTest : public Engine::Testing::EngineTest {
protected:
    UserData& player = LoadSamplePlayer();
    // To change and hand to `ReloadPlayer`.
    PrefsData::DATA_USER file = PlayerFiles::LoadUserData().value();
};

} // namespace VQX::Testing
