#pragma once

#include "game/data/player/PlayerRecord.h"

namespace VQX::Network::HttpDefine {
struct ResponseZelvoGetPeople;
}

namespace VQX {

// The player's account at the payment service.
class UserZelvoPeopleData : public PlayerRecord<UserZelvoPeopleData> {
public:
    void UpdateBasicField(const Network::HttpDefine::ResponseZelvoGetPeople& reply);
    void UpdateMoneyField(const Network::HttpDefine::ResponseZelvoGetPeople& reply);
    void UpdateAll(const Network::HttpDefine::ResponseZelvoGetPeople& reply);

    bool IsRegistBirthDay() const { return !BirthYearMonth().empty(); }
    // The year and the month; both 1 when none is registered.
    std::pair<int, int> GetBirthDay() const;

    PlayerText IOS_DeviceToken;
    PlayerText AndroidRegistrationID;
    PlayerInt CesaLimitAge;    // chooses the limit on purchases
    PlayerText BirthYearMonth; // "2001-09"
    PlayerInt ChargeMoneyTotal;
    PlayerInt ChargeMoneyThisMonth;
    PlayerText LastChargeDate;
};

} // namespace VQX
