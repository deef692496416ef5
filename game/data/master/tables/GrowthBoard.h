#pragma once

#include "game/core/define/Limits.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// One cell of a growth board, with the cells it is linked to.
class MASTER_DATA_UNIT_CARD_BOARD_MAP : public MasterRecord<MASTER_DATA_UNIT_CARD_BOARD_MAP> {
public:
    static constexpr int RelationCount = 6;

    void SetData(const ResponseMasterDataUnitCardBoardMap& row);

    MasterText BoardMasterID;
    MasterText BoardLandMasMasterID;
    MasterValues<std::string, RelationCount> Relation; // empty where there is no link
};

// The address group that a cell holds in one arrangement of a board.
class MASTER_DATA_UNIT_CARD_BOARD_RARE : public MasterRecord<MASTER_DATA_UNIT_CARD_BOARD_RARE> {
public:
    void SetData(const ResponseMasterDataUnitCardBoardRare& row);

    MasterText BoardRareMasterID;
    MasterText BoardGridMasterID;
    MasterText BoardAddressMasterID;
};

// One parameter entry of an address group.
class MASTER_DATA_UNIT_CARD_BOARD_ADDRESS : public MasterRecord<MASTER_DATA_UNIT_CARD_BOARD_ADDRESS> {
public:
    void SetData(const ResponseMasterDataUnitCardBoardAddress& row);

    MasterText BoardAddressMasterID;
    MasterText BoardParamMasterID;
    MasterFlag IsLock;
    MasterFlag IsFree;
};

// The items that a step of growth costs, in three slots.
class GrowthCost {
public:
    static constexpr int CostSlotCount = 3;

    void Expansion_FromSack(const MasterSack& sack);

    MasterValues<std::string, CostSlotCount> CostItemID;
    std::array<std::shared_ptr<MASTER_DATA_ITEM>, CostSlotCount> expCostItemMaster;
};

// What opening a cell raises and costs. A slot whose count is below 1 has no item.
class MASTER_DATA_UNIT_CARD_BOARD_PARAMETER : public MasterRecord<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER>,
                                              public GrowthCost {
public:
    void SetData(const ResponseMasterDataUnitCardBoardParameter& row);

    MasterText BoardParameterMasterID;
    MasterValue<GameDefine::EUnitParameterType> ParamType = GameDefine::EUnitParameterType::Invalid;
    MasterInt ParamValue;
    MasterInt CostGameMoney;
    MasterInt CostZelvoMoney;
    MasterValues<int, CostSlotCount> CostItemNum;
};

// The cost of each base-up step of a unit card.
class MASTER_DATA_UNIT_CARD_BOARD_BASE_UP : public MasterRecord<MASTER_DATA_UNIT_CARD_BOARD_BASE_UP>,
                                            public GrowthCost {
public:
    void SetData(const ResponseMasterDataUnitCardBoardBaseUp& row);

    // How many of an item base-up step 1 to 4 needs.
    int GetItemNum_ByMasterID(const std::string& itemID, int baseUpCount) const;

    MasterText BaseUpMasterID;

private:
    std::array<MasterValues<int, GameDefine::BASE_UP_MAX_UNIT>, CostSlotCount> countsByStep;
};

// The cost of awakening a unit card. A slot whose count is below 1 has no item.
class MASTER_DATA_UNIT_CARD_BOARD_AWAKENING : public MasterRecord<MASTER_DATA_UNIT_CARD_BOARD_AWAKENING>,
                                              public GrowthCost {
public:
    void SetData(const ResponseMasterDataUnitCardBoardAwakening& row);

    MasterText AwakeningMasterID;
    MasterValues<int, CostSlotCount> CostItemNum;
};

// The cost of one level of a special move.
class MASTER_DATA_OHGI_REINFORCE : public MasterRecord<MASTER_DATA_OHGI_REINFORCE>, public GrowthCost {
public:
    void SetData(const ResponseMasterDataOhgiReinforceData& row);

    MasterText OhgiReinforceMasterID;
    MasterInt OhgiLevel;
    MasterValues<int, CostSlotCount> CostItemNum;
};

} // namespace VQX
