#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {

// The only asset of a wrapped bundle file. Util::XOrEncrypt(key, bin) gives the real bundle file.
struct OstrelEncAsset : Resource {
    int version = 0;
    int flag = 0;
    std::string key;
    std::string bin;
};

} // namespace VQX
