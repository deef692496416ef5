#pragma once

#include <string>

namespace VQX::GameManager {

// Choices that one root leaves for the next.
struct HubValues {
    int TestSeasonEventNo = -1;              // overrides the season event in test battles; negative for none
    std::string selectScriptName;            // chosen in the debug story menu
    std::string EpisodeSelectScriptMasterId; // chosen in the story library
    bool ADVNoLoadBank = false;              // stories leave out the banks of their LOAD_BANK lines
};

HubValues& GetHubValues();

} // namespace VQX::GameManager
