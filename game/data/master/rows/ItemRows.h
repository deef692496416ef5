#pragma once

#include "game/Prelude.h"

#include <string>

namespace VQX {

// Anything that is held by count.
struct ResponseMasterDataItem {
    std::string item_master_id;
    std::string item_name;
    std::string item_name_ruby;
    std::string item_category_master_id;
    std::string flavor_text_master_id;
    std::string icon_picture_master_id;
    int rarity = 0;
    int sell_price = 0;

    void ListFields(Fields& fields);
};

// A category of items.
struct ResponseMasterDataItemCategory {
    std::string item_category_master_id;
    std::string item_category_name;

    void ListFields(Fields& fields);
};

// One way to refill a stamina meter. The odd spelling of its keys is the file format.
struct ResponseMasterDataStaminaRecoverItem {
    std::string sutamina_recover_item_master_id;
    std::string sutamina_recover_item_kind;
    std::string sutamina_recover_item_value;
    int sutamina_recover_item_num = 0;
    int sutamina_recover_item_recover_percent = 0;
    int stamina_kind = 0;
    int stamina_recover_type = 0;
    std::string start_date;
    std::string end_date;

    void ListFields(Fields& fields);
};

} // namespace VQX
