#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"

// The exchange shops, selling and using items.
namespace VQX {

// One item stack to sell. The server expects a `send_timestamp` in each, which stays 0.
struct RequestUserItemShopSellItemData : HttpDefine::RequestData {
    int user_item_id = 0;
    int num = 0;

    void ListFields(Fields& fields) override;
};

// Sells owned things for game money.
struct RequestUserItemShopSell : HttpDefine::RequestData {
    std::vector<RequestUserItemShopSellItemData> sell_user_item_list;
    std::vector<int> sell_user_support_chara_ids;
    std::vector<int> sell_user_weapon_ids;
    std::vector<int> sell_user_amulet_ids;
    int sell_price = 0;

    void ListFields(Fields& fields) override;
};

// Uses a stamina recovery item.
struct RequestUserUseStaminaRecoverItem : HttpDefine::RequestData {
    std::string sutamina_recover_item_master_id;

    RequestUserUseStaminaRecoverItem() = default;
    explicit RequestUserUseStaminaRecoverItem(std::string itemMasterId);

    void ListFields(Fields& fields) override;
};

// Exchanges items in an exchange shop.
struct RequestExchangeItemData : HttpDefine::RequestData {
    // One exchange entry and how many times it is taken.
    struct ExchangeItemInfo {
        int user_item_exchange_id = 0;
        int num = 0;

        void ListFields(Fields& fields);
    };

    std::vector<ExchangeItemInfo> user_item_exchange_list;

    void AddExchangeItem(int userItemExchangeId, int count)
    {
        user_item_exchange_list.push_back({userItemExchangeId, count});
    }
    void ListFields(Fields& fields) override;
};

// One thing an exchange gives, and its conversion when it cannot be given as such.
struct ResponseItemSetData : ResponseRewardDataBase {
    std::string item_set_master_id;
    bool conversion = false;
    std::string conversion_attachment_type;
    std::string conversion_attachment_content;
    int conversion_attachment_num = 0;

    void ListFields(Fields& fields);
};

// One exchange entry: what it costs and what it gives.
struct ResponseUserExchangeItemData {
    // The terms of an exchange entry: limits, period, cost and the item set given.
    struct ExchangeData {
        std::string item_exchange_master_id;
        std::string item_exchange_group_master_id;
        std::string update_type;
        int limit_num = 0;
        std::string start_date;
        std::string end_date;
        std::string low_order_master_type;
        std::string low_order_item_master_id;
        int low_order_item_num = 0;
        std::string mail_attachment_type;
        std::string mail_attachment_content;
        std::string mail_attachment_option;
        int mail_attachment_num = 0;
        std::vector<ResponseItemSetData> item_bonus_list;
        bool conversion = false;
        std::string conversion_attachment_type;
        std::string conversion_attachment_content;
        int conversion_attachment_num = 0;
        std::string closed;
        int is_new = 0;

        void ListFields(Fields& fields);
    };

    int user_item_exchange_id = 0;
    std::string item_exchange_master_id;
    int limit_num = 0;
    std::string start_date;
    std::string end_date;
    Nested<ExchangeData> item_exchange_data;

    void ListFields(Fields& fields);
};

// One exchange shop with its period and entries.
struct ResponseUserExchangeGroupData {
    std::string item_exchange_group_master_id;
    std::string item_exchange_group_button_image_url_master_id;
    int item_exchange_group_type = 0;
    std::string detail_page_url_master_id;
    std::string start_date;
    std::string end_date;
    std::vector<ResponseUserExchangeItemData> user_item_exchange_list;

    void ListFields(Fields& fields);
};

// The exchange shops and the rewards granted with them.
struct ResponseUserExchangeSack : HttpDefine::ResponseRootData {
    std::vector<ResponseUserExchangeGroupData> item_exchange_list;
    std::vector<ResponsePresentAttachmentData> mail_attachment_list;

    void ListFields(Fields& fields);
};

// Reply of a sale: the item stacks that it changed.
struct ResponseUserItemShopSell : HttpDefine::ResponseRootData {
    struct ItemData {
        int user_item_ida = 0;
        int user_id = 0;
        std::string item_master_id;
        int num = 0;

        void ListFields(Fields& fields);
    };

    std::vector<ItemData> user_sell_item_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
