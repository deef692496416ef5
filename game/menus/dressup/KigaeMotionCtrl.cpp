/*
 * Chooses and starts a dress-up character's idles, actions and touch motions from her entry in the
 * motion table. SetMotionClip has to come first: it finds the entry, gives the animator a new
 * override controller and fills the idle slots. After that StartMotion pulls a trigger for an
 * idle, or passes an action or touch motion to StartAction, which swaps the clips of the single
 * action slot. OnUpdate then draws the special idle and lets WatchState report state changes and
 * mix points. The entry, the type and the index of the last start are shared by these steps and by
 * CurrentMotionInfo.
 */
#include "game/menus/dressup/KigaeMotionCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

#include <array>

namespace VQX::Menu {
namespace {

constexpr std::string_view ActionState = "after";
constexpr std::string_view ActionTrigger = "after";
constexpr std::string_view LoopParameter = "after_loop";
// In the order of MotionState, since StateValueOf returns the position found here as the state's
// value.
constexpr std::array<std::string_view, 3> StateNames = {"idl", "idl_01", "after"};
// In the order of MotionTrigger; StartMotion picks from it by idle index.
constexpr std::array<std::string_view, 6> TriggerNames = {"idl",      "idl_01",   "after_01",
                                                          "after_02", "after_03", "after_04"};
// The plain idle against the special one, at each draw.
constexpr std::array<int, 2> SpecialIdleWeights = {100, 10};
constexpr int SpecialIdle = 1;

// Idle 0 fills the plain slot; idle i the slot with the suffix "_" + i as "00".
std::string IdleSuffix(std::size_t index)
{
    return index == 0 ? std::string() : fmt::format("_{:02}", index);
}

} // namespace

VQX_COMPONENT(KigaeMotionCtrl, "VQX.Menu.KigaeMotionCtrl");

void KigaeMotionCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, motionTable, animCtrl, IdlChangeTime, DefMotionStartTime, DefMotionEndTime);
}

void KigaeMotionCtrl::OnStart()
{
    // The first draw waits twice the usual time, 10 seconds with the default of 5.
    idlWait = 2 * IdlChangeTime;
    motionStartTime = DefMotionStartTime;
    motionEndTime = DefMotionEndTime;
}

void KigaeMotionCtrl::SetMotionClip(Ref<Animator> inAnim, const std::string& inOvraId)
{
    if (!inAnim)
        return;
    // Set before the test, so an unknown id also drops the earlier character's entry: StartMotion
    // then does nothing and the motion counts are 0.
    useMotionInfo = GetMotionInfo(inOvraId);
    if (!useMotionInfo) {
        Log::Error("* Error : No Motion Table. id:{}", inOvraId);
        return;
    }
    baseAnim = std::move(inAnim);
    // Each character gets an override of her own over the shared controller, so her clips don't
    // mix with those of the one before.
    overrideController = AnimatorController::MakeOverride(animCtrl);
    baseAnim->SetController(overrideController);
    FillIdleSlots();
    // The action slot gets the first action's clips at once, though no action has been started
    // yet.
    if (!useMotionInfo->afterList.empty())
        FillActionSlot(useMotionInfo->afterList.front());
    // Evaluates the new controller now, without moving time on.
    baseAnim->Update(0);
}

void KigaeMotionCtrl::FillIdleSlots()
{
    for (std::size_t index = 0; index < useMotionInfo->idlList.size(); ++index)
        FillIdleSlot(useMotionInfo->idlList[index], IdleSuffix(index));
}

int KigaeMotionCtrl::StateValueOf(const AnimatorStateInfo& state) const
{
    for (std::size_t value = 0; value < StateNames.size(); ++value) {
        if (state.IsName(StateNames[value]))
            return static_cast<int>(value);
    }
    // A state that isn't in the list counts as the plain idle.
    return static_cast<int>(MotionState::idl);
}

void KigaeMotionCtrl::StartMotion(Type inType, int inIdx, const MotionEndCallBack& endCallBack)
{
    // Without a character there is nothing to start, and nothing to report.
    if (!baseAnim || !useMotionInfo)
        return;
    // Kept before the index is checked, so a failed start changes the current motion too. With
    // index 7 and three actions the callback gets an empty voice and mix points of -1, while
    // CurrentMotionInfo gives action 2.
    nowPlayType = inType;
    nowPlayIndex = inIdx;
    const std::vector<KigaeMotionDetail>* list = ListOf(useMotionInfo, inType);
    if (!list || inIdx < 0 || inIdx >= static_cast<int>(list->size())) {
        if (endCallBack)
            endCallBack(MotionResponse{});
        return;
    }
    const KigaeMotionDetail& detail = (*list)[static_cast<std::size_t>(inIdx)];
    // The idle clips already lie in their own slots, so a trigger is enough, and IsMotionPlay
    // doesn't change. The remainder keeps the index inside the six names: idle 1 pulls "idl_01",
    // and idle 6 would pull "idl" again.
    if (inType == Type::Idl)
        baseAnim->SetTrigger(TriggerNames[static_cast<std::size_t>(inIdx) % TriggerNames.size()]);
    else
        StartAction(detail, inType == Type::Touch ? Resume::EvaluateThenByPath : Resume::ByNameThenEvaluate,
                    ActionTrigger, ActionState);
    // From here WatchState measures against this motion's mix points.
    const MotionResponse response = TakeMixPoints(detail, DefMotionStartTime, DefMotionEndTime);
    if (endCallBack)
        endCallBack(response);
}

void KigaeMotionCtrl::StartMotionIdl(int inIdx, const MotionEndCallBack& endCallBack)
{
    if (inIdx >= 0 && useMotionInfo && inIdx < static_cast<int>(useMotionInfo->idlList.size()))
        StartMotion(Type::Idl, inIdx, endCallBack);
}

void KigaeMotionCtrl::StartMotionAfter(int inIdx, const MotionEndCallBack& endCallBack)
{
    if (inIdx >= 0 && inIdx < AfterMotionNum())
        StartMotion(Type::After, inIdx, endCallBack);
}

void KigaeMotionCtrl::StartMotionTouch(int inIdx, const MotionEndCallBack& endCallBack)
{
    if (inIdx >= 0 && inIdx < TouchMotionNum())
        StartMotion(Type::Touch, inIdx, endCallBack);
}

void KigaeMotionCtrl::SetLoopAfterAnimation(bool inLoop)
{
    if (baseAnim)
        baseAnim->SetBool(LoopParameter, inLoop);
}

void KigaeMotionCtrl::SetAnimator(Ref<Animator> anm)
{
    baseAnim = std::move(anm);
}

int KigaeMotionCtrl::AfterMotionNum() const
{
    return useMotionInfo ? static_cast<int>(useMotionInfo->afterList.size()) : 0;
}

int KigaeMotionCtrl::TouchMotionNum() const
{
    return useMotionInfo ? static_cast<int>(useMotionInfo->touchList.size()) : 0;
}

float KigaeMotionCtrl::VoiceLipScale() const
{
    return useMotionInfo ? useMotionInfo->lipScale : 1;
}

const KigaeMotionDetail* KigaeMotionCtrl::CurrentMotionInfo() const
{
    return GetMotionDetail(useMotionInfo, nowPlayType, nowPlayIndex);
}

const KigaeMotionInfo* KigaeMotionCtrl::GetMotionInfo(const std::string& inOvraId) const
{
    // The result points into the table's own list, so it holds only as long as that list stays as
    // it is.
    return motionTable ? motionTable->Find(inOvraId) : nullptr;
}

const std::vector<KigaeMotionDetail>* KigaeMotionCtrl::ListOf(const KigaeMotionInfo* info, Type type)
{
    if (!info)
        return nullptr;
    switch (type) {
    case Type::Idl:
        return &info->idlList;
    case Type::After:
        return &info->afterList;
    case Type::Touch:
        return &info->touchList;
    }
    return nullptr;
}

const KigaeMotionDetail* KigaeMotionCtrl::GetMotionDetail(const KigaeMotionInfo* inInfo, Type inType, int inIdx)
{
    const std::vector<KigaeMotionDetail>* list = ListOf(inInfo, inType);
    if (!list || list->empty())
        return nullptr;
    // With three entries, index 5 gives entry 2 and index -1 gives entry 0.
    return &(*list)[static_cast<std::size_t>(std::clamp(inIdx, 0, static_cast<int>(list->size()) - 1))];
}

int KigaeMotionCtrl::RandIndex(std::span<const int> valList)
{
    int sum = 0;
    for (const int weight : valList)
        sum += weight;
    // Weights of 100 and 10 draw from 0 to 110: the values 0 to 100 give index 0 and 101 to 110
    // give index 1, so 10 draws in 111 take the second.
    const int drawn = Random::Range(0, sum + 1);
    int total = 0;
    for (std::size_t index = 0; index < valList.size(); ++index) {
        total += valList[index];
        if (total >= drawn)
            return static_cast<int>(index);
    }
    // With no negative weights, only an empty list comes this far.
    return 0;
}

// Runs before the animators, so that a trigger set here counts in this frame's evaluation.
void KigaeMotionCtrl::OnUpdate()
{
    if (!baseAnim)
        return;
    DrawSpecialIdle();
    WatchState(baseAnim->GetCurrentAnimatorStateInfo(0));
}

// The countdown runs only while the plain idle plays.
void KigaeMotionCtrl::DrawSpecialIdle()
{
    if (!baseAnim->GetCurrentAnimatorStateInfo(0).IsName(idlStateName))
        return;
    idlWait = std::max(0.0f, idlWait - Time::Delta());
    if (idlWait > 0)
        return;
    // StartMotionIdl checks the index against the list, so a character with a single idle stays in
    // it even when the draw picks the special one.
    if (RandIndex(SpecialIdleWeights) == SpecialIdle)
        StartMotionIdl(SpecialIdle, {});
    // The wait starts again whether or not the special idle was drawn.
    idlWait = IdlChangeTime;
}

} // namespace VQX::Menu
