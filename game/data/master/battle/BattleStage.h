#pragma once

#include "game/data/master/MasterRecord.h"

namespace VQX {

// A battle against enemies: up to five waves, each with a party and its music.
class MASTER_DATA_BATTLE_STAGE : public MasterRecord<MASTER_DATA_BATTLE_STAGE> {
public:
    static constexpr int WaveCount = 5;

    void SetData_Shallow(const ResponseMasterDataBattleStage_Shallow& row);
    // The row's own skills and AI controls must be installed in the master data first (`SetOverrideData_...`).
    void SetData_Deep(const ResponseMasterDataBattleStage_Deep& row);
    // Loading does not do this; whoever sets a battle up from the tables does.
    void Expansion_FromSack(const MasterSack& sack);

    MasterText BattleStageMasterID;
    MasterText BackGroundMasterID;
    MasterInt BattleStageDropJudgmentCount;
    MasterInt BattleStageDropRate_01;
    MasterText BattleStageDropMasterID_01;
    MasterInt BattleStageDropRate_02;
    MasterText BattleStageDropMasterID_02;
    MasterValues<std::string, WaveCount> GetBattleWavePartyMasterID; // empty where there is no wave
    MasterValues<std::string, WaveCount> GetBattleWaveBgmID;

    std::array<std::shared_ptr<MASTER_DATA_BATTLE_PARTY>, WaveCount> expBattleWavePartyMasterDataList;

private:
    void SetPlainValues(const BattleStageRow& row);
};

} // namespace VQX
