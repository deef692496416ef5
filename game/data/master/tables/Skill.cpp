/*
 * Loads skills and works out how strong their effects are for a given level and set of limit
 * breaks. SetData stores the row, and Expansion_FromSack must follow it, since the effect and text
 * getters read the records it links. A strength query takes the stored step from an effect slot,
 * raises it in RaiseStep, and, where a battle value is wanted, has SumOfValues convert each raised
 * step before adding. Gauge cost and permanent status bonuses are both built on that sum.
 */
#include "game/data/master/tables/Skill.h"

#include "engine/base/StableSort.h"
#include "game/core/define/Limits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/battle/BattleParameters.h"
#include "game/data/master/rows/SkillRows.h"
#include "game/data/master/tables/Texts.h"
#include "game/data/master/tables/UnitParameters.h"
#include "game/resources/resident/SkillEffectDetail.h"

#include <algorithm>

namespace VQX {

using Battle::EBtlEffectType;
using Battle::EBtlSkillType;
using LimitBreakStatus = GameDefine::EUnitLimitBreakParameterUpType;

namespace {

constexpr int StepsPerOhgiLevel = 3;
constexpr int CardLevelsPerSupportSkillLevel = 5;

// The values of the first `count` limit breaks that give a kind of bonus.
int SumOfFirstBonuses(LimitBreakList limitBreaks, LimitBreakStatus status, int count)
{
    // The list was passed by value, so dropping and reordering entries leaves the caller's list as
    // it was.
    std::erase_if(limitBreaks, [&](const auto& bonus) { return bonus->Status() != status; });
    // Sorting by limit break count makes "first" mean the earliest limit breaks, whatever order
    // the list came in.
    StableSortBy(limitBreaks, [](const auto& record) { return record->LimitBreakCount(); });

    int sum = 0;
    // A count of 0 or less adds nothing, and a count beyond the list stops at its end. Callers
    // rely on this and pass differences such as level - 1 unchecked.
    for (int index = 0; index < count && IsIndexOf(limitBreaks, index); ++index)
        sum += limitBreaks[index]->Value();
    return sum;
}

} // namespace

void MASTER_DATA_SKILL::SetData(const ResponseMasterDataSkill& row)
{
    ID = row.id;
    SkillMasterID = row.skill_master_id;
    // The type is derived from the skill's id, not from a column of its own. It later decides how
    // levels raise the steps and whether the skill costs gauge.
    SkillType = Battle::GetSkillTypeFromSkillMasterID(row.skill_master_id);
    Attribute = static_cast<GameDefine::EAttributeType>(row.attrib);
    EffKind = static_cast<Battle::EBtlNxEffKind>(row.ekind);
    EffMain = static_cast<EBtlEffectType>(row.emain);
    UseCond = static_cast<Battle::EBtlSklUseCond>(row.cuse);
    HitNum = row.hit00;
    HitPrm = static_cast<Battle::EBtlNxHitPrm>(row.hit01);
    gauge = row.gauge;
    passive = row.p;
    skillEffectMasterIDs = row.skill_effect_master_id;
    skillNameTextMasterID = row.skill_name_id;
    skillDescTextMasterID = row.skill_text_id;
}

void MASTER_DATA_SKILL::SetSysSkill(EBtlSkillType type)
{
    switch (type) {
    case EBtlSkillType::SysAttack:
        SkillMasterID = "SKL_SYS_0001";
        break;
    case EBtlSkillType::SysChain:
        SkillMasterID = "SKL_SYS_0002";
        break;
    case EBtlSkillType::SysContinueRessurec:
        SkillMasterID = "SKL_SYS_0003";
        break;
    default:
        // Leaves before SkillType is assigned, so an unsupported type keeps the record whole.
        return;
    }
    SkillType = type;
}

void MASTER_DATA_SKILL::Expansion_FromSack(const MasterSack& sack)
{
    // Covers all three slots, including the last one, which SumOfValues leaves out.
    for (int slot = 0; slot < SKILL_EFFECT_NUM; ++slot)
        expSkillEffects[slot] = sack.GetSkillEffectMaster(skillEffectMasterIDs(slot));
    expSkillNameText = sack.GetSkillTextMaster(skillNameTextMasterID());
    expSkillDescText = sack.GetSkillTextMaster(skillDescTextMasterID());
}

GameDefine::ESkillType MASTER_DATA_SKILL::CommonSkillType() const
{
    return GameDefine::ConvCommonSkillTypeFromBtlSkillType(SkillType());
}

std::string MASTER_DATA_SKILL::SkillName() const
{
    return expSkillNameText ? expSkillNameText->Text() : std::string();
}

std::string MASTER_DATA_SKILL::Obsolete_Desc() const
{
    return expSkillDescText ? expSkillDescText->Text() : std::string();
}

std::string MASTER_DATA_SKILL::GetSkillEffectIconMasterID(EBtlEffectType type, int iconNumber)
{
    const auto* detail = Battle::FindSkillEffectDetail(type);
    if (detail && iconNumber == 0)
        return detail->IconL();
    // Any icon number other than 0 and 1, like a type without a detail, ends in an empty id.
    if (detail && iconNumber == 1)
        return detail->IconS();
    return {};
}

std::string MASTER_DATA_SKILL::GetSkillEffectText(EBtlEffectType type)
{
    const auto* detail = Battle::FindSkillEffectDetail(type);
    // Being static, this has no linked text to read and asks the game's master sack at each call.
    const auto caption = detail ? GameManager::GetMasterSack().GetSkillTextMaster(detail->disp_text_id) : nullptr;
    return caption ? caption->Text() : std::string();
}

SkillExecParam MASTER_DATA_SKILL::GetExecParam() const
{
    // The position in the passive list decides the meaning: entry 2 is the chance and entry 5 the
    // comparison value, while the others are cast to enums.
    return {
        .condition = static_cast<Battle::EBtlNxExecCondition>(passive(0)),
        .count = static_cast<Battle::EBtlNxExecCount>(passive(1)),
        .chance = passive(2),
        .judge = static_cast<Battle::EBtlNxExecJudge>(passive(3)),
        .comparisonTarget = static_cast<Battle::EBtalSkillComparisonTarget>(passive(4)),
        .comparisonValue = passive(5),
        .comparisonOperator = static_cast<Battle::EBtalSkillComparisonOperator>(passive(6)),
    };
}

std::optional<SkillTarget> MASTER_DATA_SKILL::GetTargetParam(int slot) const
{
    const auto effect = _getSkillEffect(slot);
    return effect ? std::optional(effect->GetTargetParam()) : std::nullopt;
}

std::optional<SkillEffectDuration> MASTER_DATA_SKILL::GetEffectDuration(int slot) const
{
    const auto effect = _getSkillEffect(slot);
    return effect ? std::optional(SkillEffectDuration{effect->Keep(), effect->Turn()}) : std::nullopt;
}

Battle::EBtlEffCond MASTER_DATA_SKILL::GetForceCondl(int slot, EBtlEffectType type) const
{
    const auto effect = _getSkillEffect(slot);
    // Invalid gives None here; it does not fall back on the main effect.
    return effect && type != EBtlEffectType::Invalid ? effect->GetCond(type) : Battle::EBtlEffCond::None;
}

int MASTER_DATA_SKILL::CalcSupportSkillLevel(int supportCardLevel)
{
    // Integer division: card levels 1 to 4 give skill level 1, level 5 gives 2 and level 10 gives
    // 3.
    return supportCardLevel / CardLevelsPerSupportSkillLevel + 1;
}

int MASTER_DATA_SKILL::GetIncForceValueByLevel(EBtlSkillType type, int level, const LimitBreakList& limitBreaks)
{
    constexpr int OhgiCap = GameDefine::OHGI_LEVEL_MAX_DEFAULT;
    switch (type) {
    case EBtlSkillType::OhgiAl:
        // Up to the cap each level past the first adds three steps, so level 2 adds 3. Past the
        // cap that part stands still, and each further level counts one more OhgiSkillLevelMax
        // bonus instead. Below the cap the bonus count is negative and adds nothing. The clamp
        // also keeps a level of 0 from lowering the step.
        return StepsPerOhgiLevel * (std::clamp(level, 1, OhgiCap) - 1) +
               SumOfFirstBonuses(limitBreaks, LimitBreakStatus::OhgiSkillLevelMax, level - OhgiCap);
    case EBtlSkillType::Support:
    case EBtlSkillType::Sword:
        return level - 1;
    case EBtlSkillType::Leader:
        // Level 1 adds nothing; level 3 adds the first two bonuses of this kind. The levels
        // themselves add no steps, so without limit breaks the result is 0.
        return SumOfFirstBonuses(limitBreaks, LimitBreakStatus::LeaderSkillLevelNow, level - 1);
    case EBtlSkillType::Jingi:
        return SumOfFirstBonuses(limitBreaks, LimitBreakStatus::JingiSkillLevelNow, level - 1);
    default:
        return 0;
    }
}

EBtlEffectType MASTER_DATA_SKILL::OrMainEffect(EBtlEffectType type) const
{
    return type == EBtlEffectType::Invalid ? EffMain() : type;
}

int MASTER_DATA_SKILL::RaiseStep(int step, EBtlEffectType type, int level, const LimitBreakList& limitBreaks) const
{
    // The step of a line change says where to, not how much.
    if (step == 0 || type == EBtlEffectType::LineChange)
        return step;

    const int raised = step + GetIncForceValueByLevel(SkillType(), level, limitBreaks);
    // Level and limit breaks together can pass the highest step, so the result is capped before it
    // is turned into a value.
    return std::min(raised, MASTER_DATA_SKILL_EFFECT_FORCE::FORCE_MAX());
}

int MASTER_DATA_SKILL::GetForceValueByEffect(int level, int slot, EBtlEffectType type,
                                             const LimitBreakList& limitBreaks) const
{
    const auto effect = _getSkillEffect(slot);
    if (!effect || !Battle::FindSkillEffectDetail(OrMainEffect(type)))
        return 0;
    return RaiseStep(effect->GetForceValueByEffect(OrMainEffect(type)), type, level, limitBreaks);
}

std::optional<SkillForce> MASTER_DATA_SKILL::GetForceValueByIndex(int level, int slot, int position,
                                                                  const LimitBreakList& limitBreaks) const
{
    const auto effect = _getSkillEffect(slot);
    if (!effect)
        return std::nullopt;

    const SkillForce force{effect->GetEffectType(position), effect->GetForceValueByIndex(position)};
    // The raised step only decides whether anything is returned. The caller gets the stored step
    // and has to raise it itself if it needs the strength at this level.
    return RaiseStep(force.step, force.type, level, limitBreaks) > 0 ? std::optional(force) : std::nullopt;
}

int MASTER_DATA_SKILL::SumOfValues(EBtlEffectType type, int level, const LimitBreakList& limitBreaks,
                                   int onlySlot) const
{
    // Without this, GetForceValueByEffect would take Invalid as the main effect and its value
    // would be added by mistake.
    if (type == EBtlEffectType::Invalid)
        return 0;

    int sum = 0;
    // Only slots 0 and 1 are visited, so asking for slot 2 gives 0.
    for (int slot = 0; slot < SKILL_EFFECT_NORMAL_NUM; ++slot) {
        if (onlySlot != AllSlots && slot != onlySlot)
            continue;
        // Each step is converted before adding, because the sum is one of values, not of steps.
        // Steps of 0 or less never reach the conversion.
        if (const int step = GetForceValueByEffect(level, slot, type, limitBreaks); step > 0)
            sum += MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(type, step);
    }
    return sum;
}

int MASTER_DATA_SKILL::GetUseGauge(int level) const
{
    switch (SkillType()) {
    case EBtlSkillType::OhgiAl:
    case EBtlSkillType::OhgiEn:
        return gauge();
    case EBtlSkillType::Support: {
        // Support skills gain steps from the level alone, so an empty limit break list is enough.
        const int discount = SumOfValues(EBtlEffectType::SupCostZero, level, {}, AllSlots) +
                             SumOfValues(EBtlEffectType::SupLeverage, level, {}, AllSlots);
        // A support skill costs at least 1: a gauge of 3 with a discount of 4 gives 1, not -1.
        return std::max(gauge() - discount, 1);
    }
    default:
        return 0;
    }
}

bool MASTER_DATA_SKILL::IsLeverage() const
{
    // At level 1 no skill type gains steps, so this tests whether a normal slot stores the effect
    // at all.
    return GetForceValueByEffect(1, 0, EBtlEffectType::SupLeverage) > 0 ||
           GetForceValueByEffect(1, 1, EBtlEffectType::SupLeverage) > 0;
}

int MASTER_DATA_SKILL::GetPermanentStatusUp(GameDefine::EUnitParameterType parameter, int level,
                                            const LimitBreakList& limitBreaks, int slot) const
{
    const auto name = Battle::BattleDefine::GetBtlParamNameFromUnitParameterType(parameter);
    return GetPermanentStatusUp(name, level, limitBreaks, slot);
}

int MASTER_DATA_SKILL::GetPermanentStatusUp(Battle::EBtlParamName parameter, int level,
                                            const LimitBreakList& limitBreaks, int slot) const
{
    constexpr bool Permanent = true;
    const auto raising = Battle::BattleDefine::GetBtlEffTypeFromBtlParamName(parameter, Permanent, true);
    const auto lowering = Battle::BattleDefine::GetBtlEffTypeFromBtlParamName(parameter, Permanent, false);
    // Raising and lowering are separate effect types, so each is summed on its own. With 120 from
    // raising and 50 from lowering the result is 70; it is negative when lowering outweighs
    // raising.
    return SumOfValues(raising, level, limitBreaks, slot) - SumOfValues(lowering, level, limitBreaks, slot);
}

} // namespace VQX
