/*
 * Turns the timed steps of a battle sequence into calls on the battle presenter: show or hide a
 * production, refresh token icons, or hold until something shown has gone. A step's own enum is
 * first translated to EHudProduction, and a kind without a counterpart drops out before the
 * presenter is asked for anything. The steps change none of their own fields while they run; what
 * they show is read from those fields, the source and its pending performance at that moment. With
 * no presenter they finish at once, so a sequence doesn't hang where there is no HUD.
 */
#include "game/battle/presentation/sequence/steps/BattleSeqHudSteps.h"

#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"

#include <optional>

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using ProductType = BattleSeq_UIProduct::ProductType;

Result RetryUnless(bool isOver)
{
    return isOver ? Result::Ok : Result::Retry;
}

// The chain's members as the cut-in shows them: the source, then the partners of its pending order.
std::vector<Ref<BattleUnit>> ChainMembers(const Ref<BattleObject>& source)
{
    std::vector<Ref<BattleUnit>> units;
    const Ref<BattleUnit> lead = source.As<BattleUnit>();
    // A source that isn't a unit gives an empty list, and its order's partners aren't looked up
    // either.
    if (!lead)
        return units;
    // The lead goes in ahead of the partners, so the first member is the source. With no pending
    // performance, or one without an order, the list holds the lead alone.
    units.push_back(lead);
    if (const std::shared_ptr<BattlePerformance>& perf = source->PerfReq(); perf && perf->Order)
        units.insert(units.end(), perf->Order->chainUnits.begin(), perf->Order->chainUnits.end());
    return units;
}

// The HUD's production of a content kind; none for the kinds that are no longer shown.
std::optional<EHudProduction> ProductionOf(ProductType type)
{
    switch (type) {
    case ProductType::Start:
        return EHudProduction::Start;
    case ProductType::Wave:
        return EHudProduction::Wave;
    case ProductType::Ohgi:
        return EHudProduction::Ohgi;
    case ProductType::SkillName:
        return EHudProduction::SkillName;
    case ProductType::Support:
        return EHudProduction::Support;
    case ProductType::Victory:
        return EHudProduction::Victory;
    case ProductType::Lose:
        return EHudProduction::Lose;
    case ProductType::Chain:
        return EHudProduction::Chain;
    case ProductType::Pullout:
        return EHudProduction::Pullout;
    // The four __REMOVED_ kinds end here, as would a number outside the enum. The caller then does
    // nothing and reports Ok.
    default:
        return std::nullopt;
    }
}

// What the production names: the source, a skill's name for its time, or the chain's members.
HudProduction Describe(EHudProduction kind, const Ref<BattleObject>& source, int duration)
{
    // Fields not named here keep the defaults of HudProduction; only a skill's name and a chain
    // fill in more.
    HudProduction production{.kind = kind, .source = source};
    if (kind == EHudProduction::SkillName) {
        // The work may be null. The banner is then still described, with an empty name.
        const BattleFCMDWork* work = source->FCMDWork();
        production.skillName = work ? work->SkillName() : std::string();
        // Frames become seconds, and the cast keeps the fraction: were FramesPerSecond 30, 45
        // frames would give 1.5. Any negative duration becomes exactly -1 instead of being scaled,
        // while 0 stays 0 seconds.
        production.seconds = duration < 0 ? -1 : static_cast<float>(duration) / BattleSequencePlayer::FramesPerSecond;
    } else if (kind == EHudProduction::Chain) {
        production.members = ChainMembers(source);
    }
    return production;
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitUI, "WaitUI");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UIProduct, "UIProduct");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UIBuffPop, "UIBuffPop");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UIDamagePop, "UIDamagePop");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UISkillData, "UISkillData");

// The names follow the declared order of the enumerators, removed ones included, so a new
// enumerator needs its name at the same place in the list.
ENUM_NAMES(BattleSeq_WaitUI::EType, None, OhgiCutIn, SupportCutIn, ChainCutIn, DamageAndBuffPop, Victory, Lose, Start,
           SkillName, Wave, __REMOVED_Turn__)
ENUM_NAMES(BattleSeq_UIProduct::ProductType, Start, Wave, Ohgi, SkillName, Support, Victory, Lose, __REMOVED_SupInc__,
           __REMOVED_SkillBase, Chain, __REMOVED_Turn__, __REMOVED_AutoSkill__, Pullout)
ENUM_NAMES(BattleSeq_UIBuffPop::ETarget, Source, Target)
ENUM_NAMES(BattleSeq_UIDamagePop::EPopType, Damage, Heal)
ENUM_NAMES(BattleSeq_UIDamagePop::ETarget, Source, Target)

bool BattleSeq_WaitUI::IsShown(EType type)
{
    BattlePresenter* stage = BattleSequencePlayer::Presenter();
    // Without a presenter nothing counts as shown, which lets a waiting step end.
    if (!stage)
        return false;
    switch (type) {
    case EType::OhgiCutIn:
        return stage->IsProductionShown(EHudProduction::Ohgi);
    case EType::SupportCutIn:
        return stage->IsProductionShown(EHudProduction::Support);
    case EType::ChainCutIn:
        return stage->IsProductionShown(EHudProduction::Chain);
    case EType::Start:
        return stage->IsProductionShown(EHudProduction::Start);
    case EType::SkillName:
        return stage->IsProductionShown(EHudProduction::SkillName);
    case EType::Wave:
        return stage->IsProductionShown(EHudProduction::Wave);
    case EType::Victory:
        return stage->IsProductionShown(EHudProduction::Victory);
    case EType::Lose:
        return stage->IsProductionShown(EHudProduction::Lose);
    // Pop-ups aren't a production, so they have a query of their own on the presenter.
    case EType::DamageAndBuffPop:
        return stage->IsPopDisp();
    // None and __REMOVED_Turn__ count as not shown, so a step left at its default type ends on its
    // first update.
    default:
        return false;
    }
}

Result BattleSeq_WaitUI::UpdateFCMD(Ref<BattleObject>, float)
{
    // IsShown is negated because RetryUnless wants to know whether the wait is over: Retry while
    // the thing is on screen, Ok once it has gone.
    return RetryUnless(!IsShown(type));
}

void BattleSeq_WaitUI::ListFields(Fields& fields)
{
    // The base adds its own fields first. Without this call the step would list only the fields
    // declared in its own class.
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, type);
}

Result BattleSeq_UIProduct::UpdateFCMD(Ref<BattleObject> source, float)
{
    BattlePresenter* stage = BattleSequencePlayer::Presenter();
    const std::optional<EHudProduction> kind = ProductionOf(productType);
    // Both tests come before the dereferences of kind below; a removed kind ends the step even
    // when it asks to hide.
    if (!stage || !kind)
        return Result::Ok;
    // Hiding needs only the kind, so it works whatever the source is; the unit test for a chain
    // applies to showing alone.
    if (!isOn)
        stage->HideProduction(*kind);
    else if (*kind != EHudProduction::Chain || source.As<BattleUnit>()) // a chain is shown for a unit's alone
        stage->ShowProduction(Describe(*kind, source, duration));
    // Ok is returned as soon as the call is made, not when the production ends. Waiting for that
    // takes a BattleSeq_WaitUI step.
    return Result::Ok;
}

void BattleSeq_UIProduct::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, productType, duration, isOn);
}

Result BattleSeq_UIBuffPop::UpdateFCMD(Ref<BattleObject> source, float)
{
    BattlePresenter* stage = BattleSequencePlayer::Presenter();
    // A presenter can be present while its Exists() answers false; the tokens are left alone then
    // too.
    if (!stage || !stage->Exists())
        return Result::Ok;
    Objects objects;
    // The list is copied, so the loop below doesn't depend on the performance's own list staying
    // unchanged while tokens are refreshed.
    if (targetType == ETarget::Target)
        objects = *GetPerfTargets(source, ETargetBase::Target);
    else if (targetType == ETarget::Source)
        objects.push_back(source);
    for (const Ref<BattleObject>& object : objects) {
        // Objects that aren't units and units not on display are skipped.
        if (const Ref<BattleUnit> unit = object.As<BattleUnit>(); unit && unit->IsDisp())
            stage->OnUpdateTokens(*unit);
    }
    return Result::Ok;
}

void BattleSeq_UIBuffPop::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, targetType, boneName, offset);
}

void BattleSeq_UIDamagePop::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, popType, targetType, targetNo, boneName, offset);
}

void BattleSeq_UISkillData::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, isOn);
}

void BattleSeqImpl_UIPop::SetFlag(int bit, bool isOn)
{
    // The argument is a bit position, not a mask, and `& 31` keeps the shift within an int: bit 33
    // acts as bit 1. Weak is 2, so its mask is 4; clearing it in a flag of 5 leaves 1, and setting
    // it again gives 5.
    const int mask = 1 << (bit & 31);
    flag = isOn ? (flag | mask) : (flag & ~mask);
}

bool BattleSeqImpl_UIPop::IsFlag(int bit) const
{
    // Wraps the position exactly as SetFlag does, so both reach the same bit for the same
    // argument.
    return (flag & (1 << (bit & 31))) != 0;
}

} // namespace VQX::Battle
