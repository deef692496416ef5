#pragma once

#include <string>
#include <string_view>

// What the nest-invasion map names.
namespace VQX::NestInvDefine {

// The scene's common set, which brings its text bank.
inline constexpr std::string_view CMN_RESOURCE_BUNDLE = "nestinv/resource-nestinv";
inline constexpr std::string_view CMN_RESOURCE_NAME = "NestInvCmnResource";
// The map's mini characters, which are stored wrapped.
inline constexpr std::string_view MINI_CHAR_BUNDLE_PATH = "mini_char";
// For a map that names no background or music of its own.
inline constexpr std::string_view DEFAULT_BG_ID = "ILT_BG_N_0019_00";
inline constexpr std::string_view DEFAULT_BGM_ID = "18_sys_mamono";
inline constexpr std::string_view TEXT_BANK_NAME = "NEST_INVATION_TEXT_BANK";

bool IsAssetBundlePath_MiniChar(std::string_view bundleName);

// The pictures that each mini character has. Other screens read the names as text.
enum class EMiniCharImageType { Normal = 0, Joy = 1, Battle = 2, Down = 3, Num = 4 };

// "LCI_" + id + "_" + the kind in three digits: "LCI_OVRA_0001_001".
std::string CreateMiniCharImageName(std::string_view characterId, EMiniCharImageType type);
// The folder, "/" and the id in lower case: "mini_char/ovra_0001".
std::string CreateMiniCharBundleName(std::string_view characterId);
// "OVRA_0001_MAMONO", in the sound bundle of that name.
std::string CreateMiniCharVoiceBankName(std::string_view characterId);
std::string CreateMiniCharVoiceBankBundleName(std::string_view characterId);

// How fast the panels animate: the master's percentage, 1 without one.
float GetPanelAnimSpeed();

} // namespace VQX::NestInvDefine
