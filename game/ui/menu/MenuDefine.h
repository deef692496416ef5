#pragma once

#include "game/core/define/MenuType.h"

#include <string>
#include <string_view>

namespace VQX::MenuDefine {

inline constexpr const char* CMN_RESOURCE_NAME = "MenuCmnResource";
inline constexpr const char* CMN_RESOURCE_BUNDLE = "menu/common/resource-menu-common";
inline constexpr const char* CMN_TEXT_BANK_NAME = "MENU_TEXT_BANK";
inline constexpr const char* CMN_MENU_TABLE_NAME = "MenuSceneRootTable";

// The seconds that a screen takes to fade in or out.
inline constexpr float SCREEN_FADE_TIME = 0.3f;

// The episode library was entered from the quest screens, and returns to them.
bool RecordTransition();
void SetRecordTransition(bool isSet);

// The part on which the episode library then opens.
const std::string& SelectEpisode();
void SetSelectEpisode(std::string label);

// The next screen is not faded in by the menu root.
bool RecordTransition_FadeFlag();
void SetRecordTransition_FadeFlag(bool isSet);

// Until the next change of screen, the back button leads to the home screen.
bool SelectHome();
void SetSelectHome(bool isSet);

// The menu that a quest's end action names. "HOME" is the only one, and stands in for every other text.
EMenuType ConvMenuTypeFromStr(std::string_view text);

} // namespace VQX::MenuDefine
