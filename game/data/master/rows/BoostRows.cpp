/*
 * Lists the keys of the event and campaign boost rows; a campaign row leads to its effects through
 * campaign_boost_group_master_id.
 */
#include "game/data/master/rows/BoostRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataEventBoostEffect::ListFields(Fields& fields)
{
    FIELDS(fields, event_boost_effect_id, event_boost_target_type, various_master_id, boost_effect_master_id,
           boost_effect_content01, boost_value_kind);
    // Numbering starts at 0 here, so index and key number agree: the last of the 11 amounts, at
    // index 10, has number 10.
    ListNumbered(fields, "boost_effect_amount", boost_effect_amount, 0);
}

void ResponseMasterDataCampaginBoost::ListFields(Fields& fields)
{
    FIELDS(fields, campaign_boost_master_id, start_date, end_date, campaign_boost_target_type, various_master_id,
           campaign_boost_group_master_id);
}

void ResponseMasterDataCampaginBoostGroup::ListFields(Fields& fields)
{
    FIELDS(fields, campaign_boost_group_master_id, boost_effect_master_id, boost_effect_content01, boost_effect_amount);
}

} // namespace VQX
