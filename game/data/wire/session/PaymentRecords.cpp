/*
 * Lists the keys of the payment account, purchase and serial code records, and adds a few lookups
 * on the replies. Requests put the RequestData fields before their own and the top-level replies
 * do the same with ResponseRootData, while the small records nested in a reply list only their own
 * keys. A purchase runs through three pairs: a product id from ResponseSetCoinGet goes into
 * RequestSetCoinPost, and the transaction it opens is named again in RequestSetCoinPut along with
 * the receipt.
 */
#include "game/data/wire/session/PaymentRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace VQX::Network::HttpDefine {

void RequestZelvoAccountCheck::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, uuid, device_type);
}

void ResponseZelvoAccountCheck::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, responseBody, statusCode);
}

void RequestZelvoGetPeople::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, getZelvoProfile, getZelvoExtProfile, getMoneyField);
}

// Splits birthYearMonth at the dashes and reads the first two parts, so "2000-04" gives {2000, 4}.
// A part that does not parse becomes 0, so callers can meet a month or year of 0 as well as the
// {1, 1} below.
std::pair<int, int> ResponseZelvoGetPeople::GetBirthDay() const
{
    const auto parts = Strings::Split(birthYearMonth, '-');
    // An empty text or one without a dash has fewer than two parts; returning here keeps parts[1]
    // from being read out of range.
    if (parts.size() < 2)
        return {1, 1};
    return {Strings::ParseInt(parts[0]).value_or(0), Strings::ParseInt(parts[1]).value_or(0)};
}

void ResponseZelvoGetPeople::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, iosDeviceToken, androidRegistrationId, cesaLimitAge, birthYearMonth, chargeMoneyTotal,
           chargeMoneyThisMonth, lastChargeDate);
}

void RequestZelvoPutPeople::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, birthYearMonth);
}

void ResponseZelvoPutPeople::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, statusCode);
}

void ResponseZelvoGetCesa::CesaData::ListFields(Fields& fields)
{
    FIELDS(fields, limit, age);
}

void ResponseZelvoGetCesa::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, entry, startIndex, itemsPerPage, totalResults);
}

// IsZelvoError reads the statusCode listed here and takes everything but 0 as an error, so a
// record still at its default counts as no error.
void ResponseZelvoErrorData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, responseBody, statusCode);
}

void RequestSetCoinPost::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, device_type, product_id, yen, id_token);
}

void ResponseSetCoinPost::Data::ListFields(Fields& fields)
{
    FIELDS(fields, zelvoTransId, quorvOrderId);
}

void ResponseSetCoinPost::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, coin_create);
}

// The transaction id is an int here, whereas ResponseSetCoinPost::Data holds zelvoTransId as text,
// so it has to be converted between the two calls.
void RequestSetCoinPut::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, device_type, zelvoTrans_id, data1, data2);
}

void ResponseSetCoinPut::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, statusCode, coinUpdate);
}

void ResponseSetCoinGet::ProductData::ListFields(Fields& fields)
{
    FIELDS(fields, virtual_money_product_id, virtual_money_name, price, paid_virtual_money, free_virtual_money,
           description);
}

// Copies the ids in the order of the product list, duplicates included; an empty list gives an
// empty result.
std::vector<std::string> ResponseSetCoinGet::GetProductIDs() const
{
    std::vector<std::string> ids;
    for (const ProductData& product : virtual_money_product_list)
        ids.push_back(product.virtual_money_product_id);
    return ids;
}

// The result points into virtual_money_product_list: it holds only while this reply lives and its
// list is not changed. An unknown id gives null, and of two products with the same id the first is
// found.
const ResponseSetCoinGet::ProductData* ResponseSetCoinGet::GetProductData_ByProductID(std::string_view productId) const
{
    const auto found = std::ranges::find(virtual_money_product_list, productId, &ProductData::virtual_money_product_id);
    return found == virtual_money_product_list.end() ? nullptr : &*found;
}

void ResponseSetCoinGet::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, virtual_money_product_list);
}

void RequestZelvoPostSerialCode::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, serialCode);
}

void ResponseSerialCode::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, result, mail_attachment_result);
}

} // namespace VQX::Network::HttpDefine
