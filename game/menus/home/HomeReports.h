#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

// What the home screen tells the server. A callback hears only of a call that was made.
namespace VQX::Menu::HomeReports {

// The player data's request for a review, and the value that reports it as made.
enum class ReviewInduction { Start = 1, Done };

// These report a story from which the player has just come home, if there is one. It is forgotten even when its report
// fails, so that none is sent twice.
Task _checkHomeAdventureEnd(DelegateContactEnd callback);
Task _checkForcedAdventureEnd(DelegateContactEnd callback);

// Reports the review prompt as shown and then, unless that has failed, shows it.
Task AskForReview(DelegateContactEnd callback);

} // namespace VQX::Menu::HomeReports
