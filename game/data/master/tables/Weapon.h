#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/tables/Levels.h"

namespace VQX {

// The characters that may equip a sword. All rows of one id make one record.
class MASTER_DATA_WEAPON_EQUIPMENT : public MasterRecord<MASTER_DATA_WEAPON_EQUIPMENT> {
public:
    // Takes the row's id and adds its character.
    void SetData(const ResponseMasterDataWeaponEquipment& row);

    bool IsPossibleEquipment(const std::string& characterID) const;
    int EquipmentCharacterNum() const { return static_cast<int>(characterMasterIDList.size()); }
    std::string GetEquipmentCharacterMasterID(int index) const
    {
        return ElementOrEmpty(characterMasterIDList, index)();
    }

    MasterText WeaponEquipmentMasterID;

private:
    std::vector<MasterText> characterMasterIDList;
};

// What an item gives and costs as material for reinforcing a sword.
class MASTER_DATA_WEAPON_REINFORCE_MATERIAL : public MasterRecord<MASTER_DATA_WEAPON_REINFORCE_MATERIAL> {
public:
    void SetData(const ResponseMasterDataWeaponReinforceMaterial& row);

    MasterText ItemMasterID;
    MasterInt Exp;
    MasterInt GameMoney;
};

// A parameter that a sword gains at one of its levels.
class MASTER_DATA_WEAPON_REINFORCE_PARAM : public MasterRecord<MASTER_DATA_WEAPON_REINFORCE_PARAM> {
public:
    void SetData(const ResponseMasterDataWeaponReinforceParam& row);

    MasterText WeaponReinforceMasterID;
    MasterInt WeaponLevel;
    MasterValue<GameDefine::EUnitParameterType> ParameterType;
    MasterInt ParameterValue;
};

// The skill that a sword grants from one of its levels on.
class MASTER_DATA_WEAPON_REINFORCE_SKILL : public MasterRecord<MASTER_DATA_WEAPON_REINFORCE_SKILL> {
public:
    // One record for each row, ascending by sword level.
    static MasterList<MASTER_DATA_WEAPON_REINFORCE_SKILL>
    CreateArray(const std::vector<ResponseMasterDataWeaponReinforceSkill>& rows);

    void SetData(const ResponseMasterDataWeaponReinforceSkill& row);

    MasterText WeaponReinforceMasterID;
    MasterInt WeaponLevel;
    MasterText SkillMasterID;
    MasterInt SkillLevel;
};

// A sword, with its level curve, who may equip it, and the parameters and skills that its levels release.
class MASTER_DATA_WEAPON : public MasterRecord<MASTER_DATA_WEAPON> {
public:
    struct SReleaseParameter {
        int releaseLevel = 0;
        GameDefine::EUnitParameterType paramType = GameDefine::EUnitParameterType::Invalid;
        int value = 0;

        bool operator==(const SReleaseParameter&) const = default;
    };

    // The skill of a sword level. While none is reached yet, it is the one to come.
    struct LevelSkill {
        std::shared_ptr<MASTER_DATA_SKILL> skill;
        int skillLevel = 0;
        int weaponLevel = 0; // from which the skill applies
        bool isReached = false;
    };

    void SetData(const ResponseMasterDataWeapon& row);
    void Expansion_FromSack(const MasterSack& sack);

    bool IsRefine() const { return !WeaponRecipeMasterID().empty(); }
    bool IsAllowSell() const { return SellPrice() > 0; }
    int ReinforceMaxCount() const { return ReinforceMaxLevel() - 1; }
    int SkillLevelFinal() const { return GetSkillFromWeaponLevel(ReinforceMaxLevel()).skillLevel; }

    // The parameters released from `minLevel` to `maxLevel`, both included.
    std::vector<SReleaseParameter> GetReleaseParameters(int maxLevel, int minLevel = 1) const;
    int CalcParameter(GameDefine::EUnitParameterType type, int level) const;
    LevelSkill GetSkillFromWeaponLevel(int level) const;

    // The total experience of a level, and the level of a total. Neither goes past the sword's highest level.
    int GetNeedLevelUpExp_FromLevelTable(int targetLevel) const;
    int GetExpToLevel(int exp) const;

    bool IsPossibleEquipment(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& card) const;
    std::vector<std::string> GetEquipmentCharaIdList() const;

    MasterText WeaponMasterID;
    MasterText WeaponName;
    MasterText WeaponNameRuby;
    MasterText WeaponEquipmentMasterID;
    MasterText FlavorTextMasterID;
    MasterText FlavorText;
    MasterInt Rarity;
    MasterValue<GameDefine::EWeaponType> WeaponType;
    MasterText WeaponRecipeMasterID;
    MasterInt BaseParameterOff;
    MasterInt ReinforceAddParamValue;
    MasterText SkillMasterID;
    MasterText ModelMasterID;
    MasterInt SellPrice;
    MasterText WeaponReinforceMasterID;
    MasterInt ReinforceMaxLevel;
    // What the sword gives and costs as material.
    MasterInt WeaponReinforceExp;
    MasterInt WeaponReinforceMoney;
    MasterInt WeaponReinforceAddMoney;

    MasterList<MASTER_DATA_WEAPON_LEVEL> expLevelTable; // ascending by level
    std::shared_ptr<MASTER_DATA_WEAPON_EQUIPMENT> expEquipmentData;
    MasterList<MASTER_DATA_WEAPON_REINFORCE_SKILL> exp_reinforce_skill; // ascending by sword level

private:
    struct StoredRelease {
        SReleaseParameter Plain() const { return {releaseLevel(), paramType(), value()}; }

        MasterInt releaseLevel;
        MasterValue<GameDefine::EUnitParameterType> paramType;
        MasterInt value;
    };

    void SetReleaseParameters(const ResponseMasterDataWeapon& row);
    void RegisterRelease(const SReleaseParameter& release);

    std::vector<StoredRelease> parameterUpList;
};

} // namespace VQX
