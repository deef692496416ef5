/*
 * Fills the event and campaign boost records from their rows and interprets the texts of an event
 * boost. The target and type stay stored as text and are parsed again at each call, so nothing
 * derived has to be refreshed after SetData. The group, and with it the battle check, follows from
 * the parsed type.
 */
#include "game/data/master/tables/Boost.h"

#include "game/data/master/rows/BoostRows.h"

#include <algorithm>

namespace VQX {

using GameDefine::CampaignTarget;
using GameDefine::CampaignType;
using GameDefine::CampaignTypeGroup;

void MASTERDATA_EVENT_BOOST_EFFECT::SetData(const ResponseMasterDataEventBoostEffect& row)
{
    EventBoostEffectID = row.event_boost_effect_id;
    EventBoostTargetType = row.event_boost_target_type;
    VariousMasterID = row.various_master_id;
    BoostEffectMasterID = row.boost_effect_master_id;
    // The row's number is taken as the enumerator's position, so 2 becomes MAIN_BASEUP; reordering
    // BOOSTVALUEKIND would change what existing rows mean.
    BoostValueKind = static_cast<BOOSTVALUEKIND>(row.boost_value_kind);
    Content = row.boost_effect_content01;
    boost_effect_amounts = row.boost_effect_amount;
}

CampaignTarget MASTERDATA_EVENT_BOOST_EFFECT::EventCampaignTarget() const
{
    return ParseEnum<CampaignTarget>(EventBoostTargetType()).value_or(CampaignTarget::Nothing);
}

CampaignType MASTERDATA_EVENT_BOOST_EFFECT::EventCampaignType() const
{
    return ParseEnum<CampaignType>(BoostEffectMasterID()).value_or(CampaignType::Nothing);
}

CampaignTypeGroup MASTERDATA_EVENT_BOOST_EFFECT::EventCampaignGroup() const
{
    // The group comes from the spelling of the enumerator: BST_RES_0000 falls into BST_RES.
    // Renaming a CampaignType can therefore move it to another group or to None.
    const std::string_view typeName = NameOf(EventCampaignType());
    if (typeName.starts_with("BST_BTL"))
        return CampaignTypeGroup::BST_BTL;
    if (typeName.starts_with("BST_RES"))
        return CampaignTypeGroup::BST_RES;
    if (typeName.starts_with("BST_QST"))
        return CampaignTypeGroup::BST_QST;
    return CampaignTypeGroup::None;
}

bool MASTERDATA_EVENT_BOOST_EFFECT::BoostEffectAmountValueMode() const
{
    const CampaignType type = EventCampaignType();
    return type == CampaignType::BST_RES_0000 || type == CampaignType::BST_QST_0001;
}

int MASTERDATA_EVENT_BOOST_EFFECT::GetAmount(int no) const
{
    // With 11 amounts the valid indexes are 0 to 10, so -1 reads amount 0 and 11 reads amount 10.
    return boost_effect_amounts(std::clamp(no, 0, AMOUNT_MAX - 1));
}

void MASTER_DATA_CAMPAGIN_BOOST::SetData(const ResponseMasterDataCampaginBoost& row)
{
    CampaignBoostMasterId = row.campaign_boost_master_id;
    StartDate = row.start_date;
    EndDate = row.end_date;
    CampaignBoostTargetType = row.campaign_boost_target_type;
    VariousMasterId = row.various_master_id;
    CampaignBoostGroupMasterId = row.campaign_boost_group_master_id;
}

void MASTER_DATA_CAMPAGIN_BOOST_GROUP::SetData(const ResponseMasterDataCampaginBoostGroup& row)
{
    CampaignBoostGroupMasterID = row.campaign_boost_group_master_id;
    BoostEffectMasterID = row.boost_effect_master_id;
    BoostEffectContent01 = row.boost_effect_content01;
    BoostEffectAmount = row.boost_effect_amount;
}

} // namespace VQX
