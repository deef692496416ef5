#pragma once

#include "game/core/Obscured.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"

#include <limits>

namespace VQX::Battle {

// Who one member of a party is, before any unit exists: a slot of a player's party, or an entry of an enemy party's
// row. Every query answers for both kinds; what a kind does not have is empty text.
class BtlPartyCharaDesc {
public:
    // Skill slot n is `Skill0` plus n.
    enum class EMotionType { Common, Entry, Victory, Chain, Skill0, Skill19 = Skill0 + 19, Count };
    enum class ESoundType { Common, Entry, Victory, Chain, Skill0, Skill19 = Skill0 + 19, Player, Count };
    enum class ECostumeType { Body, Acs1, Acs2, Acs3, Wep };
    enum class ECostumeSwordEquipment { None, Right, Left, Dual };

    static constexpr int FullHp = std::numeric_limits<int>::max();

    // `leader` is a copy of the party's leader slot, or none.
    void Init_UserPartyUnit(std::shared_ptr<UserPartyUnitData> unit, int slot,
                            std::shared_ptr<UserPartyUnitData> leader);
    void Init(std::shared_ptr<MASTER_DATA_BATTLE_PARTY> row, int index);

    const std::shared_ptr<UserPartyUnitData>& UserData() const { return partyUnitData; }
    bool IsUserDataUnit() const { return partyUnitData != nullptr; }
    std::shared_ptr<MASTER_DATA_BATTLE_ENEMY> EnemyData() const;

    std::string master_id() const;
    std::string uuid() const;
    int UserUnitCardID() const;
    std::string character_name() const;
    std::string CharacterMasterID() const;
    GameDefine::EAttributeType CharacterAttribute() const;
    GameDefine::EAffiliation Affiliation() const;
    bool IsLeader() const;
    bool IsBoss() const;
    int level() const;
    int slot() const { return _slot; }
    GameDefine::ELine line() const;
    // Counted from 1; -1 for an enemy without a master row.
    int UnitDataNo() const;
    // The league's bonus is that of the side.
    int GetInitialParam(EBtlParamName name, bool isClientTeam) const;

    std::shared_ptr<MASTER_DATA_BATTLE_AI_CTL> GetAICtl() const;
    int GetAILevel() const;
    // -1 for a player's member.
    int GetAttackSkillIndex() const;
    int GetCounterSkillIndex() const;
    int SkillDataCount() const { return static_cast<int>(skillDatas.size()); }
    std::string GetSkillSequenceId(int skillSlot) const;
    int GetSkillLevelFromType(EBtlSkillType type) const;

    std::string ModelMasterID() const;
    std::string CardPictureMasterID() const;
    std::string SoundMasterID() const;
    std::string GetWeaponID() const;
    std::string GetMotionID(EMotionType type) const;
    std::string GetSoundID(ESoundType type) const;
    std::string GetCostumeModelID(ECostumeType type) const;
    ECostumeSwordEquipment GetCosutumeSwordEquipment() const;
    // Has a model of its own, and is not put together from a costume.
    bool IsMob() const { return GetCostumeModelID(ECostumeType::Body).empty(); }
    // One of the character's, drawn at random.
    int GetVoiceConditionResult() const;

    std::shared_ptr<UserPartyUnitData> partyUnitData;
    std::shared_ptr<UserPartyUnitData> partyLeaderUnit;
    std::shared_ptr<MASTER_DATA_BATTLE_PARTY> partyEnemyData;
    int unitIndex = -1; // in the enemy party's row
    EncInt initHp = FullHp;
    EncInt initOhgi;
    // A player's: the special move, three skills, two leader skills, the sword's. An enemy's: its slots. Some are none.
    MasterList<MASTER_DATA_SKILL> skillDatas;
    EncInt is_friend;
    int SoundParam0 = 0; // the variation of the voice banks
    bool skillexcute = false;
    bool IsEnterDemoUnit = false;      // plays the party's entry motion
    std::string model_master_id_debug; // takes an enemy's model away

private:
    // These give an empty record where there is none.
    const UserUnitCardData& OwnedCard() const;
    const MASTER_DATA_UNIT_CARD& CardRow() const;
    const MASTER_DATA_BATTLE_ENEMY& EnemyRow() const;

    std::string PlayerCostumeModelID(ECostumeType type) const;

    EncInt _slot = -1;
};

} // namespace VQX::Battle
