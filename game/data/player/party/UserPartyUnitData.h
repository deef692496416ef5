#pragma once

#include "game/data/player/ParamCalculator.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

// A unit slot of a party: a main unit with her sword, auxiliary ("equip" or "append") unit and amulet. It holds their
// ids, below 1 for none, and caches their records, which are none for an id that the player's collections lack.
class UserPartyUnitData : public PlayerRecord<UserPartyUnitData> {
public:
    // Clones the cached records.
    void Copy(const UserPartyUnitData& source);
    // The cached records take no part.
    bool Compare(const UserPartyUnitData& other) const;

    bool IsEmpty() const { return UserUnitCardID() < 1; }
    bool IsEmptyEquipWeapon() const { return UserWeaponID() < 1; }
    bool IsEmptyEquipUnit() const { return UserAppendUnitCardID() < 1; }
    bool IsEmptyEquipAmulet() const { return UserAmuletID() < 1; }
    bool IsHaveLeaderSkillData() const;
    // Of the main unit; empty without her record.
    std::string CharacterMasterID() const;
    // Without a sword, both give the character's default model.
    std::string WeaponModelMasterID() const;
    std::string WeaponMasterID() const;

    void SetLeader(bool isLeader) { IsLeader = isLeader; }
    void SetLine(GameDefine::ELine line) { Line = line; }

    // With the player's own records.
    void SetMainUnit(int userCardID);
    void SetEquipWeapon(int userWeaponID);
    void SetEquipUnit(int userCardID);
    void SetEquipAmulet(int userAmuletID);
    void UpdateReadDataAll_FromLocal();
    void UpdateMainUnitCardReadData_FromLocal() { SetMainUnit(UserUnitCardID()); }
    void UpdateEquipUnitCardReadData_FromLocal() { SetEquipUnit(UserAppendUnitCardID()); }
    void UpdateEquipWeaponReadData_FromLocal() { SetEquipWeapon(UserWeaponID()); }
    void UpdateEquipAmuletReadData_FromLocal() { SetEquipAmulet(UserAmuletID()); }

    // With records of the slot's own.
    void SetMainUnit(const ResponseUserCardData_Deep& row);
    void SetEquipWeapon(const ResponseUserWeaponData_Deep& row);
    void SetEquipUnit(const ResponseUserCardData_Deep& row);
    void PVESetEquipUnit(const PVEResponseUserCardData_Deep& row);
    void SetEquipAmulet(const ResponseUserAmuletData_Deep& row);
    // The same from rows that name their master rows by id, as test parties are written.
    void SetMainUnit(const ResponseUserCardData_Shallow& row);
    void SetEquipWeapon(const ResponseUserWeaponData_Shallow& row);
    void SetEquipAmulet(const ResponseUserAmuletData_Shallow& row);

    // `leader` may be none.
    int CalcCombatPower(const ParamCalculator::SFormationParamElement& formation,
                        const std::shared_ptr<UserPartyUnitData>& leader) const;
    int CalcParameter(GameDefine::EUnitParameterType type, const ParamCalculator::SFormationParamElement& formation,
                      const std::shared_ptr<UserPartyUnitData>& leader,
                      const ParamCalculator::SPveEffectOvraParamElement& pveEffect = {}) const;
    int CalcParameter(GameDefine::EUnitParameterType type, const std::shared_ptr<UserPartyUnitData>& leader,
                      const ParamCalculator::SPveEffectOvraParamElement& pveEffect = {}) const;

    PlayerFlag IsLeader;
    PlayerValue<GameDefine::ELine> Line = GameDefine::ELine::Front;
    PlayerInt UserUnitCardID;
    PlayerInt UserWeaponID;
    PlayerInt UserAppendUnitCardID;
    PlayerInt UserAmuletID;
    std::shared_ptr<UserUnitCardData> readUserUnitCardData;
    std::shared_ptr<UserWeaponData> readUserWeaponData;
    std::shared_ptr<UserUnitCardData> readUserAppendUnitCardData;
    std::shared_ptr<UserAmuletData> readUserAmuletData;

private:
    ParamCalculator::UnitLoadout CreateLoadout(const ParamCalculator::SFormationParamElement& formation,
                                               const std::shared_ptr<UserPartyUnitData>& leader) const;
    std::shared_ptr<MASTER_DATA_WEAPON> WeaponMaster() const;
    std::string DefaultWeaponModelMasterID() const;
};

} // namespace VQX
