#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// A player title: the front or back half of a combined title, or one that stands alone.
class MASTER_DATA_TITLE : public MasterRecord<MASTER_DATA_TITLE> {
public:
    void SetData(const ResponseMasterDataTitle& row);

    MasterText TitleMasterID;
    MasterValue<GameDefine::ETitleType> TitleType;
    MasterText TitleName;
    MasterText TitleCondition;
    MasterText TitleImageID;
};

} // namespace VQX
