#include "game/menus/friends/OpenDetailWindow.h"

#include "game/menus/details/SysDetailsUserWindow.h"

namespace VQX::Menu::OpenDetailWindow {

Task FriendUser(std::shared_ptr<UserFriendData> friendData, std::shared_ptr<UserProfileData> profile, std::string title)
{
    GameManager::CreateDetailsUserWindow(
        {.dialogTitle = std::move(title), .friendData = std::move(friendData), .profileData = std::move(profile)});
    co_await NextFrame();
}

} // namespace VQX::Menu::OpenDetailWindow
