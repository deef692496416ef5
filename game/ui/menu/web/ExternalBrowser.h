#pragma once

#include "game/Prelude.h"

#include <string>

namespace VQX::Menu {

// Opens an address in the desktop's browser. Where none opens it, a message says so and gives the address, so that
// the player can open it elsewhere instead of tapping a button that seems to do nothing.
void OpenInBrowser(const std::string& url);

} // namespace VQX::Menu
