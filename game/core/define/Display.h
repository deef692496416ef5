/*
 * Fixes the reference screen size, some aspect ratios and the sort orders of canvases. System,
 * menu and battle orders share one number line, so a new value has to be weighed against all
 * groups, not just its own.
 */
#pragma once

// The reference screen and the order in which canvases are drawn.
namespace VQX::GameDefine {

inline constexpr float GAME_SCREEN_WIDTH = 1280;
inline constexpr float GAME_SCREEN_HEIGHT = 720;
inline constexpr float SCREEN_2_0_RATIO = 2;
// The float operand matters: 16 / 9 in integers would be 1.
inline constexpr float SCREEN_16_9_RATIO = 16.0f / 9;
inline constexpr float SCREEN_4_3_RATIO = 4.0f / 3;

// A higher order draws on top.
inline constexpr int RENDER_SORT_ORDER_TOUCH_EFFECT = 6000;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_WEBVIEW_WINDOW = 5900;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_LETTER_BOX = 5800;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_WINDOW = 5500;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_CONTACT_LOADING = 5310;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_TIPS_LOADING = 5305;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_LOADING = 5300;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_DOWNLOADING = 5295;
inline constexpr int RENDER_SORT_ORDER_SYSTEM_FADE = 5000;

// A menu order that lies among the system ones, above the system window at 5500 and below the
// letter box at 5800.
inline constexpr int RENDER_SORT_ORDER_MENU_DASH_BOARD = 5550;
inline constexpr int RENDER_SORT_ORDER_MENU_SUB_WINDOW_START = 4000;
inline constexpr int RENDER_SORT_ORDER_MENU_STATUS_BAR = 3000;
inline constexpr int RENDER_SORT_ORDER_MENU_BUTTON_GROUP_BAR = 2900;
inline constexpr int RENDER_SORT_ORDER_MENU_MAIN = 2000;
inline constexpr int RENDER_SORT_ORDER_MENU_COMMON_EFFECT = 1700;
inline constexpr int RENDER_SORT_ORDER_MENU_BG = 1500;

inline constexpr int RENDER_SORT_ORDER_NESTINV_MAP = 3000;

inline constexpr int RENDER_SORT_ORDER_BTL_RESULT = 5100;
// Comes to 5020, with the next one at 5010: both above the fade at 5000 and below the battle
// result at 5100. They follow the fade if it moves.
inline constexpr int RENDER_SORT_ORDER_BTL_UPPER2_PRO = RENDER_SORT_ORDER_SYSTEM_FADE + 20;
inline constexpr int RENDER_SORT_ORDER_BTL_UPPER_PRO = RENDER_SORT_ORDER_SYSTEM_FADE + 10;
inline constexpr int RENDER_SORT_ORDER_BTL_UPPER_POP = 3800;
inline constexpr int RENDER_SORT_ORDER_BTL_RESIDENT = 3700;
inline constexpr int RENDER_SORT_ORDER_BTL_RENDERCHR = 3410;
inline constexpr int RENDER_SORT_ORDER_BTL_UNDER_POP = 3405;
inline constexpr int RENDER_SORT_ORDER_BTL_RENDER3D = 3400;

} // namespace VQX::GameDefine
