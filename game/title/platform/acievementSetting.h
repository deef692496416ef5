#pragma once

#include "game/Prelude.h"

#include <string>
#include <variant>

// What unlocks which achievement. One that is unlocked already is reported again.
namespace VQX::acievementSetting {

enum class acievemetType { level, story };

// The value is the player's level, or the id of a cleared story chapter.
void cheackAcievement(acievemetType type, const std::variant<int, std::string>& value);
void levelCheack(int level);
void storyCheck(std::string_view classMasterID);

// The platform's identifier of that achievement; empty when the platform lacks it.
std::string acievementHash(int number);

} // namespace VQX::acievementSetting
