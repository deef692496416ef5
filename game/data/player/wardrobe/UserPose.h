#pragma once

#include "engine/base/Math.h"
#include "game/data/player/PlayerFwd.h"
#include "game/data/player/wardrobe/KigaePoseTable.h"

namespace VQX {

enum class PoseKind { Fixed, Share };

// The place of one unit in a pose.
struct UserPoseSlotData {
    explicit UserPoseSlotData(const ResponsePoseSlotData& row);

    bool IsUseCharaId(const std::string& characterID) const;

    std::string poseSlotMasterId;
    std::string characterMasterId; // may be `ALL_CHARACTER`
    Vector3 pos;
    Vector3 rotate;
    std::string motionMasterId;
    int motionFrame = 0;
};

// An owned pose of the photo mode.
struct UserPoseData {
    explicit UserPoseData(const ResponsePoseData& row);
    UserPoseData(const KigaePoseTable::MASTER_DATA_POSE& row,
                 const std::vector<KigaePoseTable::MASTER_DATA_POSE_SLOT>& slots);

    std::string poseMasterId;
    std::string poseMotionId;
    std::string poseName;
    PoseKind poseKind = PoseKind::Fixed;
    Vector3 pos{};
    std::string poseSlotMasterId;
    std::string poseIconMasterId;
    std::string posePictureMasterId;
    std::string flavorTextMasterId;
    std::vector<UserPoseSlotData> poseSlotList;
    std::vector<std::string> poseAuthorityCharacterMasterList; // who may take it
};

// The player's poses.
struct UserPose {
    // Rebuilds the list from the working copy of the player file.
    void SetData();
    // Appends those of the poses that the table has, with at least one slot.
    void CreatePoseList(const std::vector<std::string>& poseMasterIDs, const KigaePoseTable& table);

    RecordList<UserPoseData> poseList;
};

} // namespace VQX
