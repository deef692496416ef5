/*
 * Copies the response rows for a unit card's parameters and limit breaks into master records. The
 * initial and base-up tables keep their own id and hand the seven numbers to the shared
 * CardParameters part, where GetParameter reads them by type.
 */
#include "game/data/master/tables/UnitParameters.h"

#include "game/data/master/rows/UnitRows.h"

namespace VQX {

void CardParameters::SetParameters(const CardParameterRow& row)
{
    // The order matters: GetParameter uses the number of the type as the index, so a swapped pair
    // would return one parameter in place of the other.
    values = std::array{row.life, row.atk, row.def, row.vit, row.mnd, row.dex, row.con};
}

void MASTER_DATA_CARD_INITIAL_PARAMETER::SetData(const ResponseMasterDataCardInitialParameter& row)
{
    CardInitialParameterMasterID = row.card_initial_parameter_master_id;
    SetParameters(row);
}

void MASTER_DATA_CARD_BASE_UP_PARAMETER::SetData(const ResponseMasterDataCardBaseUpParameter& row)
{
    CardBaseUpParameterMasterID = row.card_base_up_parameter_master_id;
    SetParameters(row);
}

void MASTER_DATA_UNIT_CARD_LIMIT_BREAK::SetData(const ResponseMasterDataUnitCardLimitBreak& row)
{
    CardLimitBreakMasterID = row.card_limit_break_master_id;
    LimitBreakCount = row.limit_break_count;
    Status = static_cast<GameDefine::EUnitLimitBreakParameterUpType>(row.status);
    Value = row.value;
}

void MASTER_DATA_CARD_LIMIT_BREAK_ADD_STATUS::SetData(const ResponseMasterDataLimitBreakAddStatus& row)
{
    Pattern_no = row.pattern_no;
    Life_up_rate = row.life_up_rate;
    Aatk_up_rate = row.atk_up_rate;
    Def_up_rate = row.def_up_rate;
    Vit_up_rate = row.vit_up_rate;
    Mnd_up_rate = row.mnd_up_rate;
}

} // namespace VQX
