#pragma once

#include "engine/base/Outcome.h"
#include "engine/scene/Task.h"
#include "game/network/ContactResult.h"

#include <optional>
#include <string>
#include <vector>

// All that the sound manager needs of the asset bundles.
namespace VQX::SoundBundles {

// Takes a reference to the bundle. `bytes` stays unset when the file cannot be had; `result` is set only `withUI`,
// where a failure shows the error dialog.
Task LoadFile(std::string bundleName, std::string fileName, bool withUI, Outcome<std::string> bytes,
              Outcome<ContactResult> result);
// Gives back one reference, or all when forced. What was loaded from the bundle is kept.
void Release(const std::string& bundleName, bool isForced);

// The bundle's hash in the manifest; nothing without a manifest.
std::optional<std::string> HashOf(const std::string& bundleName);
// In the manifest's order.
std::vector<std::string> NamesStartingWith(const std::string& prefix);

} // namespace VQX::SoundBundles
