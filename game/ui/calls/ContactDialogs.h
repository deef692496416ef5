#pragma once

#include "game/network/Contact.h"

namespace VQX::GameManager {

// What the contact layer shows (`InstallContactScreens`): its overlay, the retry dialog and the server's error window.
ContactScreens ContactDialogScreens();

} // namespace VQX::GameManager
