#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/tables/Levels.h"

namespace VQX {

// What one parameter of a support card gains with each level.
class MASTER_DATA_SUPPORT_CHARA_PARAM_CALC : public MasterRecord<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC> {
public:
    void SetData(const ResponseMasterDataSupportCharaParamCalc& row);

    MasterText ParamCalcMasterID;
    MasterInt UpValue;
};

// The three parameters that a support card starts with.
class MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER : public MasterRecord<MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER> {
public:
    void SetData(const ResponseMasterDataSupportCharaInitialParameter& row);
    int GetParameter(GameDefine::ESupportParameterType type) const { return values(static_cast<int>(type)); }

    MasterText SupportCharaInitialParameterMasterID;

private:
    MasterValues<int, 3> values; // in the order of ESupportParameterType
};

// A support card. One that arrives as a deep row makes a record of its own, without level curve and flavour text.
class MASTER_DATA_SUPPORT_CARD : public MasterRecord<MASTER_DATA_SUPPORT_CARD> {
public:
    // Every card has its own skill and then this one.
    static constexpr const char* CommonSkillMasterID = "SKL_ACT02_9013_4000";
    static constexpr int SkillCount = 2;

    void SetData_Shallow(const ResponseMasterDataSupportCard_Shallow& row);
    void SetData_Deep(const ResponseMasterDataSupportCard_Deep& row);
    void Expansion_FromSack(const MasterSack& sack);

    bool IsMaterialCard() const;
    GameDefine::EAffiliation Affiliation() const;
    std::string VoiceActor() const;
    std::string GetSkillMasterID(int no) const { return skill_master_id(no); }
    int GetBaseParameter(GameDefine::ESupportParameterType type) const;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC>
    GetExpParamCalcMaster(GameDefine::ESupportParameterType type) const;

    // The total experience of a level, and the level of a total; 0 where the curve has none.
    int GetNextExpByLevel(int level) const;
    int GetLevelByExp(int exp) const;
    // The curve's thresholds, ascending.
    std::vector<int> GetExpTable() const;

    MasterText SupportCharaMasterID;
    MasterText SupportCharaName;
    MasterText SupportCharaNameRuby;
    MasterText SubCharacterMasterID;
    MasterInt Rarity;
    MasterText SkillSequenceID;
    MasterText SkillSoundID;
    MasterText Illustrator;
    MasterText CardPictureMasterID;
    MasterText FlavorTextMasterID;
    MasterText FlavorText;
    MasterText ParamCalcMasterID_Sin;
    MasterText ParamCalcMasterID_Gi;
    MasterText ParamCalcMasterID_Tai;
    MasterText SupportCharaInitialParameterMasterID;
    MasterInt MaterialExp;
    MasterInt SellPrice;
    MasterFlag IsLimitOnly; // limit-break material for the cards of its rarity
    MasterFlag IsWithoutParty;

    std::array<std::shared_ptr<MASTER_DATA_SKILL>, SkillCount> expSkillMasterData;
    std::shared_ptr<MASTER_DATA_SUB_CHARACTER> expSubCharaMasterData;
    MasterList<MASTER_DATA_SUPPORT_CHARA_LEVEL> expLevelTable; // ascending by level
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC> expParamCalcMasterData_Sin;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC> expParamCalcMasterData_Gi;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC> expParamCalcMasterData_Tai;
    std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER> expInitialParameterData;

private:
    void SetPlainValues(const SupportCardRow& row);
    void LinkCharacterAndSkills(const MasterSack& sack);

    MasterValues<std::string, SkillCount> skill_master_id;
};

} // namespace VQX
