/*
 * Names the members of the selling, item-use and exchange records for a Fields object. Requests
 * list RequestData first, replies list ResponseRootData first, and the exchange data nests from
 * shop to entry to the terms of that entry. The totals and counts are plain members: nothing here
 * derives sell_price from the lists beside it.
 */
#include "game/data/wire/menus/ShopRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

// Although it is just a list element, this struct derives from RequestData, and the base call is
// what puts the request members into each element.
void RequestUserItemShopSellItemData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_item_id, num);
}

void RequestUserItemShopSell::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, sell_user_item_list, sell_user_support_chara_ids, sell_user_weapon_ids, sell_user_amulet_ids,
           sell_price);
}

// Takes the id by value and moves it into the member, so a caller passing a temporary pays for no
// copy. The default constructor leaves the id empty, to be set before use.
RequestUserUseStaminaRecoverItem::RequestUserUseStaminaRecoverItem(std::string itemMasterId)
    : sutamina_recover_item_master_id(std::move(itemMasterId))
{}

void RequestUserUseStaminaRecoverItem::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, sutamina_recover_item_master_id);
}

// Kept as a plain struct without a base: AddExchangeItem fills it with braces in the order entry
// id, count, and a RequestData base with its virtual ListFields would stop that from compiling.
void RequestExchangeItemData::ExchangeItemInfo::ListFields(Fields& fields)
{
    FIELDS(fields, user_item_exchange_id, num);
}

void RequestExchangeItemData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, user_item_exchange_list);
}

void ResponseItemSetData::ListFields(Fields& fields)
{
    ResponseRewardDataBase::ListFields(fields);
    FIELDS(fields, item_set_master_id, conversion, conversion_attachment_type, conversion_attachment_content,
           conversion_attachment_num);
}

// The reward and conversion members are declared in ExchangeData itself, not inherited from
// ResponseRewardDataBase. A member added to that base reaches item_bonus_list elements but not
// this list.
void ResponseUserExchangeItemData::ExchangeData::ListFields(Fields& fields)
{
    FIELDS(fields, item_exchange_master_id, item_exchange_group_master_id, update_type, limit_num, start_date, end_date,
           low_order_master_type, low_order_item_master_id, low_order_item_num, mail_attachment_type,
           mail_attachment_content, mail_attachment_option, mail_attachment_num, item_bonus_list, conversion,
           conversion_attachment_type, conversion_attachment_content, conversion_attachment_num, closed, is_new);
}

// limit_num, start_date and end_date exist here and again inside item_exchange_data. They are
// separate values, so code must choose which level it reads.
void ResponseUserExchangeItemData::ListFields(Fields& fields)
{
    FIELDS(fields, user_item_exchange_id, item_exchange_master_id, limit_num, start_date, end_date, item_exchange_data);
}

void ResponseUserExchangeGroupData::ListFields(Fields& fields)
{
    FIELDS(fields, item_exchange_group_master_id, item_exchange_group_button_image_url_master_id,
           item_exchange_group_type, detail_page_url_master_id, start_date, end_date, user_item_exchange_list);
}

void ResponseUserExchangeSack::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, item_exchange_list, mail_attachment_list);
}

void ResponseUserItemShopSell::ItemData::ListFields(Fields& fields)
{
    FIELDS(fields, user_item_ida, user_id, item_master_id, num);
}

void ResponseUserItemShopSell::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_sell_item_list);
}

} // namespace VQX
