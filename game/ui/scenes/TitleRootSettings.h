#pragma once

namespace VQX::Title {

// The start-up argument of the title root. Without one it shows the logos.
struct RootSettings {
    bool isSkipLogo = false;
};

} // namespace VQX::Title
