#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>

namespace VQX {

// A costume and the accessories that come with it.
struct ResponseMasterDataCostume {
    std::string costume_master_id;
    std::string costume_name;
    std::string costume_name_ruby;
    std::string character_master_id;
    std::string icon_clothes_id;
    std::string icon_clothes_large_id;
    std::string model_master_id;
    std::array<std::string, 3> accessory_master_id;

    void ListFields(Fields& fields);
};

// The kinds of accessory that cannot be worn with a costume.
struct ResponseMasterDataCostumeNoFitAccessoryKind {
    std::string costume_master_id;
    std::array<std::string, 5> nofit_accessory_kind_id;

    void ListFields(Fields& fields);
};

// An accessory. The odd spelling of its keys is the file format.
struct ResponseMasterDataAccessory {
    std::string accessory_master_id;
    std::string accessory_name;
    std::string accessory_name_ruby;
    std::string character_master_id;
    std::string icon_accesory_id;
    std::string icon_accesory_large_id;
    std::string accesory_kind_id;
    std::string model_master_id01;

    void ListFields(Fields& fields);
};

// A pose of the dress-up screen.
struct ResponseMasterDataPoseItem {
    std::string pose_item_master_id;
    std::string pose_master_id;
    std::string pose_item_name;
    std::string icon_picture_master_id;
    std::array<std::string, 4> pose_authority_character_master_id;

    void ListFields(Fields& fields);
};

} // namespace VQX
