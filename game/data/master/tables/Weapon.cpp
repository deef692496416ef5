/*
 * Builds sword records and answers what a sword gives at a level, how much experience it needs and
 * who may equip it. SetData takes the sword's own row, then Expansion_FromSack uses the ids and
 * rarity stored there to attach the level curve, equipment list, skills and further gains.
 * Parameter gains from both steps meet in parameterUpList, which the level queries add up or
 * filter. Skills are kept ascending by sword level, and the search for a level's skill relies on
 * that.
 */
#include "game/data/master/tables/Weapon.h"

#include "engine/base/StableSort.h"
#include "game/core/define/Ids.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/WeaponRows.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"

#include <algorithm>

namespace VQX {

using GameDefine::EUnitParameterType;

void MASTER_DATA_WEAPON_EQUIPMENT::SetData(const ResponseMasterDataWeaponEquipment& row)
{
    WeaponEquipmentMasterID = row.weapon_equipment_master_id;
    characterMasterIDList.emplace_back(row.character_master_id);
}

bool MASTER_DATA_WEAPON_EQUIPMENT::IsPossibleEquipment(const std::string& characterID) const
{
    // One ALL_CHARACTER entry opens the sword to everyone; an empty list admits nobody.
    return std::ranges::any_of(characterMasterIDList, [&](const MasterText& allowed) {
        return allowed() == characterID || allowed() == GameDefine::ALL_CHARACTER;
    });
}

void MASTER_DATA_WEAPON_REINFORCE_MATERIAL::SetData(const ResponseMasterDataWeaponReinforceMaterial& row)
{
    ItemMasterID = row.item_master_id;
    Exp = row.exp;
    GameMoney = row.game_money;
}

void MASTER_DATA_WEAPON_REINFORCE_PARAM::SetData(const ResponseMasterDataWeaponReinforceParam& row)
{
    WeaponReinforceMasterID = row.weapon_reinforce_master_id;
    WeaponLevel = row.weapon_level;
    ParameterType = GameDefine::ConvUnitParameterTypeFromString(row.parameter_master_id);
    ParameterValue = row.parameter_value;
}

MasterList<MASTER_DATA_WEAPON_REINFORCE_SKILL>
MASTER_DATA_WEAPON_REINFORCE_SKILL::CreateArray(const std::vector<ResponseMasterDataWeaponReinforceSkill>& rows)
{
    auto skills = CreateList(rows);
    // The sort is stable, so rows of the same sword level keep their order.
    // GetSkillFromWeaponLevel searches from the back, so the later of two such rows wins.
    StableSortBy(skills, [](const auto& record) { return record->WeaponLevel(); });
    return skills;
}

void MASTER_DATA_WEAPON_REINFORCE_SKILL::SetData(const ResponseMasterDataWeaponReinforceSkill& row)
{
    WeaponReinforceMasterID = row.weapon_reinforce_master_id;
    WeaponLevel = row.weapon_level;
    SkillMasterID = row.skill_master_id;
    SkillLevel = row.skill_level;
}

void MASTER_DATA_WEAPON::SetData(const ResponseMasterDataWeapon& row)
{
    WeaponMasterID = row.weapon_master_id;
    WeaponName = row.weapon_name;
    WeaponNameRuby = row.weapon_name_ruby;
    WeaponEquipmentMasterID = row.weapon_equipment_master_id;
    FlavorTextMasterID = row.flavor_text_master_id;
    Rarity = row.rarity;
    WeaponType = GameDefine::ConvWeaponTypeFromString(row.weapon_type);
    WeaponRecipeMasterID = row.weapon_recipe_master_id;
    BaseParameterOff = row.base_parameter_off_value;
    ReinforceAddParamValue = row.reinforce_add_parameter_value;
    SkillMasterID = row.skill_master_id;
    ModelMasterID = row.model_master_id;
    SellPrice = row.sell_price;
    WeaponReinforceMasterID = row.weapon_reinforce_master_id;
    ReinforceMaxLevel = row.weapon_reinforce_max;
    WeaponReinforceExp = row.weapon_reinforce_exp;
    WeaponReinforceMoney = row.weapon_reinforce_money;
    WeaponReinforceAddMoney = row.weapon_reinforce_add_money;
    // Provisional: Expansion_FromSack replaces this list with the one from the reinforcement
    // table.
    exp_reinforce_skill = MASTER_DATA_WEAPON_REINFORCE_SKILL::CreateArray(row.weapon_reinforce_skill_list);
    SetReleaseParameters(row);
}

void MASTER_DATA_WEAPON::SetReleaseParameters(const ResponseMasterDataWeapon& row)
{
    constexpr int FirstReleaseLevel = 2;
    // Drops the gains of an earlier row, so filling the record again does not add the old ones to
    // the new.
    parameterUpList.clear();
    for (size_t index = 0; index < row.parameter_master_id.size(); ++index) {
        // The position in the row's list stands for the level: the first entry is released at
        // level 2, the fourth at level 5.
        const int level = FirstReleaseLevel + static_cast<int>(index);
        const auto type = GameDefine::ConvUnitParameterTypeFromString(row.parameter_master_id[index]);
        // Each listed level raises PRM_OFF by the same fixed amount, besides the parameter named
        // for that level.
        RegisterRelease({level, EUnitParameterType::PRM_OFF, row.reinforce_add_parameter_value});
        // Both lists are read at the same index, so parameter_value needs at least as many entries
        // as parameter_master_id.
        RegisterRelease({level, type, row.parameter_value[index]});
    }
    for (const auto& gain : row.weapon_reinforce_param_list) {
        const auto type = GameDefine::ConvUnitParameterTypeFromString(gain.parameter_master_id);
        RegisterRelease({gain.weapon_level, type, gain.parameter_value});
    }
}

void MASTER_DATA_WEAPON::RegisterRelease(const SReleaseParameter& release)
{
    // Entries with an unknown type, no level or no positive value are skipped, so the stored gains
    // can only raise a parameter.
    if (release.paramType == EUnitParameterType::Invalid || release.releaseLevel <= 0 || release.value <= 0)
        return;

    // The same gain can come both with the sword's row and from the reinforcement table.
    if (std::ranges::find(parameterUpList, release, &StoredRelease::Plain) == parameterUpList.end())
        parameterUpList.push_back({release.releaseLevel, release.paramType, release.value});
}

void MASTER_DATA_WEAPON::Expansion_FromSack(const MasterSack& sack)
{
    FlavorText = sack.GetFlavorText(FlavorTextMasterID());
    // The curve is chosen by rarity alone, so it may run past this sword's highest level; the
    // experience methods cap for that.
    expLevelTable = sack.GetWeaponLevels(Rarity());
    expEquipmentData = sack.GetWeaponEquipment(WeaponEquipmentMasterID());
    // This assignment discards the skills from the row, whereas the gains below are merged with
    // those already registered.
    exp_reinforce_skill = sack.GetWeaponReinforceSkill(WeaponReinforceMasterID());
    for (const auto& gain : sack.GetWeaponReinforceParam(WeaponReinforceMasterID()))
        RegisterRelease({gain->WeaponLevel(), gain->ParameterType(), gain->ParameterValue()});
}

// The result keeps the order of registration, which need not be ascending by level.
std::vector<MASTER_DATA_WEAPON::SReleaseParameter> MASTER_DATA_WEAPON::GetReleaseParameters(int maxLevel,
                                                                                            int minLevel) const
{
    std::vector<SReleaseParameter> released;
    for (const StoredRelease& release : parameterUpList) {
        if (release.releaseLevel() >= minLevel && release.releaseLevel() <= maxLevel)
            released.push_back(release.Plain());
    }
    return released;
}

// Adds up all gains of the type released up to the level. With a base of 100 and PRM_OFF gains of
// 10 at levels 2, 3 and 5, level 3 gives 120. A record without an id gives 0.
int MASTER_DATA_WEAPON::CalcParameter(EUnitParameterType type, int level) const
{
    if (WeaponMasterID().empty())
        return 0;

    int total = type == EUnitParameterType::PRM_OFF ? BaseParameterOff() : 0;
    for (const StoredRelease& release : parameterUpList) {
        if (release.paramType() == type && release.releaseLevel() <= level)
            total += release.value();
    }
    return total;
}

MASTER_DATA_WEAPON::LevelSkill MASTER_DATA_WEAPON::GetSkillFromWeaponLevel(int level) const
{
    LevelSkill found;
    // Goes from the highest sword level down and stops at the first entry within reach. With
    // skills at levels 5 and 10, level 7 passes over 10 and stops at 5. Level 3 reaches neither,
    // so the loop ends holding the entry for 5, the next to come.
    for (auto entry = exp_reinforce_skill.rbegin(); entry != exp_reinforce_skill.rend(); ++entry) {
        found = {GameManager::GetMasterData_Skill((*entry)->SkillMasterID()), (*entry)->SkillLevel(),
                 (*entry)->WeaponLevel()};
        if (found.weaponLevel <= level)
            break;
    }

    // The sword's own skill, at skill level 1, steps in when no entry is reached or the reached
    // entry's skill was not found. Without an own skill, the entry from the loop stays.
    const bool hasReachedSkill = found.skill && found.weaponLevel <= level;
    if (!hasReachedSkill && !SkillMasterID().empty())
        found = {.skill = GameManager::GetMasterData_Skill(SkillMasterID()), .skillLevel = 1, .weaponLevel = 1};
    // Compares levels only. With no entries and no own skill, weaponLevel stays 0 and this is true
    // for level 1 although skill is null, so callers need to test skill too.
    found.isReached = found.weaponLevel <= level;
    return found;
}

int MASTER_DATA_WEAPON::GetNeedLevelUpExp_FromLevelTable(int targetLevel) const
{
    return ExpOfLevel(expLevelTable, std::min(targetLevel, ReinforceMaxLevel()));
}

int MASTER_DATA_WEAPON::GetExpToLevel(int exp) const
{
    // Finds the first level not yet reached; the step before it is the answer. With totals of 0,
    // 100 and 300 for levels 1 to 3, 99 gives level 1 and exactly 100 gives level 2. This needs
    // the table in ascending order.
    const auto next = std::ranges::find_if(expLevelTable, [&](const auto& step) { return step->Exp() > exp; });
    // Either the total covers the whole curve or the table is empty; both give the highest level.
    if (next == expLevelTable.end())
        return ReinforceMaxLevel();

    // A total below even the first step still gives that first step, as there is none before it.
    const auto reached = next == expLevelTable.begin() ? next : std::prev(next);
    return std::min((*reached)->Level(), ReinforceMaxLevel());
}

bool MASTER_DATA_WEAPON::IsPossibleEquipment(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& card) const
{
    // The character comes from the card's linked record, so a card not yet linked to one cannot
    // equip anything, nor can a sword without equipment data be equipped.
    if (!card || !card->exp_character_master_data || !expEquipmentData)
        return false;
    return expEquipmentData->IsPossibleEquipment(card->exp_character_master_data->CharacterMasterID());
}

std::vector<std::string> MASTER_DATA_WEAPON::GetEquipmentCharaIdList() const
{
    std::vector<std::string> characterIDs;
    // Without equipment data the loop never starts and the list is empty. An ALL_CHARACTER entry
    // is returned as it stands, not expanded into single characters.
    for (int index = 0; expEquipmentData && index < expEquipmentData->EquipmentCharacterNum(); ++index)
        characterIDs.push_back(expEquipmentData->GetEquipmentCharacterMasterID(index));
    return characterIDs;
}

} // namespace VQX
