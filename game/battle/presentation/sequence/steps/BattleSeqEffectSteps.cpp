/*
 * Runs the steps that spawn, stop and await particle effects, switch trails and blur, and fade the
 * screen. Effects go through one shared pool: a spawning step tags its instance with a control
 * number, and later stop and wait steps find it by the same number. Steps that start something
 * return Ok at once, so a sequence that must hold for the result needs a wait step after them,
 * which returns Retry until the effect or fade is over. Where the pool, prefab or presenter is
 * missing, a step finishes without acting, so the sequence goes on.
 */
#include "game/battle/presentation/sequence/steps/BattleSeqEffectSteps.h"

#include "engine/assets/Template.h"
#include "engine/graphics/particles/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/units/BattleUnit.h"
#include "game/ui/overlays/Fade.h"

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using ETarget = BattleSeq_Effect::ETarget;

// May be null, so callers test the result before using it.
OstrelEffectManager* EffectPool()
{
    return ShowLinks::EffectPool().Get();
}

// Spawning, stopping and waiting must all shift the number by the same base, or they would not
// meet: a step with ctrlNo 3 uses EFF_CTRLNO_BASE + 3 in each case. Effects left at the default 0
// share one tag.
int TagOf(int ctrlNo)
{
    return ctrlNo + BattleSeq_Base::EFF_CTRLNO_BASE;
}

// Takes AddEffect's result directly, so a null instance is let through here and the spawning code
// needs no check.
void Tag(OstrelEffectInstance* instance, int ctrlNo, bool isRestrictDuration)
{
    if (!instance)
        return;
    instance->isRestrictDuration = isRestrictDuration;
    instance->ctrlNo = TagOf(ctrlNo);
}

// Takes its arguments by value, since the coroutine can go on after the step that started it has
// returned.
Task RunFade(float seconds, Color color, int pattern)
{
    co_await GameManager::FadeStart(seconds, color, pattern);
}

} // namespace

// BattleSeqImpl_Effect has no kind here and no ListFields, as it is built in code with its fields
// filled in directly.
ENGINE_KIND(BattleSeq_Base, BattleSeq_Effect, "Effect");
ENGINE_KIND(BattleSeq_Base, BattleSeq_StopEffect, "StopEffect");
ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitEffect, "WaitEffect");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Trail, "Trail");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Blur, "Blur");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Fade, "Fade");
ENGINE_KIND(BattleSeq_Base, BattleSeq_FadeEx, "FadeEx");
ENGINE_KIND(BattleSeq_Base, BattleSeq_WaitFade, "WaitFade");

ENUM_NAMES(BattleSeq_Effect::ETarget, Source, Target, TargetPartyCenter, TargetLineCenter)
ENUM_NAMES(BattleSeq_Fade::FadeType, FadeIn, FadeOut)
ENUM_NAMES(BattleSeq_Fade::FadeMask, Default, RLOut, LROut)

void BattleSeq_Effect::Process(const Ref<BattleObject>&, const Ref<BattleUnit>& unit) const
{
    OstrelEffectManager* pool = EffectPool();
    // A null unit also covers a target that is no BattleUnit, because the callers pass the result
    // of a cast. A hidden unit gets no effect unless isCheckDispChara is off.
    if (!unit || !prefab || !pool || (isCheckDispChara && !unit->IsDisp()))
        return;
    Ref<Transform> bone = unit->GetTransform();
    if (!boneName.empty()) {
        // A bone that is not found, or is inactive, leaves the unit's own transform as the anchor,
        // so the effect still appears.
        if (const Ref<GameObject> found = unit->GetGameObject()->FindDeep(boneName, Inactive::Skip))
            bone = found->GetTransform();
    }
    Tag(pool->AddEffect(prefab, unit, isAttach, bone, position, rotation, scale), ctrlNo, isRestrictDuration);
}

// Spawns at a point instead of on a unit. AddEffect wants a transform, so a temporary object
// stands at the point and lends it one.
void BattleSeq_Effect::ProcessLocation(const Ref<BattleObject>& source, Vector3 inPosition, Vector3 inRotation) const
{
    if (OstrelEffectManager* pool = EffectPool(); pool && prefab) {
        const Ref<GameObject> place = GameObject::Create("EffectPlace");
        place->GetTransform()->SetPosition(inPosition);
        place->GetTransform()->SetEulerAngles(inRotation);
        // The place already carries position and rotation, so both offsets are zero; passing the
        // step's own again would apply them twice.
        Tag(pool->AddEffect(prefab, source, false, place->GetTransform(), Vector3(0), Vector3(0), scale), ctrlNo,
            isRestrictDuration);
        // Needed only during AddEffect: with isAttach false the effect is not to follow it.
        // Without this, each call would leave an object in the scene.
        place->Destroy();
    }
}

// Places one effect for the whole target group, however many targets there are. The first target
// decides the team and so the centre and facing.
void BattleSeq_Effect::PlaceAtCenter(const Ref<BattleObject>& source) const
{
    const std::shared_ptr<Objects> targets = GetPerfTargets(source, ETargetBase::Target);
    if (targets->empty() || !targets->front())
        return;
    const int team = targets->front()->Team();
    const std::optional<ShowLinks::TeamPlace> place = ShowLinks::PlaceOf(team);
    if (!place)
        return;
    // For TargetPartyCenter this is the final point, and the step's own position is not used.
    Vector3 at = place->center;
    if (targetType == ETarget::TargetLineCenter) {
        Ref<BattleUnit> front, back;
        for (const Ref<BattleObject>& target : *targets) {
            const Ref<BattleUnit> unit = target.As<BattleUnit>();
            if (!unit)
                continue;
            // Keeps the first unit found in each line; a Line other than Front counts as back.
            Ref<BattleUnit>& line = unit->Line() == GameDefine::ELine::Front ? front : back;
            if (!line)
                line = unit;
        }
        // One occupied line: that line's x; both or none: the step's own.
        const Ref<BattleUnit> only = front && !back ? front : back && !front ? back : nullptr;
        // Only x changes; y and z stay at the team centre. With position.x 0.5 and only the front
        // line occupied, its first unit placed at x 2, the effect stands at 2.5; with both lines
        // occupied it stands at 0.5.
        at.x = position.x;
        if (only)
            at.x += ShowLinks::CharacterPlacement(team, only->Slot(), static_cast<int>(only->Line()))
                        .value_or(Vector3(0))
                        .x;
    }
    // The yaw is relative to the team's facing: rotation.y 30 with a baseRotY of 180 gives 210.
    ProcessLocation(source, at, {rotation.x, rotation.y + place->baseRotY, rotation.z});
}

Result BattleSeq_Effect::UpdateFCMD(Ref<BattleObject> source, float)
{
    if (!prefab)
        return Result::Ok;
    switch (targetType) {
    case ETarget::Source:
        Process(source, source.As<BattleUnit>());
        break;
    case ETarget::Target:
        // Loops over a copy of the list. The copy outlives the temporary shared pointer, and
        // changes to the original list during spawning cannot upset the loop.
        for (const Ref<BattleObject>& target : Objects(*GetPerfTargets(source, ETargetBase::Target)))
            Process(source, target.As<BattleUnit>());
        break;
    case ETarget::TargetPartyCenter:
    case ETarget::TargetLineCenter:
        PlaceAtCenter(source);
        break;
    }
    return Result::Ok;
}

void BattleSeq_Effect::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    // Names all of the step's own fields; a new field has to be added here as well to be listed.
    FIELDS(fields, targetType, prefab, boneName, position, rotation, scale, isAttach, isCheckDispChara, ctrlNo,
           isRestrictDuration);
}

// Uses the target and bone stored in the step and ignores the source. The instance is not tagged,
// so no control number is set on it here.
Result BattleSeqImpl_Effect::UpdateFCMD(Ref<BattleObject>, float)
{
    if (OstrelEffectManager* pool = EffectPool(); pool && prefab)
        pool->AddEffect(prefab, target, isAttach, boneTr, position, rotation, scale);
    return Result::Ok;
}

Result BattleSeq_StopEffect::UpdateFCMD(Ref<BattleObject>, float)
{
    if (OstrelEffectManager* pool = EffectPool())
        pool->StopEffectByCtrlNo(TagOf(ctrlNo), true);
    return Result::Ok;
}

void BattleSeq_StopEffect::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, ctrlNo);
}

Result BattleSeq_WaitEffect::UpdateFCMD(Ref<BattleObject>, float)
{
    const OstrelEffectManager* pool = EffectPool();
    // A missing pool counts as finished; answering Retry there could hold the sequence for good.
    return pool && pool->IsPlayingByCtrlNo(TagOf(ctrlNo)) ? Result::Retry : Result::Ok;
}

void BattleSeq_WaitEffect::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, ctrlNo);
}

Result BattleSeq_Trail::UpdateFCMD(Ref<BattleObject> source, float)
{
    // A source that is not a unit ends the step at once, as Retry would never turn it into one.
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    if (!unit)
        return Result::Ok;
    // A trail turned on starts afresh, never joined to where the sword last was.
    for (const Ref<TrailRenderer>& trail : unit->GetGameObject()->GetComponentsInChildren<TrailRenderer>()) {
        trail->SetEnabled(isOn);
        if (isOn)
            trail->Clear();
    }
    return Result::Ok;
}

void BattleSeq_Trail::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, isOn);
}

Result BattleSeq_Blur::UpdateFCMD(Ref<BattleObject>, float)
{
    if (BattlePresenter* stage = BattleSequencePlayer::Presenter())
        stage->BlurCamera(isOn);
    return Result::Ok;
}

void BattleSeq_Blur::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, isOn);
}

// The patterns do not follow the enum's numbers: RLOut is 1 but gives 2, LROut is 2 but gives 3. A
// plain cast would pick the wrong one.
int BattleSeq_Fade::MaskIndex(FadeMask mask)
{
    switch (mask) {
    case FadeMask::RLOut:
        return 2;
    case FadeMask::LROut:
        return 3;
    default:
        return 0;
    }
}

Result BattleSeq_Fade::UpdateFCMD(Ref<BattleObject> source, float)
{
    // Waits for a running fade, whoever started it, so that two never overlap.
    if (GameManager::IsFadeRunning())
        return Result::Retry;
    // Only the alpha tells the directions apart: 1 ends on the full colour, 0 on a clear screen.
    // The alpha set in fadeColor is ignored.
    const Color color{fadeColor.r, fadeColor.g, fadeColor.b, fadeType == FadeType::FadeOut ? 1.0f : 0.0f};
    // The fade runs on the source object, which must not be null, and the step does not wait for
    // it.
    source->Start(
        RunFade(static_cast<float>(fadeFrame) / BattleSequencePlayer::FramesPerSecond, color, MaskIndex(fadeMask)));
    return Result::Ok;
}

void BattleSeq_Fade::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, fadeType, fadeMask, fadeColor, fadeFrame);
}

Result BattleSeq_FadeEx::UpdateFCMD(Ref<BattleObject> source, float curTime)
{
    // Tested before the base's check, so a skipped fade does not even wait for one already
    // running.
    if (ShowLinks::IsPerfSkip())
        return Result::Ok;
    return BattleSeq_Fade::UpdateFCMD(source, curTime);
}

Result BattleSeq_WaitFade::UpdateFCMD(Ref<BattleObject>, float)
{
    return GameManager::IsFadeRunning() ? Result::Retry : Result::Ok;
}

} // namespace VQX::Battle
