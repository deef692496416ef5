/*
 * Answers the avatar builder's questions from the hand-over record, one small function for each.
 */
#include "game/battle/handover/BattleResident.h"

#include "game/avatar/AvatarResident.h"
#include "game/battle/handover/BattleData.h"

namespace VQX::Battle {

AvatarResidentHooks AvatarResidentOfBattle()
{
    // Each function fetches the record when it is called and captures nothing, so the hooks can be
    // made before anything is loaded and keep no asset alive themselves.
    return {
        .isLoaded = [] { return GameManager::GetBattleData().IsLoadedResidentResource(); },
        .load = [] { return GameManager::GetBattleData().LoadResidentResource(false); },
        .baseModel = [] { return GameManager::GetBattleData().GetAvatarBaseModel(); },
        .shadowModel = [] { return GameManager::GetBattleData().GetAvatarShadowModel(); },
        .unitParam = [](std::string_view id) { return GameManager::GetBattleData().GetAvatarUnitParam(id); },
        .equipParam = [](std::string_view id) { return GameManager::GetBattleData().GetAvatarEquipParam(id); },
    };
}

} // namespace VQX::Battle
