#pragma once

// The sizes, limits and fixed amounts of the game's rules.
namespace VQX::GameDefine {

// Money and points. A draw limit is the most that a screen has room to show.
inline constexpr int GAME_MONEY_LIMIT = 2'000'000'000;
inline constexpr int GAME_MONEY_DRAW_LIMIT = 999'999'999;
inline constexpr int ZELVO_MONEY_PAY_LIMIT = 1'000'000'000;
inline constexpr int ZELVO_MONEY_FREE_LIMIT = 1'000'000'000;
inline constexpr int ZELVO_MONEY_DRAW_LIMIT = 999'999'999;
inline constexpr int RAID_EVENT_POINT_VIEW_MAX = 9'999'999;
inline constexpr int RAID_TOTAL_BTL_SCORE_VIEW_MAX = 999'999'999;
inline constexpr int GET_COIN_FRIEND = 100;
inline constexpr int GET_COIN_OTHER = 50;

// How much the player can hold.
inline constexpr int ITEM_LIMIT = 99'999;
inline constexpr int SUPPORT_HAS_NUM_MAX = 999;
inline constexpr int USER_FRIEND_SACK_DATA_MAX = 100;
inline constexpr int USER_MAIL_RECV_DATA_MAX = 200;

// Parties. The league's defence deck is the preset after the normal ones.
inline constexpr int PARTY_MAIN_PRESET_MAX = 10;
inline constexpr int PARTY_DEFENSE_PRESET_MAX = 1;
inline constexpr int PARTY_PVE_DEFENSE_INDEX = PARTY_MAIN_PRESET_MAX;
inline constexpr int PARTY_PRESET_MAX = PARTY_MAIN_PRESET_MAX + PARTY_DEFENSE_PRESET_MAX;
inline constexpr int PARTY_USER_UNIT_MAX = 4;
inline constexpr int PARTY_SUPPORT_MAX = 8;
inline constexpr int PARTY_SUPPORT_HAND_MAX = 3;
inline constexpr int FORMATION_PANEL_NUM = PARTY_USER_UNIT_MAX * 2;

inline constexpr int UNIT_RARITY_MAX = 4;
inline constexpr int SUPPORT_RARITY_MAX = 4;
inline constexpr int AMULET_RARITY_MAX = 4;
inline constexpr int WEAPON_RARITY_MAX = 4;
inline constexpr int ITEM_RARITY_MAX = 4;

// From these rarities up, the player is warned before giving a thing away.
inline constexpr int SUPPORT_WARNING_RARITY = 3;
inline constexpr int WEAPON_WARNING_RARITY = 3;
inline constexpr int AMULET_WARNING_RARITY = 3;
inline constexpr int ITEM_WARNING_RARITY = 3;

// Units and their skills.
inline constexpr int UNIT_CHARACTER_MAX = 24;
inline constexpr int UNIT_LEVEL_MAX = 80;
inline constexpr int BASE_UP_MAX_UNIT = 4;
inline constexpr int OHGI_LEVEL_DEFAULT = 1;
inline constexpr int OHGI_LEVEL_MAX_DEFAULT = 5;
inline constexpr int JINGI_LEVEL_DEFAULT = 1;
inline constexpr int JINGI_HAS_MAX = 3;
inline constexpr int LEADER_SKILL_LEVEL_DEFAULT = 1;
inline constexpr int LEADER_SKILL_HAS_MAX = 2;

// Strengthening support cards and swords.
inline constexpr int BASE_UP_MAX_SUPPORT = 5;
inline constexpr int SUPPORT_STRENGTHEN_MATERIAL_NUM_MAX = 10;
inline constexpr int SUPPORT_LEVEL_MAX_NORMAL = 30;
inline constexpr int SUPPORT_LEVEL_ADD_ONE_OVER_LIMIT = 2;
inline constexpr int SUPPORT_LEVEL_MAX_OVER_LIMIT = 40;
inline constexpr int MATERIAL_BASE_MONEY = 30;
inline constexpr float MATERIAL_EXP_SCALE = 1.0f;
inline constexpr float MATERIAL_EXP_SCALE_EX = 1.2f;
inline constexpr int CAN__WEAPON_LIMIT_BREAK_LEVEL = 6;

inline constexpr int EXPEDITION_TEAM_NUM_MAX = 3;
inline constexpr int EXPEDITION_TEAM_MENBER_MAX = 4;
inline constexpr int EXPEDITION_GET_ITEM_NUM_MAX = 4;

// The configuration.
inline constexpr float INIT_BGM_VOLUME = 0.4f;
inline constexpr float INIT_SE_VOLUME = 0.8f;
inline constexpr float INIT_VOICE_VOLUME = 0.8f;
inline constexpr int MAX_PUSH_NOTICE = 6;

} // namespace VQX::GameDefine
