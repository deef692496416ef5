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

OstrelDeviceInfo GetDeviceInfo();
std::string GetApplicationVersion();
std::string GetDetailsVersion();

} // namespace VQX::GameManager
