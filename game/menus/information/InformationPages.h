#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace VQX::Menu {

enum class InformationPage { Notice, Copyright, PrivacyPolicy, Credits, TermsOfService };

// Shows the page from the information host or, while server contact is off, its built-in counterpart. The handle ends
// once it has been closed.
TaskHandle ShowInformationPage(InformationPage page);
// The notices, which the jump menu opens (`MenuHooks::showNotices`).
void ShowNotices();

} // namespace VQX::Menu
