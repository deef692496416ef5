/*
 * Implements what battle objects share: finding their battle through the party, keeping skills,
 * and running one performance at a time. StartSequence stores the performance and launches
 * ProcFCMD, which hands over to the installed sequence player or, without one, ends the
 * performance at once through ResetPostProc. The presentation is a single set of callbacks shared
 * by all objects, and each callback is tested before use because it may be absent.
 */
#include "game/battle/units/BattleObject.h"

#include "engine/base/Log.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleState.h"
#include "game/data/master/tables/Skill.h"

namespace VQX::Battle {
namespace {

// Set once as the library loads.
BattleObjectPresentation& Presentation()
{
    // Being local to the function, it is built on first use, so an install during another file's
    // static initialisation still finds it ready. Until then its callbacks are empty.
    static BattleObjectPresentation installed;
    return installed;
}

std::string_view SkillTypeName(EBtlSkillType type)
{
    switch (type) {
    case EBtlSkillType::OhgiAl:
        return "OhgiAl";
    case EBtlSkillType::Support:
        return "Support";
    case EBtlSkillType::OhgiEn:
        return "OhgiEn";
    case EBtlSkillType::Leader:
        return "Leader";
    case EBtlSkillType::Jingi:
        return "Jingi";
    case EBtlSkillType::Sword:
        return "Sword";
    case EBtlSkillType::SysAttack:
        return "SysAttack";
    case EBtlSkillType::SysChain:
        return "SysChain";
    case EBtlSkillType::SysContinueRessurec:
        return "SysContinueRessurec";
    case EBtlSkillType::Invalid:
        break;
    }
    return "Invalid";
}

} // namespace

const BattleObjectPresentation& GetBattleObjectPresentation()
{
    return Presentation();
}

void InstallBattleObjectPresentation(BattleObjectPresentation presentation)
{
    Presentation() = std::move(presentation);
}

BattleState* BattleOf(const BattleObject* object, const BattleObject* other)
{
    BattleState* battle = object ? object->Battle() : nullptr;
    // The second object is asked only when the first is null or has no battle; if both have one,
    // the first object's battle wins.
    return battle || !other ? battle : other->Battle();
}

BattleCourse* CourseOf(const BattleObject* object, const BattleObject* other)
{
    const BattleState* battle = BattleOf(object, other);
    return battle ? battle->Course() : nullptr;
}

const BattleTerms& TermsOf(const BattleObject* object, const BattleObject* other)
{
    // Static, so that the reference returned for an object without a battle stays valid after the
    // call.
    static const BattleTerms alone;
    const BattleState* battle = BattleOf(object, other);
    return battle ? battle->terms : alone;
}

bool BattleObject::ConsumeGauge(int /*value*/, bool /*isApplyValue*/)
{
    return true;
}

bool BattleObject::RequestAct(EBattleActionType /*actionType*/, std::shared_ptr<BattlePerformance> /*req*/,
                              float /*startTime*/)
{
    return false;
}

// Lets go of the held performance and the task handle, both of which must be empty before IsIdle
// is true again. With isSetDone false, the performance is dropped without being marked done and
// the sequence work is not reset.
void BattleObject::ResetPostProc(bool isSetDone)
{
    if (perfRequest) {
        if (isSetDone && !perfRequest->isDone)
            perfRequest->isDone = true;
        perfRequest.reset();
    }
    runningCoroutine = {};
    if (const auto& resetWork = GetBattleObjectPresentation().resetSequenceWork; isSetDone && resetWork)
        resetWork(*this);
}

bool BattleObject::GetVoiceCue(VoiceCue& out, BattleDefine::EVoiceType /*voiceType*/)
{
    out = {};
    return false;
}

BattleState* BattleObject::Battle() const
{
    const auto owner = Party();
    return owner ? owner->Battle() : nullptr;
}

BattleCourse* BattleObject::Course() const
{
    const BattleState* battle = Battle();
    return battle ? battle->Course() : nullptr;
}

const BattleTerms& BattleObject::Terms() const
{
    return TermsOf(this);
}

int BattleObject::Team() const
{
    const auto owner = Party();
    return owner ? owner->Team() : -1;
}

bool BattleObject::IsClientTeam() const
{
    const auto owner = Party();
    return owner && owner->IsClientTeam();
}

// The returned reference points into the skill list and may dangle once a later call makes the
// list grow past its reserved 32 places, so copy the pointer to keep it. Without a battle to
// number it, the skill gets -1.
const std::shared_ptr<BtlSkillNx>& BattleObject::NewSkill(std::shared_ptr<MASTER_DATA_SKILL> row, int level,
                                                          const LimitBreakList& limitBreaks)
{
    if (skills.empty())
        skills.reserve(SkillCapacity);
    BattleState* battle = Battle();
    const int no = battle ? battle->NewCtrlNo() : -1;
    skills.push_back(BtlSkillNx::NewInstance(no, std::move(row), level, limitBreaks));
    return skills.back();
}

std::shared_ptr<BtlSkillNx> BattleObject::GetSkill(int index) const
{
    return index >= 0 && index < SkillCount() ? skills[index] : nullptr;
}

int BattleObject::GetSkillIndex(const BtlSkillNx* skill) const
{
    for (int i = 0; i < SkillCount(); ++i) {
        // The null test keeps a null argument from matching an empty entry in the list.
        if (skills[i].get() == skill && skill)
            return i;
    }
    return -1;
}

int BattleObject::GetSkillIndexBy(const std::string& masterId) const
{
    for (int i = 0; i < SkillCount(); ++i) {
        if (skills[i] && skills[i]->SkillMasterID() == masterId)
            return i;
    }
    return -1;
}

int BattleObject::GetSkillIndexBy(EBtlSkillType skillType) const
{
    for (int i = 0; i < SkillCount(); ++i) {
        if (skills[i] && skills[i]->SkillType() == skillType)
            return i;
    }
    return -1;
}

std::shared_ptr<BtlSkillNx> BattleObject::GetSkillBy(const std::string& masterId) const
{
    // An id that is not found gives index -1, which GetSkill turns into null.
    return GetSkill(GetSkillIndexBy(masterId));
}

std::shared_ptr<BtlSkillNx> BattleObject::GetSkillBy(EBtlSkillType skillType) const
{
    return GetSkill(GetSkillIndexBy(skillType));
}

void BattleObject::GetSkillsBy(std::vector<std::shared_ptr<BtlSkillNx>>* results,
                               const std::function<bool(const BtlSkillNx&)>& condition) const
{
    if (!results)
        return;
    // Old contents go before the condition is checked, so a missing condition leaves an empty list
    // and not stale results.
    results->clear();
    if (!condition)
        return;
    for (int i = 0; i < SkillCount(); ++i) {
        const auto& skill = skills[i];
        if (!skill || !condition(*skill))
            continue;
        results->push_back(skill);
        Log::Info("_____GetSkillsBy({}) = {} / Type = {}", i, skill->SkillMasterID(),
                  SkillTypeName(skill->SkillType()));
    }
}

void BattleObject::HandleEvent(BtlEventArgs& args)
{
    // A skill may add skills while it runs: walk by index.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // The copied pointer keeps the skill alive during its handler, even if a skill added
        // meanwhile makes the list reallocate. Skills added this way are also reached, since the
        // size is read again on each pass.
        if (const auto skill = skills[i])
            skill->HandleEvent(&args, this, false, nullptr, 0);
    }
}

void BattleObject::NewFCMDWork(bool isNeedCutsceneWork)
{
    // Work that already exists is kept, so a later call with a different cutscene flag changes
    // nothing.
    if (const auto& newWork = GetBattleObjectPresentation().newSequenceWork; !fcmdWork && newWork)
        fcmdWork = newWork(isNeedCutsceneWork);
}

// If unit B holds a performance whose parent has unit A as its source, B uses A's work. Only one
// step is taken: A's own work is returned, without looking at a parent of A's performance. The
// result may be null when no work was made.
BattleFCMDWork* BattleObject::FCMDWork() const
{
    if (perfRequest) {
        if (const auto parent = perfRequest->ParentPerf.lock();
            parent && parent->Source && parent->Source.Get() != this)
            return parent->Source->OwnFCMDWork();
    }
    return fcmdWork.get();
}

// The name is taken by value because the coroutine can outlive the caller's string.
Task BattleObject::ProcFCMD(std::string sequenceName, float startTime)
{
    if (const auto& play = GetBattleObjectPresentation().playSequence)
        co_await play(Ref<BattleObject>(this), std::move(sequenceName), startTime);
    else
        ResetPostProc(true);
}

void BattleObject::DescribeSkill(std::shared_ptr<MASTER_DATA_SKILL> row) const
{
    // Only the skill field is set, so the work keeps its source id, motion and sound.
    DescribeAction({.skill = std::move(row)});
}

void BattleObject::DescribeAction(const PlayedAction& action) const
{
    BattleFCMDWork* work = FCMDWork();
    if (const auto& describe = GetBattleObjectPresentation().describeAction; work && describe)
        describe(*work, action);
}

bool BattleObject::RequestRenkei(std::shared_ptr<BattlePerformance> req, float startTime)
{
    // The refusal comes before the request is moved, and unlike the navigator's check for a
    // missing skill it does not mark the request done.
    if (perfRequest)
        return false;
    StartSequence(std::move(req), "SEQSYS_CHAIN", startTime);
    return true;
}

void BattleObject::StartSequence(std::shared_ptr<BattlePerformance> req, const std::string& sequenceName,
                                 float startTime)
{
    // The performance has to be in place before the task starts, because ResetPostProc marks it
    // done and FCMDWork picks the work area through it.
    perfRequest = std::move(req);
    runningCoroutine = Start(ProcFCMD(sequenceName, startTime));
}

void BattleObject::OnLateUpdate()
{
    // The step is called whether or not a performance is held, so the callback has to cope with
    // idle objects.
    if (const auto& lateStep = GetBattleObjectPresentation().lateSequenceStep)
        lateStep(*this);
}

} // namespace VQX::Battle
