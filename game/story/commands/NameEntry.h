#pragma once

#include <optional>
#include <string>

namespace VQX::Adv {

class CScriptAnalizerInterpreter;

// Gives the player the name in the working copy of the player file. Nothing when that file cannot be read.
std::optional<std::string> LoadSavedName();

// Asks until the player gives a name that may be used, and saves it. The script waits for that.
void AskForName(CScriptAnalizerInterpreter& interpreter);

} // namespace VQX::Adv
