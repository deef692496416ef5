/*
 * Rebuilds the list of refinable swords from a reply and completes each entry's recipe with master
 * rows. Entries are found and marked as new by the id of the owned sword.
 */
#include "game/data/player/equipment/UserWeaponRefineSack.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/wire/menus/WeaponRecords.h"

namespace VQX {

void UserWeaponRefineSack::UpdateSack(const ResponseUserWeaponRefineSack& reply)
{
    refineList = CreateRecords<UserWeaponRefineData>(reply.weapon_smelting_recipe_list);
    // The sword halves already read their master rows while the records were created, so just the
    // recipes are left.
    for (const auto& refine : refineList)
        refine->recipeData->ReadMasterData(readMasterItemDataDelegate);
    GameManager::EntryNewItemHasId(GameManager::NewItemHasId::Refine, GetUserWeaponIdList());
}

std::shared_ptr<UserWeaponRefineData> UserWeaponRefineSack::GetRefine_ByIndex(int index) const
{
    return ElementOrEmpty(refineList, index);
}

std::shared_ptr<UserWeaponRefineData> UserWeaponRefineSack::GetRefine_ByUserId(int userWeaponID) const
{
    // Compares through a method that reads the nested sword; an entry without one answers 0.
    return FindRecord(refineList, &UserWeaponRefineData::UserWeaponID, userWeaponID);
}

std::vector<int> UserWeaponRefineSack::GetUserWeaponIdList() const
{
    return CollectIds(refineList, &UserWeaponRefineData::UserWeaponID);
}

} // namespace VQX
