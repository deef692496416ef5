#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// A grade of the leagues.
class MASTER_DATA_PVE_RANK : public MasterRecord<MASTER_DATA_PVE_RANK> {
public:
    void SetData(const ResponseMasterDataPveRank& row);

    MasterText PveRankID;
    MasterText PveRankName;
    MasterText IconPictureMasterID;
    MasterInt PromotionNeedPointD; // the points from which the grade is held
    MasterInt PromotionRanking;    // 0 where points alone decide
    MasterText PromotionPveRankID;
    MasterInt PveMatchingBaseCombatPower;
};

// A league's bonus for one character. It has no table: its rows come with the start of a league battle.
class MASTER_DATA_PVE_EFFECT_OVRA : public MasterRecord<MASTER_DATA_PVE_EFFECT_OVRA> {
public:
    static GameDefine::EUnitParameterType GetUnitParameterType(int effectKind);

    void SetData(const ResponseMasterDataPveEffectOvra& row);

    MasterText PveEffectOvraMasterID;
    MasterText CharacterMasterID;
    MasterInt EffectKind;
    MasterInt ValueMode; // one of GameDefine's PVP_REINFORCE_MODE values
    MasterInt Value;
};

} // namespace VQX
