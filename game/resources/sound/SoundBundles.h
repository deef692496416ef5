#pragma once

#include "engine/base/Outcome.h"
#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

#include <optional>
#include <string>

// Sound files as they lie in the asset bundles.
namespace VQX::SoundBundles {

// Takes a reference to the bundle. `bytes` stays unset when the file cannot be had; `result` is set only `withUI`,
// where a failure shows the error dialog.
Task LoadFile(std::string bundleName, std::string fileName, bool withUI, Outcome<std::string> bytes,
              Outcome<ContactResult> result);

// The bundle's hash in the manifest; nothing without a manifest.
std::optional<std::string> HashOf(const std::string& bundleName);

} // namespace VQX::SoundBundles
