// A raid quest played: its start, which charges the chosen rate's stamina and opens the player's fight or joins
// another's; the story before it; the battle's start; and its end, which lowers the boss's life by what the battle
// dealt, adds the score, and moves a fight whose boss has fallen to the Clear list with its rewards.
#include "tests/server/features/BattleStartParty.h"
#include "tests/server/features/PlayerRank.h"
#include "tests/server/features/RaidState.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/features/StaminaMeter.h"
#include "tests/server/features/StockReplies.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// Steps of a play as the client reports them in raid_status. BossAlive and EndQuest are also
// written to a fight's own raid_status, where EndQuest makes CheckOpen refuse a new start.
// ReportRaid compares for equality, so a value outside these four is rejected for a fight.
constexpr int StartAdvBeforeBattle = 1000;
constexpr int StartBattle = 2000;
constexpr int BossAlive = 3000;
constexpr int EndQuest = 4000;
// Values of raid_clear_status, a separate scale from the steps above although the numbers overlap.
// JoinFight takes the larger of two of them, so their order matters: 0 is not yet joined, then
// known, then clear.
constexpr int ClearStatusKnown = 1000;
constexpr int ClearStatusClear = 2000;
constexpr int RaidNotFound = 160001;
constexpr int RaidNotOpen = 160002;
constexpr int NotThisPlay = 160004;
constexpr int FightOver = 160005;
constexpr int FightMinutes = 60;
constexpr int BreakMinutes = 2;
// Written into a fight when it is opened. JoinFight compares against the number stored in the
// fight, so a change here does not alter fights that already exist.
constexpr int ParticipantMax = 20;
constexpr int KillPoints = 150;
constexpr int LimitTurns = 5;
// A boss's break gauge, in points, where its quest names none; the share left of it is kept in hundredths of a
// percent, as the battle reports what it took.
constexpr int BreakGauge = 400;
constexpr std::int64_t WholeShare = 10000;
constexpr int BattleExp = 30;
constexpr int BattleMoney = 400;
constexpr std::string_view BattleReply = "api/v1/raid/report.json";

// One consumption rate with its percentages turned into factors. The campaign fields count only
// while isCampaign is true, and the defaults leave the cost unchanged.
struct Rate {
    double staminaScale = 1;
    bool isCampaign = false;
    double campaignScale = 1;
    int campaignValue = 0;
};

// True when at least one campaign window holds the given time. The start belongs to the window and
// the end does not, so of two windows that meet at noon, noon falls in the later one.
bool IsCampaignRunning(const RaidState& state, const DateTime& now)
{
    const JsonValue event = state.EventRecord();
    for (const JsonValue& campaign : event["campaign_boost_list"].Items())
        if (DateTime::ParseOrMin(campaign["start_date"].AsText()) <= now &&
            now < DateTime::ParseOrMin(campaign["end_date"].AsText()))
            return true;
    return false;
}

// Looks the rate up in the event's list and gives nullopt for an unknown id, which StaminaCost
// turns into an error.
std::optional<Rate> FindRate(const RaidState& state, const std::string& rateId, const DateTime& now)
{
    // The record is held in a local because the loop refers to rows inside it.
    const JsonValue event = state.EventRecord();
    for (const JsonValue& row : event["consumption_rate_list"].Items()) {
        if (row["raid_consumption_rate_master_id"].AsText() != rateId)
            continue;
        const int campaignScale = row["campaign_raid_stamina_scale"].AsInt();
        const int campaignValue = row["campaign_raid_stamina_value"].AsInt();
        // Scales are stored as whole percentages: 150 becomes 1.5. A campaign scale of 0 means
        // that none is set and becomes 1.0, so a row with just a campaign value still has
        // something to take it from. isCampaign needs both a number in the row and an open window.
        return Rate{.staminaScale = row["raid_stamina_scale"].AsInt() / 100.0,
                    .isCampaign = (campaignScale != 0 || campaignValue != 0) && IsCampaignRunning(state, now),
                    .campaignScale = campaignScale == 0 ? 1.0 : campaignScale / 100.0,
                    .campaignValue = campaignValue};
    }
    return std::nullopt;
}

// First means first in the order of the event's list, whatever its scale. The empty check must
// come before front(), which has no defined result on an empty list.
bool IsFirstRate(const RaidState& state, const std::string& rateId)
{
    const JsonValue event = state.EventRecord();
    const auto& rates = event["consumption_rate_list"].Items();
    return !rates.empty() && rates.front()["raid_consumption_rate_master_id"].AsText() == rateId;
}

// The lobby's rule: the rate's share of the quest's stamina; a help request not yet joined costs nothing at the
// first rate; a campaign takes its value off what it scales, down to 1.
int StaminaCost(const RaidState& state, const RaidState::Found& found, const std::string& rateId, const DateTime& now)
{
    const std::optional<Rate> rate = FindRate(state, rateId, now);
    if (!rate)
        throw ApiError(ErrorCode::MasterDataNotFound, "その消費倍率はありません。");
    const int base = found.quest["raid_quest_consume_standard_stamina_value"].AsInt();
    // Rounds down before the campaign is applied, and the campaign's scaling rounds down again.
    // With a base of 15 and a scale of 1.5 this gives 22; a campaign scale of 0.5 makes it 11, and
    // a campaign value of 3 leaves 8.
    int stamina = static_cast<int>(std::floor(rate->staminaScale * base));
    // A clear status of 0 marks a help request not yet joined. JoinFight raises it to
    // ClearStatusKnown, so the free entry is gone the next time the player starts the same fight.
    const bool isNewHelp = found.list == RaidState::Reliefed && found.quest["raid_clear_status"].AsInt() == 0;
    if (isNewHelp && IsFirstRate(state, rateId))
        return 0;
    // The floor of 1 applies in this branch alone; outside a campaign the scaled value is returned
    // as it is.
    if (rate->isCampaign)
        stamina = std::max(static_cast<int>(std::floor(rate->campaignScale * stamina)) - rate->campaignValue, 1);
    return stamina;
}

// Finds what the player wants to play: a running fight when the request names a fight id,
// otherwise the quest by its master id. The master id is required in both cases, though a fight id
// takes precedence over it.
std::optional<RaidState::Found> QuestToPlay(const CallContext& context, const RaidState& state)
{
    const std::string masterId = context.RequiredText("raid_quest_master_id");
    const int fightId = context.body["relief_user_raid_quest_id"].AsInt();
    if (fightId != 0)
        return state.FindFight(fightId);
    return state.FindQuest(masterId, 0);
}

// Refuses a quest that cannot be started, by throwing. It has to run before stamina is spent and
// before the state is changed.
void CheckOpen(const JsonValue& quest)
{
    if (quest["is_show_only"].AsBool())
        throw ApiError(RaidNotOpen, "この討伐はまだ始まっていません。");
    // A quest that names a key item stays shut until is_use_item is set on it; one with no key
    // item passes.
    if (!quest["raid_quest_openkey_item_master_id"].AsText().empty() && !quest["is_use_item"].AsBool())
        throw ApiError(RaidNotOpen, "鍵を使うと挑めます。");
    if (quest["user_raid_quest_data"]["raid_status"].AsInt() == EndQuest)
        throw ApiError(FightOver, "この討伐は終わっています。");
}

// The player's own record in a fight, as a participant.
JsonValue PlayerRelief(const CallContext& context, int fightId, std::int64_t hostId)
{
    return JsonValue::Object{{"user_id", context.Caller().Id()},
                             {"user_raid_quest_id", fightId},
                             {"reliefed_user_id", hostId},
                             {"raid_relief_status", 1},
                             {"user_name", PlayerName(context)}};
}

// Help may be asked of either target at once.
JsonValue NoCoolDowns()
{
    JsonValue::Array times;
    for (const int target : {0, 1})
        times.push_back(JsonValue::Object{{"raid_request_target_type", target}, {"raid_request_next_time", ""}});
    return times;
}

// A quest nobody fights yet becomes the player's fight, with its own id, beside the quest. An emergency's fight
// keeps the hour that the quest shows.
int OpenFight(const CallContext& context, RaidState& state, const RaidState::Found& found)
{
    const int fightId = state.NewFightId();
    JsonValue fight = found.quest;
    const JsonValue& shown = found.quest["user_raid_quest_data"];
    // The quest's own dates win where it has them; otherwise the fight runs from now for
    // FightMinutes. These reads go to found.quest and not to the copy, whose user_raid_quest_data
    // is replaced below.
    const std::string start = shown["raid_session_start_date"].AsText(context.now.ToString());
    const std::string end = shown["raid_session_end_date"].AsText(context.now.AddMinutes(FightMinutes).ToString());
    // The boss starts at full life. The same number goes into the enemy list and into
    // now_boss_life, two places that Damaged later keeps equal.
    const int life = fight["enemy_aggregate_data"]["max_boss_life"].AsInt();
    fight.Set("raid_clear_status", ClearStatusKnown);
    fight.Set("user_raid_quest_data", JsonValue::Object{{"user_raid_quest_id", fightId},
                                                        {"user_id", context.Caller().Id()},
                                                        {"raid_level", fight["raid_level"].AsInt()},
                                                        {"raid_status", BossAlive},
                                                        {"raid_participant_num", 1},
                                                        {"max_raid_participant_num", ParticipantMax},
                                                        {"raid_session_start_date", start},
                                                        {"raid_session_end_date", end},
                                                        {"user_name", PlayerName(context)},
                                                        {"raid_request_target_next_time_list", NoCoolDowns()}});
    fight.Set("user_raid_relief_data", PlayerRelief(context, fightId, context.Caller().Id()));
    fight.Set("user_raid_enemy_list",
              JsonValue::Array{
                  JsonValue::Object{{"uuid", fmt::format("raid-boss-{}", fightId)}, {"is_boss", 1}, {"life", life}}});
    JsonValue aggregate = fight["enemy_aggregate_data"];
    aggregate.Set("now_boss_life", life);
    fight.Set("enemy_aggregate_data", aggregate);
    // Appended, not replaced: the quest itself stays in the list with no owner, next to the new
    // fight.
    state.Append(found.list, fight);
    return fightId;
}

// Joining another's fight counts the player among its participants, once.
int JoinFight(const CallContext& context, RaidState& state, const RaidState::Found& found)
{
    JsonValue fight = found.quest;
    JsonValue run = fight["user_raid_quest_data"];
    const int fightId = run["user_raid_quest_id"].AsInt();
    // A missing relief record reads as -1 and so counts as not joined, while PlayerRelief writes
    // 1. The second test keeps the host from being counted as a helper in their own fight. A
    // player already in skips the block, so a full fight still lets its participants back in.
    if (fight["user_raid_relief_data"]["raid_relief_status"].AsInt(-1) < 1 &&
        run["user_id"].AsInt64() != context.Caller().Id()) {
        // Checked before the count grows: with a maximum of 20, the 19 to 20 step passes and the
        // next newcomer is refused.
        if (run["raid_participant_num"].AsInt() >= run["max_raid_participant_num"].AsInt())
            throw ApiError(160007, "救援の枠がいっぱいです。");
        run.Set("raid_participant_num", run["raid_participant_num"].AsInt() + 1);
        fight.Set("user_raid_relief_data", PlayerRelief(context, fightId, run["user_id"].AsInt64()));
    }
    // Raises 0 to known but does not lower a status that is already higher.
    fight.Set("raid_clear_status", std::max(fight["raid_clear_status"].AsInt(), ClearStatusKnown));
    fight.Set("user_raid_quest_data", run);
    state.Replace(found, fight);
    return fightId;
}

// Builds the quest as the start's answer shows it. The listed keys are copied where the quest has
// them, so an absent one stays absent instead of turning into an empty value.
JsonValue ReceivedQuest(const JsonValue& quest)
{
    JsonValue received = JsonValue::Object{};
    for (const char* key : {"raid_quest_master_id", "raid_quest_kind_type", "raid_quest_name", "raid_quest_danger_rate",
                            "raid_boss_hp_color", "raid_quest_special_mention",
                            "raid_quest_consume_standard_stamina_value", "raid_special_attack_type01"})
        if (quest.Contains(key))
            received.Set(key, quest[key]);
    received.Set("before_battle_script_id", quest["script_id"].AsText());
    // Follows from the script alone: a quest with a script id gets 1, one without gets 0.
    received.Set("without_battle", quest["script_id"].AsText().empty() ? 0 : 1);
    received.Set("raid_boss_base_breakdmg", quest["raid_boss_base_breakdmg"].AsInt(BreakGauge));
    received.Set("raid_battle_limitturn", LimitTurns);
    return received;
}

// Starts a play. The checks come first, then the party and the stamina, then the fight is opened
// or joined, and last the play is recorded so that ReportRaid can match later reports to it.
JsonValue ReceiveRaid(CallContext& context)
{
    const std::string eventId = context.RequiredText("raid_event_master_id");
    if (eventId != RaidState::EventId())
        throw ApiError(ErrorCode::MasterDataNotFound, "その討伐イベントはありません。");
    RaidState state(context);
    const std::optional<RaidState::Found> found = QuestToPlay(context, state);
    if (!found)
        throw ApiError(RaidNotFound, "その討伐はありません。");
    CheckOpen(found->quest);
    RaidState::PlayStart play{.temporaryId = 0, .masterId = found->quest["raid_quest_master_id"].AsText()};
    // A story chapter has no party, rate, stamina cost or fight. Its play carries just the quest's
    // master id, by which ReportRaid finds it again.
    if (found->list != RaidState::Story) {
        play.party = SortieParty(context);
        play.rateId = context.RequiredText("raid_consumption_rate_master_id");
        // Must come before JoinFight, which raises the clear status that StaminaCost reads. The
        // cost is worked out from the quest as it was found.
        StaminaMeter::Spend(context, StaminaMeter::Raid, StaminaCost(state, *found, play.rateId, context.now));
        // An owner id of 0, which a missing record also reads as, means that nobody has opened
        // this fight.
        const bool isNobodysYet = found->quest["user_raid_quest_data"]["user_id"].AsInt64() == 0;
        play.fightId = isNobodysYet ? OpenFight(context, state, *found) : JoinFight(context, state, *found);
    }
    // The play's own id, separate from the fight's, since one fight can be played many times. It
    // comes from the same source as fight ids.
    play.temporaryId = state.NewFightId();
    // Both ids are copied out here because play is moved into the state below and must not be read
    // afterwards.
    const int fightId = play.fightId;
    const int temporaryId = play.temporaryId;
    state.SetPlay(std::move(play));
    state.Store();
    return JsonValue::Object{{"user_raid_quest_id", fightId},
                             {"user_raid_temporary_id", temporaryId},
                             {"raid_quest_data", ReceivedQuest(found->quest)}};
}
SERVER_CALL("POST", "api/v1/raid/received", Player, ReceiveRaid);

// A chapter read to its end is cleared, pays its first reward once, and opens the next one that waits for it.
void ClearChapter(const CallContext& context, RaidState& state, const RaidState::Found& found)
{
    JsonValue chapter = found.quest;
    const std::string id = chapter["raid_quest_master_id"].AsText();
    // Guards the reward so that reading a chapter again pays nothing. The status below is set
    // either way.
    if (!state.IsStoryRead(id)) {
        const JsonValue& reward = chapter["raid_quest_first_reward_data"];
        if (reward["mail_attachment_type"].AsText() == "zelvo_money")
            context.Caller().AddFreeVirtualMoney(reward["mail_attachment_num"].AsInt());
        else if (reward["mail_attachment_type"].AsText() == "item")
            context.Caller().AddItems(reward["mail_attachment_content"].AsText(),
                                      reward["mail_attachment_num"].AsInt());
        state.MarkStoryRead(id);
    }
    chapter.Set("raid_clear_status", ClearStatusClear);
    state.Replace(found, chapter);
    // The next chapter's id comes from the number after the last underscore: RAID_STORY_03 gives
    // 3, then 4, padded to RAID_STORY_04. The id must therefore end in a number, or std::stoi
    // throws. After the last chapter nothing is found and nothing opens.
    const auto next = state.FindQuest(fmt::format("RAID_STORY_{:02}", std::stoi(id.substr(id.rfind('_') + 1)) + 1));
    if (next && next->quest["is_show_only"].AsBool()) {
        JsonValue opened = next->quest;
        opened.Set("is_show_only", false);
        state.Replace(*next, opened);
    }
}

// The scales of the rate chosen at the start, as the battle applies them.
JsonValue RateData(const RaidState& state, const std::string& rateId)
{
    const JsonValue event = state.EventRecord();
    for (const JsonValue& row : event["consumption_rate_list"].Items())
        if (row["raid_consumption_rate_master_id"].AsText() == rateId)
            return JsonValue::Object{{"raid_attack_damage_scale", row["raid_attack_damage_scale"].AsInt()},
                                     {"raid_ohgi_damage_scale", row["raid_ohgi_damage_scale"].AsInt()},
                                     {"raid_break_base", row["raid_break_base"].AsInt()}};
    throw ApiError(ErrorCode::MasterDataNotFound, "その消費倍率はありません。");
}

// The kept records write flags as 1; a client may send them as true.
bool IsSet(const JsonValue& flag)
{
    return flag.AsBool() || flag.AsInt() != 0;
}

// Returns the first enemy flagged as boss, or null if there is none. The pointer leads into the
// given fight, so it must not outlive that fight or be used after its enemy list is replaced.
const JsonValue* BossOf(const JsonValue& fight)
{
    for (const JsonValue& enemy : fight["user_raid_enemy_list"].Items())
        if (IsSet(enemy["is_boss"]))
            return &enemy;
    return nullptr;
}

// The event's boosts fight with the party, as the party screen shows them.
JsonValue EventBoosts(const CallContext& context, const RaidState& state)
{
    const std::string boostId = state.EventRecord()["event_data"]["event_boost_effect_id"].AsText();
    JsonValue::Array rows;
    // Several rows may share one boost id, and they are all sent. No match gives an empty list,
    // not an error.
    for (const JsonValue& row : context.Master().Rows("MASTER_DATA_EVENT_BOOST_EFFECT"))
        if (row["event_boost_effect_id"].AsText() == boostId)
            rows.push_back(row);
    return rows;
}

// The boss fights in the attribute that the lobby shows for it.
JsonValue BossAttribute(const JsonValue& aggregate)
{
    const JsonValue::Array& attributes = aggregate["character_attribute_list"].Items();
    // The first listed attribute is taken; ATTRI_MU stands in when the list is empty.
    return attributes.empty() ? JsonValue("ATTRI_MU") : attributes.front()["character_attribute"];
}

// The battle fights the fight's boss as the server keeps it (its life, the share of its break gauge left) with the
// party and at the rate of the play's start.
JsonValue BattleStart(const CallContext& context, const RaidState& state, const RaidState::Found& fight,
                      const JsonValue& play)
{
    const JsonValue* reply = StockReply(BattleReply);
    if (!reply)
        throw ApiError(ErrorCode::MasterDataNotFound, "この討伐の戦いはありません。");
    // The battle, its wave and the wave's boss are copies taken from the stock reply, so the reply
    // itself stays as it was. Each changed copy has to be set back into its parent, innermost
    // first, or the change is lost.
    JsonValue battle = (*reply)["raid_battle_data"];
    JsonValue wave = battle["wave01_battle_party_master_id"];
    const JsonValue& aggregate = fight.quest["enemy_aggregate_data"];
    JsonValue boss = wave["battle_enemy_master_id02"];
    // The boss record carries the full life, while now_life02 below carries what is left of it.
    boss.Set("life", aggregate["max_boss_life"].AsInt());
    boss.Set("battle_enemy_name", fight.quest["raid_quest_name"]);
    boss.Set("character_attribute", BossAttribute(aggregate));
    wave.Set("battle_enemy_master_id02", boss);
    wave.Set("now_life02", aggregate["now_boss_life"].AsInt());
    const JsonValue* kept = BossOf(fight.quest);
    if (kept && !(*kept)["uuid"].AsText().empty())
        wave.Set("enemy_uuid02", (*kept)["uuid"]);
    // break_point holds the share already taken. With 2500 taken the battle gets 7500; a sum above
    // 10000 is clamped to 0 left. A fight without a boss record starts with the whole gauge.
    const std::int64_t taken = kept ? (*kept)["break_point"].AsInt64() : 0;
    battle.Set("wave01_battle_party_master_id", wave);
    battle.Set("raid_break_point", std::clamp<std::int64_t>(WholeShare - taken, 0, WholeShare));
    battle.Set("raid_boss_add_breakdmg", 0);
    battle.Set("change_battle_limitturn", LimitTurns);
    battle.Set("raid_event_consumption_rate_data", RateData(state, play["rate"].AsText()));
    battle.Set("user_battle_data", BattleParty(context, play["party"]));
    battle.Set("event_boost_effect_list", EventBoosts(context, state));
    JsonValue members = JsonValue::Object{};
    // The remaining members of the stock reply go along unchanged, apart from return_status. The
    // filled-in battle is set after the loop, so it replaces the stock one copied there.
    for (const auto& [key, member] : reply->Members())
        if (key != "return_status")
            members.Set(key, member);
    members.Set("raid_battle_data", std::move(battle));
    return members;
}

// Sums over the rows of one battle's result. breakDamage is in the same hundredths of a percent as
// break_point.
struct Dealt {
    std::int64_t damage = 0;
    std::int64_t score = 0;
    std::int64_t breakDamage = 0;
    bool isBreak = false;
};

// A figure of the client's result adds to its sum. None is below 0: the boss's fight is shared, and a negative blow
// would heal it for every player in it.
void AddFigure(std::int64_t& sum, std::int64_t figure)
{
    // The sign test comes first, so a negative figure is not added. The builtin reports a sum that
    // does not fit in 64 bits, where a plain signed addition would be undefined.
    if (figure < 0 || __builtin_add_overflow(sum, figure, &sum))
        throw ApiError(ErrorCode::ValidationCheckError, "戦いの結果が正しくありません。");
}

// Adds up the client's rows; an empty list gives zeros and no break. One row with is_break set is
// enough to mark the whole battle as a break.
Dealt DealtBy(const JsonValue& result)
{
    Dealt dealt;
    for (const JsonValue& boss : result["boss_damage_list"].Items()) {
        AddFigure(dealt.damage, boss["damage"].AsInt64());
        // A row without a score of its own scores its damage: rows of 500 and 300 damage without
        // battlescoredamage give 800 damage and 800 score.
        AddFigure(dealt.score, boss["battlescoredamage"].AsInt64(boss["damage"].AsInt64()));
        AddFigure(dealt.breakDamage, boss["break_damage"].AsInt64());
        dealt.isBreak = dealt.isBreak || IsSet(boss["is_break"]);
    }
    return dealt;
}

// The boss keeps what it was dealt, and its break; the player's totals grow by the score.
JsonValue Damaged(const CallContext& context, JsonValue fight, const Dealt& dealt)
{
    JsonValue aggregate = fight["enemy_aggregate_data"];
    // Stops at 0: 300 life against 500 damage leaves 0, which BattleEnd reads as a kill. The
    // player's total_boss_damage below still grows by the full 500.
    const std::int64_t life = std::max<std::int64_t>(aggregate["now_boss_life"].AsInt64() - dealt.damage, 0);
    aggregate.Set("now_boss_life", life);
    fight.Set("enemy_aggregate_data", aggregate);
    // The list is copied, changed and set back whole. A fight without one gets an empty list.
    JsonValue::Array enemies =
        fight["user_raid_enemy_list"].IsArray() ? fight["user_raid_enemy_list"].Items() : JsonValue::Array{};
    for (JsonValue& enemy : enemies) {
        if (!IsSet(enemy["is_boss"]))
            continue;
        // The same life as now_boss_life, so the enemy list and the aggregate agree.
        enemy.Set("life", life);
        // A break empties the gauge, which starts full again when the break is over.
        enemy.Set("break_point", dealt.isBreak ? 0 : enemy["break_point"].AsInt64() + dealt.breakDamage);
        if (dealt.isBreak) {
            enemy.Set("is_break", 1);
            enemy.Set("break_start_date", context.now.ToString());
            enemy.Set("break_end_date", context.now.AddMinutes(BreakMinutes).ToString());
        }
    }
    fight.Set("user_raid_enemy_list", enemies);
    JsonValue mine = fight["user_raid_relief_data"];
    const std::int64_t total = mine["total_battle_score"].AsInt64() + dealt.score;
    mine.Set("total_battle_score", total);
    // The best single battle, compared with this battle's score and not with the running total.
    mine.Set("max_battle_score", std::max(mine["max_battle_score"].AsInt64(), dealt.score));
    mine.Set("total_boss_damage", mine["total_boss_damage"].AsInt64() + dealt.damage);
    mine.Set("total_break_point", mine["total_break_point"].AsInt64() + dealt.breakDamage);
    fight.Set("user_raid_relief_data", mine);
    return fight;
}

// A fallen boss's fight is finished: it waits on the Clear list with the points of the player's place.
void Finish(RaidState& state, const RaidState::Found& found, JsonValue fight)
{
    JsonValue run = fight["user_raid_quest_data"];
    run.Set("raid_status", EndQuest);
    fight.Set("user_raid_quest_data", run);
    fight.Set("raid_clear_status", ClearStatusClear);
    fight.Set("reward_points", KillPoints);
    fight.Set("player_ranking", 1);
    state.Remove(found);
    state.Append(RaidState::Complete, fight);
}

// Serves for both the old and the new scores in a report, so the two have the same shape.
JsonValue ScoreRecord(const CallContext& context, std::int64_t total, std::int64_t high)
{
    return JsonValue::Object{
        {"user_id", context.Caller().Id()}, {"total_battle_score", total}, {"max_battle_score", high}};
}

JsonValue BattleEnd(const CallContext& context, RaidState& state, const RaidState::Found& found)
{
    const Dealt dealt = DealtBy(context.body["raid_client_battle_result"]);
    // Both are read before AddScore; read afterwards, the old record in the report would equal the
    // new one.
    const std::int64_t oldTotal = state.TotalScore();
    const std::int64_t oldHigh = state.HighScore();
    state.AddScore(dealt.score);
    JsonValue fight = Damaged(context, found.quest, dealt);
    // The life left decides the outcome, not the status the client sent. It is read here because
    // fight is moved away in both branches below.
    const bool isKilled = fight["enemy_aggregate_data"]["now_boss_life"].AsInt64() == 0;
    if (isKilled)
        Finish(state, found, std::move(fight));
    else
        state.Replace(found, std::move(fight));
    JsonValue report =
        JsonValue::Object{{"drop_item_list", JsonValue::Array{}},
                          {"drop_exp", BattleExp},
                          {"drop_game_money", BattleMoney},
                          {"old_user_raid_battle_score", ScoreRecord(context, oldTotal, oldHigh)},
                          {"new_user_raid_battle_score", ScoreRecord(context, state.TotalScore(), state.HighScore())},
                          {"user_stamina", StaminaMeter::Record(context, StaminaMeter::Raid)},
                          {"server_raid_status", isKilled ? EndQuest : BossAlive}};
    // The battle's experience counts toward the player's rank, won or lost.
    PlayerRank::GrantExp(context, BattleExp, report);
    return report;
}

// Takes a step of the running play. The play's id must match the one ReceiveRaid gave out, and the
// fight or chapter is looked up from the stored play, not from the request.
JsonValue ReportRaid(CallContext& context)
{
    RaidState state(context);
    const JsonValue play = state.Play();
    if (!play.IsObject() || play["id"].AsInt() != context.RequiredInt("user_raid_temporary_id"))
        throw ApiError(NotThisPlay, "この討伐の挑戦ではありません。");
    const int status = context.RequiredInt32("raid_status");
    const int fightId = play["fight"].AsInt();
    // A play with no fight id is a story chapter and is found by its quest.
    const auto found = fightId != 0 ? state.FindFight(fightId) : state.FindQuest(play["quest"].AsText());
    if (!found)
        throw ApiError(RaidNotFound, "その討伐はありません。");
    JsonValue reply = JsonValue::Object{};
    // A chapter reacts to its end alone; other statuses get an empty answer and leave the play
    // open.
    if (found->list == RaidState::Story) {
        if (status == EndQuest) {
            ClearChapter(context, state, *found);
            state.EndPlay();
        }
    } else if (status == StartBattle) {
        reply = BattleStart(context, state, *found, play);
    } else if (status == EndQuest || status == BossAlive) {
        reply = BattleEnd(context, state, *found);
        state.EndPlay();
    } else if (status != StartAdvBeforeBattle) {
        throw ApiError(ErrorCode::ValidationCheckError, "討伐の進み方が違います。");
    }
    // Reached by each accepted step. An exception thrown above skips it, so the changes made to
    // state in this call are not stored.
    state.Store();
    return reply;
}
SERVER_CALL("PUT", "api/v1/raid/report", Player, ReportRaid);

} // namespace
} // namespace VQX::Testing
