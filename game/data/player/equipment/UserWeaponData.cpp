/*
 * Fills an owned sword from a shallow or a deep row and derives skill, experience, cost and
 * parameters from its master row. Both ways share SetRow, then attach the master row, then pick
 * the skill for the level; this order matters, as each step reads what the one before has set.
 * Changing the level or the master row through the setters does not pick the skill again.
 */
#include "game/data/player/equipment/UserWeaponData.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {

using GameDefine::EUnitParameterType;

void UserWeaponData::SetData_Shallow(const ResponseUserWeaponData_Shallow& row, bool isReadMaster)
{
    SetRow(row, row.weapon_master_id);
    // Set after SetRow, whose Clear() would wipe it.
    ReliefEquip = row.is_relief;
    // Stopping here leaves the master row and the skill unset, while SkillLevel keeps its earlier
    // value.
    if (!isReadMaster)
        return;
    readMasterWeapon = GameManager::GetMasterData_Weapon(row.weapon_master_id);
    _setupSkill();
}

void UserWeaponData::SetData_Deep(const ResponseUserWeaponData_Deep& row)
{
    SetRow(row, row.weapon_master_id->weapon_master_id);
    readMasterWeapon = MASTER_DATA_WEAPON::Create(row.weapon_master_id);
    _setupSkill();
}

// The master id is passed separately because a shallow row holds it as text and a deep row inside
// its nested master row.
template <class Row>
void UserWeaponData::SetRow(const Row& row, const std::string& masterID)
{
    Clear();
    MasterWeaponID = masterID;
    UserID = row.user_id;
    UserWeaponID = row.user_weapon_id;
    Level = row.level;
    Exp = row.exp;
    RemaininExp = row.remainin_exp;
    GetDate = row.created;
    IsLock = row.is_lock != 0;
    Status = row.status;
}

// Level and readMasterWeapon must be set before this. Without a master row it stores a default
// LevelSkill.
void UserWeaponData::_setupSkill()
{
    const auto found =
        readMasterWeapon ? readMasterWeapon->GetSkillFromWeaponLevel(Level()) : MASTER_DATA_WEAPON::LevelSkill();
    readMasterSkill_Weapon = found.skill;
    readMasterSkill_WeaponLevel = found.weaponLevel;
    // The skill found may be one still to come. For a sword at level 2 whose skill starts at 4,
    // the skill is kept with weapon level 4, but SkillLevel becomes 0.
    SkillLevel = found.isReached ? found.skillLevel : 0;
}

void UserWeaponData::Clear()
{
    // Saved around the base Clear(), which would otherwise reset it with the other fields.
    const int skillLevel = SkillLevel();
    PlayerRecord::Clear();
    SkillLevel = skillLevel;
}

void UserWeaponData::ClearReadData()
{
    readMasterWeapon.reset();
    readMasterSkill_Weapon.reset();
    readMasterSkill_WeaponLevel = 0;
}

bool UserWeaponData::IsAllowSell() const
{
    return readMasterWeapon && readMasterWeapon->IsAllowSell();
}

std::string UserWeaponData::WeaponName_FromMaster() const
{
    return readMasterWeapon ? readMasterWeapon->WeaponName() : "";
}

std::string UserWeaponData::WeaponNameRuby_FromMaster() const
{
    return readMasterWeapon ? readMasterWeapon->WeaponNameRuby() : "";
}

int UserWeaponData::Rarity_FromMaster() const
{
    return readMasterWeapon ? readMasterWeapon->Rarity() : 1;
}

int UserWeaponData::MaxLevel() const
{
    // 0 stands for an unknown maximum; IsMaxLevel_LimitBreak() tests for it, so that such a sword
    // does not count as finished.
    return readMasterWeapon ? readMasterWeapon->ReinforceMaxLevel() : 0;
}

int UserWeaponData::MaxReinforceLevel() const
{
    return readMasterWeapon ? readMasterWeapon->ReinforceMaxCount() : 0;
}

int UserWeaponData::reinforceMaterialCost() const
{
    if (!readMasterWeapon)
        return 0;
    // The price grows with each reinforcement done: a base of 100 and a step of 50 cost 200 at
    // level 3, where the count is 2. Level 0 would give a count of -1, which is held at 0.
    return readMasterWeapon->WeaponReinforceMoney() +
           readMasterWeapon->WeaponReinforceAddMoney() * std::max(ReinforceCount(), 0);
}

float UserWeaponData::UserRankExpRatio() const
{
    // Measured from zero experience, not from the start of the level: 300 gained with 100
    // remaining is 300 of 400, or 0.75.
    return RatioOf(Exp(), ExpNext());
}

int UserWeaponData::ExpOfLevel(int level) const
{
    return readMasterWeapon ? readMasterWeapon->GetNeedLevelUpExp_FromLevelTable(level) : 0;
}

// An empty experience table counts as having no next level, so the methods below do not look up
// thresholds in it.
bool UserWeaponData::HasNextLevel() const
{
    return readMasterWeapon && !readMasterWeapon->expLevelTable.empty() && !IsMaxLevel_FromMaster();
}

int UserWeaponData::NextLevelExp_FromMaster() const
{
    return HasNextLevel() ? ExpOfLevel(Level() + 1) : 0;
}

float UserWeaponData::NextLevelExpRatio_FromMaster() const
{
    // A sword that cannot rise further shows as complete.
    if (!HasNextLevel())
        return 1;
    const int reached = ExpOfLevel(Level());
    // Both sides are taken from the start of the present level. If level 3 starts at 300 and level
    // 4 at 500, then 350 experience gives 50 of 200, or 0.25.
    return RatioOf(Exp() - reached, ExpOfLevel(Level() + 1) - reached);
}

bool UserWeaponData::IsHaveSwordSkill() const
{
    return readMasterWeapon && !readMasterWeapon->SkillMasterID().empty();
}

// Asks the skill row that _setupSkill() found, whereas IsHaveSwordSkill() asks the sword's master
// row.
bool UserWeaponData::IsHaveSwordSkillData() const
{
    return readMasterSkill_Weapon && !readMasterSkill_Weapon->SkillMasterID().empty();
}

int UserWeaponData::CalcParameter(EUnitParameterType type) const
{
    return ParamCalculator::CalcWeaponParameter(type, CreateWeaponCalcParamElement());
}

int UserWeaponData::sumParam() const
{
    int sum = CalcParameter(EUnitParameterType::PRM_NONE);
    // The order of the enum decides what is summed: PRM_RST_FRZ is the last one included, and a
    // type placed after it is left out.
    for (int type = 0; type <= static_cast<int>(EUnitParameterType::PRM_RST_FRZ); ++type)
        sum += CalcParameter(static_cast<EUnitParameterType>(type));
    return sum;
}

std::vector<MASTER_DATA_WEAPON::SReleaseParameter> UserWeaponData::GetNowReleaseParameters() const
{
    if (!readMasterWeapon)
        return {};
    return readMasterWeapon->GetReleaseParameters(Level());
}

bool UserWeaponData::CheckBoostEffectTarget(const std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT>& effect) const
{
    // Target kind and id must both match. A null effect gives false, so the list version below
    // accepts null entries.
    return effect && readMasterWeapon && effect->EventCampaignTarget() == GameDefine::CampaignTarget::weapon &&
           effect->VariousMasterID() == readMasterWeapon->WeaponMasterID();
}

bool UserWeaponData::CheckBoostEffectTarget(const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& effects) const
{
    return std::ranges::any_of(effects, [this](const auto& effect) { return CheckBoostEffectTarget(effect); });
}

} // namespace VQX
