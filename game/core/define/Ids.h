#pragma once

#include <string_view>

// Ids and master-data keys that the code knows by name.
namespace VQX::GameDefine {

inline constexpr int INVALID_INT_ID = 0;
inline constexpr int INVALID_INT_INDEX = -1;
inline constexpr int DEBUGDUMMY_INT_ID = 1;

inline constexpr std::string_view HOME_BG_EMPTY_ID = "ILT_BG_M_0001_00"; // the default home background
inline constexpr std::string_view QUEST_STORY_DEFAULT_KIND_ID = "KND_0001";
inline constexpr std::string_view URL_FUND_SETTLEMENT_LAW_MASTER_ID = "FUND_SETTLEMENT_LAW"; // the legal notice page

inline constexpr std::string_view CHALLENGE_MISSION_SET_MASTER_ID_CLEAR_ALL = "CL_0000";
inline constexpr int CHALLENGE_MISSION_SET_NO_CLEAR_ALL = 0;

// Integer properties: the seconds that one point of stamina takes to recover.
inline constexpr std::string_view USER_QUEST_STAMINA_RECOVERY_TIME_SECOND_MASTER_ID = "QuestStaminaRecoveryTimeSecond";
inline constexpr std::string_view USER_PVE_STAMINA_RECOVERY_TIME_SECOND = "PVEStaminaRecoveryTimeSecond";
inline constexpr std::string_view USER_RAID_STAMINA_RECOVERY_TIME_SECOND = "RaidStaminaRecoveryTimeSecond";

inline constexpr std::string_view COSTUME_CATEGORY_CST = "CST";
inline constexpr std::string_view COSTUME_CATEGORY_ACS = "ACS";

inline constexpr std::string_view ALL_CHARACTER = "OVRA_9999"; // stands for every character
inline constexpr std::string_view ALL_CHARACTER_ASSETBUNDLE = "OVRA_0099";
inline constexpr std::string_view SUB_CHARACTER_MASTER_ID_PEMMO = "SCHR_9100";

inline constexpr int ADV_SCRIPT_KIND_MAIN = 0;
inline constexpr int ADV_SCRIPT_KIND_CHARA = 1;
inline constexpr int ADV_SCRIPT_KIND_EVENT = 2;
inline constexpr int ADV_SCRIPT_KIND_HOME = 3;

} // namespace VQX::GameDefine
