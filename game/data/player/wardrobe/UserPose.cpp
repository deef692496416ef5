/*
 * Turns pose rows into the poses the game uses, with hundredths converted to whole units. Rows
 * come either from the working player file, through SetData, or from the pose table, through
 * CreatePoseList; both paths meet in SetPose. SetData replaces the list while CreatePoseList adds
 * to it, so their order matters.
 */
#include "game/data/player/wardrobe/UserPose.h"

#include "game/core/define/Ids.h"
#include "game/data/player/PlayerFiles.h"

namespace VQX {
namespace {

// The division is done in floating point, so fractions survive: 150, -25, 0 becomes 1.5, -0.25, 0.
Vector3 FromHundredths(int x, int y, int z)
{
    return Vector3(x, y, z) / 100.0f;
}

// A template because the two row types share field names but no base type. Slots are appended, so
// it expects a pose whose slot list is still empty, as in both constructors.
template <class Row>
void SetPose(UserPoseData& pose, const Row& row, const std::vector<ResponsePoseSlotData>& slots)
{
    pose.poseMasterId = row.pose_master_id;
    pose.poseMotionId = row.pose_motion_id;
    pose.poseName = row.pose_name;
    pose.poseKind = static_cast<PoseKind>(row.pose_kind);
    pose.pos = FromHundredths(row.pos_x, row.pos_y, row.pos_z);
    pose.poseSlotMasterId = row.pose_slot_master_id;
    pose.poseIconMasterId = row.pose_icon_master_id;
    pose.posePictureMasterId = row.pose_picture_master_id;
    pose.flavorTextMasterId = row.flavor_text_master_id;
    for (const ResponsePoseSlotData& slot : slots)
        pose.poseSlotList.emplace_back(slot);
}

} // namespace

UserPoseSlotData::UserPoseSlotData(const ResponsePoseSlotData& row)
    : poseSlotMasterId(row.pose_slot_master_id), characterMasterId(row.character_master_id),
      pos(FromHundredths(row.pos_x, row.pos_y, row.pos_z)),
      rotate(FromHundredths(row.rotate_x, row.rotate_y, row.rotate_z)), motionMasterId(row.motion_master_id)
{}

bool UserPoseSlotData::IsUseCharaId(const std::string& characterID) const
{
    // A slot marked for all characters accepts every id, even an empty one.
    return characterMasterId == GameDefine::ALL_CHARACTER || characterMasterId == characterID;
}

UserPoseData::UserPoseData(const ResponsePoseData& row)
    : poseAuthorityCharacterMasterList(row.pose_authority_character_master_list)
{
    SetPose(*this, row, row.pose_slot_list);
}

// Table rows carry no authority list, so poseAuthorityCharacterMasterList is left at its default
// here.
UserPoseData::UserPoseData(const KigaePoseTable::MASTER_DATA_POSE& row,
                           const std::vector<KigaePoseTable::MASTER_DATA_POSE_SLOT>& slots)
{
    SetPose(*this, row, slots);
}

void UserPose::SetData()
{
    // Cleared before the load, so an unreadable file leaves no poses instead of old ones.
    poseList.clear();
    const auto player = PlayerFiles::LoadTempUserData();
    if (!player)
        return;
    for (const ResponsePoseData& row : player->pose_list->user_pose_list)
        poseList.push_back(std::make_shared<UserPoseData>(row));
}

// Keeps what poseList already holds and follows the order of the ids; an id given twice adds its
// pose twice.
void UserPose::CreatePoseList(const std::vector<std::string>& poseMasterIDs, const KigaePoseTable& table)
{
    for (const std::string& id : poseMasterIDs) {
        const auto* pose = table.GetMasterDataPose(id);
        // An id that the table does not know is skipped, and the rest still go in.
        if (!pose)
            continue;
        const auto slots = table.GetMasterDataPoseSlot(pose->pose_slot_master_id);
        // A pose without slots is left out, so poses added here have at least one.
        if (!slots.empty())
            poseList.push_back(std::make_shared<UserPoseData>(*pose, slots));
    }
}

} // namespace VQX
