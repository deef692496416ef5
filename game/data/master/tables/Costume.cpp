/*
 * Fills the records of the dress-up items from their rows: costumes, the accessory kinds that do
 * not fit them, accessories and poses. Large icon ids come from the row or are built by adding a
 * suffix to the small icon's id.
 */
#include "game/data/master/tables/Costume.h"

#include "game/data/master/rows/CostumeRows.h"

#include <algorithm>

namespace VQX {

namespace {
constexpr const char* LargeIconSuffix = "_L";
}

void MASTER_DATA_COSTUME::SetData(const ResponseMasterDataCostume& row)
{
    CostumeMasterID = row.costume_master_id;
    CostumeName = row.costume_name;
    CostumeNameRuby = row.costume_name_ruby;
    CharacterMasterID = row.character_master_id;
    IconClothesID = row.icon_clothes_id;
    IconClothesLargeID = row.icon_clothes_large_id;
    ModelMasterID = row.model_master_id;
    AccCostumeMasterID = row.accessory_master_id;
}

void MASTER_DATA_COSTUME_NOFIT_ACCESSORY_KIND::SetData(const ResponseMasterDataCostumeNoFitAccessoryKind& row)
{
    CostumeMasterID = row.costume_master_id;
    // Cleared first, because the loop appends and a second SetData would otherwise add to the old
    // kinds.
    nohitAccessoryKindList.clear();
    for (const std::string& kind : row.nofit_accessory_kind_id) {
        // Blank entries are dropped: kinds a, blank, b leave a list of two.
        if (!kind.empty())
            nohitAccessoryKindList.emplace_back(kind);
    }
}

bool MASTER_DATA_COSTUME_NOFIT_ACCESSORY_KIND::IsNoFitKind(const std::string& kind) const
{
    // Kinds must match exactly; with an empty list the answer is false, so every kind fits.
    return std::ranges::any_of(nohitAccessoryKindList, [&](const MasterText& listed) { return listed() == kind; });
}

void MASTER_DATA_ACCESSORY::SetData(const ResponseMasterDataAccessory& row)
{
    AccessoryMasterID = row.accessory_master_id;
    AccessoryName = row.accessory_name;
    AccessoryNameRuby = row.accessory_name_ruby;
    CharacterMasterID = row.character_master_id;
    IconAccessoryID = row.icon_accesory_id;
    // A large id given by the row wins; otherwise a small icon "x1" yields "x1_L".
    IconAccessoryLargeID =
        row.icon_accesory_large_id.empty() ? row.icon_accesory_id + LargeIconSuffix : row.icon_accesory_large_id;
    AccessoryKindID = row.accesory_kind_id;
    ModelMasterID = row.model_master_id01;
}

void MASTER_DATA_POSE_ITEM::SetData(const ResponseMasterDataPoseItem& row)
{
    PoseItemMasterId = row.pose_item_master_id;
    PoseMasterId = row.pose_master_id;
    PoseItemName = row.pose_item_name;
    IconPictureMasterId = row.icon_picture_master_id;
    PoseAuthorityCharacterMasterId = row.pose_authority_character_master_id;
}

std::string MASTER_DATA_POSE_ITEM::IconPictureMasterIdLarge() const
{
    return IconPictureMasterId() + LargeIconSuffix;
}

} // namespace VQX
