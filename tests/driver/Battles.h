#pragma once

#include "tests/driver/Driver.h"

#include <functional>
#include <string>

namespace Engine {
class JsonValue;
}

// Steps that enter a battle without the screens before it.
namespace Journey {

// Logs the sample player in, hands over that tower floor's battle as the test server's report of it would, prepares it
// and enters the battle root, until its loading has ended. `edit`, when given, changes the report first.
void EnterTowerBattle(Driver& driver, const std::string& floor,
                      const std::function<void(Engine::JsonValue& report)>& edit = {});

// The taps of a chain in the first command phase: the second warden attacks, and `partners` of the others chain on
// her attack, each half a second after the one before.
std::string ChainScript(int partners);

} // namespace Journey
