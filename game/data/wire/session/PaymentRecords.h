#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"

// The payment account, premium currency and serial codes.
namespace VQX::Network::HttpDefine {

// Logs in to the payment account.
struct RequestZelvoAccountCheck : RequestData {
    std::string uuid;
    int device_type = 0;

    void ListFields(Fields& fields) override;
};

// The payment service's answer to a login, as the game server passes it on.
struct ResponseZelvoAccountCheck : ResponseRootData {
    std::string responseBody;
    int statusCode = 0;

    void ListFields(Fields& fields);
};

// Each key is 1 to ask for that part of the account, else 0.
struct RequestZelvoGetPeople : RequestData {
    int getZelvoProfile = 0;
    int getZelvoExtProfile = 0;
    int getMoneyField = 0;

    void ListFields(Fields& fields) override;
};

// The payment account: its age band and what it has spent.
struct ResponseZelvoGetPeople : ResponseRootData {
    std::string iosDeviceToken;
    std::string androidRegistrationId;
    int cesaLimitAge = 0;
    std::string birthYearMonth;
    int chargeMoneyTotal = 0;
    int chargeMoneyThisMonth = 0;
    std::string lastChargeDate;

    // The year and the month; both 1 when the account has none.
    std::pair<int, int> GetBirthDay() const;

    void ListFields(Fields& fields);
};

// Registers the player's year and month of birth, as "2000-04".
struct RequestZelvoPutPeople : RequestData {
    std::string birthYearMonth;

    void ListFields(Fields& fields) override;
};

// The payment service's answer to a change of the account.
struct ResponseZelvoPutPeople : ResponseRootData {
    int statusCode = 0;

    void ListFields(Fields& fields);
};

// A page of purchase-limit brackets.
struct ResponseZelvoGetCesa : ResponseRootData {
    // The monthly `limit` of players under `age`.
    struct CesaData {
        int limit = 0;
        int age = 0;

        void ListFields(Fields& fields);
    };

    std::vector<CesaData> entry;
    int startIndex = 0;
    int itemsPerPage = 0;
    int totalResults = 0;

    void ListFields(Fields& fields);
};

// The payment service's error answer.
struct ResponseZelvoErrorData : ResponseRootData {
    std::string responseBody;
    int statusCode = 0;

    bool IsZelvoError() const { return statusCode != 0; }
    void ListFields(Fields& fields);
};

// Starts a purchase of premium currency.
struct RequestSetCoinPost : RequestData {
    int device_type = 0;
    std::string product_id;
    int yen = 0;
    std::string id_token;

    void ListFields(Fields& fields) override;
};

// The transaction that a purchase has opened.
struct ResponseSetCoinPost : ResponseRootData {
    struct Data {
        std::string zelvoTransId;
        std::string quorvOrderId;

        void ListFields(Fields& fields);
    };

    Nested<Data> coin_create;

    void ListFields(Fields& fields);
};

// Sends the store receipt: `data1` the purchase data, `data2` its signature, `zelvoTrans_id` the transaction id from
// the purchase start.
struct RequestSetCoinPut : RequestData {
    int device_type = 0;
    int zelvoTrans_id = 0;
    std::string data1;
    std::string data2;

    void ListFields(Fields& fields) override;
};

// Whether a receipt has been credited.
struct ResponseSetCoinPut : ResponseRootData {
    int statusCode = 0;
    bool coinUpdate = false;

    void ListFields(Fields& fields);
};

// The packs of premium currency on sale.
struct ResponseSetCoinGet : ResponseRootData {
    struct ProductData {
        std::string virtual_money_product_id;
        std::string virtual_money_name;
        int price = 0;
        int paid_virtual_money = 0;
        int free_virtual_money = 0;
        std::string description;

        void ListFields(Fields& fields);
    };

    std::vector<ProductData> virtual_money_product_list;

    std::vector<std::string> GetProductIDs() const;
    const ProductData* GetProductData_ByProductID(std::string_view productId) const;

    void ListFields(Fields& fields);
};

// Redeems a serial code.
struct RequestZelvoPostSerialCode : RequestData {
    std::string serialCode;

    void ListFields(Fields& fields) override;
};

// The rewards granted for a serial code.
struct ResponseSerialCode : ResponseRootData {
    int result = 0;
    std::vector<ResponseRewardDataBase> mail_attachment_result;

    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine
