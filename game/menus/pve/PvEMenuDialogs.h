#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

// The first league's notices that a battle cannot be fought as chosen: its season or term has ended, or its character
// bonus has moved on. The ended periods lead home. They name the season and the term that the league's top showed
// last; the party screen runs them too, without a league controller.
namespace VQX::Menu::PvEMenuDialogs {

Task dialogTurm(std::function<void()> callback);
Task dialogSeason(std::function<void()> callback);
// The term-ended notice for the named season and term. A name that is not known reads as this season's or this term's.
Task dialogTurmOf(std::string seasonName, std::string turmName, std::function<void()> callback);
// Always answers false.
Task dialogOvraBonus(std::function<void(bool)> callback);
// True to fight anyway, false to go back to the league.
Task dialogOvraBonusSelect(std::function<void(bool)> callback);
// Once the menu root is at rest, home, with the home screen's status bar.
Task returnHome();

} // namespace VQX::Menu::PvEMenuDialogs
