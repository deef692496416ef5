#include "engine/base/Log.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/handover/BtlResultInfo.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/battle/units/BtlEventArgs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// What a hit or a heal does to the unit that takes it, in the order the rules fix: invincibility, the floors that keep
// it alive, the event, the raid break, the records, the thaw, the counter or the kill, and the tokens bound to hits.
namespace VQX::Battle {
namespace {

using E = EBtlEffectType;

constexpr int PercentBase = 100;
constexpr int HundredthsPerPoint = 100;

void ShowTokens(BattleUnit& unit)
{
    if (const auto& updateTokens = GetBattleObjectPresentation().updateTokens)
        updateTokens(Ref<BattleUnit>(&unit));
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The product in 64 bits, so that a large HP or break cannot wrap; the division in float as the rules have it.
int ScalePercent(std::int64_t value, std::int64_t percent)
{
    return ClampToInt(static_cast<std::int64_t>(std::trunc(static_cast<double>(value * percent) / 100.0)));
}

int TokenForce(const BattleUnit& unit, E type, int no)
{
    const auto token = unit.Status().GetTokenFromType(type);
    return token ? token->GetForceParam(no) : 0;
}

bool IsBlessingKind(E effType)
{
    return effType == E::Blessing || effType == E::Blessing_Psv;
}

bool IsRevival(E effType)
{
    return effType == E::Resurrec || IsBlessingKind(effType);
}

// The event of a hit or heal; without a battle (the rules alone) it is only built, offered to nobody.
std::shared_ptr<BtlEventArgs_Skill> RaiseHpEvent(BattleObject* source, BattleUnit& target, int amount, int prevHp,
                                                 const BtlDamageInfo& info, BtlEventType type, bool isDispatch)
{
    if (BattleCourse* course = target.Course())
        return course->DispatchEvent_UnitDamage(Ref<BattleObject>(source), Ref<BattleObject>(&target), amount, prevHp,
                                                target.NowHp(), &info, type, isDispatch);
    auto record = std::make_shared<BtlEventArgs_Skill>(type);
    record->source = Ref<BattleObject>(source);
    record->target = Ref<BattleObject>(&target);
    record->values[0] = amount;
    record->values[1] = prevHp;
    record->values[2] = target.NowHp();
    record->SetDamageInfo(info);
    return record;
}

} // namespace

std::shared_ptr<BtlEventArgs_Skill> BattleUnit::ApplyTakeDamage(int damage, BattleObject* source,
                                                                BtlDamageInfo& damageInfo)
{
    BattleUnit* sourceUnit = dynamic_cast<BattleUnit*>(source);
    const BattleState* battle = Battle();
    damage = ApplyInvincibility(damage, sourceUnit, damageInfo);

    const bool lastStand = battle && battle->IsLastAliveUnit() && !IsDead();
    const int gutsHp = BtlSkillNx::CalcGutsHp(this, &damageInfo);
    const int prevHp = NowHp();
    SetNowHp(std::max(prevHp - damage, std::min(prevHp, gutsHp)));
    bool isTokenLost = false;
    if (gutsHp >= 1 && NowHp() <= gutsHp) {
        damageInfo.SetIsGuts(true);
        isTokenLost = status->ProgressToken(1, EBtlSklTokenDuration::GutsExec);
    }
    if ((lastStand || IsImmortal()) && NowHp() == 0)
        SetNowHp(1);
    if ((1.0f - BtlConst::NearDeathRate) * static_cast<float>(Life()) <= static_cast<float>(damage))
        damageInfo.SetIsBig(true);

    const bool isDot = damageInfo.IsDot();
    auto event = RaiseHpEvent(source, *this, damage, prevHp, damageInfo, BtlEventType::UnitPostDamage, !isDot);
    if (isDot && event)
        HandleEvent(*event);
    if (damage > 0)
        CountDamage(damage, prevHp, sourceUnit, damageInfo);

    if (!IsDead())
        AnswerSurvivedHit(source, sourceUnit, damageInfo);
    else if (BattleCourse* course = Course(); prevHp > 0 && course)
        course->DispatchEvent_UnitKill(Ref<BattleObject>(source), Ref<BattleObject>(this), damage, &damageInfo, true);

    if (!isDot) {
        isTokenLost = status->ProgressToken(1, EBtlSklTokenDuration::RecvDmg) || isTokenLost;
        if (sourceUnit && sourceUnit->Status().ProgressToken(1, EBtlSklTokenDuration::GiveDmg))
            ShowTokens(*sourceUnit);
    }
    if (isTokenLost)
        ShowTokens(*this);
    // A fall takes every token that does not outlast death; the notice of the death shows the icons that are left.
    if (prevHp > 0 && IsDead())
        status->RemoveEffectTokenByDead();
    return event;
}

int BattleUnit::ApplyInvincibility(int damage, const BattleUnit* sourceUnit, BtlDamageInfo& damageInfo) const
{
    if (!status->ExistsToken(E::Invincible) && !status->ExistsToken(E::CompoPas_Immortal))
        return damage;
    if (sourceUnit && sourceUnit->Status().ExistsToken(E::InvinciblePierce)) {
        damageInfo.SetIsInvinciblePierce(true);
        return damage;
    }
    damageInfo.SetIsInvincible(true);
    return 0;
}

// Damage past the HP the unit had is not counted, neither toward a raid's break nor in the records.
void BattleUnit::CountDamage(int damage, int prevHp, const BattleUnit* sourceUnit, const BtlDamageInfo& damageInfo)
{
    const int counted = NowHp() == 0 && prevHp >= 0 ? prevHp : damage;
    BattleState* state = Battle();
    if (!state)
        return; // a unit made on its own counts toward no break and has no result record
    const BattleTerms& terms = state->terms;
    if (terms.IsMultiRaid() && !damageInfo.IsFix() && !damageInfo.IsDot()) {
        RaidLocalData& raid = state->raidLocalData;
        if (raid.bossUnit.Get() == this && !raid.breaking)
            raid.AddBreak(BreakOfHit(counted, terms.staminaBreakBase, sourceUnit ? sourceUnit->boostBreak : 0));
    }
    BtlResultInfo* result = state->Result();
    if (!data || !result)
        return; // a unit made without a descriptor has no result record
    if (!(terms.IsMultiRaid() && damageInfo.IsDot()))
        result->AddUnitResult_BattleScoreDamage(*data, counted);
    result->AddUnitResult_Damage(*data, counted);
}

int BattleUnit::BreakOfHit(int counted, int breakBase, int boostBreak)
{
    const int breakDamage = BtlConst::RaidBreakDamage();
    const std::int64_t damagePart =
        breakDamage == 0 ? 0 : static_cast<std::int64_t>(counted) * HundredthsPerPoint / breakDamage;
    const std::int64_t basePart = static_cast<std::int64_t>(breakBase) * HundredthsPerPoint;
    return ScalePercent(damagePart + basePart, PercentBase + static_cast<std::int64_t>(boostBreak));
}

// A unit that lives through a hit may thaw, and may strike back once per skill execution.
void BattleUnit::AnswerSurvivedHit(BattleObject* source, BattleUnit* sourceUnit, const BtlDamageInfo& damageInfo)
{
    BattleState* battle = Battle();
    BattleCourse* course = battle ? battle->Course() : nullptr;
    if (!damageInfo.IsDot()) {
        if (const auto freeze = status->GetTokenFromType(E::Freeze)) {
            if (BattleUtil::CheckExec(freeze->GetForceParam(2)) && status->RemoveEffectToken(E::Freeze, false) &&
                course)
                course->DispatchEvent_FreezeUnthaw(Ref<BattleObject>(sourceUnit), Ref<BattleObject>(this));
        }
    }
    if (!course || battle->turnCounter.contains(this))
        return;
    if (!BtlSkillNx::CalcExecCounter(this, source, &damageInfo))
        return;
    battle->turnCounter[this] = true;
    Ref<BattleObject> against =
        damageInfo.chainSource ? Ref<BattleObject>(damageInfo.chainSource) : Ref<BattleObject>(sourceUnit);
    course->NewCounterOrder(Ref<BattleObject>(this), std::move(against), damageInfo.IsCounter() || !sourceUnit);
}

std::shared_ptr<BtlEventArgs_Skill> BattleUnit::ApplyTakeHeal(int healValue, BattleObject* healer,
                                                              BtlDamageInfo* damageInfo, bool /*isNoDispatch*/)
{
    if (!damageInfo)
        return nullptr;
    if (IsRevival(damageInfo->effType)) {
        if (!IsDead()) {
            Log::Error("ApplyTakeHeal: 生存ユニット 蘇生無効");
            return nullptr;
        }
    } else if (IsDead()) {
        Log::Error("ApplyTakeHeal: 死亡ユニット 回復無効 ");
        return nullptr;
    }
    const int prevHp = NowHp();
    if (!damageInfo->IsLifeUp()) {
        // A heal-down stronger than every heal-up stops the heal; it never turns it into damage.
        const int rate =
            std::max(0, PercentBase + TokenForce(*this, E::HPHealUp, 0) - TokenForce(*this, E::HPHealDown, 0));
        healValue = ScalePercent(healValue, rate);
    }
    SetNowHp(ClampToInt(static_cast<std::int64_t>(NowHp()) + healValue));
    if (prevHp == 0)
        damageInfo->SetIsRessurec(true);
    auto event = RaiseHpEvent(healer, *this, healValue, prevHp, *damageInfo, BtlEventType::UnitPostHeal, true);
    // A blessing is spent on the revival it gives; the notice of the revival shows the icons that are left.
    if (prevHp == 0 && IsBlessingKind(damageInfo->effType))
        status->RemoveEffectToken(damageInfo->effType, true);
    return event;
}

} // namespace VQX::Battle
