#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>

namespace VQX {

// One boost of an event, with the amounts 00 to 10.
struct ResponseMasterDataEventBoostEffect {
    std::string event_boost_effect_id;
    std::string event_boost_target_type;
    std::string various_master_id;
    std::string boost_effect_master_id;
    std::string boost_effect_content01;
    int boost_value_kind = 0;
    std::array<int, 11> boost_effect_amount{};

    void ListFields(Fields& fields);
};

// A campaign and its period.
struct ResponseMasterDataCampaginBoost {
    std::string campaign_boost_master_id;
    std::string start_date;
    std::string end_date;
    std::string campaign_boost_target_type;
    std::string various_master_id;
    std::string campaign_boost_group_master_id;

    void ListFields(Fields& fields);
};

// One effect of a campaign.
struct ResponseMasterDataCampaginBoostGroup {
    std::string campaign_boost_group_master_id;
    std::string boost_effect_master_id;
    std::string boost_effect_content01;
    float boost_effect_amount = 0;

    void ListFields(Fields& fields);
};

} // namespace VQX
