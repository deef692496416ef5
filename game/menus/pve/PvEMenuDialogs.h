#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

// The first league's notices that a battle cannot be fought as chosen: its season or term has ended, or its
// character bonus has moved on. The ended periods lead home.
namespace VQX::Menu::PvEMenuControler {

// The term has ended; {0} is the season's name, {1} the term's.
Task dialogTurm(std::string seasonName, std::string termName, std::function<void()> callback);
Task dialogSeason(std::string seasonName, std::function<void()> callback);
// Always answers false.
Task dialogOvraBonus(std::function<void(bool)> callback);
// True to fight anyway, false to go back to the league.
Task dialogOvraBonusSelect(std::function<void(bool)> callback);

} // namespace VQX::Menu::PvEMenuControler
