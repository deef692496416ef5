/*
 * Supplies the defaults and the shared helpers of the steps in a battle sequence. GetPerfTargets
 * picks the objects that a step acts on, from the source's performance or from the units in
 * battle. GetAnimInfoForPlay decides which state and controller play an animation kind, and both
 * ProcessAnim and IsAnimPlayEnd rely on it. ProcessAnim and ProcessMove add a track to the
 * source's BattleFCMDWork, even though the animator or transform belongs to the target, and apply
 * its first pose at once.
 */
#include "game/battle/presentation/BattleSeq_Base.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAnimStore.h"
#include "game/core/util/Util.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

using Objects = BattleSeq_Base::Objects;
using EUnitAnimType = BattleSeq_Base::EUnitAnimType;
using ETargetBase = BattleSeq_Base::ETargetBase;
using AnimStoreType = BattleUnit::AnimStoreType;

// The animator state that plays an animation kind, and the motion set that holds its clip.
struct AnimChoice {
    // Views a string literal, so it needs no owner. Empty means that the kind has no state.
    std::string_view state;
    std::shared_ptr<BattleUnitAnimStore> store;
};

// The backward step is for a unit that is shown off its own line when that line is not the front
// one. A unit whose own line is the front steps forward, wherever it is shown.
std::string_view StepState(const BattleUnit& unit)
{
    if (unit.GetDispLine() != unit.Line() && unit.Line() != GameDefine::ELine::Front)
        return "stp_b";
    return "stp_f";
}

// A choice can be unusable, with an empty state or a null store; GetAnimInfoForPlay turns such a
// choice into a failure. Attack lands in the default case, because the caller replaces it with a
// variant before coming here.
AnimChoice ChooseAnim(BattleUnit& unit, EUnitAnimType animType)
{
    const auto battle = [&unit](std::string_view state) {
        return AnimChoice{state, unit.GetAnimStore(AnimStoreType::Battle)};
    };
    switch (animType) {
    case EUnitAnimType::Idle:
        return battle(unit.IsBad() || unit.IsBreak() ? "bad" : "idl");
    case EUnitAnimType::Skill:
    case EUnitAnimType::__Obsolete_Jingi: {
        // The skill's motion set is named by the unit's own work. Without work there is no store,
        // and so nothing to play.
        const BattleFCMDWork* work = unit.FCMDWork();
        return {"ohg", work ? unit.GetAnimStore(work->skillMotionMasterId) : nullptr};
    }
    case EUnitAnimType::Enter:
        return {"ent", unit.GetAnimStore(AnimStoreType::Enter)};
    case EUnitAnimType::Victory:
        return {"vic", unit.GetAnimStore(AnimStoreType::Victory)};
    case EUnitAnimType::Step:
        return battle(StepState(unit));
    case EUnitAnimType::__Obsolete_DamageOrDeath:
    case EUnitAnimType::Damage:
    case EUnitAnimType::Break:
        return battle("dmg");
    case EUnitAnimType::Death:
        return battle("dth");
    case EUnitAnimType::Dodge:
        return battle("dge");
    case EUnitAnimType::Chain:
        return {"chn", unit.GetAnimStore(AnimStoreType::Chain)};
    case EUnitAnimType::__Attack00:
        return battle("atk_00");
    case EUnitAnimType::__Attack01:
        return battle("atk_01");
    default:
        return battle("");
    }
}

// Erases every equal entry and does nothing when there is none, so callers need not check first.
void Remove(Objects& objects, const Ref<BattleObject>& object)
{
    std::erase(objects, object);
}

int OtherTeam(int team)
{
    // Gives -1 for no team. Otherwise the client team maps to the enemy team, and any other team
    // to the client team.
    if (!ShowLinks::InBattle() || team < 0)
        return -1;
    return team == BattleState::ClientTeam ? BattleState::EnemyTeam : BattleState::ClientTeam;
}

} // namespace

ENGINE_DATA_ASSET(BattleSeqAsset, "BattleSeqAsset");

using Base = BattleSeq_Base;

ENUM_NAMES(Base::EUpdateResult, Ok, ResetCurFrame, Retry, AsynPlay)
ENUM_NAMES(Base::ESourceCheck, NoCheck, AllyOnly, EnemyOnly)
ENUM_NAMES(Base::EUnitAnimType, Invalid, Idle, Attack, Skill, __Obsolete_DamageOrDeath, __Obsolete_Jingi, Enter,
           Victory, Step, Damage, Death, Dodge, Chain, Break, __Attack00, __Attack01, __Reinforce, __IdleOrBad)
ENUM_NAMES(Base::ELocation, SourceBase, SourceAttack, SourceNow, Chain_SourceBase, Chain_SourceAttack,
           Chain_CameraOrigin)
ENUM_NAMES(Base::ETargetBase, Source, Target, Other, All, ExceptSource, ChainWithoutSource, PlayerTeamChara,
           EnemyTeamChara, TargetPartyCenter, TargetLineCenter, SourceTeamChara, NSourceTeamChara)

Engine::EnumNames NamesOf(Base::ECamAnimType)
{
    using enum Base::ECamAnimType;
    // The plain numbers continue the __SysAttack series without a gap: subtracting 2051 gives the
    // suffix, so 2053 is 02 and 2065 is 14.
    static constexpr Engine::EnumName Names[] = {
        {Invalid, "Invalid"},
        {Default, "Default"},
        {Attack, "Attack"},
        {Skill, "Skill"},
        {Enter, "Enter"},
        {Victory, "Victory"},
        {Lose, "Lose"},
        {CommandSelect, "CommandSelect"},
        {Chain, "Chain"},
        {SysChain, "SysChain"},
        {__Attack00SEL, "__Attack00SEL"},
        {__Attack01SEL, "__Attack01SEL"},
        {__Chain00SEL, "__Chain00SEL"},
        {__Attack00_00, "__Attack00_00"},
        {__Attack00_01, "__Attack00_01"},
        {__Attack01_00, "__Attack01_00"},
        {__Attack01_01, "__Attack01_01"},
        {__SysAttack01, "__SysAttack01"},
        {2053, "__SysAttack02"},
        {2054, "__SysAttack03"},
        {2055, "__SysAttack04"},
        {2056, "__SysAttack05"},
        {2057, "__SysAttack06"},
        {2058, "__SysAttack07"},
        {2059, "__SysAttack08"},
        {2060, "__SysAttack09"},
        {2061, "__SysAttack10"},
        {2062, "__SysAttack11"},
        {2063, "__SysAttack12"},
        {2064, "__SysAttack13"},
        {2065, "__SysAttack14"},
        {__SysAttack15, "__SysAttack15"},
    };
    return Names;
}

void BattleSeqAsset::ListFields(Fields& fields)
{
    fields(Fields::AnyElementKey, _Components);
}

void BattleSeqFlagCheck::ListFields(Fields& fields)
{
    FIELDS(fields, slot, isFlag);
}

bool BattleSeq_Base::InitData()
{
    // The base step has nothing to prepare, so it only records the call and succeeds; TermData
    // undoes that.
    isInitialized = true;
    return true;
}

bool BattleSeq_Base::TermData()
{
    isInitialized = false;
    return true;
}

BattleSeq_Base::EUpdateResult BattleSeq_Base::UpdateFCMD(Ref<BattleObject> /*source*/, float /*curTime*/)
{
    return EUpdateResult::Ok;
}

bool BattleSeq_Base::GetWaitObject(Ref<BattleObject> /*source*/, TaskHandle& /*obj*/)
{
    // No wait by default, and the handle is left as the caller passed it.
    return false;
}

void BattleSeq_Base::ListFields(Fields& fields)
{
    FIELDS(fields, frame);
}

std::shared_ptr<BattleSeqAsset::Steps> BattleSeq_Base::CreateCMDList()
{
    return std::make_shared<BattleSeqAsset::Steps>();
}

bool BattleSeqFlagCheck::Check(const BattleFCMDWork& work) const
{
    // A slot outside the range means that there is no condition, so the check passes. It also
    // guards the array access below. With a valid slot, isFlag false passes exactly when the flag
    // is not set.
    if (slot < 0 || slot >= FLAG_SLOTS)
        return true;
    return isFlag == work.flagSlots[static_cast<std::size_t>(slot)];
}

// The returned pointer is never null, though the list may be empty. For Target it shares ownership
// of the whole performance, which stays alive as long as the list is held; for the other kinds the
// list is a new one that the caller may change freely.
std::shared_ptr<BattleSeq_Base::Objects> BattleSeq_Base::GetPerfTargets(const Ref<BattleObject>& source,
                                                                        ETargetBase targetType)
{
    auto list = std::make_shared<Objects>();
    const std::shared_ptr<BattlePerformance> perf = source ? source->PerfReq() : nullptr;
    switch (targetType) {
    case ETargetBase::Source:
        if (source)
            list->push_back(source);
        break;
    case ETargetBase::Target:
        // The performance's own list: steps that remove entries change its main targets.
        if (perf)
            return std::shared_ptr<Objects>(perf, &perf->mainTargets);
        break;
    case ETargetBase::Other:
        *list = ShowLinks::AllUnits();
        // Leaves the units that take no part: the source, the sources of the child performances
        // and the main targets are all taken out. Without a performance only the source is.
        Remove(*list, source);
        if (perf) {
            for (const auto& child : perf->ChildPerfs)
                Remove(*list, child ? child->Source : nullptr);
            for (const Ref<BattleObject>& target : perf->mainTargets)
                Remove(*list, target);
        }
        break;
    case ETargetBase::All:
        *list = ShowLinks::AllUnits();
        break;
    case ETargetBase::ExceptSource:
        *list = ShowLinks::AllUnits();
        Remove(*list, source);
        break;
    case ETargetBase::ChainWithoutSource:
        if (perf) {
            // A null child adds a null entry, so the list has one entry for each child and users
            // must expect nulls.
            for (const auto& child : perf->ChildPerfs)
                list->push_back(child ? child->Source : nullptr);
        }
        break;
    case ETargetBase::PlayerTeamChara:
    case ETargetBase::EnemyTeamChara:
        if (ShowLinks::InBattle())
            *list = ShowLinks::TeamUnits(targetType == ETargetBase::PlayerTeamChara ? BattleState::ClientTeam
                                                                                    : BattleState::EnemyTeam);
        break;
    case ETargetBase::SourceTeamChara:
        *list = ShowLinks::TeamUnits(source ? source->Team() : -1);
        break;
    case ETargetBase::NSourceTeamChara:
        *list = ShowLinks::TeamUnits(OtherTeam(source ? source->Team() : -1));
        break;
    // TargetPartyCenter and TargetLineCenter name places and not objects, so they end here with an
    // empty list.
    default:
        break;
    }
    return list;
}

bool BattleSeq_Base::GetAnimInfoForPlay(int& hash, Asset<AnimatorController>& controller,
                                        const Ref<BattleObject>& target, EUnitAnimType animType)
{
    // Cleared first, so that a failure leaves 0 and null and not the values of an earlier lookup.
    hash = 0;
    controller = nullptr;
    const Ref<BattleUnit> unit = target.As<BattleUnit>();
    if (!unit)
        return false;
    if (animType == EUnitAnimType::Attack) {
        // Attack has no state of its own. One variant is drawn at random, and if it cannot be
        // played __Attack00 is tried instead, unless that was the one drawn. As each call draws
        // anew, two calls for Attack can give different hashes.
        const auto variant = static_cast<EUnitAnimType>(Util::GetRandomInt(1024, 1026));
        return GetAnimInfoForPlay(hash, controller, target, variant) ||
               (variant != EUnitAnimType::__Attack00 &&
                GetAnimInfoForPlay(hash, controller, target, EUnitAnimType::__Attack00));
    }
    // A motion set names its clips by the hashes of the states that play them.
    const AnimChoice choice = ChooseAnim(*unit, animType);
    const int stateHash = BattleDefine::StringToHash(choice.state);
    // The store is tested for null before it is asked for the clip. A state without a valid clip
    // in the set fails here, so callers never receive a hash that has nothing to play.
    if (choice.state.empty() || !choice.store ||
        !choice.store->IsValidAnimClip(stateHash, BattleUnitAnimStore::ECtrlType::Unit))
        return false;
    hash = stateHash;
    controller = choice.store->UnitAnimCtrl();
    return true;
}

void BattleSeq_Base::ProcessAnim(const Ref<BattleObject>& source, const Ref<BattleObject>& target,
                                 EUnitAnimType animType, bool isResetStartTime, float animStartTime, float animCurTime)
{
    const Ref<BattleUnit> unit = target.As<BattleUnit>();
    BattleFCMDWork* work = source ? source->FCMDWork() : nullptr;
    int hash = 0;
    Asset<AnimatorController> controller;
    // The lookup comes last and everything is checked before the animator is touched, so on
    // failure the current animation simply goes on.
    if (!unit || !unit->Animator() || !work || !GetAnimInfoForPlay(hash, controller, target, animType))
        return;
    const Ref<Animator> animator = unit->Animator();
    // The controller is replaced only when the new motion set has a different one.
    if (animator->Controller().Get() != controller.Get())
        animator->SetController(controller);
    BattleFCMDAnimInfo* track = work->NewFCMDAnimInfo(animator);
    track->camera = nullptr;
    track->unit = unit;
    track->SetStateNameHash(hash);
    track->startTime = animStartTime;
    track->curTime = animCurTime;
    if (isResetStartTime) {
        // This animation becomes the reference of the work, which remembers its animator, its
        // state and the moment it started.
        work->refAnimator = animator;
        work->refStateNameHash = hash;
        work->startTime = static_cast<float>(Time::Elapsed());
    } else if (work->refAnimator == animator) {
        // The reference animator now plays something else, so the reference is dropped. The time
        // already run moves into the start time: a start of 0.5 with 0.2 run becomes 0.7 with 0
        // run. The sum is unchanged, so the pose applied below is the same either way.
        work->refAnimator = nullptr;
        work->refStateNameHash = 0;
        track->startTime = animStartTime + animCurTime;
        track->curTime = 0;
    }
    // Comes before the evaluation, so that the reset cannot undo what the new pose sets.
    unit->ResetBlendShape();
    track->UpdateInFixedTime(track->startTime + track->curTime);
}

bool BattleSeq_Base::IsAnimPlayEnd(const Ref<BattleObject>& target, EUnitAnimType animType)
{
    const Ref<BattleUnit> unit = target.As<BattleUnit>();
    // With no unit or no animator there is nothing to wait for, so the animation counts as ended.
    // The same holds below for a kind that cannot be played; otherwise a step waiting for it would
    // never finish.
    if (!unit || !unit->Animator())
        return true;
    switch (animType) {
    case EUnitAnimType::Attack:
        return IsAnimPlayEnd(target, EUnitAnimType::__Attack00) || IsAnimPlayEnd(target, EUnitAnimType::__Attack01);
    case EUnitAnimType::__Obsolete_DamageOrDeath:
        return IsAnimPlayEnd(target, EUnitAnimType::Damage);
    default:
        break;
    }
    int hash = 0;
    Asset<AnimatorController> controller;
    if (!GetAnimInfoForPlay(hash, controller, target, animType))
        return true;
    const AnimatorStateInfo state = unit->Animator()->GetCurrentAnimatorStateInfo(0);
    // Both conditions are needed: another state may be playing, with a time of its own. A
    // normalized time of 1 is one full pass of the clip, so 0.98 is not yet the end, while a
    // looping clip counts as ended from its second pass on.
    return state.shortNameHash == hash && state.normalizedTime >= 1;
}

void BattleSeq_Base::ProcessMove(const Ref<BattleObject>& source, const Ref<BattleObject>& target, float inDurationTime,
                                 float inDurationRotTime, glm::vec3 inTargetPosition, glm::quat inTargetRotation,
                                 float moveStartTime, float moveCurTime)
{
    const Ref<BattleUnit> unit = target.As<BattleUnit>();
    BattleFCMDWork* work = source ? source->FCMDWork() : nullptr;
    // Nothing moves without a target unit, or without a source whose work can hold the track.
    if (!unit || !work)
        return;
    BattleFCMDMoveInfo* track = work->NewFCMDMoveInfo(unit);
    const Ref<Transform> transform = unit->GetTransform();
    // Position and rotation have durations of their own, so a unit can finish turning before it
    // arrives.
    track->durationMovSecond = inDurationTime;
    track->durationRotSecond = inDurationRotTime;
    // The start pose is where the unit stands now. It must be read before Apply, which moves the
    // unit.
    track->startPosition = transform->Position();
    track->startRotation = transform->Rotation();
    track->targetPosition = inTargetPosition;
    track->targetRotation = inTargetRotation;
    track->startTime = moveStartTime;
    track->curTime = moveCurTime;
    // Placed at once. Its pose needs no evaluation of its own: the bones follow the unit, and the animator is
    // evaluated once in the frame already, by the sequence's sampling or by the frame.
    track->Apply();
}

} // namespace VQX::Battle
