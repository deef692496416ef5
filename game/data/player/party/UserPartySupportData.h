#pragma once

#include "game/data/player/PlayerRecord.h"

namespace VQX {

// A support slot of a party.
class UserPartySupportData : public PlayerRecord<UserPartySupportData> {
public:
    // Clones the cached record.
    void Copy(const UserPartySupportData& source);
    bool Compare(const UserPartySupportData& other) const { return UserCardID() == other.UserCardID(); }
    bool IsEmpty() const { return UserCardID() < 1; }

    void SetSupport(int userCardID);
    void SetSupport(const ResponseUserSupportCard_Deep& row);
    void SetSupport(const ResponseUserSupportCard_Shallow& row);
    void UpdateSupportCardReadData_FromLocal() { SetSupport(UserCardID()); }

    PlayerInt UserCardID;
    std::shared_ptr<UserSupportCardData> readUserSupportCardData;
};

} // namespace VQX
