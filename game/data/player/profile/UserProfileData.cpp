#include "game/data/player/profile/UserProfileData.h"

#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/wardrobe/UserCharacterData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/data/wire/player/ProfileRecords.h"

namespace VQX {
namespace {

using ParamCalculator::UnitLoadout;

// The records name their fills differently; these give each form of row its own.
void Fill(UserUnitCardData& card, const ResponseUserCardData_Shallow& row, bool isReadMaster)
{
    card.SetData_Shallow(row, isReadMaster);
}

void Fill(UserUnitCardData& card, const ResponseUserCardData_Deep& row)
{
    card.SetData_Deep(row);
}

void Fill(UserWeaponData& weapon, const ResponseUserWeaponData_Shallow& row, bool isReadMaster)
{
    weapon.SetData_Shallow(row, isReadMaster);
}

void Fill(UserWeaponData& weapon, const ResponseUserWeaponData_Deep& row)
{
    weapon.SetData_Deep(row);
}

template <class Record, class Row, class... Options>
void Fill(Record& record, const Row& row, Options... options)
{
    record.SetData(row, options...);
}

// A part that the player lacks comes as a row whose id is 0.
template <class Record, class Row, class... Options>
void CreatePart(std::shared_ptr<Record>& part, const Nested<Row>& row, int id, Options... options)
{
    if (id == 0)
        return;
    part = std::make_shared<Record>();
    Fill(*part, *row, options...);
}

} // namespace

void UserProfileData::SetData(const ResponseUserProfileData& row, bool isReadMaster,
                              GameDefine::EFriendStatus friendStatus)
{
    SetRow(row, isReadMaster);
    FriendStatus = friendStatus;
}

void UserProfileData::SetData(const ResponseUserProfileData_Deep& row)
{
    SetRow(row);
}

template <class Row, class... Options>
void UserProfileData::SetRow(const Row& row, Options... options)
{
    Clear();
    UserID = row.user_id;
    UnitCardPlace_Type = static_cast<GameDefine::ELine>(row.place);
    playerMixedData = UserPlayerMixedData::Create(*row.user_mixed_data);
    CreatePart(unitCardData, row.card_data, row.card_data->user_card_id, options...);
    CreatePart(appendUnitCardData, row.append_card_id01, row.append_card_id01->user_card_id, options...);
    // For the sword, it is the owner's id that tells.
    CreatePart(weaponData, row.weapon_data, row.weapon_data->user_id, options...);
    CreatePart(characterData, row.character_data, row.character_data->user_character_id, options...);
    CreatePart(appendCharacterData, row.append01_character_data, row.append01_character_data->user_character_id,
               options...);
    CreatePart(amuletData, row.amulet_data, row.amulet_data->user_amulet_id, options...);
}

void UserProfileData::Copy(const UserProfileData& source)
{
    *this = source;
    playerMixedData = CloneOrNone(playerMixedData);
    unitCardData = CloneOrNone(unitCardData);
    appendUnitCardData = CloneOrNone(appendUnitCardData);
    weaponData = CloneOrNone(weaponData);
    amuletData = CloneOrNone(amuletData);
    characterData = CloneOrNone(characterData);
    appendCharacterData = CloneOrNone(appendCharacterData);
}

int UserProfileData::CalcCombatPower() const
{
    return ParamCalculator::CalcCombatPower(
        UnitLoadout::Create(unitCardData, weaponData, amuletData, appendUnitCardData));
}

int UserProfileData::CalcUnitParameter(GameDefine::EUnitParameterType type, const UserProfileData* source) const
{
    const UserProfileData& shown = source ? *source : *this;
    auto loadout =
        UnitLoadout::Create(shown.unitCardData, shown.weaponData, shown.amuletData, shown.appendUnitCardData);
    loadout.equipUnitCard = appendUnitCardData;
    return ParamCalculator::CalcUnitParameter(type, loadout);
}

} // namespace VQX
