#pragma once

#include "game/core/define/HomeTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseUserProfileData;
struct ResponseUserProfileData_Deep;

// Another player, with the unit that they show and lend. A part that they lack is none.
class UserProfileData : public PlayerRecord<UserProfileData> {
public:
    void SetData(const ResponseUserProfileData& row, bool isReadMaster = true,
                 GameDefine::EFriendStatus friendStatus = GameDefine::EFriendStatus::Invalid);
    void SetData(const ResponseUserProfileData_Deep& row);
    // Clones every part.
    void Copy(const UserProfileData& source);

    bool IsEmpty() const { return UserID() == 0; }
    bool IsEmptyEquipUnit() const { return !appendUnitCardData; }
    bool IsEmptyEquipWeapon() const { return !weaponData; }
    bool IsEmptyEquipAmulet() const { return !amuletData; }
    std::string UserID_Str() const { return std::to_string(UserID()); }
    int UnitCardPlace_Int() const { return static_cast<int>(UnitCardPlace_Type()); }

    const std::shared_ptr<UserPlayerMixedData>& PlayerMixiedData() const { return playerMixedData; }
    const std::shared_ptr<UserUnitCardData>& UnitCardData() const { return unitCardData; }
    const std::shared_ptr<UserUnitCardData>& AppendUnitCardData() const { return appendUnitCardData; }
    const std::shared_ptr<UserWeaponData>& WeaponData() const { return weaponData; }
    const std::shared_ptr<UserAmuletData>& AmuletData() const { return amuletData; }
    const std::shared_ptr<UserCharacterData>& CharacterData() const { return characterData; }
    const std::shared_ptr<UserCharacterData>& AppendCharacterData() const { return appendCharacterData; }

    // With no leader and no formation.
    int CalcCombatPower() const;
    // Of the unit of `source`, or of this profile's own.
    int CalcUnitParameter(GameDefine::EUnitParameterType type, const UserProfileData* source = nullptr) const;

    PlayerInt UserID;
    PlayerValue<GameDefine::ELine> UnitCardPlace_Type = GameDefine::ELine::Front;
    PlayerValue<GameDefine::EFriendStatus> FriendStatus = GameDefine::EFriendStatus::Invalid;

private:
    template <class Row, class... Options>
    void SetRow(const Row& row, Options... options);

    std::shared_ptr<UserPlayerMixedData> playerMixedData;
    std::shared_ptr<UserUnitCardData> unitCardData;
    std::shared_ptr<UserUnitCardData> appendUnitCardData;
    std::shared_ptr<UserWeaponData> weaponData;
    std::shared_ptr<UserAmuletData> amuletData;
    std::shared_ptr<UserCharacterData> characterData;
    std::shared_ptr<UserCharacterData> appendCharacterData;
};

} // namespace VQX
