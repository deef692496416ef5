#pragma once

#include "game/core/define/Limits.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// What a formation's panel adds to one parameter of the unit that stands on it.
class MASTER_DATA_FORMATION_EFFECT : public MasterRecord<MASTER_DATA_FORMATION_EFFECT> {
public:
    void SetData(const ResponseMasterDataFormationEffect& row);

    MasterText FormationEffectMasterID;
    MasterValue<GameDefine::EUnitParameterType> ApplicationParam;
    MasterInt Value;
    MasterInt LevelAddValue; // for each formation level above 1
};

// A party layout of eight panels: the four positions of the front line, then those of the back line.
class MASTER_DATA_FORMATION : public MasterRecord<MASTER_DATA_FORMATION> {
public:
    void SetData_Shallow(const ResponseMasterDataFormation_Shallow& row);
    // A panel whose effect the row leaves out keeps the one it has.
    void SetData_Deep(const ResponseMasterDataFormation_Deep& row);
    void Expansion_FromSack(const MasterSack& sack);

    std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> GetExpEffectMaster(int panel) const;
    std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> GetExpEffectMaster(int partyUnitIndex, GameDefine::ELine line) const;

    MasterText FormationMasterID;
    MasterText FormationName;
    MasterText FormationNameRuby;
    MasterInt Rarity;
    MasterValues<std::string, GameDefine::FORMATION_PANEL_NUM> formation_effect_master_ids;

private:
    void SetPlainValues(const FormationRow& row);

    std::array<std::shared_ptr<MASTER_DATA_FORMATION_EFFECT>, GameDefine::FORMATION_PANEL_NUM>
        expMasterFormationEffectList;
};

} // namespace VQX
