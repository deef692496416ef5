#pragma once

#include "game/battle/flow/end/ResultPageTitles.h"

namespace VQX::Menu {

// A page title's text, from the screen's common text bank.
std::string ResultPageTitleTextOf(const BattleResultQuest& screen, ResultPageTitle title);

} // namespace VQX::Menu
