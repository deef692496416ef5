// The player's account at the payment service, which the game server relays: the age band, the birth month and
// this month's spending. A birth month is registered once; the age band follows from it by the server's clock.
#include "engine/base/Strings.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/Player.h"

#include <regex>

namespace VQX::Testing {
namespace {

constexpr std::string_view AccountPart = "zelvo_people";
// Refused as an invalid entry, which leaves the player where they are.
constexpr int InvalidBirthMonth = 422;
constexpr int CloseButton = 8;

// The upper ages of the bands of the purchase limit; the last band is open.
constexpr int BandUpperAges[] = {15, 19};
constexpr int OpenBand = 20;

JsonValue AccountOf(const Player& player)
{
    JsonValue account = player.Part(AccountPart).value_or(JsonValue::Object{});
    for (const auto& [key, empty] : {std::pair<const char*, JsonValue>{"iosDeviceToken", ""},
                                     {"androidRegistrationId", ""},
                                     {"cesaLimitAge", 0},
                                     {"birthYearMonth", ""},
                                     {"chargeMoneyTotal", 0},
                                     {"chargeMoneyThisMonth", 0},
                                     {"lastChargeDate", ""}}) {
        if (!account.Contains(key))
            account.Set(key, empty);
    }
    return account;
}

int BandOf(int year, int month, DateTime now)
{
    const int age = now.Year() - year - (now.Month() < month ? 1 : 0);
    for (const int upper : BandUpperAges) {
        if (age <= upper)
            return upper;
    }
    return OpenBand;
}

JsonValue GetAccount(CallContext& context)
{
    return AccountOf(context.Caller());
}
SERVER_CALL("POST", "api/v1/zelvo/people", Player, GetAccount);

JsonValue RegisterBirthMonth(CallContext& context)
{
    const std::string birth = context.RequiredText("birthYearMonth");
    std::smatch parts;
    static const std::regex Form(R"((\d{4})-(\d{2}))");
    if (!std::regex_match(birth, parts, Form))
        throw ApiError(InvalidBirthMonth, "生年月の形が正しくありません。", CloseButton);
    const int year = std::stoi(parts[1]);
    const int month = std::stoi(parts[2]);
    const bool isFuture = year > context.now.Year() || (year == context.now.Year() && month > context.now.Month());
    if (month < 1 || month > 12 || year < 1900 || isFuture)
        throw ApiError(InvalidBirthMonth, "その生年月は登録できません。", CloseButton);

    JsonValue account = AccountOf(context.Caller());
    if (!account["birthYearMonth"].AsText().empty())
        throw ApiError(InvalidBirthMonth, "生年月はすでに登録されています。", CloseButton);
    account.Set("birthYearMonth", birth);
    account.Set("cesaLimitAge", BandOf(year, month, context.now));
    context.Caller().SetPart(AccountPart, account);
    account.Set("statusCode", 0);
    return account;
}
SERVER_CALL("PUT", "api/v1/zelvo/people", Player, RegisterBirthMonth);

} // namespace
} // namespace VQX::Testing
