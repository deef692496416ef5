/*
 * Fills the settings of a raid event from its wire row. The row is kept whole for the getters,
 * while the consumption rates and the general event are converted once at each fill.
 */
#include "game/data/records/raid/UserMultiRaidEventData.h"

#include "game/data/records/raid/ConvertRows.h"

namespace VQX {

UserMultiRaidEventData::ConsumptionRateData::ConsumptionRateData(
    const ResponseMultiRaidEventData::ConsumptionRateData& row)
{
    consumptionRateMasterId = row.raid_consumption_rate_master_id;
    staminaScale = row.raid_stamina_scale;
    attackDamageScale = row.raid_attack_damage_scale;
    ohgiDamageScale = row.raid_ohgi_damage_scale;
    breakBase = row.raid_break_base;
    campaignRaidStaminaValue = row.campaign_raid_stamina_value;
    campaignRaidStaminaScale = row.campaign_raid_stamina_scale;
}

float UserMultiRaidEventData::ConsumptionRateData::CampaignRaidStaminaScale() const
{
    // Zero stands for no scaling, not for free battles: 50 gives 0.5, but 0 gives 1.0. A campaign
    // that only takes off a fixed value therefore leaves the scale neutral.
    return campaignRaidStaminaScale == 0 ? 1.0f : FromHundredths(campaignRaidStaminaScale);
}

void UserMultiRaidEventData::SetData(const ResponseMultiRaidEventData& row)
{
    definition = row;
    consumptionRateList = ConvertRows<ConsumptionRateData>(row.consumption_rate_list);

    const auto& event = *row.event_data;
    // Aggregate initialisation goes by position: first the base row, then the four dates in the
    // order in which `EventData` declares them.
    eventData = {event, DateTime::ParseOrMin(event.start_date), DateTime::ParseOrMin(event.end_date),
                 DateTime::ParseOrMin(event.reward_start_date), DateTime::ParseOrMin(event.reward_end_date)};
}

const std::string& UserMultiRaidEventData::RaidEventRuleExplainUrlMasterId() const
{
    return definition.raid_event_rule_explain_url_master_id;
}

} // namespace VQX
