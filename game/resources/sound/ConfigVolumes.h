#pragma once

namespace VQX::PrefsData {
struct DATA_CONFIG;
}

namespace VQX {

// The saved settings' volumes, which the settings hand on as they change (`PrefsData::SetVolumeListener`).
void ApplyConfigVolumes(const PrefsData::DATA_CONFIG& config);

} // namespace VQX
