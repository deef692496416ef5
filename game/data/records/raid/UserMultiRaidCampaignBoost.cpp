/*
 * Turns the campaign rows of a raid event reply into records that keep the row's values, with the
 * dates parsed. Each fill replaces the whole list, so campaigns missing from the newest reply are
 * gone. Campaigns and effects are held in separate lists, and both kinds of record carry a group
 * id.
 */
#include "game/data/records/raid/UserMultiRaidCampaignBoost.h"

namespace VQX {

void UserMultiRaidCampaignBoost::CampaignBoostData::SetData(const ResponseMultiRaidCampaignBoostData& row)
{
    campaignBoostMasterId = row.campaign_boost_master_id;
    startDate = DateTime::ParseOrMin(row.start_date);
    endDate = DateTime::ParseOrMin(row.end_date);
    campaignBoostTargetType = row.campaign_boost_target_type;
    variousMasterId = row.various_master_id;
    campaignBoostGroupMasterId = row.campaign_boost_group_master_id;
}

void UserMultiRaidCampaignBoost::SetData(const std::vector<ResponseMultiRaidCampaignBoostData>& rows)
{
    campaignBoostList = CreateRecords<CampaignBoostData>(rows);
}

void UserMultiRaidCampaignBoostGroup::CampaignBoostGroupData::SetData(
    const ResponseMultiRaidCampaignBoostGroupData& row)
{
    campaignBoostGroupMasterId = row.campaign_boost_group_master_id;
    boostEffectMasterId = row.boost_effect_master_id;
    boostEffectContent01 = row.boost_effect_content01;
    boostEffectAmount = row.boost_effect_amount;
    boostValueKind = row.boost_value_kind;
    // The steps keep the wire row's own type, which the header takes over with `decltype`, so a
    // change to the row's field carries through to here.
    boostEffectAmountList = row.boost_effect_amount_steps;
    boostEffectAmountOrg = row.boost_effect_amount_org;
}

void UserMultiRaidCampaignBoostGroup::SetData(const std::vector<ResponseMultiRaidCampaignBoostGroupData>& rows)
{
    campaignBoostGroupList = CreateRecords<CampaignBoostGroupData>(rows);
}

std::shared_ptr<UserMultiRaidCampaignBoostGroup::CampaignBoostGroupData>
UserMultiRaidCampaignBoostGroup::GetCampaignData() const
{
    // List order decides: with effect ids "", "A" and "B", the record with "A" is returned. The
    // campaign's group id is not compared.
    return FindRecord(campaignBoostGroupList, [](const auto& effect) { return !effect.boostEffectMasterId.empty(); });
}

} // namespace VQX
