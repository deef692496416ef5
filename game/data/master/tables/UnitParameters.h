#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// The seven basic parameters of a unit.
class CardParameters {
public:
    // 0 for any other kind of parameter.
    int GetParameter(GameDefine::EUnitParameterType type) const { return values(static_cast<int>(type)); }

protected:
    void SetParameters(const CardParameterRow& row);

private:
    MasterValues<int, 7> values; // in the order of EUnitParameterType
};

// The parameters that a unit card starts with.
class MASTER_DATA_CARD_INITIAL_PARAMETER : public MasterRecord<MASTER_DATA_CARD_INITIAL_PARAMETER>,
                                           public CardParameters {
public:
    void SetData(const ResponseMasterDataCardInitialParameter& row);

    MasterText CardInitialParameterMasterID;
};

// What one base-up step adds to a unit card's parameters.
class MASTER_DATA_CARD_BASE_UP_PARAMETER : public MasterRecord<MASTER_DATA_CARD_BASE_UP_PARAMETER>,
                                           public CardParameters {
public:
    void SetData(const ResponseMasterDataCardBaseUpParameter& row);

    MasterText CardBaseUpParameterMasterID;
};

// One bonus of a unit card's limit breaks, and the count from which it applies.
class MASTER_DATA_UNIT_CARD_LIMIT_BREAK : public MasterRecord<MASTER_DATA_UNIT_CARD_LIMIT_BREAK> {
public:
    void SetData(const ResponseMasterDataUnitCardLimitBreak& row);

    MasterText CardLimitBreakMasterID;
    MasterInt LimitBreakCount;
    MasterValue<GameDefine::EUnitLimitBreakParameterUpType> Status = GameDefine::EUnitLimitBreakParameterUpType::None;
    MasterInt Value; // for StatusUp, a pattern number of MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS
};

// The rises, per mille, that a limit break's status bonus gives.
class MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS : public MasterRecord<MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS> {
public:
    void SetData(const ResponseMasterDataLimitBreakAddStatus& row);

    MasterInt Pattern_no;
    MasterInt Life_up_rate;
    MasterInt Aatk_up_rate;
    MasterInt Def_up_rate;
    MasterInt Vit_up_rate;
    MasterInt Mnd_up_rate;
};

} // namespace VQX
