#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/battle/flow/turn/RaidBreak.h"
#include "game/battle/skills/BlessingRevival.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/core/run/Hosting.h"

// What the battle's course asks of the notifications (of a performance, of the damage over time and of passives), the
// wait for effects, the waves' assets, and the rules it applies itself: an enemy's added wait, a heal, and what a
// notice does at its turn that no notice did (a blessed unit's revival, the support points owed, a raid boss's break).
// What is shown goes through the presenter; a battle without its HUD (headless) shows nothing.
namespace VQX::Battle {
namespace {

using Events = std::vector<std::shared_ptr<BtlEventArgs>>;

} // namespace

void BattleCtrlNx::RequestBaseSelectCamera()
{
    if (Presenter().Exists())
        Presenter().RequestBaseSelectCamera();
}

void BattleCtrlNx::StartNotice(Task notice)
{
    isEndNotifyCoroutine = false;
    notifyCoroutine = Start(std::move(notice));
}

// The performance played last is shown, the units' damage reactions left out of the pops, except with the performance
// skip on for other orders than an attack. The request is refused when the action's sequence has already started its
// notice; either way the one notice of the action is waited for and then let go.
Task BattleCtrlNx::RequestNotifyCoroutine(bool isIgnorePerfSkip)
{
    BattleNotifyHooks::RequestNotifyCoroutine(*this, curPerf, true, isIgnorePerfSkip);
    co_await ClearNoticeWhenEnded();
    SettleAfterNotices();
}

// A notice's task that was stopped before it told its end is let go as well.
Task BattleCtrlNx::ClearNoticeWhenEnded()
{
    while (notifyCoroutine && !isEndNotifyCoroutine && *notifyCoroutine)
        co_await NextFrame();
    notifyCoroutine.reset();
}

// The turn end's regeneration and damage over time, which the rules deal pass by pass and a notice shows; the battle is
// settled after each pass.
Task BattleCtrlNx::NotifyDot_Coroutine()
{
    co_await BattleNotifyHooks::NotifyDot_Coroutine(this);
}

// A notice does some of the rules at its turn as it shows them: it revives the blessed units it showed falling, pays
// the support points that skill effects changed and plays a raid boss's pending break. What it did not (no notice ran,
// it was refused, or its events were not shown) is done here, in the same order, so that the battle plays the same
// whether it is shown or not.
void BattleCtrlNx::SettleAfterNotices()
{
    ReviveBlessedFallen();
    bool isPaid = false;
    for (int i = 0; i < GetPartyCount(); ++i)
        if (const auto party = GetPartyFromIndex(i))
            isPaid = party->PayOwedSupportPoints() || isPaid;
    if (isPaid)
        Presenter().UpdateSupportGaugeDispValue();
    PlayPendingBreak(battleState->raidLocalData, false, Presenter());
}

// Every blessed unit still fallen rises; the heal's event stays with the action's events.
void BattleCtrlNx::ReviveBlessedFallen()
{
    for (int i = 0; i < GetPartyCount(); ++i) {
        const auto party = GetPartyFromIndex(i);
        if (!party)
            continue;
        std::vector<Ref<BattleUnit>> fallen;
        party->GetUnitsBy(fallen, [](BattleUnit& unit) { return unit.IsDead() && unit.IsBlessing(); });
        for (const Ref<BattleUnit>& unit : fallen)
            if (unit)
                ReviveByBlessing(*unit);
    }
}

void BattleCtrlNx::AddAIWait(BattleUnit& unit, int amount)
{
    if (BattleUnitAI* ai = unit.AICtrl())
        ai->AddWaitCounter(amount, true);
}

// The unit heals itself, as the lowered maximum that it regains is its own.
void BattleCtrlNx::ApplyTakeHeal(const Ref<BattleUnit>& unit, int amount, const BtlDamageInfo& info)
{
    BtlDamageInfo record = info;
    unit->ApplyTakeHeal(amount, unit.Get(), &record, false);
}

Task BattleCtrlNx::WaitForEffectsFunc(std::vector<OstrelEffectInstance*> effects, float inTimeout)
{
    return LivePresenter::WaitForEffects(effects, inTimeout);
}

// A system pop over each unit whose own passive acted, then the notifications of what the passives did.
Task BattleCtrlNx::_notifyDisplayPassiveEvents_Coroutine(std::vector<Ref<BattleUnit>> sources,
                                                         EBtlSkillType inSkillType, std::shared_ptr<BtlEventArgs>,
                                                         Events inEvents, bool isInOnlyPop)
{
    if (inEvents.empty() || !Presenter().Exists())
        co_return;
    constexpr int PopPlace = 0;
    constexpr Vector2 PopOffset{0, 10};
    NotifyStage& stage = Presenter();
    const EBtlEffSysType kind = inSkillType == EBtlSkillType::Sword ? EBtlEffSysType::Sword : EBtlEffSysType::Jingi;
    bool isPopped = false;
    for (const Ref<BattleUnit>& unit : sources) {
        if (!unit || !_existsSourceUnitEventToken(inEvents, unit) || !stage.HasPopAnchor(*unit, PopPlace))
            continue;
        stage.PlaySys(*unit, PopPlace, kind, 0, PopOffset);
        isPopped = true;
    }
    while (isPopped && Presenter().Exists() && stage.IsPopDisp())
        co_await NextFrame();
    co_await BattleNotifyHooks::NotifyCore_Coroutine(this, std::move(inEvents), isInOnlyPop);
}

// The wave's assets: the last wave's unloaded, then this one's loaded.
Task BattleCtrlNx::LoadWaveResources(int waveBits)
{
    co_await Live().UnloadWave(waveBits);
    co_await GameManager::UnloadUnusedAssets();
    co_await Live().LoadWave(waveBits);
}

} // namespace VQX::Battle
