#pragma once

#include "game/core/define/Limits.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/tables/UnitParameters.h"

namespace VQX {

class UserCharacterData;

// A unit card: a character in one outfit and rarity, with her skills, parameters and growth. The table holds the cards
// of the game; another player's card arrives as a deep row and makes a record of its own.
class MASTER_DATA_UNIT_CARD : public MasterRecord<MASTER_DATA_UNIT_CARD> {
public:
    // What `GetGentotsuSpecialEffectLevel` gives for a card without a special effect.
    static constexpr int NoSpecialEffectLevel = 999;

    static std::shared_ptr<MASTER_DATA_UNIT_CARD> PVECreate_Deep(const PVEResponseMasterDataUnitCard_Deep& row);

    void SetData_Shallow(const ResponseMasterDataUnitCard_Shallow& row);
    void SetData_Deep(const ResponseMasterDataUnitCard_Deep& row);
    void PVESetData_Deep(const PVEResponseMasterDataUnitCard_Deep& row);
    void Expansion_FromSack(const MasterSack& sack);

    GameDefine::EAttributeType UnitAttributeType() const;
    bool IsHaveLimitBreak() const { return !CardLimitBreakMasterID().empty(); }
    int GetInitialParameter(GameDefine::EUnitParameterType type) const;
    int GetBaseUpParameter(GameDefine::EUnitParameterType type) const;

    // Skills, by kind (Ohgi, Jingi or Leader) and slot.
    std::string GetSkillMasterID(GameDefine::ESkillType type, int no) const;
    std::string GetSkillMasterID_Jingi(int no) const { return skill_master_id_Jingi(no); }
    std::string GetSkillMasterID_Leader(int no) const { return skill_master_id_Leader(no); }
    std::shared_ptr<MASTER_DATA_SKILL> GetExpSkillData(GameDefine::ESkillType type, int no) const;
    bool IsHaveSkill(GameDefine::ESkillType type, int no) const { return !GetSkillMasterID(type, no).empty(); }
    int GetHaveSkillNum(GameDefine::ESkillType type) const;
    bool IsHaveOhgi() const { return GetHaveSkillNum(GameDefine::ESkillType::Ohgi) > 0; }
    bool IsHaveJingi() const { return GetHaveSkillNum(GameDefine::ESkillType::Jingi) > 0; }
    bool IsHaveLeaderSkill() const { return GetHaveSkillNum(GameDefine::ESkillType::Leader) > 0; }

    // What a number of limit breaks gives.
    int CalcJingiLevelNow(int limitCount) const;
    int CalcLeaderSkillLevelNow(int limitCount) const;
    int CalcOhgiLevelMax(int limitCount) const;
    // With `equalCheck`, the extra skill counts as unlocked only at the very count that unlocks it.
    bool CheckJingiPlusIsLock(int limitCount, bool equalCheck = false) const;
    int GetJingiPlusUnLockLevel() const;
    int GetGentotsuSpecialEffectLevel() const;

    // The levels at the card's highest count; 0 without such a skill.
    int JingiLevelFinal() const;
    int LeaderSkillLevelFinal() const;
    int OhgiLevelFinal() const;

    MasterText CardMasterID;
    MasterText CharacterMasterID;
    MasterText CardName;
    MasterText CardNameRuby;
    MasterInt Rarity;
    MasterText UnitAttibute;
    MasterValue<GameDefine::EUnitSpecialType> SpecialType;
    MasterText FlavorTextMasterID;
    MasterText FlavorText;
    MasterText CardPictureMasterID;
    MasterText CostumeMasterID;

    MasterText CardInitialParameterMasterID;
    MasterText CardBaseUpParameterMasterID;
    MasterText CardLimitBreakMasterID;
    MasterInt MaxLimitBreakCount;
    MasterFlag IsNoUseVirtualCoin; // the growth board cannot be paid with premium currency
    MasterText BoardMapMasterID;
    MasterText BoardRareMasterID;
    MasterText BoardBonusOpenGridMasterID;
    MasterText AwakeningMasterID;
    MasterText BaseUpMasterID;
    MasterText OhgiReinforceMasterID;

    MasterText BattleMotionMasterID;
    MasterText BattleSoundMasterID;
    MasterText BattleEntryMotionMasterID;
    MasterText BattleVictoryMotionMasterID;
    MasterText SkillMasterID_Ohgi;
    MasterText SkillSequenceID_Ohgi;
    MasterText SkillMotionID_Ohgi;
    MasterText SkillSoundID_Ohgi;

    std::shared_ptr<MASTER_DATA_SKILL> exp_skill_ohgi_master_data;
    std::array<std::shared_ptr<MASTER_DATA_SKILL>, GameDefine::JINGI_HAS_MAX> exp_skill_jingi_master_data;
    std::array<std::shared_ptr<MASTER_DATA_SKILL>, GameDefine::LEADER_SKILL_HAS_MAX> exp_skill_leader_master_data;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_AWAKENING> exp_unit_board_awakening_master_data;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_BASE_UP> exp_unit_board_baseUp_master_data;
    std::shared_ptr<MASTER_DATA_CHARACTER> exp_character_master_data;
    std::shared_ptr<MASTER_DATA_COSTUME> exp_costume_master_data;
    std::shared_ptr<MASTER_DATA_CARD_BASE_UP_PARAMETER> exp_unit_card_baseUp_parameter_master_data;
    std::shared_ptr<MASTER_DATA_CARD_INITIAL_PARAMETER> exp_unit_card_initial_parameter_master_data;
    LimitBreakList exp_unit_card_limit_break_master_data_list;
    // Only from a deep row: the other player's character, as she is dressed.
    std::shared_ptr<UserCharacterData> exp_character_user_data;

private:
    void SetPlainValues(const UnitCardRow& row);
    void SetNestedRows(const UnitCardDeepRow& row);
    void LinkSkills(const MasterSack& sack);
    int CountLimitBreaks(GameDefine::EUnitLimitBreakParameterUpType status, int limitCount) const;
    int FirstLimitBreakCount(GameDefine::EUnitLimitBreakParameterUpType status, int withoutOne) const;

    MasterValues<std::string, GameDefine::JINGI_HAS_MAX> skill_master_id_Jingi;
    MasterValues<std::string, GameDefine::LEADER_SKILL_HAS_MAX> skill_master_id_Leader;
};

} // namespace VQX
