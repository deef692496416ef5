/*
 * Fills a stage record and its waves, either with party ids that Expansion_FromSack later
 * resolves, or with parties built at once from nested rows. A wave's party id, party record and
 * music share one index, from 0 to 4.
 */
#include "game/data/master/battle/BattleStage.h"

#include "game/data/master/MasterSack.h"
#include "game/data/master/battle/BattleParty.h"
#include "game/data/master/rows/DeepStageRow.h"

namespace VQX {

void MASTER_DATA_BATTLE_STAGE::SetPlainValues(const BattleStageRow& row)
{
    BattleStageMasterID = row.battle_stage_master_id;
    BackGroundMasterID = row.background_master_id;
    BattleStageDropJudgmentCount = row.battle_stage_drop_judgment_count;
    BattleStageDropRate_01 = row.battle_stage_drop_rate01;
    BattleStageDropMasterID_01 = row.battle_stage_drop_master_id01;
    BattleStageDropRate_02 = row.battle_stage_drop_rate02;
    BattleStageDropMasterID_02 = row.battle_stage_drop_master_id02;
    GetBattleWaveBgmID = row.wave_bgm_id;
}

void MASTER_DATA_BATTLE_STAGE::SetData_Shallow(const ResponseMasterDataBattleStage_Shallow& row)
{
    SetPlainValues(row);
    GetBattleWavePartyMasterID = row.wave_battle_party_master_id;
}

void MASTER_DATA_BATTLE_STAGE::SetData_Deep(const ResponseMasterDataBattleStage_Deep& row)
{
    SetPlainValues(row);
    for (int wave = 0; wave < WaveCount; ++wave) {
        const auto& party = *row.wave_battle_party_master_id[wave];
        // An unused wave is known by the empty id of its nested party. It gets a null record, but
        // the empty id is still stored, so the id list marks the gap as it does in the shallow
        // form.
        const bool hasParty = !party.battle_party_master_id.empty();
        GetBattleWavePartyMasterID.Set(wave, party.battle_party_master_id);
        expBattleWavePartyMasterDataList[wave] = hasParty ? MASTER_DATA_BATTLE_PARTY::Create(party) : nullptr;
    }
}

// Links the stage to its parties by the ids already stored; the parties' own Expansion_FromSack is
// not called here.
void MASTER_DATA_BATTLE_STAGE::Expansion_FromSack(const MasterSack& sack)
{
    for (int wave = 0; wave < WaveCount; ++wave)
        expBattleWavePartyMasterDataList[wave] = sack.GetBattleParty(GetBattleWavePartyMasterID(wave));
}

} // namespace VQX
