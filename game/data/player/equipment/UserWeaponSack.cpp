#include "game/data/player/equipment/UserWeaponSack.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/player/PlayerFiles.h"

namespace VQX {

void UserWeaponSack::UpdateSack()
{
    Clear();
    if (const auto player = PlayerFiles::LoadUserData())
        SetData(*player->weapon_list);
}

void UserWeaponSack::SetData(const ResponseUserWeaponSackRootData& list)
{
    weapons = {};
    // A list that was left out reads as one of level 0.
    SetFrameLevel(std::max(list.level, 1), list.limit);
    for (const auto& row : list.weapon_list) {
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
