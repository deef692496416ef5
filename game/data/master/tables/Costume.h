#pragma once

#include "game/data/master/MasterRecord.h"

namespace VQX {

// A costume of one character, with the accessories that come with it.
class MASTER_DATA_COSTUME : public MasterRecord<MASTER_DATA_COSTUME> {
public:
    void SetData(const ResponseMasterDataCostume& row);

    MasterText CostumeMasterID;
    MasterText CostumeName;
    MasterText CostumeNameRuby;
    MasterText CharacterMasterID;
    MasterText IconClothesID;
    MasterText IconClothesLargeID;
    MasterText ModelMasterID;
    MasterValues<std::string, 3> AccCostumeMasterID;
};

// The kinds of accessory that cannot be worn with a costume.
class MASTER_DATA_COSTUME_NOFIT_ACCESSORY_KIND : public MasterRecord<MASTER_DATA_COSTUME_NOFIT_ACCESSORY_KIND> {
public:
    void SetData(const ResponseMasterDataCostumeNoFitAccessoryKind& row);
    bool IsNoFitKind(const std::string& kind) const;

    MasterText CostumeMasterID;

private:
    std::vector<MasterText> nohitAccessoryKindList;
};

// An accessory of one character. She wears at most one of a kind.
class MASTER_DATA_ACCESSORY : public MasterRecord<MASTER_DATA_ACCESSORY> {
public:
    void SetData(const ResponseMasterDataAccessory& row);

    MasterText AccessoryMasterID;
    MasterText AccessoryName;
    MasterText AccessoryNameRuby;
    MasterText CharacterMasterID;
    MasterText IconAccessoryID;
    MasterText IconAccessoryLargeID; // derived from the small icon where the row names none
    MasterText AccessoryKindID;
    MasterText ModelMasterID;
};

// A pose of the dress-up screen, and the characters that may take it.
class MASTER_DATA_POSE_ITEM : public MasterRecord<MASTER_DATA_POSE_ITEM> {
public:
    void SetData(const ResponseMasterDataPoseItem& row);
    std::string IconPictureMasterIdLarge() const;

    MasterText PoseItemMasterId;
    MasterText PoseMasterId;
    MasterText PoseItemName;
    MasterText IconPictureMasterId;
    MasterValues<std::string, 4> PoseAuthorityCharacterMasterId;
};

} // namespace VQX
