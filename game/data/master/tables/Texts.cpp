/*
 * Copies rows of flavour texts, skill texts and named tuning values into their records. Each
 * SetData stores an ID and the one value that belongs to it, unchanged, and looks up no other
 * record.
 */
#include "game/data/master/tables/Texts.h"

#include "game/data/master/rows/SkillRows.h"
#include "game/data/master/rows/TextRows.h"

namespace VQX {

void MASTER_DATA_FLAVOR_TEXT::SetData(const ResponseMasterDataFlavorText& row)
{
    FlavorTextMasterID = row.flavor_text_master_id;
    FlavorText = row.flavor_text;
}

void MASTER_DATA_SKILL_TEXT::SetData(const ResponseMasterDataSkillText& row)
{
    SkillTextMasterID = row.skill_text_master_id;
    Text = row.text;
}

void MASTER_DATA_INT_PROPERTY::SetData(const ResponseMasterDataIntProperty& row)
{
    IntPropertyMasterID = row.int_property_master_id;
    Value = row.value;
}

void MASTER_DATA_STRING_PROPERTY::SetData(const ResponseMasterDataStringProperty& row)
{
    StringPropertyMasterID = row.string_property_master_id;
    Value = row.value;
}

} // namespace VQX
