#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the save files lie, and the addresses outside the game that it links to.
namespace VQX::GameDefine {

// The folder of the save files, which only their owner may read.
std::string PersistentDataPath();
// The folder of what can be fetched again.
std::string TemporaryCachePath();

inline constexpr std::string_view UUID_DATA_NAME = "/data00";
inline constexpr std::string_view USER_TEMP_DATA_NAME = "/data01";
inline constexpr std::string_view CONFIG_DATA_NAME = "/data02";
inline constexpr std::string_view NEWITEM_DATA_NAME = "/data03";
inline constexpr std::string_view ACCESS_TOKEN_DATA_NAME = "/data04";
inline constexpr std::string_view ZELVO_TRANS_ID_DATA_NAME = "/data05";
inline constexpr std::string_view POSE_DATA_NAME = "/data06";
inline constexpr std::string_view PARTY_DATA_NAME = "/data07";
inline constexpr std::string_view USER_DATA_NAME = "/data10";
inline constexpr std::string_view TEMP_USER_DATA_NAME = "/tempUserData00";

std::string UUID_DATA_PATH();
std::string USER_TEMP_DATA_PATH();
std::string CONFIG_DATA_PATH();
std::string NEWITEM_DATA_PATH();
std::string ACCESS_TOKEN_DATA_PATH();
std::string ZELVO_TRANS_ID_DATA_PATH();
std::string POSE_DATA_PATH();
std::string PARTY_DATA_PATH();
std::string USER_DATA_PATH();
std::string TEMP_USER_DATA_PATH();
// Every save file above.
std::vector<std::string> SaveFilePaths();

// From the settings.
std::string OFFICIAL_URL();
std::string OFFICIAL_TWITTER_URL();
std::string APP_STORE_URL();
std::string PURCHASE_PUBLIC_KEY();

} // namespace VQX::GameDefine
