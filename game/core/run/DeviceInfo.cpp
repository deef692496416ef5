/*
 * Reports the machine and the application version by asking SystemInfo at each call, and gives out
 * one shared, empty build record.
 */
#include "game/core/run/DeviceInfo.h"

#include "engine/base/Fields.h"
#include "engine/device/SystemInfo.h"
#include "game/Prelude.h"

namespace VQX::GameManager {

void OstrelDeviceInfo::ListFields(Fields& fields)
{
    FIELDS(fields, operatingSystem, deviceModel);
}

OstrelDeviceInfo GetDeviceInfo()
{
    return {.operatingSystem = SystemInfo::OperatingSystem(), .deviceModel = SystemInfo::DeviceModel()};
}

const RomBuildInfo& romBuildInfo()
{
    // It is static because callers get a reference, which must outlive this call.
    static const RomBuildInfo none;
    return none;
}

std::string GetApplicationVersion()
{
    return SystemInfo::ApplicationVersion();
}

std::string GetDetailsVersion()
{
    return GetApplicationVersion();
}

} // namespace VQX::GameManager
