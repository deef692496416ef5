#include "game/data/player/equipment/UserWeaponSack.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/player/PlayerFiles.h"

namespace VQX {

void UserWeaponSack::UpdateSack()
{
    Clear();
    const auto player = PlayerFiles::LoadUserData();
    if (!player)
        return;

    if (player->weapon_list)
        SetFrameLevel(player->weapon_list->level, player->weapon_list->limit);
    for (const auto& row : player->weapon_list->weapon_list) {
        auto weapon = std::make_shared<UserWeaponData>();
        weapon->SetData_Shallow(row);
        weapons.Append(std::move(weapon));
    }
    GameManager::EntryNewItemHasId(GameManager::NewItemHasId::Weapon, GetUserWeaponIdList());
}

int UserWeaponSack::GetDataNumByMasterID(const std::string& masterID) const
{
    return CountRecords(DataList(), &UserWeaponData::MasterWeaponID, masterID);
}

// Not through the index, which after a removal finds the last of a repeated id.
std::shared_ptr<UserWeaponData> UserWeaponSack::GetDataByID(int userWeaponID, bool isClone) const
{
    return CloneIf(isClone, FindRecord(DataList(), &UserWeaponData::UserWeaponID, userWeaponID));
}

} // namespace VQX
