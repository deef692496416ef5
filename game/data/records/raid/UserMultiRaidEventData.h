/*
 * Keeps a raid event's settings as they were sent and offers typed access to them. `SetData`
 * replaces everything together: the raw row, the list of stamina choices and the general event.
 * Most getters read straight from the raw row, and the raid event's own dates are parsed on each
 * call. The dates of the general event are parsed during the fill instead.
 */
#pragma once

#include "game/data/records/RecordCounts.h"
#include "game/data/wire/raid/RaidEventRecords.h"

namespace VQX {

// The settings of a raid event.
class UserMultiRaidEventData {
public:
    // One choice of how much stamina to put into a battle. The scales are hundredths.
    struct ConsumptionRateData {
        explicit ConsumptionRateData(const ResponseMultiRaidEventData::ConsumptionRateData& row);

        float StaminaScale() const { return FromHundredths(staminaScale); }
        float AttackDamageScale() const { return FromHundredths(attackDamageScale); }
        float OhgiDamageScale() const { return FromHundredths(ohgiDamageScale); }

        // A campaign takes stamina off, or scales it.
        bool IsCampaign() const { return campaignRaidStaminaValue != 0 || campaignRaidStaminaScale != 0; }
        int CampaignRaidStaminaValue() const { return campaignRaidStaminaValue; }
        float CampaignRaidStaminaScale() const;

        std::string consumptionRateMasterId;
        // The scales stay as whole hundredths in these public fields; the getters convert them.
        // Code that reads a field directly gets 150 where `StaminaScale()` gives 1.5.
        int staminaScale = 0;
        int attackDamageScale = 0;
        int ohgiDamageScale = 0;
        int breakBase = 0;
        // Both campaign fields at 0 mean that no campaign applies to this choice. Either one alone
        // is enough for `IsCampaign()`.
        int campaignRaidStaminaValue = 0;
        int campaignRaidStaminaScale = 0;

    private:
        // The cast comes before the division to keep the fraction: 150 becomes 1.5, where integer
        // division would give 1.
        static float FromHundredths(int scale) { return static_cast<float>(scale) / 100.0f; }
    };

    // The general event behind the raid event: its row, with the dates parsed.
    struct EventData : ResponseMultiRaidEventData::EventData {
        // These come from the nested event row and are separate from the dates that
        // `RaidEventStartData()` and its neighbours return.
        DateTime startDate;
        DateTime endDate;
        DateTime rewardStartDate;
        DateTime rewardEndDate;
    };

    void SetData(const ResponseMultiRaidEventData& row);

    // Every setting, as it was sent.
    const ResponseMultiRaidEventData& Definition() const { return definition; }
    // `UserMultiRaidEvent::IsEmpty()` takes an empty id here to mean that there is no event. The
    // string getters return references into `definition`, so a later `SetData` changes what they
    // refer to.
    const std::string& RaidEventMasterId() const { return definition.raid_event_master_id; }
    const std::string& RaidEventName() const { return definition.raid_event_name; }
    const std::string& RaidEventPointMasterId() const { return definition.raid_event_point_master_id; }
    const std::string& ItemExchangeGroupMasterId() const { return definition.item_exchange_group_master_id; }
    const std::string& RaidTopPlayedAdvId() const { return definition.raid_top_played_adv_id; }
    // The lowest score that is ranked.
    int RaidEventMinimumBattlescoreValue() const { return definition.raid_event_minimum_battlescore_value; }

    // Keys of the URL table.
    const std::string& RaidBgUrlMasterId() const { return definition.raid_event_bg_url_master_id; }
    const std::string& RaidEnemyUrlMasterId() const { return definition.raid_event_enemy_url_master_id; }
    const std::string& RaidEventRankingUrlMasterId() const { return definition.raid_event_ranking_url_master_id; }
    const std::string& RaidEventRuleExplainUrlMasterId() const;

    // This and the end date bound `UserMultiRaidEvent::IsInEventSession()`. Keep the result in a
    // local when comparing it many times, as every call parses the string again.
    DateTime RaidEventStartData() const { return DateTime::ParseOrMin(definition.raid_event_start_date); }
    DateTime RaidEventEndData() const { return DateTime::ParseOrMin(definition.raid_event_end_date); }
    DateTime RewardStartData() const { return DateTime::ParseOrMin(definition.reward_start_date); }
    DateTime RewardEndData() const { return DateTime::ParseOrMin(definition.reward_end_date); }

    const std::vector<ConsumptionRateData>& ConsumptionRateList() const { return consumptionRateList; }
    int ConsumptionRateNum() const { return CountOf(consumptionRateList); }
    const EventData& EventInfo() const { return eventData; }

private:
    ResponseMultiRaidEventData definition;
    // Rebuilt by each `SetData`, so references and iterators to its elements do not outlive the
    // next fill.
    std::vector<ConsumptionRateData> consumptionRateList;
    EventData eventData;
};

} // namespace VQX
