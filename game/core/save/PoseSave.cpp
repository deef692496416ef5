/*
 * Carries the photo mode's choice between its unencrypted save file and an optional value kept for
 * the run. Loading ends in `PostLoad`, which sets that value; saving writes only the record it is
 * given, so the caller fills it with `SetData` first.
 */
#include "game/core/save/PoseSave.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Paths.h"

namespace VQX::PrefsData {
namespace {

// It shares the seed array of the player's files.
SaveFile PoseFile()
{
    return {GameDefine::POSE_DATA_PATH(), "User", Storage::Plain};
}

} // namespace

// Without an argument this stores an empty choice: `bgIndex` becomes -1, not the 0 of a fresh
// record.
void DATA_POSE::SetData(const KigaePoseTemporaryData& choice)
{
    poseMaterId = choice.poseMaterId;
    selCharIdList = choice.selCharIdList;
    bgIndex = choice.bgIndex;
    bgId = choice.bgId;
}

void DATA_POSE::ListFields(Fields& fields)
{
    FIELDS(fields, poseMaterId, selCharIdList, bgIndex, bgId);
}

void DATA_POSE::PostLoad()
{
    // The values are matched by position, so they must follow the member order of
    // `KigaePoseTemporaryData`.
    GameManager::KigaePoseTemp() = {poseMaterId, selCharIdList, bgIndex, bgId};
}

EResult SavePoseData(const DATA_POSE& record)
{
    Log::Info("* SavePose:{}", PoseFile().path);
    return SaveImpl(PoseFile(), record);
}

EResult LoadPoseData(DATA_POSE& record)
{
    return LoadImpl(PoseFile(), record);
}

} // namespace VQX::PrefsData

namespace VQX::GameManager {

std::optional<KigaePoseTemporaryData>& KigaePoseTemp()
{
    static PerRun<std::optional<KigaePoseTemporaryData>> choice;
    return *choice;
}

} // namespace VQX::GameManager
