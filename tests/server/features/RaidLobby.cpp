// The raid lobby's calls: the running event with its four lists, the point rewards, the rewards of finished fights,
// keys, help requests, and the details, rankings and parties of the invented players who fight beside the player.
#include "engine/base/StableSort.h"
#include "tests/server/features/BattleStartParty.h"
#include "tests/server/features/RaidState.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/features/StaminaMeter.h"
#include "tests/server/features/StockReplies.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// ApiError codes that the calls below throw: AskForHelp refuses a full fight with ReliefFull,
// UseKey refuses too few keys with KeyShort, and RaidNotFound answers a quest or fight that can't
// be found.
constexpr int ReliefFull = 160007;
constexpr int RaidNotFound = 160001;
constexpr int KeyShort = 160003;
// The values of raid_request_target_type that AskForHelp accepts; any other value is a validation
// error. The kind also picks the cool-down below.
constexpr int TargetAll = 0;
constexpr int TargetFriend = 1;
constexpr int AllCoolDownMinutes = 5;
constexpr int FriendCoolDownMinutes = 2;
// Length limit of top_list in Ranking. Eight helpers and the player make nine rows, so the limit
// starts to cut only when HelperCount goes above nine.
constexpr int RankingTopSize = 10;
// Every leader on the rankings is shown at this level.
constexpr int RankedCardLevel = 30;
// The one quest kind that Ranking reports: it stands in the kind list, on both blocks and on their
// rows, and these have to agree.
constexpr int KindAll = 1000;
// The single entry of user_friend_id_list in the raid event's reply.
constexpr std::int64_t FriendId = 91002;

// The steps of the event's point rewards.
struct PointStep {
    // The event points that reach this step. PointRewards also builds the step's id from it,
    // padded to four digits, so two steps must not share a value.
    int value;
    const char* type;
    // The item id for the type "item"; empty for "zelvo_money", where Pay does not read it.
    const char* content;
    int num;
};
// ReceivePointRewards tests each step by itself, so the order here decides only the order of the
// list in the reply. A new step needs a type that Pay handles, or it is listed but pays nothing.
constexpr std::array<PointStep, 4> PointSteps = {{
    {200, "item", "OITEM_EV_0001", 2},
    {500, "item", "OITEM_ST_0000", 3},
    {900, "zelvo_money", "", 50},
    {1500, "item", "OITEM_KY_0000", 1},
}};

// The invented players who take part: the hosts of the fights, the joiners of help requests and the ranked.
constexpr std::size_t HelperCount = 8;

// Returns a view, not a copy, so the list behind Rivals::All() has to outlive the span. The order
// of that list decides who joins a fight first in AskForHelp and who scores highest in Ranking.
std::span<const Rivals::Rival> Helpers()
{
    const auto& all = Rivals::All();
    // The smaller of the two sizes is taken because first() with a count above the span's size is
    // undefined behaviour.
    return std::span(all).first(std::min(all.size(), HelperCount));
}

// Reads the points and the received mark at the time of the call, so a call that changes them must
// build this record after the change, as both receive calls do.
JsonValue PointsRecord(const CallContext& context, const RaidState& state)
{
    return JsonValue::Object{{"user_id", context.Caller().Id()},
                             {"event_point_master_id", "RAIDPT_0001"},
                             {"event_point", state.Points()},
                             {"recv_event_point", state.ReceivedPoints()}};
}

JsonValue ScoreRecord(const CallContext& context, const RaidState& state)
{
    return JsonValue::Object{{"user_id", context.Caller().Id()},
                             {"total_battle_score", state.TotalScore()},
                             {"max_battle_score", state.HighScore()},
                             {"user_name", PlayerName(context)}};
}

// The players' side of a quest in the reply: without the server's own bookkeeping.
JsonValue Shown(const JsonValue& quest)
{
    // Builds a new object instead of erasing from the stored quest, because the skipped members
    // are still needed there: RewardsOf reads the points and the place, RankingRowsOf the place
    // and the joiners.
    JsonValue shown = JsonValue::Object{};
    for (const auto& [key, member] : quest.Members())
        if (key != "reward_points" && key != "player_ranking" && key != "joiners")
            shown.Set(key, member);
    return shown;
}

// A list without quests gives an empty array, so its key is still present in the event's entry.
JsonValue ShownList(const RaidState& state, std::string_view list)
{
    JsonValue::Array quests;
    for (const JsonValue& quest : state.List(list).Items())
        quests.push_back(Shown(quest));
    return quests;
}

JsonValue RaidEvent(CallContext& context)
{
    const RaidState state(context);
    // The record is taken once, since the reply uses it twice: whole as raid_event_data, and its
    // two campaign lists again beside it.
    const JsonValue event = state.EventRecord();
    JsonValue entry = JsonValue::Object{{"raid_event_data", event},
                                        {"user_event_point_data", PointsRecord(context, state)},
                                        {"user_raid_quest_kind_ranking_data", ScoreRecord(context, state)},
                                        {"campaign_boost_list", event["campaign_boost_list"]},
                                        {"campaign_boost_group_list", event["campaign_boost_group_list"]}};
    // The names in RaidState::Lists serve both as the keys of the state and as the keys of the
    // reply, so renaming one changes what the game receives.
    for (const std::string_view list : RaidState::Lists)
        entry.Set(list, ShownList(state, list));
    state.Store();
    // The raid badge counts the finished fights still in the Complete list; ReceiveFightRewards
    // takes fights out of it, which lowers the count.
    const int waiting = static_cast<int>(state.List(RaidState::Complete).Items().size());
    // No mission waits for its reward: the game keeps no missions from this server, and its mission list, which the
    // lobby's badge leads to, is empty.
    return JsonValue::Object{{"raid_event_list", JsonValue::Array{entry}},
                             {"user_stamina_raid", StaminaMeter::Record(context, StaminaMeter::Raid)},
                             {"user_friend_id_list", JsonValue::Array{FriendId}},
                             {"user_notice_count", JsonValue::Object{{"mission", 0}, {"raid", waiting}}}};
}
SERVER_CALL("GET", "api/v1/raid", Player, RaidEvent);

// One event is running, so any other id is refused. The callers run this before they load the
// state, so a wrong id ends the call with nothing paid or changed.
void CheckEvent(const std::string& eventId)
{
    if (eventId != RaidState::EventId())
        throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("討伐イベント{}はありません。", eventId));
}

// Lists every step, whether or not it has been paid. What tells the two apart is the received mark
// that goes along in user_event_point_data.
JsonValue PointRewards(CallContext& context)
{
    CheckEvent(context.pathIds.at(0));
    const RaidState state(context);
    JsonValue::Array steps;
    for (const PointStep& step : PointSteps) {
        // The step of 200 points gets the id RAIDACC_0001_0200.
        steps.push_back(
            JsonValue::Object{{"raid_event_accum_reward_master_id", fmt::format("RAIDACC_0001_{:04}", step.value)},
                              {"raid_event_accum_reward_value", step.value},
                              {"mail_attachment_type", step.type},
                              {"mail_attachment_content", step.content},
                              {"mail_attachment_num", step.num}});
    }
    state.Store();
    return JsonValue::Object{{"user_event_point_data", PointsRecord(context, state)},
                             {"raid_event_accum_reward_list", steps}};
}
SERVER_CALL("GET", "api/v1/raid/event_point_reward/{}", Player, PointRewards);

// Credits the caller directly. A type other than these two pays nothing; event points in
// particular do not come through here but through RaidState::AddPoints.
void Pay(const CallContext& context, std::string_view type, const std::string& content, int num)
{
    if (type == "item")
        context.Caller().AddItems(content, num);
    else if (type == "zelvo_money")
        context.Caller().AddFreeVirtualMoney(num);
}

// Pays every step that the points reach and the received mark has not, and moves the mark up to the points.
JsonValue ReceivePointRewards(CallContext& context)
{
    CheckEvent(context.RequiredText("raid_event_master_id"));
    RaidState state(context);
    for (const PointStep& step : PointSteps)
        if (step.value > state.ReceivedPoints() && step.value <= state.Points())
            Pay(context, step.type, step.content, step.num);
    // Must come after the loop, which compares with the old mark. Once the mark equals the points,
    // no step lies between them, so a repeated call pays nothing until more points come in.
    state.ReceiveAllPoints();
    state.Store();
    return JsonValue::Object{{"user_event_point_data", PointsRecord(context, state)}};
}
SERVER_CALL("PUT", "api/v1/raid/event_point_reward", Player, ReceivePointRewards);

// The finished fights that a claim names, by their host and fight id.
std::vector<RaidState::Found> ClaimedFights(const CallContext& context, const RaidState& state)
{
    // Both RewardMyList and ReceiveFightRewards choose their fights here, so what is shown and
    // what is paid follow the same match.
    std::vector<RaidState::Found> fights;
    for (const JsonValue& claim : context.RequiredArray("raid_reward_receive_list")) {
        const auto& complete = state.List(RaidState::Complete).Items();
        for (std::size_t i = 0; i < complete.size(); ++i) {
            const JsonValue& fight = complete[i]["user_raid_quest_data"];
            // The fight id alone is not enough; the host must match too. A claim without a
            // matching finished fight adds nothing and raises no error.
            if (fight["user_raid_quest_id"].AsInt() == claim["user_raid_quest_id"].AsInt() &&
                fight["user_id"].AsInt64() == claim["relief_user_id"].AsInt64())
                fights.push_back({std::string(RaidState::Complete), i, complete[i]});
        }
    }
    return fights;
}

// A finished fight's rewards: its points by the player's place, the same for everyone who joined.
JsonValue RewardsOf(const JsonValue& fight)
{
    // The points are the fight's own stored reward_points; the place only labels the ranking
    // reward and does not change the amount.
    const int points = fight["reward_points"].AsInt();
    // A fight without a stored place counts as first here, whereas RankingRowsOf reads a missing
    // place as zero, meaning that the player has none.
    const int place = fight["player_ranking"].AsInt(1);
    const JsonValue pointsReward = JsonValue::Object{{"mail_attachment_type", "event_point"},
                                                     {"mail_attachment_content", "RAIDPT_0001"},
                                                     {"mail_attachment_num", points}};
    // Starts as a copy of the points reward and gains the band members. Start and end are both the
    // player's place, so the band covers just that one place.
    JsonValue ranking = pointsReward;
    ranking.Set("raid_ranking_reward_quest_master_id", fmt::format("RAID_RANK_{}", place));
    ranking.Set("start_ranking", place);
    ranking.Set("end_ranking", place);
    // The item and its number are written a second time in ReceiveFightRewards, which does the
    // paying. Change both together, or the game shows one reward and grants another.
    JsonValue guest = JsonValue::Object{{"raid_level_reward_quest_guest_master_id", "RAID_GUEST_01"},
                                        {"start_level", 1},
                                        {"end_level", 99},
                                        {"mail_attachment_type", "item"},
                                        {"mail_attachment_content", "OITEM_EV_0001"},
                                        {"mail_attachment_num", 1}};
    return JsonValue::Object{{"raid_ranking_reward_list", JsonValue::Array{ranking}},
                             {"raid_level_reward_quest_guest_list", JsonValue::Array{guest}},
                             {"raid_level_reward_quest_host_list", JsonValue::Array{}}};
}

// Declared ahead because RewardMyList needs it, while its body depends on RankedPlayer and the
// helpers defined further down.
JsonValue RankingRowsOf(const CallContext& context, const JsonValue& fight);

// Only shows the rewards of the claimed fights: it pays nothing and leaves them in the Complete
// list. The PUT call on api/v1/raid/reward does the paying.
JsonValue RewardMyList(CallContext& context)
{
    const RaidState state(context);
    JsonValue::Array entries;
    for (const RaidState::Found& found : ClaimedFights(context, state)) {
        // A copy, because the quest's master id and the ranking rows are added for the reply and
        // do not belong in the stored fight.
        JsonValue run = found.quest["user_raid_quest_data"];
        run.Set("raid_quest_master_id", found.quest["raid_quest_master_id"].AsText());
        run.Set("raid_user_quest_ranking", RankingRowsOf(context, found.quest));
        JsonValue entry = RewardsOf(found.quest);
        entry.Set("shard_id", 1);
        // Here user_id is the caller and reliefed_user_id the fight's host, the same pair of roles
        // by which ClaimedFights matches a claim.
        entry.Set("user_raid_relief_data", JsonValue::Object{{"user_id", context.Caller().Id()},
                                                             {"user_raid_quest_id", run["user_raid_quest_id"].AsInt()},
                                                             {"reliefed_user_id", run["user_id"].AsInt64()},
                                                             {"ranking", found.quest["player_ranking"].AsInt(1)}});
        entry.Set("user_raid_quest_data", run);
        entries.push_back(std::move(entry));
    }
    return JsonValue::Object{{"raid_my_reward_list", entries}};
}
SERVER_CALL("POST", "api/v1/raid/reward/mylist", Player, RewardMyList);

// Pays the claimed fights' rewards: their points and their items; the fights leave the Clear list.
JsonValue ReceiveFightRewards(CallContext& context)
{
    RaidState state(context);
    std::vector<RaidState::Found> fights = ClaimedFights(context, state);
    // Removal goes from the highest index down, so that the indexes still to come stay valid. With
    // fights 0 and 2 claimed, removing 0 first would move the other to 1, and index 2 would then
    // point at the wrong fight or past the end.
    std::ranges::sort(fights, std::greater{}, &RaidState::Found::index);
    for (const RaidState::Found& found : fights) {
        // The points go to the event's total only. The point steps they reach are paid later, by
        // ReceivePointRewards.
        state.AddPoints(found.quest["reward_points"].AsInt());
        Pay(context, "item", "OITEM_EV_0001", 1);
        state.Remove(found);
    }
    state.Store();
    return JsonValue::Object{{"user_event_point_data", PointsRecord(context, state)}};
}
SERVER_CALL("PUT", "api/v1/raid/reward", Player, ReceiveFightRewards);

// Uses the key that opens a quest: the quest is marked, and the key is gone.
JsonValue UseKey(CallContext& context)
{
    CheckEvent(context.RequiredText("raid_event_master_id"));
    RaidState state(context);
    const std::string masterId = context.RequiredText("raid_quest_master_id");
    const auto found = state.FindQuest(masterId);
    if (!found)
        throw ApiError(RaidNotFound, "その討伐はありません。");
    JsonValue quest = found->quest;
    const std::string key = quest["raid_quest_openkey_item_master_id"].AsText();
    // Two refusals in one: an empty key id means that the quest needs no key, and a set
    // is_use_item means that it is already open. The second keeps a repeated request from using up
    // another key.
    if (key.empty() || quest["is_use_item"].AsBool())
        throw ApiError(ErrorCode::ValidationCheckError, "鍵の要らない討伐です。");
    const int count = quest["raid_quest_openkey_item_value"].AsInt(1);
    // Checked before anything changes, because the next step adds a negative number of items.
    if (context.Caller().ItemCount(key) < count)
        throw ApiError(KeyShort, "鍵が足りません。");
    context.Caller().AddItems(key, -count);
    quest.Set("is_use_item", true);
    // The quest was changed as a copy, so without this step the key would be spent and the quest
    // would stay closed.
    state.Replace(*found, quest);
    state.Store();
    return JsonValue::Object{{"item_list", context.Caller().WrittenPossessions("item_list")}};
}
SERVER_CALL("POST", "api/v1/raid/item_use", Player, UseKey);

// Sets the next time of a target kind on a fight's record.
void SetNextTime(JsonValue& run, int target, const DateTime& next)
{
    // Works on a copy, or on an empty list when the fight has none yet; the copy goes back into
    // the record at the end.
    JsonValue::Array times = run["raid_request_target_next_time_list"].IsArray()
                                 ? run["raid_request_target_next_time_list"].Items()
                                 : JsonValue::Array{};
    const auto found = std::ranges::find_if(
        times, [&](const JsonValue& time) { return time["raid_request_target_type"].AsInt() == target; });
    const JsonValue entry =
        JsonValue::Object{{"raid_request_target_type", target}, {"raid_request_next_time", next.ToString()}};
    if (found == times.end())
        times.push_back(entry);
    else
        *found = entry;
    run.Set("raid_request_target_next_time_list", times);
}

// Asks others to help with the player's fight: the target kind waits its cool-down, and one invented player joins
// at once. A full fight refuses.
JsonValue AskForHelp(CallContext& context)
{
    RaidState state(context);
    const int fightId = context.RequiredInt32("user_raid_quest_id");
    const int target = context.RequiredInt32("raid_request_target_type");
    if (target != TargetAll && target != TargetFriend)
        throw ApiError(ErrorCode::ValidationCheckError, "助けを求める相手が違います。");
    const auto found = state.FindFight(fightId);
    // Only the host may ask for help. A fight hosted by someone else gets the same answer as one
    // that does not exist.
    if (!found || found->quest["user_raid_quest_data"]["user_id"].AsInt64() != context.Caller().Id())
        throw ApiError(RaidNotFound, "その討伐はありません。");
    JsonValue quest = found->quest;
    // The fight's record is a second copy, nested in the first. It has to be set back into the
    // quest before the quest replaces the stored one, or the new count and time are lost.
    JsonValue run = quest["user_raid_quest_data"];
    const int joined = run["raid_participant_num"].AsInt();
    // Tested before the time and the joiners are touched, so a refused request leaves the fight as
    // it was.
    if (joined >= run["max_raid_participant_num"].AsInt())
        throw ApiError(ReliefFull, "救援の枠がいっぱいです。");
    const int waitMinutes = target == TargetAll ? AllCoolDownMinutes : FriendCoolDownMinutes;
    const DateTime next = context.now.AddMinutes(waitMinutes);
    SetNextTime(run, target, next);
    run.Set("raid_participant_num", joined + 1);
    JsonValue::Array joiners = quest["joiners"].IsArray() ? quest["joiners"].Items() : JsonValue::Array{};
    // The number of joiners so far picks the next helper, and the remainder wraps around: with
    // eight helpers the first request brings in helper 0, the eighth helper 7 and the ninth helper
    // 0 again. This needs at least one rival in the list.
    joiners.push_back(Helpers()[joiners.size() % Helpers().size()].userId);
    quest.Set("joiners", joiners);
    quest.Set("user_raid_quest_data", run);
    state.Replace(*found, quest);
    state.Store();
    return JsonValue::Object{
        {"raid_request_target_next_time_data",
         JsonValue::Object{{"raid_request_target_type", target}, {"raid_request_next_time", next.ToString()}}}};
}
SERVER_CALL("POST", "api/v1/raid/relief", Player, AskForHelp);

// A player on one of the raid's rankings.
struct RankedPlayer {
    std::int64_t userId;
    std::string name;
    // The player's own rank, shown as user_rank. The place on a ranking is not kept here; it comes
    // from the position after sorting.
    int rank;
    std::string card;
    int power;
    std::int64_t score;
    std::string firstTitle; // the equipped titles' ids; empty for none
    std::string secondTitle;
};

// The player as the rankings show them: her rank, and the leader and combat power of her own party.
RankedPlayer PlayerEntry(const CallContext& context, std::int64_t score)
{
    // Without stored mixed data this is an empty value, and the entry falls back to rank 1 and no
    // titles.
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue());
    const OwnRankedParty party = RankedPartyOfPlayer(context);
    return {.userId = context.Caller().Id(),
            .name = PlayerName(context),
            .rank = mixed["rank"].AsInt(1),
            .card = party.leaderCard,
            .power = party.power,
            .score = score,
            .firstTitle = mixed["title_master_id01"].AsText(),
            .secondTitle = mixed["title_master_id02"].AsText()};
}

RankedPlayer HelperEntry(const CallContext& context, const Rivals::Rival& helper, std::int64_t score)
{
    return {.userId = helper.userId,
            .name = helper.name,
            .rank = helper.rank,
            .card = helper.leaderCard,
            .power = Rivals::CombatPower(context.Master(), helper),
            .score = score,
            .firstTitle = helper.firstTitle,
            .secondTitle = helper.secondTitle};
}

// The highest score first; ties keep their order.
void SortByScore(std::vector<RankedPlayer>& entries)
{
    // The comparison must stay strict: a sort needs equal scores to count as neither before the
    // other.
    StableSort(entries, [](const RankedPlayer& left, const RankedPlayer& right) { return left.score > right.score; });
}

// One row of a fight's contribution ranking.
JsonValue ContributionRow(const RankedPlayer& entry, int place, int fightId)
{
    // One score fills the total, the best and the boss damage, since an entry carries a single
    // number for a fight.
    return JsonValue::Object{{"user_id", entry.userId},
                             {"reliefed_user_id", entry.userId},
                             {"user_raid_quest_id", fightId},
                             {"user_name", entry.name},
                             {"user_rank", entry.rank},
                             {"card_master_id", entry.card},
                             {"card_level", RankedCardLevel},
                             {"combat_power", entry.power},
                             {"total_battle_score", entry.score},
                             {"max_battle_score", entry.score},
                             {"total_boss_damage", entry.score},
                             {"ranking", place},
                             {"count", 1}};
}

// The host, the player when they have fought, and those who have joined, the highest score first.
JsonValue RankingRowsOf(const CallContext& context, const JsonValue& fight)
{
    const JsonValue& run = fight["user_raid_quest_data"];
    const int fightId = run["user_raid_quest_id"].AsInt();
    std::vector<RankedPlayer> entries;
    // An id that belongs to no invented player is skipped. So a fight hosted by the player gets no
    // row from the host's step; her row comes from the check on her own score or place.
    const auto addHelper = [&](std::int64_t userId, std::int64_t score) {
        if (const Rivals::Rival* helper = Rivals::Find(userId))
            entries.push_back(HelperEntry(context, *helper, score));
    };
    addHelper(run["user_id"].AsInt64(), 52000);
    const JsonValue& mine = fight["user_raid_relief_data"];
    // Either sign that she has fought is enough: a score, or a place stored on the fight. The
    // score shown is at least 30000, so 12000 appears as 30000 and 45000 stays as it is.
    if (mine["total_battle_score"].AsInt64() > 0 || fight["player_ranking"].AsInt() > 0)
        entries.push_back(PlayerEntry(context, std::max<std::int64_t>(mine["total_battle_score"].AsInt64(), 30000)));
    std::int64_t joinerScore = 20000;
    if (fight["joiners"].IsArray())
        for (const JsonValue& joiner : fight["joiners"].Items())
            addHelper(joiner.AsInt64(), joinerScore -= 1500);
    SortByScore(entries);
    JsonValue::Array rows;
    for (const RankedPlayer& entry : entries)
        rows.push_back(ContributionRow(entry, static_cast<int>(rows.size()) + 1, fightId));
    return rows;
}

// The fight that the player helps in, else the quest's own, else any fight of that quest.
RaidState::Found FindDetailed(const CallContext& context, const RaidState& state)
{
    const std::string masterId = context.RequiredText("raid_quest_master_id");
    // Zero means that no particular fight was asked for. An id that matches no fight is not an
    // error either; the search goes on by the quest's master id.
    const int fightId = context.body["relief_user_raid_quest_id"].AsInt();
    auto found = fightId != 0 ? state.FindFight(fightId) : std::nullopt;
    // The narrower search must come before the one without a second argument, which would
    // otherwise answer first with any fight of the quest.
    if (!found)
        found = state.FindQuest(masterId, 0);
    if (!found)
        found = state.FindQuest(masterId);
    if (!found)
        throw ApiError(RaidNotFound, "その討伐はありません。");
    return *found;
}

// Event points by the place in a fight's contribution ranking: each of the first three its own, then one band.
JsonValue::Array RankRewards()
{
    constexpr int MedalPlaces = 3;
    constexpr int LastRewardedPlace = 20;
    const auto band = [](int first, int last, int points) {
        return JsonValue::Object{{"raid_ranking_reward_quest_master_id", fmt::format("RAID_RANK_{}", first)},
                                 {"start_ranking", first},
                                 {"end_ranking", last},
                                 {"mail_attachment_type", "event_point"},
                                 {"mail_attachment_num", points}};
    };
    JsonValue::Array ranking;
    for (int place = 1; place <= MedalPlaces; ++place)
        ranking.push_back(band(place, place, 200 - place * 25));
    ranking.push_back(band(MedalPlaces + 1, LastRewardedPlace, 80));
    return ranking;
}

JsonValue::Array HostRewards()
{
    return JsonValue::Array{JsonValue::Object{{"raid_level_reward_quest_host_master_id", "RAID_HOST_01"},
                                              {"start_level", 1},
                                              {"end_level", 99},
                                              {"mail_attachment_type", "zelvo_money"},
                                              {"mail_attachment_num", 10}}};
}

JsonValue QuestDetail(CallContext& context)
{
    CheckEvent(context.RequiredText("raid_event_master_id"));
    const RaidState state(context);
    const RaidState::Found found = FindDetailed(context, state);
    JsonValue quest = Shown(found.quest);
    // Called just for its guest list. The points and the place passed in end up only in the
    // ranking list, which is not used here.
    const JsonValue rewards = RewardsOf(JsonValue::Object{{"reward_points", 150}, {"player_ranking", 1}});
    quest.Set("raid_ranking_reward_quest_list", RankRewards());
    quest.Set("raid_level_reward_quest_guest_list", rewards["raid_level_reward_quest_guest_list"]);
    quest.Set("raid_level_reward_quest_host_list", HostRewards());
    // A host id of zero marks a quest that has no fight yet, and its ranking is then empty.
    const bool hasFight = found.quest["user_raid_quest_data"]["user_id"].AsInt64() != 0;
    return JsonValue::Object{
        {"raid_user_quest_ranking", hasFight ? RankingRowsOf(context, found.quest) : JsonValue(JsonValue::Array{})},
        {"raid_quest_data", JsonValue::Array{quest}}};
}
SERVER_CALL("POST", "api/v1/raid/detail", Player, QuestDetail);

JsonValue RankingRow(const RankedPlayer& entry, int place, int kind, int type, const DateTime& now)
{
    return JsonValue::Object{{"user_id", entry.userId},
                             {"user_name", entry.name},
                             {"user_rank", entry.rank},
                             {"card_master_id", entry.card},
                             {"card_level", RankedCardLevel},
                             {"combat_power", entry.power},
                             {"battle_score", entry.score},
                             {"raid_ranking", place},
                             {"raid_quest_kind_type", kind},
                             {"raid_ranking_type", type},
                             {"title_master_id01", entry.firstTitle},
                             {"title_master_id02", entry.secondTitle},
                             {"modified", now.ToString()}};
}

// The event's ranking, by total and by best score, of all kinds together: the invented players and the player.
JsonValue Ranking(CallContext& context)
{
    CheckEvent(context.pathIds.at(0));
    const RaidState state(context);
    JsonValue::Array blocks;
    // Type 1 ranks by total score and type 2 by best score; each gives one block of the reply.
    for (const int type : {1, 2}) {
        const std::int64_t playerScore = type == 1 ? state.TotalScore() : state.HighScore();
        std::vector<RankedPlayer> entries;
        for (std::size_t i = 0; i < Helpers().size(); ++i) {
            const Rivals::Rival& helper = Helpers()[i];
            // Best scores fall off more gently than totals, and stay above the event's minimum.
            const std::int64_t step = type == 1 ? 30000 : 8000;
            // The third helper, at index 2, gets 340000 in the total ranking and 74000 in the best
            // one; the eighth gets 190000 and 34000.
            const std::int64_t score = (type == 1 ? 400000 : 90000) - static_cast<std::int64_t>(i) * step;
            entries.push_back(HelperEntry(context, helper, score));
        }
        // Added last, so on equal scores the player stands behind the helper: a total of 340000
        // puts her fourth, after the third helper.
        entries.push_back(PlayerEntry(context, playerScore));
        SortByScore(entries);
        JsonValue::Array top;
        JsonValue::Array mine;
        for (std::size_t place = 0; place < entries.size(); ++place) {
            const JsonValue row = RankingRow(entries[place], static_cast<int>(place) + 1, KindAll, type, context.now);
            if (place < RankingTopSize)
                top.push_back(row);
            mine.push_back(row);
        }
        blocks.push_back(JsonValue::Object{
            {"raid_quest_kind_type", KindAll}, {"raid_ranking_type", type}, {"top_list", top}, {"my_list", mine}});
    }
    return JsonValue::Object{{"raid_quest_kind_type_list", JsonValue::Array{KindAll}},
                             {"raid_quest_ranking_list", blocks}};
}
SERVER_CALL("GET", "api/v1/raid/ranking/{}", Player, Ranking);

// An invented player's stored party; the player's own is the one the sample raid is fought with.
JsonValue PartyOf(const CallContext& context, std::int64_t userId)
{
    // Invented players are looked up first, then the caller; any other id is refused. The name is
    // set on the party for the reply, as the ranking shows it.
    if (const Rivals::Rival* rival = Rivals::Find(userId)) {
        JsonValue party = Rivals::Party(context.Master(), *rival);
        party.Set("user_name", rival->name);
        return party;
    }
    if (userId != context.Caller().Id())
        throw ApiError(ErrorCode::UserDataNotFound, "その討伐者はいません。");
    // The player's party is read from a stock reply and not from her current one, so it can differ
    // from the leader and power that PlayerEntry shows. Without that reply the call fails with a
    // not-found error.
    const JsonValue* reply = StockReply("api/v1/raid/report.json");
    if (!reply)
        throw ApiError(ErrorCode::UserDataNotFound, "編成が見つかりません。");
    return (*reply)["raid_battle_data"]["user_battle_data"];
}

JsonValue QuestParty(CallContext& context)
{
    CheckEvent(context.RequiredText("raid_event_master_id"));
    const JsonValue party = PartyOf(context, context.RequiredInt("target_user_id"));
    return JsonValue::Object{{"raid_quest_ranking_party_detail_data", JsonValue::Object{{"user_battle_data", party}}}};
}
SERVER_CALL("POST", "api/v1/raid/quest_party_detail", Player, QuestParty);

// Does the same as QuestParty, but the event's ranking expects the party under a key of its own.
JsonValue EventParty(CallContext& context)
{
    CheckEvent(context.RequiredText("raid_event_master_id"));
    const JsonValue party = PartyOf(context, context.RequiredInt("target_user_id"));
    return JsonValue::Object{{"raid_event_ranking_party_detail_data", JsonValue::Object{{"user_battle_data", party}}}};
}
SERVER_CALL("POST", "api/v1/raid/event_party_detail", Player, EventParty);

} // namespace
} // namespace VQX::Testing
