/*
 * Copies an enemy's row into its record and ties the skill slots to skill records. Both SetData
 * methods copy the plain values first; the deep one then resolves every slot, while the shallow
 * one leaves that to GetReadMasterDataSkill. The ids in GetSkillMasterId and the records in
 * readMasterDataSkill belong together, so a skill is changed through SetReadMasterDataSkill.
 */
#include "game/data/master/battle/BattleEnemy.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/BattleRows.h"

namespace VQX {

void MASTER_DATA_BATTLE_ENEMY::SetParameters(const BattleEnemyRow& row)
{
    // Base and growth are stored apart: 100 with a growth of 10 means 140 at level 5.
    ATK = row.atk;
    ATK_Diff = row.atk_diff;
    DEF = row.def;
    DEF_Diff = row.def_diff;
    VIT = row.vit;
    VIT_Diff = row.vit_diff;
    MND = row.mnd;
    MND_Diff = row.mnd_diff;
    LIFE = row.life;
    LIFE_Diff = row.life_diff;
    DEX = row.dex;
    DEX_Diff = row.dex_diff;
    CON = row.con;
    CON_Diff = row.con_diff;
    AVO = row.avo;
    AVO_Diff = row.avo_diff;
    FAT = row.fat;
    FAT_Diff = row.fat_diff;
    SUC = row.suc;
    SUC_Diff = row.suc_diff;

    PrmRstPsn = row.prm_rst_psn;
    PrmRstHrt = row.prm_rst_hrt;
    PrmRstCmb = row.prm_rst_cmb;
    PrmRstPrz = row.prm_rst_prz;
    PrmRstOhg = row.prm_rst_ohg;
    PrmRstDrk = row.prm_rst_drk;
    PrmRstOhgMinus = row.prm_rst_ohgi_minus;
    PrmRstOhgStop = row.prm_rst_ohgi_stop;
    PrmRstFreeze = row.prm_rst_frz;
}

void MASTER_DATA_BATTLE_ENEMY::SetPlainValues(const BattleEnemyRow& row)
{
    BattleEnemyMaasterID = row.battle_enemy_master_id;
    BattleEnemyName = row.battle_enemy_name;
    CharacterAttribute = row.character_attribute;
    SetParameters(row);

    ModelMasterID = row.model_master_id;
    MotionMasterID = row.motion_master_id;
    SoundMasterId = row.sound_master_id;
    CutinMasterID = row.cutin_master_id;
    CharacterMasterId = row.character_master_id;
    // The row lists the costume models by position, so these indexes are part of the data format:
    // body, Acs1 to Acs3, then weapon.
    CostumeBodyModelID = row.costume_model_id[0];
    CostumeAcs1ModelID = row.costume_model_id[1];
    CostumeAcs2ModelID = row.costume_model_id[2];
    CostumeAcs3ModelID = row.costume_model_id[3];
    CostumeWeaponModelID = row.costume_model_id[4];
    SwordEquipmentID = row.sword_equipment_id;

    // The four lists run in parallel by slot; entry 18 of each belongs to the counter attack.
    GetSkillMasterId = row.skill_master_id;
    GetSkillSequenceId = row.skill_sequence_id;
    GetSkillMotionId = row.skill_motion_id;
    GetSkillSoundId = row.skill_sound_id;
}

void MASTER_DATA_BATTLE_ENEMY::SetData_Shallow(const ResponseMasterDataBattleEnemy_Shallow& row)
{
    SetPlainValues(row);
}

void MASTER_DATA_BATTLE_ENEMY::SetData_Deep(const ResponseMasterDataBattleEnemy_Deep& row)
{
    SetPlainValues(row);
    for (int slot = 0; slot < SKILL_MAX; ++slot)
        SetReadMasterDataSkill(slot, row.skill_master_id[slot]);
}

GameDefine::EAttributeType MASTER_DATA_BATTLE_ENEMY::CharacterAttributeType() const
{
    return GameDefine::GetAttributeTypeFromString(CharacterAttribute());
}

std::shared_ptr<MASTER_DATA_SKILL> MASTER_DATA_BATTLE_ENEMY::GetReadMasterDataSkill(int slot) const
{
    if (!IsIndexOf(readMasterDataSkill, slot))
        return nullptr;

    // The method is const but writes to the mutable cache, so calls from several threads need a
    // lock outside. A filled slot is returned as it is, even if the skill tables have changed
    // since.
    if (!readMasterDataSkill[slot])
        readMasterDataSkill[slot] = GameManager::GetMasterData_Skill(GetSkillMasterId(slot));
    return readMasterDataSkill[slot];
}

void MASTER_DATA_BATTLE_ENEMY::SetReadMasterDataSkill(int slot, const std::string& skillID)
{
    if (!IsIndexOf(readMasterDataSkill, slot))
        return;

    // The id is stored even if the lookup below finds nothing, so GetReadMasterDataSkill can try
    // again with it.
    GetSkillMasterId.Set(slot, skillID);
    readMasterDataSkill[slot] = GameManager::GetMasterData_Skill(skillID);
}

} // namespace VQX
