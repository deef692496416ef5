#pragma once

#include "game/data/wire/ApiBase.h"

// The shop that sells the keys of locked chapters.
namespace VQX {

// One product: `item_num` keys for `need_num` of the premium currency, whatever `currency_kind` says.
struct questKeyShop {
    std::string quest_key_shop_master_id;
    std::string quest_key_shop_name;
    std::string quest_key_shop_detail;
    int currency_kind = 0;
    int need_num = 0;
    std::string item_master_id;
    int item_num = 0;

    void ListFields(Fields& fields);
};

struct questKeyShopList : HttpDefine::ResponseRootData {
    std::vector<questKeyShop> quest_key_shop_list;

    void ListFields(Fields& fields);
};

// Buys a key.
struct RequestBuyKey : HttpDefine::RequestData {
    std::string quest_key_shop_master_id;

    void ListFields(Fields& fields) override;
};

} // namespace VQX
