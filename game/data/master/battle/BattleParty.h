#pragma once

#include "game/data/master/MasterRecord.h"

#include <optional>

namespace VQX {

// Where the units of one side stand, in hundredths of a world unit: the front line's four, then the back line's.
class MASTER_DATA_BATTLE_PATTERN : public MasterRecord<MASTER_DATA_BATTLE_PATTERN> {
public:
    static constexpr int PositionCount = 8;

    void SetData(const ResponseMasterDataBattlePattern& row);

    MasterText BattlePatternMasterID;
    MasterInt CenterPosX;
    MasterInt CenterPosY;
    MasterValues<int, PositionCount> GetEnemyPosX;
    MasterValues<int, PositionCount> GetEnemyPosY;
};

// The enemies of one wave, in eight slots: the front line's four, then the back line's.
class MASTER_DATA_BATTLE_PARTY : public MasterRecord<MASTER_DATA_BATTLE_PARTY> {
public:
    static constexpr int MAX_ENEMY_NUM = 8;

    // The motions that one enemy of the party plays when the wave enters and when it wins.
    struct Demo {
        std::string enter;
        std::string victory;
    };

    void SetData_Shallow(const ResponseMasterDataBattleParty_Shallow& row);
    // The skills and AI controls that came with the battle must be installed in the master data first.
    void SetData_Deep(const ResponseMasterDataBattleParty_Deep& row);
    // Loading does not do this; whoever sets a battle up from the tables does.
    void Expansion_FromSack(const MasterSack& sack);

    int GetLevel(int slot) const { return levelList(slot, -1); }
    int GetBattleAILevel(int slot) const { return battleAILevelList(slot, 1); }
    bool IsBoss(int slot) const { return is_bossList(slot) == 1; }
    std::optional<Demo> GetDemo(int slot) const;
    std::shared_ptr<MASTER_DATA_BATTLE_LOTTERY_DROP> GetBattleLotteryDrop(int slot) const;
    void SetLotteryDrop(int slot, const std::vector<ResponseLotteryDrop_Deep>& entries);
    void SetBattleEnemyNowLife(int slot, int life) { GetBattleEnemyNowLife.Set(slot, life); }

    MasterText BattlePartyMasterID;
    MasterText BattlePatternMasterID;
    MasterText InputCamera;
    MasterText DefaultCamera;
    MasterValues<std::string, MAX_ENEMY_NUM> GetBattleEnemyMasterID;
    MasterValues<std::string, MAX_ENEMY_NUM> GetBattleEnemyUUID;
    MasterValues<std::string, MAX_ENEMY_NUM> GetBattleItemDropMasterID;
    MasterValues<std::string, MAX_ENEMY_NUM> GetBattleAICtlID;
    MasterValues<int, MAX_ENEMY_NUM> GetBattleEnemyNowLife;

    std::shared_ptr<MASTER_DATA_BATTLE_PATTERN> exp_battle_pattern_master_data;
    std::array<std::shared_ptr<MASTER_DATA_BATTLE_ENEMY>, MAX_ENEMY_NUM> exp_battle_enemy_master_data_list;
    std::array<std::shared_ptr<MASTER_DATA_BATTLE_ITEM_DROP>, MAX_ENEMY_NUM> exp_battle_item_drop_master_data_list;
    std::array<std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL>, MAX_ENEMY_NUM> exp_battle_ai_ctl_master_data_list;

private:
    void SetPlainValues(const BattlePartyRow& row);
    void _setDemo(const std::string& text);

    MasterValues<int, MAX_ENEMY_NUM> levelList;
    MasterValues<int, MAX_ENEMY_NUM> battleAILevelList;
    MasterValues<int, MAX_ENEMY_NUM> is_bossList;
    std::array<std::shared_ptr<MASTER_DATA_BATTLE_LOTTERY_DROP>, MAX_ENEMY_NUM> battleLotteryDropList;
    int demo_unit = 0; // counted from 1
    Demo demo;
};

} // namespace VQX
