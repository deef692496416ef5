/*
 * Fills the four possible drops of an enemy and the list of drops drawn for it. Shallow rows give
 * item ids that Expansion_FromSack resolves later, while deep rows bring the items along, so both
 * ways end with an id and an item lookup result for each slot.
 */
#include "game/data/master/battle/BattleDrop.h"

#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/BattleRows.h"
#include "game/data/master/tables/Item.h"

namespace VQX {

void MASTER_DATA_BATTLE_ITEM_DROP::SetPlainValues(const BattleItemDropRow& row)
{
    BattleItemDropMasterID = row.battle_item_drop_master_id;
    GetItemDropPercent = row.item_drop_percent;
    GetItemDropNum = row.item_drop_num;
}

void MASTER_DATA_BATTLE_ITEM_DROP::SetData_Shallow(const ResponseMasterDataBattleItemDrop_Shallow& row)
{
    SetPlainValues(row);
    // Only the ids change here; expItemMasterDataList keeps its former content until
    // Expansion_FromSack runs.
    GetItemMasterID = row.item_master_id;
}

void MASTER_DATA_BATTLE_ITEM_DROP::SetData_Deep(const ResponseMasterDataBattleItemDrop_Deep& row)
{
    SetPlainValues(row);
    for (int slot = 0; slot < MAX_DROP; ++slot) {
        GetItemMasterID.Set(slot, row.item_master_id[slot]->item_master_id);
        expItemMasterDataList[slot] = MASTER_DATA_ITEM::Create(row.item_master_id[slot]);
    }
}

void MASTER_DATA_BATTLE_ITEM_DROP::Expansion_FromSack(const MasterSack& sack)
{
    for (int slot = 0; slot < MAX_DROP; ++slot)
        expItemMasterDataList[slot] = sack.GetItem(GetItemMasterID(slot));
}

void MASTER_DATA_BATTLE_LOTTERY_DROP::SetData_Deep(const std::vector<ResponseLotteryDrop_Deep>& entries)
{
    items.clear();
    for (const ResponseLotteryDrop_Deep& entry : entries) {
        // Entries without an item or a count are stored as well, so positions match the server's
        // list and GetNum includes them. With three entries, the second having count 0, GetNum
        // gives 3 and GetDropNum(1) gives -1.
        items.push_back({
            .masterData = MASTER_DATA_ITEM::Create(entry.item_master_id),
            .stateDropMasterID = entry.battle_stage_drop_master_id,
            .dropPercent = entry.item_drop_percent,
            .dropNum = entry.item_drop_num,
        });
    }
}

std::shared_ptr<MASTER_DATA_ITEM> MASTER_DATA_BATTLE_LOTTERY_DROP::GetItemMasterData(int index) const
{
    return Counts(index) ? items[index].masterData : nullptr;
}

std::string MASTER_DATA_BATTLE_LOTTERY_DROP::GetStageDropMasterID(int index) const
{
    return Counts(index) ? items[index].stateDropMasterID() : std::string();
}

int MASTER_DATA_BATTLE_LOTTERY_DROP::GetDropPercent(int index) const
{
    // A chance of 0 is a possible value, so -1 marks an entry that does not count.
    return Counts(index) ? items[index].dropPercent() : -1;
}

int MASTER_DATA_BATTLE_LOTTERY_DROP::GetDropNum(int index) const
{
    return Counts(index) ? items[index].dropNum() : -1;
}

int MASTER_DATA_BATTLE_LOTTERY_DROP::GetDropRare(int index) const
{
    // Counts is false without an item, so masterData is set wherever it is read here.
    return Counts(index) ? items[index].masterData->Rarity() : -1;
}

} // namespace VQX
