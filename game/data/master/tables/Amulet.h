#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// An amulet: it adds to defence and to up to three further parameters.
class MASTER_DATA_AMULET : public MasterRecord<MASTER_DATA_AMULET> {
public:
    static constexpr int PRM_RST_NUM = 3;

    MASTER_DATA_AMULET();

    void SetData(const ResponseMasterDataAmulet& row);
    int GetParameter(GameDefine::EUnitParameterType type) const;

    MasterText AmuletMasterID;
    MasterText AmuletName;
    MasterText AmuletNameRuby;
    MasterText AmuletIconID;
    MasterInt Rarity;
    MasterInt StatusUpValue_DEF;
    MasterInt SellPrice;
    MasterValues<GameDefine::EUnitParameterType, PRM_RST_NUM> unit_parameter_types;
    MasterValues<int, PRM_RST_NUM> unit_parameter_values;
};

} // namespace VQX
