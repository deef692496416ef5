#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

namespace VQX {
class UserData;
}

namespace VQX::Menu {

struct FirstScreen;

// What the menu framework asks of the screens above it. The screens' answers are installed with the other seams
// (game/app/Seams.cpp); an answer that nobody installed counts as "no".
struct MenuHooks {
    // Whether the party screen is open to choose who goes out, which the jump menu must not leave.
    bool (*isPreparingSortie)() = nullptr;
    // The information page of notices, which the jump menu opens.
    void (*showNotices)() = nullptr;
    // After a quest, the list from which it was started.
    FirstScreen (*afterQuest)(const UserData& player) = nullptr;
    // The purchase of paid money, from the status bar. The callback gives the failed contact, if there was one.
    Task (*chargeZelvoMoney)(GameManager::DelegateContactEnd onContactError) = nullptr;
};

// Filled as the library loads and never changed after, so it is no state of a run.
MenuHooks& InstalledMenuHooks();

} // namespace VQX::Menu
