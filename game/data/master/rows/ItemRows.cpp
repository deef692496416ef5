/*
 * Lists the keys of items, their categories and the ways to refill stamina.
 */
#include "game/data/master/rows/ItemRows.h"

#include "engine/base/Fields.h"

namespace VQX {

void ResponseMasterDataItem::ListFields(Fields& fields)
{
    FIELDS(fields, item_master_id, item_name, item_name_ruby, item_category_master_id, flavor_text_master_id,
           icon_picture_master_id, rarity, sell_price);
}

void ResponseMasterDataItemCategory::ListFields(Fields& fields)
{
    FIELDS(fields, item_category_master_id, item_category_name);
}

void ResponseMasterDataStaminaRecoverItem::ListFields(Fields& fields)
{
    // The member names double as the keys of the data, so correcting "sutamina" in a member would
    // change the key. The stamina_kind and stamina_recover_type keys really do have the usual
    // spelling.
    FIELDS(fields, sutamina_recover_item_master_id, sutamina_recover_item_kind, sutamina_recover_item_value,
           sutamina_recover_item_num, sutamina_recover_item_recover_percent, stamina_kind, stamina_recover_type,
           start_date, end_date);
}

} // namespace VQX
