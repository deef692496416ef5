/*
 * Lists the fields of the key shop's products, of its list reply and of the buy request.
 */
#include "game/data/wire/quests/KeyShopRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

void questKeyShop::ListFields(Fields& fields)
{
    FIELDS(fields, quest_key_shop_master_id, quest_key_shop_name, quest_key_shop_detail, currency_kind, need_num,
           item_master_id, item_num);
}

void questKeyShopList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, quest_key_shop_list);
}

void RequestBuyKey::ListFields(Fields& fields)
{
    // The base's fields go first; without this call the request would lose them.
    RequestData::ListFields(fields);
    FIELDS(fields, quest_key_shop_master_id);
}

} // namespace VQX
