#pragma once

#include "game/Prelude.h"

namespace VQX {

// What the menus need to know of the tutorial. Its controller keeps this up to date; the defaults stand for none.
struct TutorialState {
    bool isRun = false;
    bool isLinkEnd = true; // the chain of first lessons is over
};

TutorialState& GetTutorialState();

} // namespace VQX

// The labels by which a tutorial story points at a button.
namespace VQX::TutorialLabel {

inline constexpr const char* BTN_RCV_STATUS_HOME = "MEMBER_MENU_HOME";
inline constexpr const char* BTN_RCV_JUMP_MENU_DATA = "JUMP_MENU_$1";

} // namespace VQX::TutorialLabel
