#pragma once

#include <string>
#include <string_view>

// What the nest-invasion map names.
namespace VQX::NestInvDefine {

// The map's mini characters, which are stored wrapped.
inline constexpr std::string_view MINI_CHAR_BUNDLE_PATH = "mini_char";

bool IsAssetBundlePath_MiniChar(std::string_view bundleName);

// The pictures that each mini character has.
enum class EMiniCharImageType { Normal = 0, Joy = 1, Battle = 2, Down = 3 };

// "LCI_" + id + "_" + the kind in three digits: "LCI_OVRA_0001_001".
std::string CreateMiniCharImageName(std::string_view characterId, EMiniCharImageType type);
// The folder, "/" and the id in lower case: "mini_char/ovra_0001".
std::string CreateMiniCharBundleName(std::string_view characterId);

} // namespace VQX::NestInvDefine
