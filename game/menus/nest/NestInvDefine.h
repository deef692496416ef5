#pragma once

#include <string_view>

// What the nest-invasion map names.
namespace VQX::NestInvDefine {

// The map's mini characters, which are stored wrapped.
inline constexpr std::string_view MINI_CHAR_BUNDLE_PATH = "mini_char";

bool IsAssetBundlePath_MiniChar(std::string_view bundleName);

} // namespace VQX::NestInvDefine
