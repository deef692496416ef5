#include "game/data/player/profile/UserZelvoPeopleData.h"

#include "game/data/wire/session/PaymentRecords.h"

namespace VQX {

void UserZelvoPeopleData::UpdateBasicField(const HttpDefine::ResponseZelvoGetPeople& reply)
{
    IOS_DeviceToken = reply.iosDeviceToken;
    AndroidRegistrationID = reply.androidRegistrationId;
    CesaLimitAge = reply.cesaLimitAge;
    BirthYearMonth = reply.birthYearMonth;
}

void UserZelvoPeopleData::UpdateMoneyField(const HttpDefine::ResponseZelvoGetPeople& reply)
{
    ChargeMoneyTotal = reply.chargeMoneyTotal;
    ChargeMoneyThisMonth = reply.chargeMoneyThisMonth;
    LastChargeDate = reply.lastChargeDate;
}

void UserZelvoPeopleData::UpdateAll(const HttpDefine::ResponseZelvoGetPeople& reply)
{
    UpdateBasicField(reply);
    UpdateMoneyField(reply);
}

std::pair<int, int> UserZelvoPeopleData::GetBirthDay() const
{
    HttpDefine::ResponseZelvoGetPeople account;
    account.birthYearMonth = BirthYearMonth();
    return account.GetBirthDay();
}

} // namespace VQX
