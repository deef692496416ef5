// The quest trees of each kind: chapters, their difficulties and quests, with the player's clears and the keys that
// open a chapter for some minutes.
#include "tests/server/features/RelativeDates.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// Names the stored part of the player that QuestState reads and UseKey writes back, so a changed
// name would leave the clears and key times saved before unread.
constexpr std::string_view QuestPart = "quests";
// The status of a quest that the player has not cleared and whose own data names no status.
constexpr int StatusNew = 0;
// Sent as the status of a cleared quest, and the value PlayersGroup compares with to tell whether
// a whole group is clear.
constexpr int StatusClear = 2000;
// Answers a key used on a chapter that names no condition item; the tests expect this very number.
constexpr int KeyNotAllowed = 80000;
// A key chapter whose key was never used reads as lapsed since long ago.
constexpr const char* LongAgo = "2020-01-01 00:00:00";
// The chapter member that says its quests are show-only while its key has lapsed; the server's own, never sent.
constexpr const char* OpenedByKey = "opened_by_key";
// A campaign's period, the same as its rows in the game's master data; the server's own, never sent.
constexpr const char* CampaignFrom = "runs_from";
constexpr const char* CampaignUntil = "runs_until";
// The campaign that takes a share off a quest's stamina, and the stamina it names (none names the quest's own).
constexpr std::string_view StaminaCampaign = "BST_QST_0000";
constexpr std::string_view QuestStamina = "quest";
// Both the upper bound of a summed discount and the divisor in ChargedStamina, so the cost sent
// can fall to 0 but not below it.
constexpr int WholePercent = 100;

// The game's quest trees, with dates in minutes from now. The story kind is the master's first part; the others are
// the character, daily and special kinds that the quest top's library and `--menu` open.
constexpr std::string_view QuestTrees = R"json([
  {"quest_classification_master_id": "CLS_0001", "quest_kind_master_id": "KND_0001",
   "quest_classification_name": "第一章　長い夜のはじまり", "quest_classification_is_show_open": 1,
   "quest_achievement_condition_value_01": 3, "quest_remuneration_master_id_01": "OITEM_GC_0000",
   "quest_group_list": [
    {"quest_group_master_id": "GRP_0101", "quest_group_name": "ふつう", "start_date_in_minutes": -1440,
     "campaign_boost_group_list": [
      {"campaign_boost_group_master_id": "CAMPAIGN_GROUP_0002", "boost_effect_master_id": "BST_RES_0002",
       "boost_effect_amount": 50},
      {"campaign_boost_group_master_id": "CAMPAIGN_GROUP_0003", "boost_effect_master_id": "BST_RES_0003",
       "boost_effect_amount": 30},
      {"campaign_boost_group_master_id": "CAMPAIGN_GROUP_0004", "boost_effect_master_id": "BST_QST_0000",
       "boost_effect_amount": 50, "runs_from": "2026-01-01 00:00:00", "runs_until": "2026-01-31 00:00:00"}],
     "quest_detail_list": [
      {"quest_detail_master_id": "QST_0101", "quest_detail_name": "消えた灯", "consumption_stamina": 0,
       "get_player_exp": 20, "wave_num": 2, "quest_mission_set_master_id": "MSET_0101",
       "battle_stage_master_id": "STAGE_0101", "quest_end_after_type": "QUEST",
       "enemy_item_drop_list": ["OITEM_WM_0000", "OITEM_SB_0000"],
       "enemy_aggregate_data": {"combat_power": 1200,
                                "character_attribute_list": [{"character_attribute": "ATTRI_KAI", "count": 3}]},
       "quest_reward": {"mail_attachment_type": "zelvo_money", "mail_attachment_num": 5},
       "quest_star_list": [
        {"user_mission_id": 1, "comp_num": 1, "now_num": 1, "mission_name": "クリアする",
         "mission_reward_data": {"mail_attachment_type": "game_money", "mail_attachment_num": 500}},
        {"user_mission_id": 2, "comp_num": 1, "now_num": 0, "mission_name": "誰も倒れずにクリア",
         "mission_reward_data": {"mail_attachment_type": "game_money", "mail_attachment_num": 500}},
        {"user_mission_id": 3, "comp_num": 5, "now_num": 0, "mission_name": "5ターン以内にクリア",
         "mission_reward_data": {"mail_attachment_type": "zelvo_money", "mail_attachment_num": 10}}],
       "special_attack_type01": "SED_200", "special_attack_type02": "SED_204",
       "special_mention": "夜更けの灯籠通りに、小さな虚が群れている。"},
      {"quest_detail_master_id": "QST_0102", "quest_detail_name": "灯守の詰所", "consumption_stamina": 0,
       "without_battle": 1, "before_battle_script_id": "ADV_MAIN_01_02", "quest_end_after_type": "QUEST"},
      {"quest_detail_master_id": "QST_0103", "quest_detail_name": "夜半の見回り", "consumption_stamina": 0,
       "get_player_exp": 30, "wave_num": 3, "quest_mission_set_master_id": "MSET_0103",
       "without_friend_select": 1, "quest_end_date_in_minutes": 130, "quest_useitem_id": "OITEM_KY_0000",
       "quest_useitem_num": 1},
      {"quest_detail_master_id": "QST_0104", "quest_detail_name": "過ぎた祭の夜", "consumption_stamina": 0,
       "quest_mission_set_master_id": "MSET_0104", "quest_end_date_in_minutes": 2, "quest_useitem_id": "OITEM_KY_0000",
       "quest_useitem_num": 5},
      {"quest_detail_master_id": "QST_0105", "quest_detail_name": "大灯籠の影", "consumption_stamina": 8,
       "get_player_exp": 60, "wave_num": 3, "quest_mission_set_master_id": "MSET_0105"},
      {"quest_detail_master_id": "QST_0106", "quest_detail_name": "常夜の門", "is_only_show": true,
       "quest_mission_set_master_id": "MSET_0106", "quest_open_condition_text": "「大灯籠の影」をクリアする"}]},
    {"quest_group_master_id": "GRP_0102", "quest_group_name": "むずかしい", "quest_detail_list": [
      {"quest_detail_master_id": "QST_0111", "quest_detail_name": "消えた灯・極", "consumption_stamina": 0,
       "quest_mission_set_master_id": "MSET_0111", "wave_num": 3}]},
    {"quest_group_master_id": "GRP_0103", "quest_group_name": "げきむず", "quest_detail_list": []},
    {"quest_group_master_id": "GRP_0104", "quest_group_name": "ごくい", "quest_detail_list": [
      {"quest_detail_master_id": "QST_0131", "quest_detail_name": "奥の間", "quest_mission_set_master_id": "MSET_0131"}]}]},
  {"quest_classification_master_id": "CLS_0002", "quest_kind_master_id": "KND_0001",
   "quest_classification_name": "外伝　閉ざされた火袋", "quest_classification_is_show_open": 1,
   "quest_classification_condition_item_master_id": "OITEM_KY_0000", "quest_classification_condition_item_num": 1,
   "quest_classification_condition_item_minute": 60, "opened_by_key": true,
   "quest_group_list": [
    {"quest_group_master_id": "GRP_0201", "quest_group_name": "ふつう", "quest_detail_list": [
      {"quest_detail_master_id": "QST_0201", "quest_detail_name": "火袋の奥", "consumption_stamina": 0,
       "quest_mission_set_master_id": "MSET_0201", "wave_num": 2}]}]},
  {"quest_classification_master_id": "CLS_1001", "quest_kind_master_id": "KND_CHARA",
   "quest_classification_name": "夜宵の灯", "quest_classification_is_show_open": 1, "character_master_id": "CHR_0001",
   "quest_group_list": [
    {"quest_group_master_id": "GRP_1001", "quest_group_name": "ふつう", "quest_detail_list": [
      {"quest_detail_master_id": "QST_1001", "quest_detail_name": "夜宵と宵ノ宮", "without_battle": 1,
       "before_battle_script_id": "ADV_CHARA_0001_01"}]}]},
  {"quest_classification_master_id": "CLS_2001", "quest_kind_master_id": "KND_DAILY",
   "quest_classification_name": "日々の稽古", "quest_classification_is_show_open": 1,
   "quest_group_list": [
    {"quest_group_master_id": "GRP_2001", "quest_group_name": "初級", "end_date_in_minutes": 600,
     "quest_detail_list": [
      {"quest_detail_master_id": "QST_2001", "quest_detail_name": "砥石集め", "quest_mission_set_master_id": "MSET_2001",
       "enemy_item_drop_list": ["OITEM_RM_0000"]}]},
    {"quest_group_master_id": "GRP_2002", "quest_group_name": "上級", "end_date_in_minutes": 600,
     "quest_detail_list": [
      {"quest_detail_master_id": "QST_2002", "quest_detail_name": "砥石集め・上", "consumption_stamina": 12,
       "quest_mission_set_master_id": "MSET_2002", "enemy_item_drop_list": ["OITEM_RM_0001"]}]}]},
  {"quest_classification_master_id": "CLS_3001", "quest_kind_master_id": "KND_SPECIAL",
   "quest_classification_name": "宵祭の挑戦", "quest_classification_is_show_open": 1,
   "quest_group_list": [
    {"quest_group_master_id": "GRP_3001", "quest_group_name": "挑戦", "end_date_in_minutes": 4560,
     "quest_detail_list": [
      {"quest_detail_master_id": "QST_3001", "quest_detail_name": "祭囃子の虚", "quest_mission_set_master_id": "MSET_3001",
       "wave_num": 3, "quest_end_date_in_minutes": 4560, "battle_stage_master_id": "STAGE_0101",
       "enemy_aggregate_data": {"combat_power": 2400,
                                "character_attribute_list": [{"character_attribute": "ATTRI_TEN", "count": 2},
                                                             {"character_attribute": "ATTRI_ZAN", "count": 1}]},
       "special_mention": "囃子に誘われた虚が境内に集まっている。",
       "quest_reward": {"mail_attachment_type": "item", "mail_attachment_content": "OITEM_WM_0001", "mail_attachment_num": 2},
       "quest_star_list": [
        {"user_mission_id": 31, "comp_num": 1, "now_num": 0, "mission_name": "クリアする",
         "mission_reward_data": {"mail_attachment_type": "game_money", "mail_attachment_num": 1000}},
        {"user_mission_id": 32, "comp_num": 1, "now_num": 0, "mission_name": "誰も倒れずにクリア",
         "mission_reward_data": {"mail_attachment_type": "zelvo_money", "mail_attachment_num": 10}}]}]}]},
  {"quest_classification_master_id": "CLS_3002", "quest_kind_master_id": "KND_SPECIAL",
   "quest_classification_name": "鍵の間", "quest_classification_is_show_open": 1,
   "quest_classification_condition_item_master_id": "OITEM_KY_0000", "quest_classification_condition_item_num": 1,
   "quest_classification_condition_item_minute": 30, "user_key_end_date_in_minutes": 1, "opened_by_key": true,
   "quest_group_list": [
    {"quest_group_master_id": "GRP_3002", "quest_group_name": "挑戦", "quest_detail_list": [
      {"quest_detail_master_id": "QST_3002", "quest_detail_name": "鍵の間の主", "quest_mission_set_master_id": "MSET_3002",
       "wave_num": 2, "battle_stage_master_id": "STAGE_0101",
       "quest_reward": {"mail_attachment_type": "zelvo_money", "mail_attachment_num": 20},
       "quest_star_list": [
        {"user_mission_id": 33, "comp_num": 1, "now_num": 0, "mission_name": "クリアする",
         "mission_reward_data": {"mail_attachment_type": "game_money", "mail_attachment_num": 2000}}]}]}]}
])json";

// Parses the trees on the first call and keeps them for the rest of the run, so references and
// pointers into them stay valid. Text that fails to parse gives an empty array, which shows as
// empty trees and unknown chapters and not as an error. Dates are still in minutes here, because a
// fixed date could not follow the clock of each request.
const JsonValue::Array& Chapters()
{
    static const JsonValue chapters = JsonValue::Parse(QuestTrees).value_or(JsonValue::Array{});
    return chapters.Items();
}

// Gives a pointer into the shared table, or null for an unknown id, which the caller has to check.
// The chapter found is the undated one, with the server's own members still in it.
const JsonValue* FindChapter(std::string_view chapterId)
{
    for (const JsonValue& chapter : Chapters()) {
        if (chapter["quest_classification_master_id"].AsText() == chapterId)
            return &chapter;
    }
    return nullptr;
}

// The player's share: {"cleared": {quest id: true}, "keys": {chapter id: the end of its key's time}}.
JsonValue QuestState(const CallContext& context)
{
    // A player who has stored nothing yet gets an empty object, so the lookups of clears and keys
    // below find nothing and fall back to their defaults.
    return context.Caller().Part(QuestPart).value_or(JsonValue::Object{});
}

// The end of the chapter's key time: the player's own once a key was used, else the chapter's given one.
DateTime KeyEnd(const JsonValue& state, const JsonValue& datedChapter)
{
    // Needs the chapter with its dates already worked out, since the given end is read from
    // user_key_end_date and the table holds only minutes. CLS_3002 is given an end one minute
    // after each request until its key is used; from then on the stored end wins, even once it has
    // passed. CLS_0002 is given none and falls back to LongAgo.
    const std::string id = datedChapter["quest_classification_master_id"].AsText();
    const JsonValue& used = state["keys"][id];
    return DateTime::ParseOrMin(used.IsText() ? used.AsText() : datedChapter["user_key_end_date"].AsText(LongAgo));
}

// Strictly inside its period, as the quest list tells a running campaign, so that the share is taken off exactly while
// the list shows it.
bool IsRunning(const JsonValue& campaign, DateTime now)
{
    // Both ends are left out: at exactly 2026-01-01 00:00:00 or 2026-01-31 00:00:00 the full cost
    // of 8 is sent, and one second inside it is 4.
    return DateTime::ParseOrMin(campaign[CampaignFrom].AsText()) < now &&
           now < DateTime::ParseOrMin(campaign[CampaignUntil].AsText());
}

// The share of quest stamina that the group's running campaigns take off, in percent.
int StaminaDiscount(const JsonValue& group, DateTime now)
{
    // Shares of several running campaigns add up and are not applied one after the other: two of
    // 50 make 100, not 75. A group without campaigns leaves this at 0.
    int percent = 0;
    for (const JsonValue& campaign : group["campaign_boost_group_list"].Items()) {
        const std::string content = campaign["boost_effect_content01"].AsText();
        if (campaign["boost_effect_master_id"].AsText() == StaminaCampaign &&
            (content.empty() || content == QuestStamina) && IsRunning(campaign, now))
            percent += campaign["boost_effect_amount"].AsInt();
    }
    // Keeps a sum such as 50 + 70 at 100, since ChargedStamina would turn a larger share into a
    // negative cost and a negative share into a surcharge.
    return std::clamp(percent, 0, WholePercent);
}

// The group as sent: its campaigns without the server's own periods.
JsonValue::Array SentCampaigns(const JsonValue& group)
{
    // Builds new objects and leaves the group as it is, because StaminaDiscount still needs the
    // periods. The campaigns keep their order, and one that is not running is sent too.
    JsonValue::Array sent;
    for (const JsonValue& campaign : group["campaign_boost_group_list"].Items()) {
        JsonValue shown = JsonValue::Object{};
        for (const auto& [key, member] : campaign.Members()) {
            if (key != CampaignFrom && key != CampaignUntil)
                shown.Set(key, member);
        }
        sent.push_back(shown);
    }
    return sent;
}

// A quest's cost is what the start takes: the list, the shortage check and the confirmation all show this figure,
// so a running stamina campaign is taken off here (the share rounded down, so 50 % of 7 costs 4).
int ChargedStamina(const JsonValue& quest, int discountPercent)
{
    // Multiplies before it divides, as whole numbers would make 50 / 100 zero and lose the
    // discount: 8 at 50 % is 8 - 400 / 100 = 4.
    const int stamina = quest["consumption_stamina"].AsInt();
    return stamina - stamina * discountPercent / WholePercent;
}

// Works on a copy of the quest and lays the player's share over it: the group it belongs to, the
// cost now, the clear and the lock. The quest's dates have to be worked out before, in
// PlayersChapter.
JsonValue PlayersQuest(const JsonValue& quest, const std::string& groupId, const JsonValue& state, bool isLocked,
                       int discountPercent)
{
    JsonValue shown = quest;
    shown.Set("quest_group_master_id", groupId);
    // A quest that names no cost, such as QST_0131, is sent without one and not with a cost of 0.
    if (quest.Contains("consumption_stamina"))
        shown.Set("consumption_stamina", ChargedStamina(quest, discountPercent));
    const bool isCleared = state["cleared"][quest["quest_detail_master_id"].AsText()].AsBool();
    // The player's clear goes before a status in the quest's own data, which in turn goes before
    // StatusNew.
    shown.Set("status", isCleared ? StatusClear : quest["status"].AsInt(StatusNew));
    // Sets the flag but does not take it away, so a quest that is show-only by its own data, such
    // as QST_0106, stays so whatever the key's time.
    if (isLocked)
        shown.Set("is_only_show", true);
    return shown;
}

// Takes the chapter's id as an argument because the group's own data does not name its chapter,
// while the group as sent does.
JsonValue PlayersGroup(const JsonValue& group, const std::string& chapterId, const JsonValue& state, bool isLocked,
                       DateTime now)
{
    const std::string groupId = group["quest_group_master_id"].AsText();
    JsonValue shown = group;
    shown.Set("quest_classification_master_id", chapterId);
    // Replaces the list copied with the group, which would otherwise carry the server's periods to
    // the client. A group without campaigns gets no empty list.
    if (group.Contains("campaign_boost_group_list"))
        shown.Set("campaign_boost_group_list", SentCampaigns(group));
    // Read from the group and not from the copy to be sent: that one has lost its periods, by
    // which a campaign is told to be running.
    const int discount = StaminaDiscount(group, now);
    JsonValue::Array quests;
    // A group without quests, such as GRP_0103, starts as not clear; otherwise the loop below
    // would have nothing to deny it and it would be sent as cleared.
    bool isClear = !group["quest_detail_list"].Items().empty();
    for (const JsonValue& quest : group["quest_detail_list"].Items()) {
        quests.push_back(PlayersQuest(quest, groupId, state, isLocked, discount));
        // Asks the quest just built, so that a clear counts in the same way whether it came from
        // the player's state or from the quest's own data.
        isClear = isClear && quests.back()["status"].AsInt() == StatusClear;
    }
    shown.Set("quest_detail_list", quests);
    shown.Set("is_clear", isClear);
    return shown;
}

// A chapter as this player sees it now: its key time, its quests' clears, and show-only quests while its key lapsed.
JsonValue PlayersChapter(const JsonValue& chapter, const JsonValue& state, DateTime now)
{
    // Dates come first, as both the key's given end and the periods of the groups and quests below
    // are read from this copy. One moment serves the whole chapter, so its dates agree with each
    // other.
    const JsonValue dated = WithRelativeDates(chapter, now);
    const std::string chapterId = chapter["quest_classification_master_id"].AsText();
    JsonValue shown = JsonValue::Object{};
    // Copies the chapter without the server's flag and without its groups, which are set further
    // down once the lock is known.
    for (const auto& [key, member] : dated.Members()) {
        if (key != OpenedByKey && key != "quest_group_list")
            shown.Set(key, member);
    }
    bool isLocked = false;
    // A chapter that names no key item skips this and stays unlocked, with no key time added.
    if (!chapter["quest_classification_condition_item_master_id"].AsText().empty()) {
        const DateTime keyEnd = KeyEnd(state, dated);
        shown.Set("user_key_end_date", keyEnd.ToString());
        // Needs both the chapter's flag and a lapsed time; without the flag the key's end is still
        // sent but locks nothing. At the very second of its end the chapter is still open.
        isLocked = chapter[OpenedByKey].AsBool() && keyEnd < now;
    }
    JsonValue::Array groups;
    for (const JsonValue& group : dated["quest_group_list"].Items())
        groups.push_back(PlayersGroup(group, chapterId, state, isLocked, now));
    shown.Set("quest_group_list", groups);
    return shown;
}

// Picks the chapters of the kind named in the path, in the table's order. The player's state is
// read once for all of them, and an unknown kind gives an empty list and not an error.
JsonValue QuestTree(CallContext& context)
{
    const std::string& kindId = context.pathIds.at(0);
    const JsonValue state = QuestState(context);
    JsonValue::Array chapters;
    for (const JsonValue& chapter : Chapters()) {
        if (chapter["quest_kind_master_id"].AsText() == kindId)
            chapters.push_back(PlayersChapter(chapter, state, context.now));
    }
    return JsonValue::Object{{"quest_classification_list", chapters}};
}
SERVER_CALL("GET", "api/v1/quest/kind/{}", Player, QuestTree);

// Spends the chapter's keys and opens it for the chapter's minutes from now, also when it is still open.
JsonValue UseKey(CallContext& context)
{
    const std::string& chapterId = context.pathIds.at(0);
    // Both refusals come before anything is taken or stored, so a wrong chapter costs the player
    // no key.
    const JsonValue* chapter = FindChapter(chapterId);
    if (!chapter)
        throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("章{}がありません。", chapterId));
    const std::string key = (*chapter)["quest_classification_condition_item_master_id"].AsText();
    if (key.empty())
        throw ApiError(KeyNotAllowed, "この章は鍵で開くものではありません。");
    JsonValue state = QuestState(context);

    // Takes the keys by adding a negative number, one if the chapter names no number. This stands
    // before the opening is stored: a player with too few keys is refused here, and the chapter
    // stays as it was.
    context.Caller().AddItems(key, -(*chapter)["quest_classification_condition_item_num"].AsInt(1));
    // Starts from the keys used before, so that opening one chapter does not forget the end of
    // another; the first key a player uses starts an empty object.
    JsonValue keys = state["keys"].IsObject() ? state["keys"] : JsonValue::Object{};
    const int minutes = (*chapter)["quest_classification_condition_item_minute"].AsInt();
    // Counts from now and not from the old end, so time left over is not added: with 60 minutes, a
    // key used at 12:00 and another at 12:30 end at 13:30, not 14:00.
    keys.Set(chapterId, context.now.AddMinutes(minutes).ToString());
    // Puts the keys back into the whole state that was read, since that state is stored as one
    // part and the clears in it have to survive.
    state.Set("keys", keys);
    context.Caller().SetPart(QuestPart, state);
    return JsonValue::Object{{"item_list", context.Caller().WrittenPossessions("item_list")}};
}
SERVER_CALL("PUT", "api/v1/quest/classification/item/{}", Player, UseKey);

} // namespace
} // namespace VQX::Testing
