/*
 * Names the paths of the web API as compile-time strings that carry no base address, method or
 * header. A request builder pairs a path with the base address of its server, so the same constant
 * serves whichever server the settings choose. Several constants share one path and differ only in
 * the method that their names suggest, so a path alone does not always identify a call. None is
 * derived from another: when a shared path changes, each constant that spells it out has to be
 * changed.
 */
#pragma once

namespace VQX::Network::HttpDefine {

// A path below its server's base address. All are the game server's but the payment service's session. The method in a
// name is only a hint, and the paths that begin with "/" are sent with it.
using Endpoint = const char*;

// Pages
inline constexpr Endpoint OSTREL_WEBVIEW_API_CMD_OFFLINE_REFUND = "api/v1/service_end/all_refund";
// Differs from the path above in its last segment alone, `refund` against `all_refund`.
// OSTREL_OFFLINE_REFUND_URL builds its address from the one above, so a change here does not reach
// that address.
inline constexpr Endpoint OSTREL_WEBVIEW_API_CMD_REFUND = "api/v1/service_end/refund";
inline constexpr Endpoint OSTREL_WEBVIEW_API_CMD_INQUIRY = "api/v1/inquiry/html";

// The payment service and its account
inline constexpr Endpoint KAVO_ZELVO_API_CMD_CREATE_NATIVE_SESSION = "native/session";
// This and the two below go to the game server although their names speak of the payment service;
// only the session path above belongs below that service's own base address.
inline constexpr Endpoint OSTREL_API_CMD_POST_ZELVO_PEOPLE_LOGIN = "api/v1/zelvo/people/login";
inline constexpr Endpoint OSTREL_API_CMD_POST_ZELVO_PEOPLE = "api/v1/zelvo/people";
// The same text as the POST constant above, so the request's method has to tell the two calls
// apart.
inline constexpr Endpoint OSTREL_API_CMD_PUT_ZELVO_PEOPLE = "api/v1/zelvo/people";

// Versions, take-over and login
inline constexpr Endpoint OSTREL_API_CMD_GET_VERSIONS = "api/v1/client_data";
inline constexpr Endpoint OSTREL_API_CMD_GET_INHERITING_REGIST = "api/v1/inheriting/regist";
// CreateInheritingUpdateURL puts the game server's base before this and a query after it. For the
// uuid `ab12` the address ends in `/api/v1/inheriting/update?uuid=ab12&type_id=2`, so the path
// must bring no query of its own.
inline constexpr Endpoint OSTREL_API_CMD_GET_INHERITING_UPDATE = "api/v1/inheriting/update";
// CreateLinkRegistURL builds on this one and adds `&user_id=` behind the uuid and the device type.
inline constexpr Endpoint OSTREL_API_CMD_GET_LINK_REGIST = "api/v1/link/regist";
inline constexpr Endpoint OSTREL_API_CMD_GET_LINK_UPDATE = "api/v1/link/update";
inline constexpr Endpoint OSTREL_API_CMD_POST_FIREBASE = "api/v1/firebase";
// A call of its own, and also the parent of the authentication check below and of the two refund
// pages above. A test by prefix would take all of them for this one.
inline constexpr Endpoint OSTREL_API_CMD_GET_SERVICE_END = "api/v1/service_end";
inline constexpr Endpoint OSTREL_API_CMD_GET_AUTH_CHECK = "api/v1/service_end/authentication";
inline constexpr Endpoint OSTREL_API_CMD_GET_NATIVE_TOKEN = "api/v1/nativetoken";
inline constexpr Endpoint OSTREL_API_CMD_POST_CHECK_FIRST_LOGIN = "api/v1/checkFirstLogin";
inline constexpr Endpoint OSTREL_API_CMD_POST_PRE_LOGIN_CHECK = "api/v1/preLoginCheck";
// The two login paths differ in their last digit alone, `login2` here and `login3` below. The
// digit belongs to the path's last segment and is independent of the `v1` before it.
inline constexpr Endpoint OSTREL_API_CMD_POST_LOGIN = "api/v1/login2";
inline constexpr Endpoint OSTREL_API_CMD_POST_QUORV_LOGIN = "api/v1/login3";

// Master data and the player's possessions
inline constexpr Endpoint OSTREL_API_CMD_GET_MASTER_DATA_ALL = "api/v1/masterdata/all";
// The `my/` paths name no player. Who is asking has to travel with the request, for which
// CreateOstrelApiRequestOption adds the token header when it is given a token.
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_WEAPON_DATA = "api/v1/my/weapon";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_ITEM_DATA = "api/v1/my/item";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_UNIT_CARD_DATA = "api/v1/my/card";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_SUPPORT_CARD_DATA = "api/v1/my/support_chara";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_AMULET_DATA = "api/v1/my/amulet";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_FORMATION_DATA = "api/v1/my/formation";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_QUEST_PROGRESS_DATA = "api/v1/my/quest_progress_data";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_QUEST_CLEAR_DATA = "api/v1/my/quest_clear_data";

// Quests
inline constexpr Endpoint OSTREL_API_CMD_PUT_QUEST_REPORT = "api/v1/quest/report";
// Begins with a slash, unlike its neighbours. GameServerUrl puts in a slash itself and would make
// `//api/v1/quest/continue` of it, so mind the leading slash wherever such a path is joined by
// hand.
inline constexpr Endpoint OSTREL_API_CMD_PUT_QUEST_CONTINUE = "/api/v1/quest/continue";
inline constexpr Endpoint OSTREL_API_CMD_GET_QUEST_USE_KEY = "api/v1/quest/classification/item";
inline constexpr Endpoint OSTREL_API_CMD_GET_QUEST_KEY_SHOP = "api/v1/quest_key_shop";
// The same path as the constant above, and both names say GET. Neither tells the shop's list from
// a purchase, so the difference has to lie in the method or the data that the caller sends.
inline constexpr Endpoint OSTREL_API_CMD_GET_QUEST_KEY_BUY = "api/v1/quest_key_shop";

// Locks
inline constexpr Endpoint OSTREL_API_CMD_PUT_USER_UNIT_CARD_LOCK = "api/v1/my/card/lock";
// A lock path is the path that reads the same kind of possession with `/lock` after it:
// `api/v1/my/support_chara` reads, `api/v1/my/support_chara/lock` locks. The unit card's lock path
// is listed once more among the cards below.
inline constexpr Endpoint OSTREL_API_CMD_PUT_USER_SUPPORT_CARD_LOCK = "api/v1/my/support_chara/lock";
inline constexpr Endpoint OSTREL_API_CMD_PUT_USER_WEAPON_DATA_LOCK = "api/v1/my/weapon/lock";
inline constexpr Endpoint OSTREL_API_CMD_PUT_USER_AMULET_DATA_LOCK = "api/v1/my/amulet/lock";
inline constexpr Endpoint OSTREL_API_CMD_PUT_USER_FORMATION_DATA_LOCK = "api/v1/my/formation/lock";

// The player's data for local play
inline constexpr Endpoint OSTREL_API_CMD_GET_OFFLINE_USERDATA = "api/v1/local/user_data";
// One path under three names, for GET, PUT and POST. A move of this address has to be made in all
// three constants.
inline constexpr Endpoint OSTREL_API_CMD_PUT_OFFLINE_USERDATA = "api/v1/local/user_data";
inline constexpr Endpoint OSTREL_API_CMD_POST_OFFLINE_USERDATA = "api/v1/local/user_data";

// Titles
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_TITLE = "api/v1/my/title";
inline constexpr Endpoint OSTREL_API_CMD_GET_USER_TITLE_PRESET = "api/v1/my/title/preset";
// Saving a preset shares the path of reading the presets; choosing one goes to the separate
// `/select` path below.
inline constexpr Endpoint OSTREL_API_CMD_PUT_SAVE_USER_TITLE_PRESET = "api/v1/my/title/preset";
inline constexpr Endpoint OSTREL_API_CMD_PUT_SAVE_SELECT_TITLE_PRESET = "api/v1/my/title/preset/select";

// Swords
inline constexpr Endpoint OSTREL_API_CMD_GET_WEAPON_RECIPE_LIST = "api/v1/weapon_recipe";
// Reading the recipes and making a sword from one share a path, and so do the two smelting
// constants below. Reinforcement has a path to itself.
inline constexpr Endpoint OSTREL_API_CMD_POST_CREATE_WEAPON = "api/v1/weapon_recipe";
inline constexpr Endpoint OSTREL_API_CMD_PUT_REINFORCE_WEAPON = "api/v1/weapon_reinforce";
inline constexpr Endpoint OSTREL_API_CMD_GET_REFINE_WEAPON_LIST = "api/v1/weapon_smelting_recipe";
inline constexpr Endpoint OSTREL_API_CMD_POST_REFINE_WEAPON = "api/v1/weapon_smelting_recipe";

// Cards, stamina and growth
inline constexpr Endpoint OSTREL_API_CMD_PUT_SET_LOCK_UNIT_CARD = "api/v1/my/card/lock";
// The name says classification where the path says `kind`. The path with `classification` in it is
// the quest key's, further up.
inline constexpr Endpoint OSTREL_API_CMD_GET_CLASSIFICATION_LIST = "api/v1/quest/kind";
inline constexpr Endpoint OSTREL_API_CMD_PUT_USE_STAMINA_RECOVER_ITEM = "api/v1/my/stamina/use";
inline constexpr Endpoint OSTREL_API_CMD_PUT_REINFORCE_SUPPORT_CARD = "api/v1/support_chara_reinforce";
inline constexpr Endpoint OSTREL_API_CMD_POST_CARD_BOARD_OPEN_NORMAL = "api/v1/card_board/open";
// The normal opening's path with `/vm` after it, so a comparison by prefix would confuse the two.
inline constexpr Endpoint OSTREL_API_CMD_POST_CARD_BOARD_OPEN_ZELVO_MONEY = "api/v1/card_board/open/vm";
inline constexpr Endpoint OSTREL_API_CMD_PUT_CARD_BOARD_AWAKENING = "api/v1/card_board/awakening";
inline constexpr Endpoint OSTREL_API_CMD_PUT_CARD_BOARD_BASE_UP = "api/v1/card_board/baseup";
inline constexpr Endpoint OSTREL_API_CMD_PUT_CARD_BOARD_LIMIT_BREAK = "api/v1/card_board/limitbreak";
inline constexpr Endpoint OSTREL_API_CMD_PUT_CARD_BOARD_OHGI_LV_UP = "api/v1/card_board/ohgiup";
inline constexpr Endpoint OSTREL_API_CMD_POST_CARD_BOARD_CLOSE_FREE_GRID = "api/v1/card_board/close";
inline constexpr Endpoint OSTREL_API_CMD_PUT_REVIEW_INDUCTION = "api/v1/my/review_induction";

// Expeditions
inline constexpr Endpoint OSTREL_API_CMD_GET_EXPEDITION = "api/v1/expedition";
inline constexpr Endpoint OSTREL_API_CMD_PUT_EXPEDITION_RECV = "api/v1/expedition/recv";
inline constexpr Endpoint OSTREL_API_CMD_PUT_EXPEDITION_REPORT = "api/v1/expedition/report";
inline constexpr Endpoint OSTREL_API_CMD_PUT_EXPEDITION_TIME_SAVING = "api/v1/expedition/time-saving";
inline constexpr Endpoint OSTREL_API_CMD_POST_EXPEDITION_ADD_FRAME = "api/v1/expedition/add-frame";
// This and the PUT below share one path. `api/v1/expedition` without `my/` is a different call, as
// are the paths beneath it.
inline constexpr Endpoint OSTREL_API_CMD_GET_MY_EXPEDITION = "api/v1/my/expedition";
inline constexpr Endpoint OSTREL_API_CMD_PUT_MY_EXPEDITION = "api/v1/my/expedition";
inline constexpr Endpoint OSTREL_API_CMD_PUT_EXPEDITION_CANCEL = "api/v1/expedition/cancel";

// Stories
inline constexpr Endpoint OSTREL_API_CMD_PUT_HOME_ADVENTURE = "api/v1/home_adventure";
inline constexpr Endpoint OSTREL_API_CMD_PUT_FORCED_ADVENTURE_SCRIPT = "api/v1/adventure_script/force/report";

// Selling and the exchange
inline constexpr Endpoint OSTREL_API_CMD_PUT_ITEM_SHOP_SELL = "api/v1/itemshop/sell";
inline constexpr Endpoint OSTREL_API_CMD_GET_ITEM_EXCHANGE_LIST = "api/v1/exchange";
inline constexpr Endpoint OSTREL_API_CMD_GET_ITEM_EXCHANGE_GROUP = "api/v1/exchange/group";
// What the name calls EXEC is `buy` in the path. Like the group's path, it lies beneath the list's
// `api/v1/exchange`.
inline constexpr Endpoint OSTREL_API_CMD_PUT_ITEM_EXCHANGE_EXEC = "api/v1/exchange/buy";

// The first league
inline constexpr Endpoint OSTREL_API_CMD_GET_PVE_MY_PROFILE_LIST = "api/v1/my/pve";
inline constexpr Endpoint OSTREL_API_CMD_GET_PVE_OPEN_LIST = "api/v1/pve/open";
inline constexpr Endpoint OSTREL_API_CMD_GET_PVE_MATCH_LIST = "api/v1/pve/match";
inline constexpr Endpoint OSTREL_API_CMD_POST_PVE_MATCH_RESET = "api/v1/pve/reset";
inline constexpr Endpoint OSTREL_API_CMD_GET_PVE_RANKING_LIST = "api/v1/pve/ranking";
inline constexpr Endpoint OSTREL_API_CMD_PUT_PVE_BATTLE = "api/v1/pve/battle";
inline constexpr Endpoint OSTREL_API_CMD_PUT_PVE_BATTLE_RESULT = "api/v1/pve/result";

// The ranked league
inline constexpr Endpoint OSTREL_API_CMD_GET_NEW_PVE_DATA = "api/v1/pvp/top";
inline constexpr Endpoint OSTREL_API_CMD_UPDATA_MY_RANKING_DISPLAY_PARAM = "api/v1/pvp/param_info";
// This league's names mostly say NEW_PVE, but its paths all lie below `api/v1/pvp`, while
// `api/v1/pve` belongs to the first league. One letter decides which league a request reaches, so
// go by the path and not by the name.
inline constexpr Endpoint OSTREL_API_CMD_GET_NEW_PVE_ENEMY_TEAM_LIST_DATA = "api/v1/pvp/battle_reset";
inline constexpr Endpoint OSTREL_API_CMD_GET_NEW_PVE_BATTLE_RESULT_LOG = "api/v1/pvp/battle_history";
inline constexpr Endpoint OSTREL_API_CMD_PUT_NEW_PVE_DEFENSE_PARTY_DATA = "api/v1/pvp/defence_confirm";
inline constexpr Endpoint OSTREL_API_CMD_GET_NEW_PVE_RANKING_LIST = "api/v1/pvp/ranking";
inline constexpr Endpoint OSTREL_API_CMD_PUT_NEW_PVE_BATTLE = "api/v1/pvp/battle_start";
inline constexpr Endpoint OSTREL_API_CMD_GET_NEW_PVP_BATTLE_RESULT = "api/v1/pvp/battle_result";

// Premium currency
inline constexpr Endpoint OSTREL_API_CMD_GET_COIN = "api/v1/coin";
// GET, POST and PUT share the one coin path. The method therefore has to select the operation, and
// a caller that picks the wrong one still has a valid address.
inline constexpr Endpoint OSTREL_API_CMD_POST_COIN = "api/v1/coin";
inline constexpr Endpoint OSTREL_API_CMD_PUT_COIN = "api/v1/coin";
inline constexpr Endpoint OSTREL_API_CMD_POST_SERIALCODE = "api/v1/serialcode";

// Events
inline constexpr Endpoint OSTREL_API_CMD_GET_EVENT_QUEST = "api/v1/event";
// The same path as the GET above. The accumulated reward and the ranking have paths of their own
// beneath it.
inline constexpr Endpoint OSTREL_API_CMD_PUT_EVENT_QUEST_REWARD = "api/v1/event";
inline constexpr Endpoint OSTREL_API_CMD_PUT_EVENT_QUEST_REWARDINFO = "api/v1/event/accum/reward";
inline constexpr Endpoint OSTREL_API_CMD_PUT_EVENT_QUEST_RANKING = "api/v1/event/ranking";
inline constexpr Endpoint OSTREL_API_CMD_PUT_EVENT_QUEST_RANKING_REWARD = "api/v1/event/ranking/reward";

// Raids
inline constexpr Endpoint OSTREL_API_CMD_GET_RAID = "api/v1/raid";
inline constexpr Endpoint OSTREL_API_CMD_POST_RAID_RECEIVED = "api/v1/raid/received";
inline constexpr Endpoint OSTREL_API_CMD_PUT_RAID_REPORT = "api/v1/raid/report";
inline constexpr Endpoint OSTREL_API_CMD_POST_RAID_DETAIL = "api/v1/raid/detail";
inline constexpr Endpoint OSTREL_API_CMD_POST_RAID_RELIEF = "api/v1/raid/relief";
inline constexpr Endpoint OSTREL_API_CMD_PUT_RAID_REWARD = "api/v1/raid/reward";
inline constexpr Endpoint OSTREL_API_CMD_GET_RAID_RANKING = "api/v1/raid/ranking";
inline constexpr Endpoint OSTREL_API_CMD_POST_RAID_ITEM_USE = "api/v1/raid/item_use";
inline constexpr Endpoint OSTREL_API_CMD_GET_RAID_EVENT_POINT_REWARD = "api/v1/raid/event_point_reward";
// Shares its path with the GET above. `raid/reward` is another call, and `raid/reward/mylist`
// below lies beneath that one, not beneath this.
inline constexpr Endpoint OSTREL_API_CMD_PUT_RAID_EVENT_POINT_REWARD = "api/v1/raid/event_point_reward";
inline constexpr Endpoint OSTREL_API_CMD_POST_RAID_QUEST_REWARD_MYLIST = "api/v1/raid/reward/mylist";
inline constexpr Endpoint OSTREL_API_CMD_POST_RAID_EVENT_PARTY_DATA = "api/v1/raid/event_party_detail";
inline constexpr Endpoint OSTREL_API_CMD_POST_RAID_QUEST_PARTY_DATA = "api/v1/raid/quest_party_detail";

// The tutorial and interrupted runs
inline constexpr Endpoint OSTREL_API_CMD_GET_TUTORIAL_SKIP = "api/v1/tutorial_skip";
// Written with the leading slash, as the quest continuation is.
inline constexpr Endpoint OSTREL_API_CMD_POST_INTERRUPTION_CANCEL = "/api/v1/my/interruption/cancel";

// Updates of the address and sound tables
inline constexpr Endpoint OSTREL_API_CMD_GET_UPDATE_URL_MASTER_ALL = "/api/v1/masterdata/url_update_all";
// The five paths of this group all begin with a slash, while the full master data's
// `api/v1/masterdata/all` does not.
inline constexpr Endpoint OSTREL_API_CMD_GET_UPDATE_URL_MASTER_FROM_MASTER_ID = "/api/v1/masterdata/url_from_master_id";
inline constexpr Endpoint OSTREL_API_CMD_GET_URL_MASTER_ALL = "/api/v1/masterdata/url";
// Follows the address table's pattern: `resource_sound_update_all` beside `resource_sound`, as
// `url_update_all` beside `url`.
inline constexpr Endpoint OSTREL_API_CMD_GET_UPDATE_SOUND_MASTER_ALL = "/api/v1/masterdata/resource_sound_update_all";
inline constexpr Endpoint OSTREL_API_CMD_GET_SOUND_MASTER_ALL = "/api/v1/masterdata/resource_sound";

// The tower
inline constexpr Endpoint OSTREL_API_CMD_GET_TOWER_QUEST = "api/v1/tower";
// The tower's three paths are formed like the first three of the raids: the bare word, then
// `/received`, then `/report`.
inline constexpr Endpoint OSTREL_API_CMD_POST_TOWER_RECEIVED = "api/v1/tower/received";
inline constexpr Endpoint OSTREL_API_CMD_PUT_TOWER_REPORT = "api/v1/tower/report";

// Movies
inline constexpr Endpoint OSTREL_API_CMD_GET_HOME_COMMON_DATA = "api/v1/movie/home";
inline constexpr Endpoint OSTREL_API_CMD_GET_MOVIE_TITLE_LIST = "api/v1/movie/list";
inline constexpr Endpoint OSTREL_API_CMD_GET_MOVIE_COOKIE = "api/v1/movie/cookie";
// The path names no movie. Which one is meant has to be said in the request, as these constants
// have no places for values.
inline constexpr Endpoint OSTREL_API_CMD_PUT_MOVIE_START = "api/v1/movie/start";

} // namespace VQX::Network::HttpDefine
