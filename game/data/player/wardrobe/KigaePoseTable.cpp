/*
 * Connects the pose tables to the asset loader and looks rows up by id. The ListFields functions
 * name the stored fields of each row and of the table. A lookup chain starts at a pose item, whose
 * pose_master_id finds the pose, whose pose_slot_master_id in turn finds its slots.
 */
#include "game/data/player/wardrobe/KigaePoseTable.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {
namespace {

// Searches from the front and gives the first match. The pointer leads into the vector itself, so
// it must not be kept after the table is reloaded or destroyed.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string Row::* key, const std::string& id)
{
    const auto row = std::ranges::find(rows, id, key);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

ENGINE_DATA_ASSET(KigaePoseTable, "KigaePoseTable");

void KigaePoseTable::MASTER_DATA_POSE_ITEM::ListFields(Fields& fields)
{
    FIELDS(fields, pose_item_master_id, pose_master_id, pose_item_name, pose_item_name_ruby, flavor_text_master_id,
           icon_picture_master_id);
    ListNumbered(fields, "pose_authority_character_master_id", pose_authority_character_master_id);
}

void KigaePoseTable::MASTER_DATA_POSE::ListFields(Fields& fields)
{
    FIELDS(fields, pose_master_id, pose_motion_id, pose_name, pose_kind, pos_x, pos_y, pos_z, pose_slot_master_id,
           pose_icon_master_id, pose_picture_master_id, flavor_text_master_id);
}

void KigaePoseTable::ListFields(Fields& fields)
{
    FIELDS(fields, masPoseItemList, masPoseSlotList, masPoseList);
}

const KigaePoseTable::MASTER_DATA_POSE_ITEM* KigaePoseTable::GetMasterDataPoseItem(const std::string& id) const
{
    return FindRow(masPoseItemList, &MASTER_DATA_POSE_ITEM::pose_item_master_id, id);
}

const KigaePoseTable::MASTER_DATA_POSE* KigaePoseTable::GetMasterDataPose(const std::string& id) const
{
    return FindRow(masPoseList, &MASTER_DATA_POSE::pose_master_id, id);
}

// Many slots can carry the same id, so this gathers each match in table order. The result holds
// copies, and is empty for an unknown id.
std::vector<KigaePoseTable::MASTER_DATA_POSE_SLOT> KigaePoseTable::GetMasterDataPoseSlot(const std::string& id) const
{
    std::vector<MASTER_DATA_POSE_SLOT> slots;
    std::ranges::copy_if(masPoseSlotList, std::back_inserter(slots),
                         [&](const MASTER_DATA_POSE_SLOT& slot) { return slot.pose_slot_master_id == id; });
    return slots;
}

} // namespace VQX
