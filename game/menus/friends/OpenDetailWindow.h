#pragma once

#include "engine/scene/Task.h"
#include "game/data/player/PlayerFwd.h"

#include <memory>
#include <string>

namespace VQX::Menu::OpenDetailWindow {

// Opens the window with another player's details, for the entry or else the profile, unless another window is open.
// Ends a frame later, without waiting for the window.
Task FriendUser(std::shared_ptr<UserFriendData> friendData, std::shared_ptr<UserProfileData> profile,
                std::string title);

} // namespace VQX::Menu::OpenDetailWindow
