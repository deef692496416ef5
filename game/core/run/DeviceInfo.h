#pragma once

#include "game/Prelude.h"

#include <string>

namespace VQX::GameManager {

// What the login tells the server about the machine.
struct OstrelDeviceInfo {
    std::string operatingSystem;
    std::string deviceModel;

    const std::string& OS() const { return operatingSystem; }
    const std::string& Device() const { return deviceModel; }
    void ListFields(Fields& fields);
};

// What the build was made from. This edition records nothing, so every field stays empty.
struct RomBuildInfo {
    std::string extra;
    std::string date;
    int submissionNumber = 0;
};

OstrelDeviceInfo GetDeviceInfo();
const RomBuildInfo& romBuildInfo();
std::string GetApplicationVersion();
std::string GetDetailsVersion();

// Would read the master data from a developer's file. This edition always takes the built-in one.
inline void ReadLocalMasterData() {}

} // namespace VQX::GameManager
