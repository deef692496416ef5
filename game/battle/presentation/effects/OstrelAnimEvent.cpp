/*
 * Carries out what animation clips call for: effects, sounds, particle systems and sorting orders.
 * A receiver's OnAnimationEvent compares the event's call name and returns whether it took the
 * event. OstrelAnimEvent then casts the event's asset to the common event type and runs its
 * Process, at once or after a delay, and the asset decides whether that means an effect or a
 * sound. OstrelAnimationEvent works instead on particle groups it holds itself.
 * AnimationTimeBehaviour is separate: it records an animator state's time and exit so that tasks
 * can wait on them.
 */
#include "game/battle/presentation/effects/OstrelAnimEvent.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/base/Fields.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/effects/BattleAnimEvent.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/units/BattleUnit.h"

namespace VQX::Battle {
namespace {

// The call text in an event must equal one of these exactly, or the receiver leaves the event
// alone.
constexpr std::string_view OnAnimEventName = "OnAnimEvent";
constexpr std::string_view OnPlayEffectName = "OnPlayEffect";
constexpr std::string_view AddOrderInLayerName = "AddOrderInLayer";

// The first active object of that name among the unit and its descendants.
Ref<Transform> ActiveBone(const BattleUnit& unit, std::string_view name)
{
    const Ref<GameObject> bone = unit.GetGameObject()->FindDeep(name, Inactive::Skip);
    return bone ? bone->GetTransform() : nullptr;
}

} // namespace

ENGINE_DATA_ASSET(OstrelAnimEvent_Effect, "OstrelAnimEvent_Effect");
ENGINE_DATA_ASSET(OstrelAnimEvent_Sound, "OstrelAnimEvent_Sound");
ENGINE_DATA_ASSET(AnimationTimeBehaviour, "AnimationTimeBehaviour");
VQX_COMPONENT(OstrelAnimEvent, "VQX.AnimationUtil.OstrelAnimEvent");
VQX_COMPONENT(OstrelAnimationEvent, "VQX.AnimationUtil.OstrelAnimationEvent");
VQX_COMPONENT(BattleAnimEvent, "VQX.Battle.BattleAnimEvent");

void OstrelAnimEvent_Effect::ListFields(Fields& fields)
{
    FIELDS(fields, effectPrefab, boneName, posOfs, rotOfs, isAttach, delaySec);
}

void OstrelAnimEvent_Effect::Process(OstrelAnimEvent& ev) const
{
    const Ref<OstrelEffectManager> pool = ShowLinks::EffectPool();
    auto* receiver = dynamic_cast<BattleAnimEvent*>(&ev);
    // An effect needs both the pool and a receiver tied to a unit; a receiver without a unit, as
    // the HUD's, drops it silently.
    if (!pool || !receiver || !receiver->parentUnit)
        return;
    const Ref<BattleUnit> unit = receiver->parentUnit;
    // An empty name, or one that matches no active object, gives a null bone, and the effect is
    // still added for the unit.
    const Ref<Transform> bone = boneName.empty() ? nullptr : ActiveBone(*unit, boneName);
    pool->AddEffect(effectPrefab, unit, isAttach, bone, posOfs, rotOfs, 1);
}

void OstrelAnimEvent_Sound::ListFields(Fields& fields)
{
    FIELDS(fields, bankName, cueName, ch);
}

void OstrelAnimEvent_Sound::Process(OstrelAnimEvent& /*ev*/) const
{
    // This test guards both routes below, so without a sound manager the battle's hook is not
    // called either.
    if (!SoundManager::Instanse())
        return;
    if (ShowLinks::InBattle()) {
        // In battle the sound goes only through the installed hook. With no hook it is dropped and
        // does not fall through to the direct call below.
        if (const auto& playSound = GetBattleObjectPresentation().playSound)
            playSound(bankName, cueName, ch);
        return;
    }
    SoundManager::PlaySound(bankName, cueName, ch, false);
}

bool OstrelAnimEvent::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.call != OnAnimEventName)
        return false;
    OnAnimEvent(event.asset);
    // The name alone settles the answer: the event counts as taken even when its asset is of
    // another kind and OnAnimEvent ignores it.
    return true;
}

void OstrelAnimEvent::OnAnimEvent(const Asset<Resource>& obj)
{
    const Asset<OstrelAnimEvent_Base> event = obj.As<OstrelAnimEvent_Base>();
    if (!event)
        return;
    // Without a delay the event is processed inside this call; otherwise a task started on this
    // component does it later.
    if (event->DelaySeconds() > 0)
        Start(DelayedProcess(event));
    else
        event->Process(*this);
}

// The asset is taken by value so that the task holds its own handle while it is suspended.
Task OstrelAnimEvent::DelayedProcess(Asset<OstrelAnimEvent_Base> event)
{
    // The count-down starts in the event's frame: the event is never processed in it.
    float remaining = event->DelaySeconds();
    // With a delay of 0.05 s and frames of 0.02 s, the remainder goes 0.03, 0.01, -0.01, so the
    // event is processed after three waits.
    while (remaining > 0) {
        remaining -= Time::Delta();
        co_await NextFrame();
    }
    event->Process(*this);
}

void OstrelAnimationEvent::ParticleParam::ListFields(Fields& fields)
{
    FIELDS(fields, name, particles);
}

void OstrelAnimationEvent::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, partcieParams, DebugPlayAnimName);
}

bool OstrelAnimationEvent::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.call == OnPlayEffectName) {
        OnPlayEffect(event.text);
        return true;
    }
    if (event.call == AddOrderInLayerName) {
        AddOrderInLayer(event.integer);
        return true;
    }
    return false;
}

void OstrelAnimationEvent::OnPlayEffect(const std::string& inName)
{
    // The search does not stop at the first match: groups that share the name all play, and empty
    // particle slots are passed over.
    for (const auto& group : partcieParams) {
        if (group.name != inName)
            continue;
        for (const auto& system : group.particles) {
            if (system)
                system->Play();
        }
    }
}

void OstrelAnimationEvent::AddOrderInLayer(int inValue)
{
    for (const auto& group : partcieParams) {
        for (const auto& system : group.particles) {
            if (!system)
                continue;
            // The value is added to the present order, so calls accumulate: from 2, two calls with
            // 5 give 12. A negative value undoes an earlier shift.
            for (const auto& renderer : system->GetGameObject()->GetComponentsInChildren<Renderer>())
                renderer->SetSortingOrder(renderer->SortingOrder() + inValue);
        }
    }
}

void AnimationTimeBehaviour::ListFields(Fields& fields)
{
    FIELDS(fields, noticeTime);
}

void AnimationTimeBehaviour::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/)
{
    // Entry resets both values together, so a state played again is timed from zero.
    playTime = 0;
    isStateExit = false;
}

void AnimationTimeBehaviour::OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/)
{
    // Unscaled time: slowing the game clock does not delay the notice, unlike the delay of an
    // OstrelAnimEvent, which counts Time::Delta.
    playTime += Time::UnscaledDelta();
}

void AnimationTimeBehaviour::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/)
{
    isStateExit = true;
}

Wait AnimationTimeBehaviour::WaitNoticeTime() const
{
    // The condition reads this object each time it is tested, so the behaviour must outlive the
    // wait. The time is kept after the state exits, until the next entry resets it.
    return WaitUntil([this] { return playTime >= noticeTime; });
}

Wait AnimationTimeBehaviour::WaitStateEnter() const
{
    return WaitUntil([this] { return !isStateExit; });
}

Wait AnimationTimeBehaviour::WaitStateExit() const
{
    return WaitUntil([this] { return isStateExit; });
}

Task AnimationTimeBehaviour::WaitAnimationEnd() const
{
    // The order matters: an exit flag still set from an earlier play would satisfy the second wait
    // at once, so the entry that clears it is awaited first.
    co_await WaitStateEnter();
    co_await WaitStateExit();
}

} // namespace VQX::Battle
