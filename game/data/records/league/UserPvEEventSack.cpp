/*
 * Converts the reply about open league events into a tree of records: an event holds its open term
 * and its rewards by place, and the term holds its rewards by grade. SetData on the sack starts
 * the conversion, and nested records are built through Create and CreateRecords, which lead to the
 * SetData methods here. The same reply can also carry the player's league stamina, which goes to
 * the shared user data and not into the sack.
 */
#include "game/data/records/league/UserPvEEventSack.h"

#include "engine/base/Strings.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"

namespace VQX {
namespace {

// The match is exact, including case: "Event" gives Event, while "event" or an empty keyword gives
// Invalid.
UserPvEEventData::EPvEType PvETypeOf(std::string_view keyword)
{
    using enum UserPvEEventData::EPvEType;
    if (keyword == "Constant")
        return Constant;
    return keyword == "Event" ? UserPvEEventData::EPvEType::Event : Invalid;
}

} // namespace

void UserPvETermRewardData::SetData(const ResponseUserPvETermRewardData& row)
{
    PvERank = GameDefine::ConvPvERankFromStr(row.pve_rank_id);
    // The wire row has to carry reward data, since it is dereferenced here.
    rewardData = UserRewardData::Create(*row.pve_reward_data);
}

void UserPvETermData::SetData(const ResponseUserPvETermData& row)
{
    EventMasterID = row.pve_event_master_id;
    PveTurmMasterID = row.pve_term_master_id;
    PveTurmName = row.pve_term_name;
    StartDate = row.start_date;
    EndDate = row.end_date;
    NowTermCount = row.pve_term_times;
    NeedPvePoint = row.need_pve_point;
    rewardList = CreateRecords<UserPvETermRewardData>(row.pve_term_reward_list);
}

void UserPvEEventRewardData::SetData(const ResponseUserPvEEventRewardData& row)
{
    EventRewardMasterID = row.pve_event_reward_master_id;
    StartRanking = row.start_ranking;
    EndRanking = row.end_ranking;
    PvERank = GameDefine::ConvPvERankFromStr(row.pve_rank_id);
    rewardData = UserRewardData::Create(*row.pve_reward_data);
}

void UserPvEEventData::SetData(const ResponseUserPvEEventData& row)
{
    EventMasterID = row.pve_event_master_id;
    ScoreMasterID = row.pve_score_master_id;
    SeriesMasterID = row.pve_series_master_id;
    // The keyword is turned into the enum once, here, so that later lookups by type compare enum
    // values and not text.
    PvEType = PvETypeOf(row.pve_type);
    StartDate = row.start_date;
    EndDate = row.end_date;
    needPVEPoint = row.need_pve_point;
    UseRecoveryStaminaItemNum = row.use_num;

    URLID = row.url_master_id;
    ImageURLID = row.image_url_master_id;
    rewardURLID = row.reward_url_master_id;
    url = row.url;
    image_url = row.image_url;
    reward_url = row.reward_url;

    pveEventName = row.pve_event_name;
    // The server escapes this text's line breaks once too often.
    ranking_condition_text = Strings::Replace(row.ranking_condition_text, R"(\r\n)", "\n");
    // The loop below appends, so without this a second SetData on the same record would keep the
    // old guide texts in front of the new ones.
    guideTextList.clear();
    for (const guideText& guide : row.guide_text_list)
        guideTextList.push_back(guide.text);
    bonusOvraList = row.pve_effect_ovra_list;
    bonusData = *row.pve_bonus_ovra_data;

    // This puts a new term record in place of the old one. Code that still holds the earlier
    // pointer keeps the earlier term and does not see the update.
    openTermData = UserPvETermData::Create(*row.open_term_data);
    eventRewardList = CreateRecords<UserPvEEventRewardData>(row.pve_event_reward_list);
}

std::shared_ptr<UserPvEEventRewardData> UserPvEEventData::GetEventRewardData_ByIndex(int index) const
{
    return ElementOrEmpty(eventRewardList, index);
}

void UserPvEEventSack::SetData(const ResponseUserPvEEventList& reply)
{
    // The whole list is replaced, so an event that is absent from the new reply is gone from the
    // sack.
    events = CreateRecords<UserPvEEventData>(reply.open_pve_event_list);
    UserData& player = GameManager::GetUserData();
    // Stamina is optional in the reply. Without it the player's present stamina data is left
    // untouched.
    if (reply.user_stamina_pve)
        player.PvEStaminaData().RefreshFromServer(*reply.user_stamina_pve, player.LocalNowTime());
}

std::shared_ptr<UserPvEEventData> UserPvEEventSack::GetEventData_ByPvEType(UserPvEEventData::EPvEType type) const
{
    return FindRecord(events, &UserPvEEventData::PvEType, type);
}

std::shared_ptr<UserPvEEventData> UserPvEEventSack::GetConstantEventData() const
{
    return GetEventData_ByPvEType(UserPvEEventData::EPvEType::Constant);
}

} // namespace VQX
