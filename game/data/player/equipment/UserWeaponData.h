#pragma once

#include "game/core/define/Limits.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/ParamCalculator.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

// An owned sword. Reinforcement takes it to level 6, and limit breaks from there to its master row's highest.
// Without a master row, the row's numbers count as 0.
class UserWeaponData : public PlayerRecord<UserWeaponData> {
public:
    void SetData_Shallow(const ResponseUserWeaponData_Shallow& row, bool isReadMaster = true);
    void SetData_Deep(const ResponseUserWeaponData_Deep& row);
    // Leaves `SkillLevel` as it is.
    void Clear();
    void ClearReadData();
    void SetMasterData(std::shared_ptr<MASTER_DATA_WEAPON> master) { readMasterWeapon = std::move(master); }
    void SetLevel(int level) { Level = level; }
    void SetExp(int exp) { Exp = exp; }
    void SetSkillLevel(int level) { SkillLevel = level; }
    void SetIsLock(bool isLock) { IsLock = isLock; }

    bool IsEmpty() const { return MasterWeaponID().empty(); }
    // In a party, and on the unit that is lent to other players.
    bool IsEquip() const { return Status() == 1; }
    bool IsReliefEquip() const { return ReliefEquip() == 1; }
    bool IsAllowSell() const;
    std::string WeaponName_FromMaster() const;
    std::string WeaponNameRuby_FromMaster() const;
    int Rarity_FromMaster() const;

    int ReinforceCount() const { return Level() - 1; }
    int MaxLevel() const;
    int MaxReinforceLevel() const;
    bool IsMaxLevel_FromMaster() const { return readMasterWeapon && Level() >= MaxLevel(); }
    bool IsMaxLevel_LimitBreak() const { return MaxLevel() != 0 && Level() >= MaxLevel(); }
    bool IsReineforceMaxLevel() const { return Level() >= GameDefine::CAN__WEAPON_LIMIT_BREAK_LEVEL; }
    int reinforceMaterialCost() const;

    // Experience is a total over all levels.
    int ExpNext() const { return Exp() + RemaininExp(); }
    float UserRankExpRatio() const;
    int RemaininExpMax() const { return ExpOfLevel(MaxLevel()) - Exp(); }
    int RemainEXPBeforeLimitBreak() const { return LimitBreakExp() - Exp(); }
    int beforeEXPLimitBreak() const { return std::min(Exp(), LimitBreakExp()); }
    int afterEXPLimitBreak() const { return Exp() - beforeEXPLimitBreak(); }
    int NextLevelExp_FromMaster() const;
    float NextLevelExpRatio_FromMaster() const;

    // Despite its name, true for a master row that names no skill.
    bool Skill_FromMaster() const { return readMasterWeapon && !IsHaveSwordSkill(); }
    bool IsHaveSwordSkill() const;
    bool IsHaveSwordSkillData() const;
    bool IsUsableSwordSkillData() const { return IsHaveSwordSkillData() && Level() >= readMasterSkill_WeaponLevel(); }

    ParamCalculator::SWeaponParamElement CreateWeaponCalcParamElement() const { return {readMasterWeapon, Level()}; }
    int CalcParameter(GameDefine::EUnitParameterType type) const;
    // All parameters but the damage rates.
    int sumParam() const;
    std::vector<MASTER_DATA_WEAPON::SReleaseParameter> GetNowReleaseParameters() const;

    bool CheckBoostEffectTarget(const std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT>& effect) const;
    bool CheckBoostEffectTarget(const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects) const;

    PlayerText MasterWeaponID;
    PlayerInt UserID;
    PlayerInt UserWeaponID;
    PlayerInt Level;
    PlayerInt SkillLevel = 1; // 0 while the skill is not reached
    PlayerInt Exp;
    PlayerInt RemaininExp; // to the next level
    PlayerFlag IsLock;
    PlayerInt Status;
    PlayerInt ReliefEquip;
    PlayerDate GetDate;
    std::shared_ptr<MASTER_DATA_WEAPON> readMasterWeapon;
    // The skill of the sword's level, or the one to come, and the level from which it applies.
    std::shared_ptr<MASTER_DATA_SKILL> readMasterSkill_Weapon;
    PlayerInt readMasterSkill_WeaponLevel;

private:
    template <class Row>
    void SetRow(const Row& row, const std::string& masterID);
    void _setupSkill();
    bool HasNextLevel() const;
    int ExpOfLevel(int level) const;
    int LimitBreakExp() const { return ExpOfLevel(GameDefine::CAN__WEAPON_LIMIT_BREAK_LEVEL); }
};

} // namespace VQX
