/*
 * Fills support cards and their parameter records from master data rows, and answers questions
 * about level, skills and parameters. A shallow row brings IDs, which Expansion_FromSack later
 * resolves into links, so SetData_Shallow has to run first. A deep row carries its parameter
 * records nested inside it, and SetData_Deep builds and links them at once. Both routes share
 * SetPlainValues and LinkCharacterAndSkills, in that order, since the second reads IDs stored by
 * the first. The getters cope with absent links by returning zero, an empty text, Invalid or null.
 */
#include "game/data/master/tables/SupportCard.h"

#include "engine/base/Log.h"
#include "game/core/define/Ids.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/SupportRows.h"
#include "game/data/master/tables/Character.h"

#include <algorithm>

namespace VQX {

void MASTER_DATA_SUPPORT_CHARA_PARAM_CALC::SetData(const ResponseMasterDataSupportCharaParamCalc& row)
{
    ParamCalcMasterID = row.support_chara_param_calc_master_id;
    UpValue = row.up_value;
}

void MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER::SetData(const ResponseMasterDataSupportCharaInitialParameter& row)
{
    SupportCharaInitialParameterMasterID = row.support_chara_initial_parameter_master_id;
    // GetParameter uses the enum value as the index, so this order must stay in step with
    // ESupportParameterType.
    values = std::array{row.sin, row.gi, row.tai};
}

void MASTER_DATA_SUPPORT_CARD::SetPlainValues(const SupportCardRow& row)
{
    SupportCharaMasterID = row.support_chara_master_id;
    SupportCharaName = row.support_chara_name;
    SupportCharaNameRuby = row.support_chara_name_ruby;
    SubCharacterMasterID = row.sub_character_master_id;
    Rarity = row.rarity;
    // The row supplies just the first skill; the second is the same for every card.
    skill_master_id = std::array<std::string, SkillCount>{row.skill_master_id, CommonSkillMasterID};
    SkillSequenceID = row.skill_sequence_id;
    SkillSoundID = row.skill_sound_id;
    Illustrator = row.illustrator;
    CardPictureMasterID = row.card_picture_master_id;
    FlavorTextMasterID = row.flavor_text_master_id;
    MaterialExp = row.material_exp;
    SellPrice = row.sell_price;
    IsLimitOnly = row.is_limit_only != 0;
    IsWithoutParty = row.without_party != 0;
}

void MASTER_DATA_SUPPORT_CARD::SetData_Shallow(const ResponseMasterDataSupportCard_Shallow& row)
{
    SetPlainValues(row);
    ParamCalcMasterID_Sin = row.support_chara_param_calc_master_id_sin;
    ParamCalcMasterID_Gi = row.support_chara_param_calc_master_id_gi;
    ParamCalcMasterID_Tai = row.support_chara_param_calc_master_id_tai;
    SupportCharaInitialParameterMasterID = row.support_chara_initial_parameter_master_id;
}

void MASTER_DATA_SUPPORT_CARD::SetData_Deep(const ResponseMasterDataSupportCard_Deep& row)
{
    SetPlainValues(row);
    // This needs the character and skill IDs that SetPlainValues has just stored.
    LinkCharacterAndSkills(GameManager::GetMasterSack());

    // In a deep row this field holds a nested record, not an ID. The card's ID is therefore copied
    // from the record created, and without one both the link and the ID stay as they were.
    if (const auto initial =
            MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER::Create(row.support_chara_initial_parameter_master_id)) {
        expInitialParameterData = initial;
        SupportCharaInitialParameterMasterID = initial->SupportCharaInitialParameterMasterID;
    }

    // Link and ID are taken by reference and change together, so one helper serves the three
    // parameters and a growth ID is never set here without its record.
    const auto takeGrowth = [](const auto& nestedRow, auto& link, MasterText& id) {
        if (const auto growth = MASTER_DATA_SUPPORT_CHARA_PARAM_CALC::Create(nestedRow)) {
            link = growth;
            id = growth->ParamCalcMasterID;
        }
    };
    takeGrowth(row.support_chara_param_calc_master_id_sin, expParamCalcMasterData_Sin, ParamCalcMasterID_Sin);
    takeGrowth(row.support_chara_param_calc_master_id_gi, expParamCalcMasterData_Gi, ParamCalcMasterID_Gi);
    takeGrowth(row.support_chara_param_calc_master_id_tai, expParamCalcMasterData_Tai, ParamCalcMasterID_Tai);
}

void MASTER_DATA_SUPPORT_CARD::LinkCharacterAndSkills(const MasterSack& sack)
{
    expSubCharaMasterData = sack.GetSubCharacter(SubCharacterMasterID());
    for (int no = 0; no < SkillCount; ++no) {
        const std::string skillID = skill_master_id(no);
        expSkillMasterData[no] = sack.GetSkill(skillID);
        // An empty ID is an accepted empty slot and is not logged. An ID that finds no skill is
        // logged, but loading goes on with a null link.
        if (!skillID.empty() && !expSkillMasterData[no])
            Log::Error("MASTER_DATA_SUPPORT_CARD:[{0}] invalid skill={1}", SupportCharaMasterID(), skillID);
    }
}

void MASTER_DATA_SUPPORT_CARD::Expansion_FromSack(const MasterSack& sack)
{
    LinkCharacterAndSkills(sack);
    expParamCalcMasterData_Sin = sack.GetSupportCharaParamCalcMaster(ParamCalcMasterID_Sin());
    expParamCalcMasterData_Gi = sack.GetSupportCharaParamCalcMaster(ParamCalcMasterID_Gi());
    expParamCalcMasterData_Tai = sack.GetSupportCharaParamCalcMaster(ParamCalcMasterID_Tai());
    expInitialParameterData = sack.GetSupportCharaInitialParameterMaster(SupportCharaInitialParameterMasterID());
    FlavorText = sack.GetFlavorText(FlavorTextMasterID());
    // The level curve is chosen by rarity, not by card, so cards of equal rarity ask for the same
    // one.
    expLevelTable = sack.GetSupportCharaLevels(Rarity());
}

bool MASTER_DATA_SUPPORT_CARD::IsMaterialCard() const
{
    // Either condition is enough: the flag from the row, or this one sub character whatever the
    // flag says.
    return IsWithoutParty() || SubCharacterMasterID() == GameDefine::SUB_CHARACTER_MASTER_ID_PEMMO;
}

GameDefine::EAffiliation MASTER_DATA_SUPPORT_CARD::Affiliation() const
{
    return expSubCharaMasterData ? expSubCharaMasterData->Affliation() : GameDefine::EAffiliation::Invalid;
}

std::string MASTER_DATA_SUPPORT_CARD::VoiceActor() const
{
    return expSubCharaMasterData ? expSubCharaMasterData->VoiceActor() : std::string();
}

int MASTER_DATA_SUPPORT_CARD::GetBaseParameter(GameDefine::ESupportParameterType type) const
{
    // Zero can mean a missing record as well as a parameter that really is zero.
    return expInitialParameterData ? expInitialParameterData->GetParameter(type) : 0;
}

std::shared_ptr<MASTER_DATA_SUPPORT_CHARA_PARAM_CALC>
MASTER_DATA_SUPPORT_CARD::GetExpParamCalcMaster(GameDefine::ESupportParameterType type) const
{
    switch (type) {
    case GameDefine::ESupportParameterType::Sin:
        return expParamCalcMasterData_Sin;
    case GameDefine::ESupportParameterType::Gi:
        return expParamCalcMasterData_Gi;
    case GameDefine::ESupportParameterType::Tai:
        return expParamCalcMasterData_Tai;
    default:
        return nullptr;
    }
}

int MASTER_DATA_SUPPORT_CARD::GetNextExpByLevel(int level) const
{
    return ExpOfLevel(expLevelTable, level);
}

int MASTER_DATA_SUPPORT_CARD::GetLevelByExp(int exp) const
{
    // The last threshold reached wins, which is why the curve must be ascending. With thresholds
    // 0, 100 and 250 for levels 1 to 3, 180 gives level 2 and exactly 100 gives level 2 as well.
    // An empty curve, or a total below the first threshold, gives 0.
    int level = 0;
    for (const auto& step : expLevelTable) {
        if (step->Exp() <= exp)
            level = step->Level();
    }
    return level;
}

std::vector<int> MASTER_DATA_SUPPORT_CARD::GetExpTable() const
{
    return SortedExpThresholds(expLevelTable);
}

} // namespace VQX
