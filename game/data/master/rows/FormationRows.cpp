/*
 * Lists the keys of formations and their panel effects; both formation forms list the shared row
 * first, then eight numbered effect keys.
 */
#include "game/data/master/rows/FormationRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataFormationEffect::ListFields(Fields& fields)
{
    FIELDS(fields, formation_effect_master_id, application_status, value, level_add_value);
}

void FormationRow::ListFields(Fields& fields)
{
    FIELDS(fields, formation_master_id, formation_name, formation_name_ruby, rarity);
}

void ResponseMasterDataFormation_Shallow::ListFields(Fields& fields)
{
    FormationRow::ListFields(fields);
    // Numbering starts at 1 by default, so element 0 belongs to formation_effect_master_id01 and
    // element 7 to formation_effect_master_id08.
    ListNumbered(fields, "formation_effect_master_id", formation_effect_master_id);
}

void ResponseMasterDataFormation_Deep::ListFields(Fields& fields)
{
    FormationRow::ListFields(fields);
    ListNumbered(fields, "formation_effect_master_id", formation_effect_master_id);
}

} // namespace VQX
