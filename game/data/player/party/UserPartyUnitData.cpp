#include "game/data/player/party/UserPartyUnitData.h"

#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {

using GameManager::GetUserData;
using ParamCalculator::SFormationParamElement;
using ParamCalculator::SPveEffectOvraParamElement;

void UserPartyUnitData::Copy(const UserPartyUnitData& source)
{
    *this = source;
    readUserUnitCardData = CloneOrNone(readUserUnitCardData);
    readUserWeaponData = CloneOrNone(readUserWeaponData);
    readUserAppendUnitCardData = CloneOrNone(readUserAppendUnitCardData);
    readUserAmuletData = CloneOrNone(readUserAmuletData);
}

bool UserPartyUnitData::Compare(const UserPartyUnitData& other) const
{
    return IsLeader() == other.IsLeader() && Line() == other.Line() && UserUnitCardID() == other.UserUnitCardID() &&
           UserWeaponID() == other.UserWeaponID() && UserAmuletID() == other.UserAmuletID() &&
           UserAppendUnitCardID() == other.UserAppendUnitCardID();
}

bool UserPartyUnitData::IsHaveLeaderSkillData() const
{
    if (IsEmpty() || !readUserUnitCardData)
        return false;
    return readUserUnitCardData->IsHaveLeaderSkillData(0) || readUserUnitCardData->IsHaveLeaderSkillData(1);
}

std::string UserPartyUnitData::CharacterMasterID() const
{
    return readUserUnitCardData ? readUserUnitCardData->CharacterMasterID_FromMaster() : "";
}

std::shared_ptr<MASTER_DATA_WEAPON> UserPartyUnitData::WeaponMaster() const
{
    return readUserWeaponData ? readUserWeaponData->readMasterWeapon : nullptr;
}

std::string UserPartyUnitData::DefaultWeaponModelMasterID() const
{
    const auto card = readUserUnitCardData ? readUserUnitCardData->readMasterUnitCard : nullptr;
    return card && card->exp_character_master_data ? card->exp_character_master_data->DefaultWeaponModelMasterID() : "";
}

std::string UserPartyUnitData::WeaponModelMasterID() const
{
    if (IsEmptyEquipWeapon())
        return DefaultWeaponModelMasterID();
    return WeaponMaster() ? WeaponMaster()->ModelMasterID() : "";
}

std::string UserPartyUnitData::WeaponMasterID() const
{
    if (IsEmptyEquipWeapon())
        return DefaultWeaponModelMasterID();
    return WeaponMaster() ? WeaponMaster()->WeaponMasterID() : "";
}

void UserPartyUnitData::SetMainUnit(int userCardID)
{
    UserUnitCardID = userCardID;
    readUserUnitCardData = GetUserData().GetUserData_UnitCard_ByID(userCardID);
}

void UserPartyUnitData::SetEquipWeapon(int userWeaponID)
{
    UserWeaponID = userWeaponID;
    readUserWeaponData = userWeaponID == 0 ? nullptr : GetUserData().GetUserData_Weapon_ByID(userWeaponID);
}

void UserPartyUnitData::SetEquipUnit(int userCardID)
{
    UserAppendUnitCardID = userCardID;
    readUserAppendUnitCardData = GetUserData().GetUserData_UnitCard_ByID(userCardID);
}

void UserPartyUnitData::SetEquipAmulet(int userAmuletID)
{
    UserAmuletID = userAmuletID;
    readUserAmuletData = GetUserData().GetUserData_Amulet_ByID(userAmuletID);
}

void UserPartyUnitData::UpdateReadDataAll_FromLocal()
{
    UpdateMainUnitCardReadData_FromLocal();
    UpdateEquipUnitCardReadData_FromLocal();
    UpdateEquipWeaponReadData_FromLocal();
    UpdateEquipAmuletReadData_FromLocal();
}

// The deep setters always make a new record: the one that is cached may be the player's own.
void UserPartyUnitData::SetMainUnit(const ResponseUserCardData_Deep& row)
{
    UserUnitCardID = row.user_card_id;
    readUserUnitCardData = std::make_shared<UserUnitCardData>();
    readUserUnitCardData->SetData_Deep(row);
}

void UserPartyUnitData::SetEquipWeapon(const ResponseUserWeaponData_Deep& row)
{
    UserWeaponID = row.user_weapon_id;
    readUserWeaponData = std::make_shared<UserWeaponData>();
    readUserWeaponData->SetData_Deep(row);
}

void UserPartyUnitData::SetEquipUnit(const ResponseUserCardData_Deep& row)
{
    UserAppendUnitCardID = row.user_card_id;
    readUserAppendUnitCardData = std::make_shared<UserUnitCardData>();
    readUserAppendUnitCardData->SetData_Deep(row);
}

void UserPartyUnitData::PVESetEquipUnit(const PVEResponseUserCardData_Deep& row)
{
    UserAppendUnitCardID = row.user_card_id;
    readUserAppendUnitCardData = std::make_shared<UserUnitCardData>();
    readUserAppendUnitCardData->PVESetData_Deep(row);
}

void UserPartyUnitData::SetEquipAmulet(const ResponseUserAmuletData_Deep& row)
{
    UserAmuletID = row.user_amulet_id;
    readUserAmuletData = UserAmuletData::Create(row);
}

void UserPartyUnitData::SetMainUnit(const ResponseUserCardData_Shallow& row)
{
    UserUnitCardID = row.user_card_id;
    readUserUnitCardData = std::make_shared<UserUnitCardData>();
    readUserUnitCardData->SetData_Shallow(row);
}

void UserPartyUnitData::SetEquipWeapon(const ResponseUserWeaponData_Shallow& row)
{
    UserWeaponID = row.user_weapon_id;
    readUserWeaponData = std::make_shared<UserWeaponData>();
    readUserWeaponData->SetData_Shallow(row);
}

void UserPartyUnitData::SetEquipAmulet(const ResponseUserAmuletData_Shallow& row)
{
    UserAmuletID = row.user_amulet_id;
    readUserAmuletData = UserAmuletData::Create(row, true);
}

ParamCalculator::UnitLoadout UserPartyUnitData::CreateLoadout(const SFormationParamElement& formation,
                                                              const std::shared_ptr<UserPartyUnitData>& leader) const
{
    auto loadout = ParamCalculator::UnitLoadout::Create(readUserUnitCardData, readUserWeaponData, readUserAmuletData,
                                                        readUserAppendUnitCardData);
    loadout.unit.AddLeaderUnit(leader);
    loadout.formation = formation;
    return loadout;
}

int UserPartyUnitData::CalcCombatPower(const SFormationParamElement& formation,
                                       const std::shared_ptr<UserPartyUnitData>& leader) const
{
    return ParamCalculator::CalcCombatPower(CreateLoadout(formation, leader));
}

int UserPartyUnitData::CalcParameter(GameDefine::EUnitParameterType type, const SFormationParamElement& formation,
                                     const std::shared_ptr<UserPartyUnitData>& leader,
                                     const SPveEffectOvraParamElement& pveEffect) const
{
    auto loadout = CreateLoadout(formation, leader);
    loadout.pveEffect = pveEffect;
    return ParamCalculator::CalcUnitParameter(type, loadout);
}

int UserPartyUnitData::CalcParameter(GameDefine::EUnitParameterType type,
                                     const std::shared_ptr<UserPartyUnitData>& leader,
                                     const SPveEffectOvraParamElement& pveEffect) const
{
    return CalcParameter(type, SFormationParamElement(), leader, pveEffect);
}

} // namespace VQX
