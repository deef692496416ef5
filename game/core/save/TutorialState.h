#pragma once

#include "game/Prelude.h"

namespace VQX {

// What the menus need to know of the tutorial. TutorialManager keeps this up to date; the defaults stand for none.
struct TutorialState {
    bool isRun = false;
    bool isLinkEnd = true; // the chain of first lessons is over
};

TutorialState& GetTutorialState();

} // namespace VQX

// The labels by which a tutorial story points at a button. "$1" stands for the item's name, number or kind.
namespace VQX::TutorialLabel {

inline constexpr const char* BTN_RCV_HOME_QUEST = "HOME_QUEST";
inline constexpr const char* BTN_RCV_MEMBER_PT = "MEMBER_MENU_PTSETTING";
inline constexpr const char* BTN_RCV_MEMBER_LIST = "MEMBER_MENU_LIST";
inline constexpr const char* BTN_RCV_MEMBER_REINFORCE = "MEMBER_MENU_REINFORCE";
inline constexpr const char* BTN_RCV_MEMBER_KIGAE = "MEMBER_MENU_CHANGECLOTH";
inline constexpr const char* BTN_RCV_STATUS_HOME = "MEMBER_MENU_HOME";
inline constexpr const char* BTN_RCV_PT_SETTING_BU = "PTSETTING_BU$1";
inline constexpr const char* BTN_RCV_PT_SETTING_DECIDE = "PTSETTING_DECIDE";
inline constexpr const char* BTN_RCV_FRIEND_DATA = "FRIENDSELECT_$1";
inline constexpr const char* BTN_RCV_LIST_UNIT_DATA = "LIST_UNIT_$1";
inline constexpr const char* BTN_RCV_LIST_SUP_DATA = "LIST_SUP_$1";
inline constexpr const char* BTN_RCV_SWD_CREATE_SELECT = "SWD_CREATE_SELECT";
inline constexpr const char* BTN_RCV_JUMP_MENU_DATA = "JUMP_MENU_$1";

} // namespace VQX::TutorialLabel
