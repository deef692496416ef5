#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// An enemy. At level L a parameter is its base value plus L - 1 times its `_Diff`; resistances do not grow.
class MASTER_DATA_BATTLE_ENEMY : public MasterRecord<MASTER_DATA_BATTLE_ENEMY> {
public:
    static constexpr int SKILL_MAX = 20;
    static constexpr int SKILL_COUNTER_ID = 18;  // the slot of its counter attack
    static constexpr int SKILL_OVERRIDE_ID = 19; // the slot of its ordinary attack

    void SetData_Shallow(const ResponseMasterDataBattleEnemy_Shallow& row);
    // Resolves the skills at once, while those that came with the battle are still installed.
    void SetData_Deep(const ResponseMasterDataBattleEnemy_Deep& row);

    GameDefine::EAttributeType CharacterAttributeType() const;
    // Looks the skill up for as long as the slot has none.
    std::shared_ptr<MASTER_DATA_SKILL> GetReadMasterDataSkill(int slot) const;
    void SetReadMasterDataSkill(int slot, const std::string& skillID);

    MasterText BattleEnemyMaasterID;
    MasterText BattleEnemyName;
    MasterText CharacterAttribute;

    MasterInt ATK, ATK_Diff;
    MasterInt DEF, DEF_Diff;
    MasterInt VIT, VIT_Diff;
    MasterInt MND, MND_Diff;
    MasterInt LIFE, LIFE_Diff;
    MasterInt DEX, DEX_Diff; // agility
    MasterInt CON, CON_Diff;
    MasterInt AVO, AVO_Diff; // dodge
    MasterInt FAT, FAT_Diff; // critical
    MasterInt SUC, SUC_Diff; // life steal
    MasterInt PrmRstPsn;
    MasterInt PrmRstHrt;
    MasterInt PrmRstCmb;
    MasterInt PrmRstPrz;
    MasterInt PrmRstOhg;
    MasterInt PrmRstDrk;
    MasterInt PrmRstOhgMinus;
    MasterInt PrmRstOhgStop;
    MasterInt PrmRstFreeze;

    MasterText ModelMasterID;
    MasterText MotionMasterID;
    MasterText SoundMasterId;
    MasterText CutinMasterID;
    MasterText CharacterMasterId;
    MasterText CostumeBodyModelID;
    MasterText CostumeAcs1ModelID;
    MasterText CostumeAcs2ModelID;
    MasterText CostumeAcs3ModelID;
    MasterText CostumeWeaponModelID;
    MasterInt SwordEquipmentID;

    MasterValues<std::string, SKILL_MAX> GetSkillMasterId;
    MasterValues<std::string, SKILL_MAX> GetSkillSequenceId;
    MasterValues<std::string, SKILL_MAX> GetSkillMotionId;
    MasterValues<std::string, SKILL_MAX> GetSkillSoundId;

private:
    void SetParameters(const BattleEnemyRow& row);
    void SetPlainValues(const BattleEnemyRow& row);

    mutable std::array<std::shared_ptr<MASTER_DATA_SKILL>, SKILL_MAX> readMasterDataSkill;
};

} // namespace VQX
