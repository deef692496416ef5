/*
 * Lists the keys of the costume, accessory and pose rows, where arrays are spread over numbered
 * keys and the other members use their own names as keys.
 */
#include "game/data/master/rows/CostumeRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataCostume::ListFields(Fields& fields)
{
    FIELDS(fields, costume_master_id, costume_name, costume_name_ruby, character_master_id, icon_clothes_id,
           icon_clothes_large_id, model_master_id);
    ListNumbered(fields, "accessory_master_id", accessory_master_id);
}

void ResponseMasterDataCostumeNoFitAccessoryKind::ListFields(Fields& fields)
{
    FIELDS(fields, costume_master_id);
    ListNumbered(fields, "nofit_accessory_kind_id", nofit_accessory_kind_id);
}

void ResponseMasterDataAccessory::ListFields(Fields& fields)
{
    // The keys mix two spellings, accessory and accesory, so respelling a member here would also
    // change its key.
    FIELDS(fields, accessory_master_id, accessory_name, accessory_name_ruby, character_master_id, icon_accesory_id,
           icon_accesory_large_id, accesory_kind_id, model_master_id01);
}

void ResponseMasterDataPoseItem::ListFields(Fields& fields)
{
    FIELDS(fields, pose_item_master_id, pose_master_id, pose_item_name, icon_picture_master_id);
    ListNumbered(fields, "pose_authority_character_master_id", pose_authority_character_master_id);
}

} // namespace VQX
