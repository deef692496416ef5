#pragma once

#include "game/data/player/equipment/UserWeaponData.h"

namespace VQX {

// The player's swords, in the order of the player file.
class UserWeaponSack : public StorageFrame {
public:
    void Clear() { *this = {}; }
    // Rebuilds it from the player file.
    void UpdateSack();
    void RemoveDataByID(int userWeaponID) { weapons.Remove(userWeaponID, RepeatedId::LastWins); }

    const RecordList<UserWeaponData>& DataList() const { return weapons.List(); }
    int Num() const { return weapons.Count(); }
    int FreeSpaceNum() const { return Limit() - Num(); }
    std::vector<int> GetUserWeaponIdList() const { return weapons.Ids(); }
    int GetDataNumByMasterID(const std::string& masterID) const;
    // Always a copy.
    std::shared_ptr<UserWeaponData> GetDataByIndex(int index) const { return CloneOrNone(weapons.At(index)); }
    std::shared_ptr<UserWeaponData> GetDataByID(int userWeaponID, bool isClone = false) const;

private:
    IndexedRecords<UserWeaponData, &UserWeaponData::UserWeaponID> weapons;
};

} // namespace VQX
