#pragma once

#include "game/data/master/MasterRecord.h"

namespace VQX {

// The items that an enemy may drop, each with a chance and a count.
class MASTER_DATA_BATTLE_ITEM_DROP : public MasterRecord<MASTER_DATA_BATTLE_ITEM_DROP> {
public:
    static constexpr int MAX_DROP = 4;

    void SetData_Shallow(const ResponseMasterDataBattleItemDrop_Shallow& row);
    void SetData_Deep(const ResponseMasterDataBattleItemDrop_Deep& row);
    void Expansion_FromSack(const MasterSack& sack);

    MasterText BattleItemDropMasterID;
    MasterValues<std::string, MAX_DROP> GetItemMasterID;
    MasterValues<int, MAX_DROP> GetItemDropPercent;
    MasterValues<int, MAX_DROP> GetItemDropNum;

    std::array<std::shared_ptr<MASTER_DATA_ITEM>, MAX_DROP> expItemMasterDataList;

private:
    void SetPlainValues(const BattleItemDropRow& row);
};

// What the server has drawn for one enemy to drop. The battle shows a treasure box for each entry that counts.
class MASTER_DATA_BATTLE_LOTTERY_DROP : public MasterRecord<MASTER_DATA_BATTLE_LOTTERY_DROP> {
public:
    void SetData_Deep(const std::vector<ResponseLotteryDrop_Deep>& entries);

    int GetNum() const { return static_cast<int>(items.size()); }
    // An entry counts when it has an item and a count. For any other index these give none, empty text or -1.
    std::shared_ptr<MASTER_DATA_ITEM> GetItemMasterData(int index) const;
    std::string GetStageDropMasterID(int index) const;
    int GetDropPercent(int index) const;
    int GetDropNum(int index) const;
    int GetDropRare(int index) const;

private:
    struct DROP_DATA {
        bool IsValid() const { return masterData && dropNum() > 0; }

        std::shared_ptr<MASTER_DATA_ITEM> masterData;
        MasterText stateDropMasterID;
        MasterInt dropPercent;
        MasterInt dropNum;
    };

    bool Counts(int index) const { return IsIndexOf(items, index) && items[index].IsValid(); }

    std::vector<DROP_DATA> items;
};

} // namespace VQX
