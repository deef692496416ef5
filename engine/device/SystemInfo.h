#pragma once

#include <cstdint>
#include <string>

// What can be asked about the machine and this build.
namespace Engine::SystemInfo {

// Such as "Linux 6.1.0".
std::string OperatingSystem();
// The maker's name for the machine, or else its architecture.
std::string DeviceModel();

// "major.minor.patch"
std::string ApplicationVersion();
// The version as one rising number: 1.2.3 is 10203.
int BuildNumber();

// The bytes of memory that the process occupies; 0 when that is unknown.
std::int64_t UsedMemory();
// Gives the system back the pages of memory that has been freed. The allocator keeps them otherwise, for later, and a
// screen's textures and meshes freed as the next one loads leave whole megabytes of them between live blocks.
void ReturnFreedMemory();
// Has the allocator give back what is freed as it goes, beyond fixed bounds; each application sets them as it starts.
void BoundFreedMemory();
// The bytes that can still be written to the disk that holds `folder`; 0 when that is unknown.
std::int64_t FreeSpace(const std::string& folder);
// Whether a network interface other than the loopback is up.
bool IsNetworkReachable();

} // namespace Engine::SystemInfo
