/*
 * Fetches or registers the player's account details, and copies the reply into the
 * UserZelvoPeopleData that the player data holds. Both calls read the same reply type. Each hands
 * it to its own handler, which decides how much of the account is overwritten.
 */
#include "game/network/calls/PaymentCalls.h"

#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserZelvoPeopleData.h"
#include "game/data/wire/session/PaymentRecords.h"
#include "game/network/Endpoints.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {
namespace {

using namespace HttpDefine;

void TakeAccount(const ResponseZelvoGetPeople& reply)
{
    UserZelvoPeopleData& account = GetUserData().ZelvoPeopleData();
    account.UpdateBasicField(reply);
    account.UpdateMoneyField(reply);
}

// Leaves the money fields as the last TakeAccount set them; only PostZelvoPeople asks for those.
void TakeRegistration(const ResponseZelvoGetPeople& reply)
{
    GetUserData().ZelvoPeopleData().UpdateBasicField(reply);
}

} // namespace

Task PostZelvoPeople(DelegateContactEnd callback)
{
    // The money field is asked for too, because TakeAccount copies it from the reply.
    RequestZelvoGetPeople request;
    request.getZelvoProfile = 1;
    request.getZelvoExtProfile = 1;
    request.getMoneyField = 1;
    return ApiCall::Post(OSTREL_API_CMD_POST_ZELVO_PEOPLE)
        .Body(request)
        .OnReply<ResponseZelvoGetPeople>(TakeAccount)
        .Send(callback);
}

Task PutZelvoPeople(std::string birthYearMonth, DelegateContactEnd callback)
{
    RequestZelvoPutPeople request;
    request.birthYearMonth = std::move(birthYearMonth);
    return ApiCall::Put(OSTREL_API_CMD_PUT_ZELVO_PEOPLE)
        .Body(request)
        .OnReply<ResponseZelvoGetPeople>(TakeRegistration)
        .Send(callback);
}

} // namespace VQX::GameManager
