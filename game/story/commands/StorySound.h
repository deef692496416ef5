#pragma once

#include <string>

namespace VQX::Adv {

class CScriptAnalizerInterpreter;

// The first of the script's banks that holds the cue; empty when none does.
std::string FindBankOfCue(const CScriptAnalizerInterpreter& interpreter, const std::string& cueName);

void PlayMusic(const std::string& cueName, float fadeSeconds);
void StopMusic(float fadeSeconds);
int ToMilliseconds(float seconds);

} // namespace VQX::Adv
