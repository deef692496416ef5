#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/menus/WeaponRecords.h"

namespace VQX {
class UserWeaponRecipeData;
class UserWeaponRecipeSack;
class UserWeaponRefineData;
class UserWeaponRefineSack;
} // namespace VQX

// Forging, refining and reinforcing swords. None of these changes what the player owns: the caller applies the reply.
namespace VQX::GameManager {

Task ReinforceWeapon(RequestReinforceWeaponData inReqData, DelegateContactEnd callback = {});
Task ReinforceWeapon(RequestLimitBreakWeaponData inReqData, DelegateContactEnd callback = {});

Task GetWeaponRecipeSack(std::shared_ptr<UserWeaponRecipeSack> outSack, DelegateContactEnd callback = {});
Task CreateWeapon(std::shared_ptr<UserWeaponRecipeData> inRecipeData, DelegateContactEnd callback = {});

Task GetWeaponRefineSack(std::shared_ptr<UserWeaponRefineSack> outSack, DelegateContactEnd callback = {});
Task RefineWeapon(std::shared_ptr<UserWeaponRefineData> inRefineData, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
