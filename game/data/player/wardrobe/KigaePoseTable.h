#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/data/wire/player/OwnedRecords.h"

namespace VQX {

// The pose screen's own copy of the pose tables. The lookups give the table's rows, or null.
struct KigaePoseTable : Resource {
    static constexpr std::string_view FileName = "KigaePoseTable";

    struct MASTER_DATA_POSE_ITEM {
        std::string pose_item_master_id;
        std::string pose_master_id;
        std::string pose_item_name;
        std::string pose_item_name_ruby;
        std::string flavor_text_master_id;
        std::string icon_picture_master_id;
        std::array<std::string, 4> pose_authority_character_master_id;

        void ListFields(Fields& fields);
    };

    // Positions and angles are in hundredths, here and in the slots.
    struct MASTER_DATA_POSE {
        std::string pose_master_id;
        std::string pose_motion_id;
        std::string pose_name;
        int pose_kind = 0;
        int pos_x = 0;
        int pos_y = 0;
        int pos_z = 0;
        std::string pose_slot_master_id; // shared by all its slots
        std::string pose_icon_master_id;
        std::string pose_picture_master_id;
        std::string flavor_text_master_id;

        void ListFields(Fields& fields);
    };

    using MASTER_DATA_POSE_SLOT = ResponsePoseSlotData;

    const MASTER_DATA_POSE_ITEM* GetMasterDataPoseItem(const std::string& id) const;
    const MASTER_DATA_POSE* GetMasterDataPose(const std::string& id) const;
    std::vector<MASTER_DATA_POSE_SLOT> GetMasterDataPoseSlot(const std::string& id) const;

    void ListFields(Fields& fields);

    std::vector<MASTER_DATA_POSE_ITEM> masPoseItemList;
    std::vector<MASTER_DATA_POSE_SLOT> masPoseSlotList;
    std::vector<MASTER_DATA_POSE> masPoseList;
};

} // namespace VQX
