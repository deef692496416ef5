/*
 * Fills the records of the unit card growth board and of the upgrades paid for with items. The
 * board records point to one another by id. Cost records take their item ids in SetData, and
 * GrowthCost::Expansion_FromSack then looks up the item for each slot, so it has to run after
 * SetData, and again whenever the ids change.
 */
#include "game/data/master/tables/GrowthBoard.h"

#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/BoardRows.h"

namespace VQX {

namespace {

using CostItemIDs = std::array<std::string, GrowthCost::CostSlotCount>;

// Works on its own copy of the ids and blanks those whose count is below 1, leaving the row
// untouched. Ids a, b with counts 2, 0 become a and blank. Slots are not moved up, so an id still
// shares its index with its count.
CostItemIDs WithoutUnusedSlots(CostItemIDs itemIDs, const std::array<int, GrowthCost::CostSlotCount>& counts)
{
    for (size_t slot = 0; slot < itemIDs.size(); ++slot) {
        if (counts[slot] < 1)
            itemIDs[slot].clear();
    }
    return itemIDs;
}

} // namespace

void MASTER_DATA_UNIT_CARD_BOARD_MAP::SetData(const ResponseMasterDataUnitCardBoardMap& row)
{
    BoardMasterID = row.card_board_master_id;
    BoardLandMasMasterID = row.card_board_landmas_master_id;
    Relation = row.card_board_relation;
}

void MASTER_DATA_UNIT_CARD_BOARD_RARE::SetData(const ResponseMasterDataUnitCardBoardRare& row)
{
    BoardRareMasterID = row.card_board_rare_sb_arng_id;
    BoardGridMasterID = row.card_board_landmas_master_id;
    BoardAddressMasterID = row.card_board_address_master_id;
}

void MASTER_DATA_UNIT_CARD_BOARD_ADDRESS::SetData(const ResponseMasterDataUnitCardBoardAddress& row)
{
    BoardAddressMasterID = row.card_board_address_master_id;
    BoardParamMasterID = row.card_board_parameter_master_id;
    IsLock = row.is_lock != 0;
    IsFree = row.is_free != 0;
}

void GrowthCost::Expansion_FromSack(const MasterSack& sack)
{
    // Every slot is overwritten, so no item from an earlier expansion remains.
    for (int slot = 0; slot < CostSlotCount; ++slot)
        expCostItemMaster[slot] = sack.GetItem(CostItemID(slot));
}

void MASTER_DATA_UNIT_CARD_BOARD_PARAMETER::SetData(const ResponseMasterDataUnitCardBoardParameter& row)
{
    BoardParameterMasterID = row.card_board_parameter_master_id;
    ParamType = GameDefine::ConvUnitParameterTypeFromString(row.card_board_parameter_kind);
    ParamValue = row.card_board_parameter_inc;
    CostGameMoney = row.card_board_parameter_money;
    CostZelvoMoney = row.card_board_parameter_virtual_money;
    CostItemID = WithoutUnusedSlots(row.card_board_parameter_cost, row.card_board_parameter_num);
    CostItemNum = row.card_board_parameter_num;
}

void MASTER_DATA_UNIT_CARD_BOARD_BASE_UP::SetData(const ResponseMasterDataUnitCardBoardBaseUp& row)
{
    BaseUpMasterID = row.card_base_up_master_id;
    CostItemID = row.card_base_up_cost;
    // The outer index is the cost slot: num01 holds the counts for the item in slot 0, one for
    // each base-up step.
    countsByStep[0] = row.card_base_up_num01;
    countsByStep[1] = row.card_base_up_num02;
    countsByStep[2] = row.card_base_up_num03;
}

int MASTER_DATA_UNIT_CARD_BOARD_BASE_UP::GetItemNum_ByMasterID(const std::string& itemID, int baseUpCount) const
{
    for (int slot = 0; slot < CostSlotCount; ++slot) {
        if (CostItemID(slot) == itemID)
            return countsByStep[slot](baseUpCount - 1);
    }
    return 0;
}

void MASTER_DATA_UNIT_CARD_BOARD_AWAKENING::SetData(const ResponseMasterDataUnitCardBoardAwakening& row)
{
    AwakeningMasterID = row.card_awakening_master_id;
    // Ids are filtered by count, while the counts themselves are stored as the row gives them.
    CostItemID = WithoutUnusedSlots(row.card_awakening_cost, row.card_awakening_num);
    CostItemNum = row.card_awakening_num;
}

void MASTER_DATA_OHGI_REINFORCE::SetData(const ResponseMasterDataOhgiReinforceData& row)
{
    OhgiReinforceMasterID = row.ohgi_reinforce_master_id;
    OhgiLevel = row.ohgi_level;
    CostItemID = row.ohgi_cost;
    CostItemNum = row.ohgi_num;
}

} // namespace VQX
