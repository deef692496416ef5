/*
 * Fills unit cards from master data rows, links them to their skills, parameters and characters,
 * and works out how limit breaks change their skills. A shallow row stores IDs that
 * Expansion_FromSack resolves afterwards, while the two deep variants build nested records and
 * link skills straight away. In each route SetPlainValues comes first, because the linking steps
 * read the IDs it stores. The level methods all draw on the card's list of limit break steps, so
 * they give bare defaults until that list is filled.
 */
#include "game/data/master/tables/UnitCard.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/DeepUnitCardRows.h"
#include "game/data/master/tables/Character.h"
#include "game/data/player/wardrobe/UserCharacterData.h"

#include <algorithm>

namespace VQX {

using GameDefine::ESkillType;
using LimitBreakStatus = GameDefine::EUnitLimitBreakParameterUpType;

// Makes a fresh record straight from the row, and the caller shares its ownership through the
// returned pointer.
std::shared_ptr<MASTER_DATA_UNIT_CARD>
MASTER_DATA_UNIT_CARD::PVECreate_Deep(const PVEResponseMasterDataUnitCard_Deep& row)
{
    auto card = std::make_shared<MASTER_DATA_UNIT_CARD>();
    card->PVESetData_Deep(row);
    return card;
}

void MASTER_DATA_UNIT_CARD::SetPlainValues(const UnitCardRow& row)
{
    CardMasterID = row.card_master_id;
    CardName = row.card_name;
    CardNameRuby = row.card_name_ruby;
    Rarity = row.rarity;
    // The attribute is kept as text and converted on each call of UnitAttributeType.
    UnitAttibute = row.unit_attribute;
    SpecialType = static_cast<GameDefine::EUnitSpecialType>(row.special_type);
    FlavorTextMasterID = row.flavor_text_master_id;
    CardPictureMasterID = row.card_picture_master_id;
    CostumeMasterID = row.costume_master_id;

    MaxLimitBreakCount = row.max_limit_break_count;
    IsNoUseVirtualCoin = row.no_use_virtual_coin_flag != 0;
    BoardMapMasterID = row.card_board_master_id;
    BoardRareMasterID = row.card_board_rare_sb_arng_id;
    BoardBonusOpenGridMasterID = row.bonus_card_board_landmas_master_id;
    AwakeningMasterID = row.card_awakening_master_id;
    BaseUpMasterID = row.card_base_up_master_id;
    OhgiReinforceMasterID = row.ohgi_reinforce_master_id;

    BattleMotionMasterID = row.motion_master_id;
    BattleSoundMasterID = row.sound_master_id;
    BattleEntryMotionMasterID = row.entry_motion_master_id;
    BattleVictoryMotionMasterID = row.victory_motion_master_id;
    SkillMasterID_Ohgi = row.skill_master_id01;
    SkillSequenceID_Ohgi = row.skill_sequence_id01;
    SkillMotionID_Ohgi = row.skill_motion_id01;
    SkillSoundID_Ohgi = row.skill_sound_id01;

    // In the file the leader skill stands between the first and the second of the other skills.
    skill_master_id_Jingi = std::array{row.skill_master_id02, row.skill_master_id04, row.skill_master_id05};
    // So the row's skill 03 becomes leader skill 0, while 02, 04 and 05 become Jingi 0, 1 and 2.
    // GetSkillMasterID and LinkSkills count by these positions, not by the row's numbers.
    skill_master_id_Leader.Set(0, row.skill_master_id03);
}

// Stores IDs but makes no links; until Expansion_FromSack has run, the getters find no parameters,
// skills or limit breaks on a new record.
void MASTER_DATA_UNIT_CARD::SetData_Shallow(const ResponseMasterDataUnitCard_Shallow& row)
{
    SetPlainValues(row);
    CharacterMasterID = row.character_master_id;
    CardInitialParameterMasterID = row.card_initial_parameter_master_id;
    CardBaseUpParameterMasterID = row.card_base_up_parameter_master_id;
    CardLimitBreakMasterID = row.card_limit_break_master_id;
}

// Shared by both deep routes. An absent parameter record leaves its link and ID untouched, so a
// new card then answers 0 for that parameter.
void MASTER_DATA_UNIT_CARD::SetNestedRows(const UnitCardDeepRow& row)
{
    if (const auto baseUp = MASTER_DATA_CARD_BASE_UP_PARAMETER::Create(row.card_base_up_parameter_master_id)) {
        exp_unit_card_baseUp_parameter_master_data = baseUp;
        CardBaseUpParameterMasterID = baseUp->CardBaseUpParameterMasterID;
    }
    if (const auto initial = MASTER_DATA_CARD_INITIAL_PARAMETER::Create(row.card_initial_parameter_master_id)) {
        exp_unit_card_initial_parameter_master_data = initial;
        CardInitialParameterMasterID = initial->CardInitialParameterMasterID;
    }
    // The steps arrive as complete nested rows, so no ID is needed to find them and
    // CardLimitBreakMasterID is not set here.
    if (!row.card_limit_break_master_id.empty()) {
        exp_unit_card_limit_break_master_data_list =
            MASTER_DATA_UNIT_CARD_LIMIT_BREAK::CreateList(row.card_limit_break_master_id);
    }
}

void MASTER_DATA_UNIT_CARD::SetData_Deep(const ResponseMasterDataUnitCard_Deep& row)
{
    const MasterSack& sack = GameManager::GetMasterSack();
    SetPlainValues(row);
    LinkSkills(sack);
    SetNestedRows(row);
    // Everything below, the flavour text included, is set only for a row with a nested character.
    // The check also guards the dereference that follows.
    if (!row.character_master_id.IsPresent())
        return;

    // The user data must be created first, because the character master and the character ID are
    // both read from it.
    exp_character_user_data = UserCharacterData::Create(*row.character_master_id);
    exp_character_master_data = exp_character_user_data->readCharacterMaster;
    CharacterMasterID = exp_character_user_data->CharacterMasterID();
    FlavorText = sack.GetFlavorText(FlavorTextMasterID());
}

void MASTER_DATA_UNIT_CARD::PVESetData_Deep(const PVEResponseMasterDataUnitCard_Deep& row)
{
    const MasterSack& sack = GameManager::GetMasterSack();
    SetPlainValues(row);
    LinkSkills(sack);
    SetNestedRows(row);
    // Here the row brings the character as a plain ID, unlike the nested one in SetData_Deep. The
    // master record comes from the sack and no user data is made.
    CharacterMasterID = row.character_master_id;
    exp_character_master_data = sack.GetCharacter(row.character_master_id);
}

void MASTER_DATA_UNIT_CARD::LinkSkills(const MasterSack& sack)
{
    // Reads the skill IDs held by the card, so it has to run again if they change. The results are
    // stored without a check, and a skill that is not found is not logged here.
    exp_skill_ohgi_master_data = sack.GetSkill(SkillMasterID_Ohgi());
    for (int no = 0; no < GameDefine::JINGI_HAS_MAX; ++no)
        exp_skill_jingi_master_data[no] = sack.GetSkill(skill_master_id_Jingi(no));
    for (int no = 0; no < GameDefine::LEADER_SKILL_HAS_MAX; ++no)
        exp_skill_leader_master_data[no] = sack.GetSkill(skill_master_id_Leader(no));
}

// Completes a card filled by SetData_Shallow, whose IDs serve as the keys for these lookups. The
// costume and the two board records are linked here and not by the deep routes.
void MASTER_DATA_UNIT_CARD::Expansion_FromSack(const MasterSack& sack)
{
    LinkSkills(sack);
    exp_unit_card_initial_parameter_master_data = sack.GetUnitCardInitialParameter(CardInitialParameterMasterID());
    exp_unit_card_baseUp_parameter_master_data = sack.GetUnitCardBaseUpParameter(CardBaseUpParameterMasterID());
    exp_character_master_data = sack.GetCharacter(CharacterMasterID());
    exp_costume_master_data = sack.GetCostume(CostumeMasterID());
    exp_unit_board_awakening_master_data = sack.GetUnitCardBoardAwakening(AwakeningMasterID());
    exp_unit_board_baseUp_master_data = sack.GetUnitCardBoardBaseUp(BaseUpMasterID());
    exp_unit_card_limit_break_master_data_list =
        sack.GetUnitCardLimitBreakList(CardLimitBreakMasterID(), MaxLimitBreakCount());
    FlavorText = sack.GetFlavorText(FlavorTextMasterID());
}

GameDefine::EAttributeType MASTER_DATA_UNIT_CARD::UnitAttributeType() const
{
    return GameDefine::GetAttributeTypeFromString(UnitAttibute());
}

int MASTER_DATA_UNIT_CARD::GetInitialParameter(GameDefine::EUnitParameterType type) const
{
    const auto& initial = exp_unit_card_initial_parameter_master_data;
    return initial ? initial->GetParameter(type) : 0;
}

int MASTER_DATA_UNIT_CARD::GetBaseUpParameter(GameDefine::EUnitParameterType type) const
{
    const auto& baseUp = exp_unit_card_baseUp_parameter_master_data;
    return baseUp ? baseUp->GetParameter(type) : 0;
}

std::string MASTER_DATA_UNIT_CARD::GetSkillMasterID(ESkillType type, int no) const
{
    switch (type) {
    case ESkillType::Ohgi:
        // A card has a single Ohgi skill, so the number is ignored for this type; GetExpSkillData
        // does the same.
        return SkillMasterID_Ohgi();
    case ESkillType::Jingi:
        return skill_master_id_Jingi(no);
    case ESkillType::Leader:
        return skill_master_id_Leader(no);
    default:
        return {};
    }
}

std::shared_ptr<MASTER_DATA_SKILL> MASTER_DATA_UNIT_CARD::GetExpSkillData(ESkillType type, int no) const
{
    switch (type) {
    case ESkillType::Ohgi:
        return exp_skill_ohgi_master_data;
    case ESkillType::Jingi:
        return ElementOrEmpty(exp_skill_jingi_master_data, no);
    case ESkillType::Leader:
        return ElementOrEmpty(exp_skill_leader_master_data, no);
    default:
        return nullptr;
    }
}

int MASTER_DATA_UNIT_CARD::GetHaveSkillNum(ESkillType type) const
{
    // Ohgi gets one slot because its lookups ignore the number, and more slots could count the
    // same skill again. The other types share the larger of the two limits, so if these differ,
    // the smaller type is also asked about positions past its end.
    const int slots =
        type == ESkillType::Ohgi ? 1 : std::max(GameDefine::JINGI_HAS_MAX, GameDefine::LEADER_SKILL_HAS_MAX);
    int count = 0;
    for (int no = 0; no < slots; ++no) {
        if (IsHaveSkill(type, no))
            ++count;
    }
    return count;
}

int MASTER_DATA_UNIT_CARD::CountLimitBreaks(LimitBreakStatus status, int limitCount) const
{
    const auto applies = [&](const auto& step) {
        // The limit is inclusive, and each matching step adds one. With steps of this status at
        // counts 1, 3 and 4, a limit count of 3 gives 2.
        return step->Status() == status && step->LimitBreakCount() <= limitCount;
    };
    return static_cast<int>(std::ranges::count_if(exp_unit_card_limit_break_master_data_list, applies));
}

int MASTER_DATA_UNIT_CARD::FirstLimitBreakCount(LimitBreakStatus status, int withoutOne) const
{
    // This takes the first match in list order, not the smallest count, so the two agree only if
    // the list ascends.
    for (const auto& step : exp_unit_card_limit_break_master_data_list) {
        if (step->Status() == status)
            return step->LimitBreakCount();
    }
    return withoutOne;
}

int MASTER_DATA_UNIT_CARD::CalcJingiLevelNow(int limitCount) const
{
    // Each step reached raises the level by one above the default, so two steps give the default
    // plus 2.
    return GameDefine::JINGI_LEVEL_DEFAULT + CountLimitBreaks(LimitBreakStatus::JingiSkillLevelNow, limitCount);
}

int MASTER_DATA_UNIT_CARD::CalcLeaderSkillLevelNow(int limitCount) const
{
    return GameDefine::LEADER_SKILL_LEVEL_DEFAULT + CountLimitBreaks(LimitBreakStatus::LeaderSkillLevelNow, limitCount);
}

int MASTER_DATA_UNIT_CARD::CalcOhgiLevelMax(int limitCount) const
{
    // Limit breaks raise the highest level an Ohgi can reach, whereas the Jingi and leader methods
    // return the level held now.
    return GameDefine::OHGI_LEVEL_MAX_DEFAULT + CountLimitBreaks(LimitBreakStatus::OhgiSkillLevelMax, limitCount);
}

// True means still locked, which is also the answer for a card with no steps. Normally a step at
// or below the count unlocks; with equalCheck it must be exactly at the count. For an unlock at 3,
// a count of 4 gives false without equalCheck and true with it.
bool MASTER_DATA_UNIT_CARD::CheckJingiPlusIsLock(int limitCount, bool equalCheck) const
{
    return std::ranges::none_of(exp_unit_card_limit_break_master_data_list, [&](const auto& step) {
        const bool isReached =
            equalCheck ? step->LimitBreakCount() == limitCount : step->LimitBreakCount() <= limitCount;
        return isReached && step->Status() == LimitBreakStatus::JingiSkillPlusUnlock;
    });
}

int MASTER_DATA_UNIT_CARD::GetJingiPlusUnLockLevel() const
{
    // 0 means that the card has no such step, not that the skill is open from the start.
    return FirstLimitBreakCount(LimitBreakStatus::JingiSkillPlusUnlock, 0);
}

int MASTER_DATA_UNIT_CARD::GetGentotsuSpecialEffectLevel() const
{
    return FirstLimitBreakCount(LimitBreakStatus::SpecialEffect, NoSpecialEffectLevel);
}

int MASTER_DATA_UNIT_CARD::JingiLevelFinal() const
{
    // The level with every permitted limit break done. Without the check, a card that lacks the
    // skill would still report the default level; the two methods below guard against the same
    // thing.
    return IsHaveJingi() ? CalcJingiLevelNow(MaxLimitBreakCount()) : 0;
}

int MASTER_DATA_UNIT_CARD::LeaderSkillLevelFinal() const
{
    return IsHaveLeaderSkill() ? CalcLeaderSkillLevelNow(MaxLimitBreakCount()) : 0;
}

int MASTER_DATA_UNIT_CARD::OhgiLevelFinal() const
{
    return IsHaveOhgi() ? CalcOhgiLevelMax(MaxLimitBreakCount()) : 0;
}

} // namespace VQX
