#include "game/battle/presentation/sequence/steps/BattleSeqHudSteps.h"

#include "game/battle/handover/BattleData.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using ProductType = BattleSeq_UIProduct::ProductType;

Result RetryUnless(bool isOver)
{
    return isOver ? Result::Ok : Result::Retry;
}

BattleData::EMode Mode()
{
    return GameManager::GetBattleData().Mode();
}

UIBattleProduction* Production()
{
    BattleUICtrl* hud = BattleSequencePlayer::Hud();
    return hud && hud->Production() ? hud->Production().Get() : nullptr;
}

// The chain's members as the cut-in shows them: the source, then the partners of its pending order.
std::vector<Ref<BattleUnit>> ChainMembers(const Ref<BattleObject>& source)
{
    std::vector<Ref<BattleUnit>> units;
    const Ref<BattleUnit> lead = source.As<BattleUnit>();
    if (!lead)
        return units;
    units.push_back(lead);
    if (const std::shared_ptr<BattlePerformance>& perf = source->PerfReq(); perf && perf->Order)
        units.insert(units.end(), perf->Order->chainUnits.begin(), perf->Order->chainUnits.end());
    return units;
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitUI, "WaitUI");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UIProduct, "UIProduct");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UIBuffPop, "UIBuffPop");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UIDamagePop, "UIDamagePop");
ENGINE_KIND(BattleSeq_Base, BattleSeq_UISkillData, "UISkillData");

ENUM_NAMES(BattleSeq_WaitUI::EType, None, OhgiCutIn, SupportCutIn, ChainCutIn, DamageAndBuffPop, Victory, Lose, Start,
           SkillName, Wave, __REMOVED_Turn__)
ENUM_NAMES(BattleSeq_UIProduct::ProductType, Start, Wave, Ohgi, SkillName, Support, Victory, Lose, __REMOVED_SupInc__,
           __REMOVED_SkillBase, Chain, __REMOVED_Turn__, __REMOVED_AutoSkill__, Pullout)
ENUM_NAMES(BattleSeq_UIBuffPop::ETarget, Source, Target)
ENUM_NAMES(BattleSeq_UIDamagePop::EPopType, Damage, Heal)
ENUM_NAMES(BattleSeq_UIDamagePop::ETarget, Source, Target)

bool BattleSeq_WaitUI::IsShown(EType type)
{
    BattleUICtrl* hud = BattleSequencePlayer::Hud();
    if (!hud)
        return false;
    const Ref<UIBattleProduction> production = hud->Production();
    const auto asks = [&production](bool (UIBattleProduction::*isDisp)() const) {
        return production && ((*production).*isDisp)();
    };
    switch (type) {
    case EType::OhgiCutIn:
        return asks(&UIBattleProduction::IsDispOhgi);
    case EType::SupportCutIn:
        return asks(&UIBattleProduction::IsDispSupport);
    case EType::ChainCutIn:
        return asks(&UIBattleProduction::IsDispChain);
    case EType::Start:
        return asks(&UIBattleProduction::IsDispStartAct);
    case EType::SkillName:
        return asks(&UIBattleProduction::IsDispSkillName);
    case EType::Wave:
        return asks(&UIBattleProduction::IsDispWave);
    case EType::Victory:
        return production && production->IsDispVictory(Mode());
    case EType::Lose:
        return production && production->IsDispLose(Mode());
    case EType::DamageAndBuffPop:
        return hud->PopCtrl() && hud->PopCtrl()->IsDisp();
    default:
        return false;
    }
}

Result BattleSeq_WaitUI::UpdateFCMD(Ref<BattleObject>, float)
{
    return RetryUnless(!IsShown(type));
}

void BattleSeq_WaitUI::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, type);
}

Result BattleSeq_UIProduct::UpdateFCMD(Ref<BattleObject> source, float)
{
    UIBattleProduction* production = Production();
    if (!production)
        return Result::Ok;
    switch (productType) {
    case ProductType::Start:
        isOn ? production->DispOnStartAct() : production->DispOffStartAct();
        break;
    case ProductType::Wave:
        isOn ? production->DispOnWave() : production->DispOffWave();
        break;
    case ProductType::Ohgi:
        isOn ? production->DispOnOhgi(source.As<BattleUnit>()) : production->DispOffOhgi();
        break;
    case ProductType::SkillName:
        if (isOn) {
            const BattleFCMDWork* work = source->FCMDWork();
            const float seconds =
                duration < 0 ? -1 : static_cast<float>(duration) / BattleSequencePlayer::FramesPerSecond;
            production->DispOnSkillName(work ? work->SkillName() : std::string(), seconds);
        } else {
            production->DispOffSkillName();
        }
        break;
    case ProductType::Support:
        isOn ? production->DispOnSupport(source.As<BattleSupport>()) : production->DispOffSupport();
        break;
    case ProductType::Victory:
        isOn ? production->DispOnVictory(Mode()) : production->DispOffVictory(Mode());
        break;
    case ProductType::Lose:
        isOn ? production->DispOnLose(Mode()) : production->DispOffLose(Mode());
        break;
    case ProductType::Chain:
        if (!isOn)
            production->DispOffChain();
        else if (source.As<BattleUnit>())
            production->DispOnChain(ChainMembers(source));
        break;
    case ProductType::Pullout:
        isOn ? production->DispOnPullout() : production->DispOffPullout();
        break;
    default:
        break;
    }
    return Result::Ok;
}

void BattleSeq_UIProduct::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, productType, duration, isOn);
}

Result BattleSeq_UIBuffPop::UpdateFCMD(Ref<BattleObject> source, float)
{
    BattleUICtrl* hud = BattleSequencePlayer::Hud();
    if (!hud)
        return Result::Ok;
    Objects objects;
    if (targetType == ETarget::Target)
        objects = *GetPerfTargets(source, ETargetBase::Target);
    else if (targetType == ETarget::Source)
        objects.push_back(source);
    for (const Ref<BattleObject>& object : objects) {
        if (const Ref<BattleUnit> unit = object.As<BattleUnit>(); unit && unit->IsDisp())
            hud->OnUpdateTokens(unit);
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
    const int mask = 1 << (bit & 31);
    flag = isOn ? (flag | mask) : (flag & ~mask);
}

bool BattleSeqImpl_UIPop::IsFlag(int bit) const
{
    return (flag & (1 << (bit & 31))) != 0;
}

} // namespace VQX::Battle
