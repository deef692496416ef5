/*
 * Fills a support card from three kinds of server row and works out its parameters, its place on
 * the experience curve and its worth as material. Each SetData finds or builds the master record
 * and hands it to SetRow, which copies the row and then stores the parameters. Without a master
 * record, the name, rarity, affiliation, skill and curve lookups give an empty, zero or Invalid
 * value. SetCalcMaterialExp leaves its outcome in the card's own fields, where it holds for that
 * base only.
 */
#include "game/data/player/cards/UserSupportCardData.h"

#include "engine/base/Math.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/ParamCalculator.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {
namespace {

using GameDefine::ESupportParameterType;

// The property holds whole percents: 150 gives 1.5, and a missing one gives 0.
float PercentProperty(const std::string& name)
{
    return static_cast<float>(GameManager::GetMasterData_IntProperty(name).value_or(0)) / 100.0f;
}

} // namespace

int UserSupportCardData::CalcLevelMax(int limitBreakCount)
{
    return GameDefine::SUPPORT_LEVEL_MAX_NORMAL + GameDefine::SUPPORT_LEVEL_ADD_ONE_OVER_LIMIT * limitBreakCount;
}

void UserSupportCardData::SetData(const ResponseUserSupportCard_Shallow& row)
{
    SetRow(row, row.support_chara_master_id, GameManager::GetMasterData_Support(row.support_chara_master_id));
}

// This row carries the master record itself, so no table is searched. The pointer must be set,
// since the id is read through it.
void UserSupportCardData::SetData(const ResponseUserSupportCard_Deep& row)
{
    SetRow(row, row.support_chara_master_id->support_chara_master_id,
           MASTER_DATA_SUPPORT_CARD::Create(row.support_chara_master_id));
}

void UserSupportCardData::SetData(const ResponseExpeditionSupportData& row)
{
    SetRow(row, row.support_chara_master_id, GameManager::GetMasterData_Support(row.support_chara_master_id));
}

// Works for a row type with these field names. The definition can stay out of the header because
// the SetData methods here are what instantiates it.
template <class Row>
void UserSupportCardData::SetRow(const Row& row, const std::string& masterID,
                                 std::shared_ptr<MASTER_DATA_SUPPORT_CARD> master)
{
    Clear();
    MasterCardID = masterID;
    UserID = row.user_id;
    UserCardID = row.user_support_chara_id;
    Level = row.level;
    Exp = row.exp;
    RemaininExp = row.remainin_exp;
    GetDate = row.created;
    IsLock = row.is_lock != 0;
    Condition = static_cast<GameDefine::ESupportCondition>(row.status);
    LimitBreakCount = row.limit_break_count;
    readMasterSupCard = std::move(master);
    // Comes last, because the parameters depend on the level and the master record set above.
    CalcParamater_Stack();
}

int UserSupportCardData::SkillLevel() const
{
    return MASTER_DATA_SKILL::CalcSupportSkillLevel(Level());
}

float UserSupportCardData::UserRankExpRatio() const
{
    // Sets the total experience against the total for the next level: 150 with 50 to go is 150 of
    // 200. GetExpRatio is the one that measures within a level.
    return RatioOf(Exp(), ExpNext());
}

int UserSupportCardData::GetParameter(ESupportParameterType type) const
{
    // The order here must match the numbers of ESupportParameterType.
    return ElementOrEmpty(std::array{Sin(), Gi(), Tai()}, static_cast<int>(type));
}

int UserSupportCardData::CalcMockParameter(ESupportParameterType type, int level) const
{
    return ParamCalculator::CalcSupportParameter(type, {readMasterSupCard, level});
}

// GetParameter reads what is stored here, so a change of level or master record shows there only
// after another call.
void UserSupportCardData::CalcParamater_Stack()
{
    Sin = CalcParameter(ESupportParameterType::Sin);
    Gi = CalcParameter(ESupportParameterType::Gi);
    Tai = CalcParameter(ESupportParameterType::Tai);
}

bool UserSupportCardData::IsMaterialCard_FromMaster() const
{
    return readMasterSupCard && readMasterSupCard->IsMaterialCard();
}

std::string UserSupportCardData::CharaName_FromMaster() const
{
    return readMasterSupCard ? readMasterSupCard->SupportCharaName() : "";
}

std::string UserSupportCardData::CharaNameRuby_FromMaster() const
{
    return readMasterSupCard ? readMasterSupCard->SupportCharaNameRuby() : "";
}

GameDefine::EAffiliation UserSupportCardData::Affiliation_FromMaster() const
{
    return readMasterSupCard ? readMasterSupCard->Affiliation() : GameDefine::EAffiliation::Invalid;
}

int UserSupportCardData::Rarity_FromMaster() const
{
    return readMasterSupCard ? readMasterSupCard->Rarity() : 0;
}

std::shared_ptr<MASTER_DATA_SKILL> UserSupportCardData::GetReadMasterSkill_Support(int no) const
{
    return readMasterSupCard ? ElementOrEmpty(readMasterSupCard->expSkillMasterData, no) : nullptr;
}

int UserSupportCardData::GetLevelExp(int level) const
{
    return readMasterSupCard ? readMasterSupCard->GetNextExpByLevel(level) : 0;
}

int UserSupportCardData::GetLevelByExp(int exp) const
{
    return readMasterSupCard ? readMasterSupCard->GetLevelByExp(exp) : 0;
}

// If level 3 starts at 100 and level 4 at 250, a total of 160 is 60 into a length of 150, or 0.4.
// Where the curve gives 0 for the next level, there is no length to divide by and the ratio is 0.
float UserSupportCardData::GetExpRatio(int exp) const
{
    const int level = GetLevelByExp(exp);
    if (GetLevelExp(level + 1) == 0)
        return 0;
    return RatioOf(exp - GetLevelExp(level), GetRemaininValue(exp));
}

int UserSupportCardData::GetRemaininValue(int exp) const
{
    const int level = GetLevelByExp(exp);
    return GetLevelExp(level + 1) - GetLevelExp(level);
}

int UserSupportCardData::GetRemaininExp(int exp) const
{
    return GetLevelExp(GetLevelByExp(exp) + 1) - exp;
}

bool UserSupportCardData::BreaksLimitOf(const UserSupportCardData& base) const
{
    // A base at its limit cannot be raised further, so even a copy of the same card then counts as
    // experience.
    if (base.IsLimitMax())
        return false;
    const bool isLimitOnly = readMasterSupCard && readMasterSupCard->IsLimitOnly();
    return MasterCardID() == base.MasterCardID() || (isLimitOnly && Rarity_FromMaster() == base.Rarity_FromMaster());
}

int UserSupportCardData::SetCalcMaterialExp(const UserSupportCardData& base)
{
    // The order matters: IsBaseUp rules out IsExpUp, and both decide the experience below.
    IsBase = UserCardID() == base.UserCardID();
    IsBaseUp = BreaksLimitOf(base);
    IsExpUp = !IsBaseUp() && Affiliation_FromMaster() == base.Affiliation_FromMaster();

    // With properties of 50 and 150, 200 experience and a material worth of 100 give (100 + 100) *
    // 1.5 = 300 for the same affiliation, and 200 for another.
    const float inherited = PercentProperty("SupportReinforcementA") * static_cast<float>(Exp());
    const auto own = static_cast<float>(readMasterSupCard ? readMasterSupCard->MaterialExp() : 0);
    const float scale = IsExpUp() ? PercentProperty("SupportReinforcementB") : 1.0f;
    MaterialExp = IsBaseUp() ? 0 : RoundToInt((inherited + own) * scale);
    return MaterialExp();
}

} // namespace VQX
