/*
 * Plays journey scripts in a game that TearDown stops before checking its faults.
 */
#include "tests/support/game/GameTest.h"

#include "tests/driver/Script.h"

namespace VQX::Testing {

void GameTest::Play(std::string_view script)
{
    Journey::RunScript(*this, script, "script");
}

void GameTest::TearDown()
{
    Stop();
    CheckFaults();
}

} // namespace VQX::Testing
