#pragma once

#include <array>
#include <memory>
#include <string>

namespace VQX {
class UserSupportCardData;
}

// The expedition screens' sounds: the effects of the bank "SE_EXPEDITION" and the lines of the characters that speak
// as a team leaves or comes home.
namespace VQX::Menu::ExpeditionSounds {

inline constexpr const char* SE_BANK_EXPEDITION = "SE_EXPEDITION";
inline constexpr int CH_SE = 1;
inline constexpr int CH_VOICE = 2;

// The lines: 0 as a team leaves, 1 after a success, 2 after a great one.
inline constexpr int LINE_DEPARTURE = 0;
inline constexpr int LINE_SUCCESS = 1;
inline constexpr int LINE_GREAT_SUCCESS = 2;

using Members = std::array<std::shared_ptr<UserSupportCardData>, 4>;

void PlaySE(const std::string& cueName);
// "SE_OUI_EXPEDITION_" and the number in four digits.
std::string SECueName(int number);

// The character of one member drawn at random, each filled place alike; empty without a member, so no line plays.
std::string DrawSpeaker(const Members& members);
// Stops the voice channel and plays the line, from the bank that `MenuExpeditionCtrl::LoadVoice` has loaded.
void PlayLine(const std::string& characterId, int line);

} // namespace VQX::Menu::ExpeditionSounds
