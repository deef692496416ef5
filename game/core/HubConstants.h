#pragma once

#include <string_view>

// The hub's timings, pool sizes and resident resource names.
namespace VQX::GameManager {

// In seconds: how long work is pending before its overlay opens, and how long the overlay stays after it.
inline constexpr float CONTACT_LOADING_UI_OPEN_MARGIN_TIME = 0.3f;
inline constexpr float CONTACT_LOADING_UI_CLOSE_MARGIN_TIME = 0.1f;
inline constexpr float LOADING_UI_OPEN_MARGIN_TIME = 0.0f;
inline constexpr float LOADING_UI_CLOSE_MARGIN_TIME = 0.1f;

inline constexpr float INPUT_BTN_WAIT = 0.1f; // seconds from a button's release until another may be pressed
inline constexpr int TOUCH_EFFECT_MAX = 10;
inline constexpr int SWIPE_EFFECT_MAX = 10;

inline constexpr int SortRefinementBitNum = 3;                            // refinement words in a saved list slot
inline constexpr std::string_view TutorialSkipFlag = "TUTORIALSKIP_FLAG"; // a preference key

// The resident resources built into the application.
inline constexpr std::string_view CMN_RESOURCE_LOCAL_SET_PATH = "Resident/ResidentLocalCmnResource";
inline constexpr std::string_view CMN_RESOURCE_LOCAL_TEXT_BANK_NAME = "RESIDENT_LOCAL_TEXT_BANK";

// The resident resources that are loaded from a bundle at login.
inline constexpr std::string_view CMN_RESOURCE_ASSET_BANDLE = "resident/resource-resident-game";
inline constexpr std::string_view CMN_RESOURCE_SET_NAME = "ResidentCmnResource";
inline constexpr std::string_view CMN_RESOURCE_TEXT_BANK_NAME = "RESIDENT_TEXT_BANK";
inline constexpr std::string_view SKILL_DETAIL_DATA_ASSET_NAME = "skill_effect_detail";
inline constexpr std::string_view JUMP_MENU_PARAM_ASSET_NAME = "JumpMenuParam";

// Switches that only the debug menus change.
struct DebugSwitches {
    bool Debug_QuestReturnStop = false;
    bool Debug_NoDebugSite = false;
    bool Debug_CharaCehckSkip = false;
    int Debug_ForceTitleCallCharaNo = -1; // the character who calls the title; -1 for any
};

DebugSwitches& GetDebugSwitches();

} // namespace VQX::GameManager
