/*
 * Declares the home screen's enumerations and the two conversions from keywords to voice events
 * and their timings.
 */
#pragma once

#include <string_view>

// The vocabulary of the home screen, friends, notices and downloads.
namespace VQX::GameDefine {

inline constexpr int LOCAL_NOTIFICATION_HOURE_MISSION = 4;

enum class ELOCALNOTIFICATION_PRIMARYKEY {
    MAX_STAMINA = 10000,
    MAX_PVE_STAMINA = 10001,
    ENSEI_END_ENTRY_IDEX = 10002,
    MAX_RAID_STAMINA = 10010,
};

enum class EDashBoardType {
    MissionProgress = 1,
    MissionClear,
    Message,
};

enum class EFriendStatus {
    Invalid = -1,
    Apply,
    Wait,
    Accept,
};

enum class ECacheDownloadGroup {
    All = -1,
    First,
    NeedOnly,
};

// From 0 on, the values are positions in the `VoiceEvents` table of Keywords.cpp, so a new one
// needs its keyword at the same place there.
enum class EHomeVoiceEventType {
    None = -1,
    System_ExpeditionReturn,
    System_NewFriend,
    System_NewMail,
    Season,
    Time,
};

// Tied in the same way to the `VoiceTimings` table.
enum class EHomeVoiceEventTiming {
    None = -1,
    TransHome,
    TimeElapsed,
    CharacterTouch,
};

// An unknown keyword is `None`.
EHomeVoiceEventType ConvHomeVoicesEventTypeFromStr(std::string_view keyword);
EHomeVoiceEventTiming ConvHomeVoiceEventTimingFromStr(std::string_view keyword);

} // namespace VQX::GameDefine
