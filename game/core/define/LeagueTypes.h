#pragma once

#include <string_view>

// The vocabulary of the two leagues.
namespace VQX::GameDefine {

inline constexpr int PVE_CONSUMPTION_STAMINA = 1;

inline constexpr int PVP_MODE_PRELIMINARY = 1;
inline constexpr int PVP_MODE_FINAL = 2;

inline constexpr int PVP_LEAGUE_RELAGATION = -1;
inline constexpr int PVP_LEAGUE_STAY = 0;
inline constexpr int PVP_LEAGUE_PROMOTION = 1;

inline constexpr int PVP_REINFORCE_MODE_ADDITIVE = 1;
inline constexpr int PVP_REINFORCE_MODE_MULTIPLY = 2;

enum class EPvEBatleResultStatus {
    Invalid,
    Win,
    Lose,
};

enum class EPvERank {
    None = -1,
    Bigginer_3,
    Bigginer_2,
    Bigginer_1,
    Minor_3,
    Minor_2,
    Minor_1,
    Expert_3,
    Expert_2,
    Expert_1,
    Master_3,
    Master_2,
    Master_1,
    Legend,
    Champion,
};

// An unknown keyword is `None`.
EPvERank ConvPvERankFromStr(std::string_view keyword);
// The rank's keyword; empty for `None`.
std::string_view ConvStrFromPvERank(EPvERank rank);
// The rank's name as the player reads it.
std::string_view ConvStrFromPVERank(EPvERank rank);

} // namespace VQX::GameDefine
