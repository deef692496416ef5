#pragma once

#include "game/ui/menu/FirstScreen.h"

namespace VQX {
class UserData;
}

namespace VQX::Menu {

// After a quest, the list from which it was started (`MenuHooks::afterQuest`).
FirstScreen AfterQuest(const UserData& player);

} // namespace VQX::Menu
