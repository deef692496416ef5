#include "game/data/player/party/UserPartySupportData.h"

#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {

void UserPartySupportData::Copy(const UserPartySupportData& source)
{
    UserCardID = source.UserCardID;
    readUserSupportCardData = CloneOrNone(source.readUserSupportCardData);
}

void UserPartySupportData::SetSupport(int userCardID)
{
    UserCardID = userCardID;
    readUserSupportCardData = GameManager::GetUserData().GetUserData_SupportCard_ByID(userCardID);
}

void UserPartySupportData::SetSupport(const ResponseUserSupportCard_Deep& row)
{
    UserCardID = row.user_support_chara_id;
    readUserSupportCardData = UserSupportCardData::Create(row);
}

void UserPartySupportData::SetSupport(const ResponseUserSupportCard_Shallow& row)
{
    UserCardID = row.user_support_chara_id;
    readUserSupportCardData = UserSupportCardData::Create(row);
}

} // namespace VQX
