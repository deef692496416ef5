/*
 * Sends the calls that list, forge, refine and reinforce weapons. FetchList reads the recipe and
 * refine lists into a sack that the caller passes in. Forging and refining turn a recipe into a
 * request through RequestFor, and like reinforcing they leave the reply to the caller.
 */
#include "game/network/calls/WeaponCalls.h"

#include "engine/base/Log.h"
#include "game/data/player/equipment/UserWeaponRecipeSack.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {
namespace {

using namespace HttpDefine;

// Both request types need these three fields. Whatever else a type holds is left for the caller to
// set, as RefineWeapon does with the weapon's id.
template <class Request>
Request RequestFor(const UserWeaponRecipeData& recipe)
{
    Request request;
    request.weaponReciptMasterId = recipe.WeaponRecipeMasterID();
    request.currency_type = recipe.CurrencyType();
    request.pay_value = recipe.PayValue();
    return request;
}

// Returns the call unsent, so each caller adds its own callback. The handler shares ownership of
// the sack, which keeps it alive until the reply is handled. With a null sack the call still goes
// out, but the reply is not stored.
template <class Reply, class Sack>
ApiCall FetchList(Endpoint endpoint, std::shared_ptr<Sack> sack)
{
    return ApiCall::Get(endpoint).OnReply<Reply>([sack](const Reply& reply) {
        if (sack)
            sack->UpdateSack(reply);
    });
}

} // namespace

Task ReinforceWeapon(RequestReinforceWeaponData inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_REINFORCE_WEAPON).Id(inReqData.userWeaponId).Body(inReqData).Send(callback);
}

// Uses the same endpoint and id as the overload above; only the request type in the body differs.
Task ReinforceWeapon(RequestLimitBreakWeaponData inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_REINFORCE_WEAPON).Id(inReqData.userWeaponId).Body(inReqData).Send(callback);
}

Task GetWeaponRecipeSack(std::shared_ptr<UserWeaponRecipeSack> outSack, DelegateContactEnd callback)
{
    return FetchList<ResponseUserWeaponRecipeSack>(OSTREL_API_CMD_GET_WEAPON_RECIPE_LIST, outSack).Send(callback);
}

Task CreateWeapon(std::shared_ptr<UserWeaponRecipeData> inRecipeData, DelegateContactEnd callback)
{
    // The recipe is read before anything is sent, so inRecipeData must not be null.
    const auto request = RequestFor<RequestCreateWeaponData>(*inRecipeData);
    co_await ApiCall::Post(OSTREL_API_CMD_POST_CREATE_WEAPON)
        .Id(request.weaponReciptMasterId)
        .Body(request)
        .Send(callback);
}

Task GetWeaponRefineSack(std::shared_ptr<UserWeaponRefineSack> outSack, DelegateContactEnd callback)
{
    // Logs the result before passing it on, and copes with an empty callback.
    const auto logAndCallBack = [callback](const ContactResult& result) {
        Log::Info("* RefineConnect:{}", result.IsSuccess() ? "True" : "False");
        Log::Info("* str:{}", result.resultStr);
        if (callback)
            callback(result);
    };
    return FetchList<ResponseUserWeaponRefineSack>(OSTREL_API_CMD_GET_REFINE_WEAPON_LIST, outSack).Send(logAndCallBack);
}

Task RefineWeapon(std::shared_ptr<UserWeaponRefineData> inRefineData, DelegateContactEnd callback)
{
    // Both inRefineData and its recipeData must be set. The path carries the recipe's id, while
    // the weapon being refined is named only in the body.
    auto request = RequestFor<RequestRefineWeaponData>(*inRefineData->recipeData);
    request.user_weapon_id = inRefineData->UserWeaponID();
    co_await ApiCall::Post(OSTREL_API_CMD_POST_REFINE_WEAPON)
        .Id(request.weaponReciptMasterId)
        .Body(request)
        .Send(callback);
}

} // namespace VQX::GameManager
