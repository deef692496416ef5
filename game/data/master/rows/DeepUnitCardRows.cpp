/*
 * Lists the keys of unit cards whose linked rows arrive nested.
 */
#include "game/data/master/rows/DeepUnitCardRows.h"

#include "engine/base/Fields.h"

namespace VQX {

void UnitCardDeepRow::ListFields(Fields& fields)
{
    UnitCardRow::ListFields(fields);
    FIELDS(fields, school_master_id, card_initial_parameter_master_id, card_base_up_parameter_master_id,
           card_limit_break_master_id);
}

void ResponseMasterDataUnitCard_Deep::ListFields(Fields& fields)
{
    // Goes through both shared levels before adding the character, which stays out of
    // UnitCardDeepRow because its type differs: a nested record here, a plain id in the PVE form.
    UnitCardDeepRow::ListFields(fields);
    FIELDS(fields, character_master_id);
}

void PVEResponseMasterDataUnitCard_Deep::ListFields(Fields& fields)
{
    UnitCardDeepRow::ListFields(fields);
    FIELDS(fields, character_master_id);
}

} // namespace VQX
