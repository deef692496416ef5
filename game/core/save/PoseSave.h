#pragma once

#include "game/core/save/SaveFile.h"

#include <optional>
#include <string>
#include <vector>

namespace VQX {

// The choice that the photo mode remembers.
struct KigaePoseTemporaryData {
    std::string poseMaterId;
    std::vector<std::string> selCharIdList; // by slot; empty where nobody stands
    int bgIndex = -1;                       // -1 for none
    std::string bgId;
};

} // namespace VQX

namespace VQX::PrefsData {

// The photo mode's choice in its file.
struct DATA_POSE : DATAROOT {
    std::string poseMaterId;
    std::vector<std::string> selCharIdList;
    int bgIndex = 0;
    std::string bgId;

    void SetData(const KigaePoseTemporaryData& choice = {});
    void ListFields(Fields& fields) override;
    // Makes this `GameManager::KigaePoseTemp`.
    void PostLoad() override;
};

EResult SavePoseData(const DATA_POSE& record);
EResult LoadPoseData(DATA_POSE& record);

} // namespace VQX::PrefsData

namespace VQX::GameManager {

// Empty until a choice has been loaded or made in this run.
std::optional<KigaePoseTemporaryData>& KigaePoseTemp();

} // namespace VQX::GameManager
