#pragma once

#include <string>
#include <string_view>

// Where the assets of stories are. A bundle's name holds its id in lower case; an asset's name is the id as it is.
namespace VQX::Adv::AdventureDefine {

inline constexpr const char* ASSET_BUNDLE_PATH_BUC = "adventure/buc";
inline constexpr const char* ASSET_BUNDLE_PATH_SCRIPT = "adventure/script/ss_";
inline constexpr const char* ASSET_BUNDLE_PATH_BG = "cmn_bg";
inline constexpr const char* ASSET_BUNDLE_PATH_IMAGE = "adventure/image/";
inline constexpr const char* ASSET_BUNDLE_PATH_EFFECT = "adventure/effect/";
inline constexpr const char* ASSET_BUNDLE_PATH_VOICE = "sound/";
inline constexpr int EFFECT_ONE_LAYER_NUM = 3;

// The sound bank that every story has.
inline constexpr const char* SOUND_SE_BUNDLE = "sound/se_cmn_str";
inline constexpr const char* SOUND_SE_BANK = "SE_CMN_STR";

// Stands for the player's name in a message.
inline constexpr const char* VALUE_USERNAME = "＜部隊名＞";

std::string CreateScenarioScriptBundle(std::string_view scriptID);
// The portrait sets and the scripts are stored wrapped.
bool IsAssetBundlePath_Buc(std::string_view bundleName);
bool IsAssetBundlePath_AdventureScript(std::string_view bundleName);
std::string PortraitBundle(std::string_view charaID);
std::string BackgroundBundle(std::string_view backgroundID);
std::string ImageBundle(std::string_view imageID);
std::string EffectBundle(std::string_view effectID);

} // namespace VQX::Adv::AdventureDefine
