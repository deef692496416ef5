/*
 * Plays a sequence: a list of steps with frame numbers, run against a clock that comes from frame
 * time, a cutscene or a reference animator. ProcFCMD finds or loads the asset, Play checks that it
 * can run, and PlaySteps loops: advance the clock, sample the tracks, run the steps that are due,
 * wait a frame. Steps steer the loop by their results, and sub-command lists run while the main
 * list waits. Tracks and sub-commands live in work areas of battle objects, which ResetWork
 * empties after handing the animators back.
 */
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Time.h"
#include "engine/sequencer/Cutscene.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/presentation/BattleResidentResource.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/data/master/tables/Skill.h"

namespace VQX::Battle::BattleSequencePlayer {
namespace {

using Result = BattleSeq_Base::EUpdateResult;

// While a cutscene's clock has not started, the battle's time stands this long once it has.
constexpr float CutsceneSettleSeconds = 0.1f;
// A hit stop lasts whole frames, which counting down in single precision can leave a hair above 0 after its last one:
// below this it is over.
constexpr float PauseEndTolerance = 1e-4f;

// The victory sequences leave their units in the victory controller.
bool KeepsAnimControllers(const BattleFCMDWork& work)
{
    const std::string& name = work.fcmdData ? work.fcmdData->Name() : std::string();
    return name == "SEQSYS_VIC" || name == "SEQSYS_VICSCN";
}

// The name is taken by value because the coroutine may still need it after being suspended.
Task LoadSequence(std::string name)
{
    if (BattleResourceLoader* loader = ShowLinks::Registry())
        co_await loader->LoadResourceCoroutineSingle(name, BattleLoadKind::Sequence, [](BattleLoadElem&) { return 0; });
}

Asset<BattleSeqAsset> FindSequence(const std::string& name)
{
    const BattleResourceLoader* loader = ShowLinks::Registry();
    return loader ? loader->GetPrefab<BattleSeqAsset>(name) : nullptr;
}

// A run's: a restart, or the next test, starts with nothing playing.
PerRun<NowPlaying> nowPlaying;

// One playing sequence: its clock, its place in the list, and the frame work that moves its tracks.
class Playing {
public:
    Playing(Ref<BattleObject> object, Asset<BattleSeqAsset> asset, float startTime)
        : object(std::move(object)), asset(std::move(asset)), curTime(startTime), curFrame(ToFrame(startTime))
    {}

    void Setup();
    // False while a reference animator has not reached its state: the clock then holds.
    bool UpdatePerFrame();
    void RunSubCommands() { PreWaitFrameFCMD(*object, curTime, curFrame); }
    void Finish();
    // Moves only the clock. Tracks keep their start times; their AdjustZero makes them carry on
    // from where they are when the clock is back at 0.
    void RestartClock()
    {
        curTime = 0;
        curFrame = 0;
    }

    // Dereferenced without a check: Play turns away an object that has no work area.
    BattleFCMDWork& Work() const { return *object->FCMDWork(); }

    Ref<BattleObject> object;
    Asset<BattleSeqAsset> asset;
    float curTime;
    int curFrame;
    std::size_t index = 0;
    // Set when the clock must advance before the next step is looked at. It starts true, and is
    // cleared after an update so that several steps due in one frame share the same time.
    bool isUpdateDue = true;

private:
    float FrameDelta(BattleFCMDWork& work);
    void FollowCutscene(BattleFCMDWork& work);
    bool FollowReferenceAnimator(BattleFCMDWork& work, float delta);
    void SampleTracks(BattleFCMDWork& work);

    float cutscenePauseCountdown = 0;
};

void Playing::Setup()
{
    BattleFCMDWork& work = Work();
    work.fcmdData = asset;
    // Dated back by the time already played: starting 2 s in at an elapsed time of 100 stores 98.
    work.startTime = static_cast<float>(Time::Elapsed()) - curTime;
    *nowPlaying = {.cuurentFCMDSource = object, .currentFCMDWork = SharedWork(*object)};
}

// Gives 0 while a hit stop lasts. A pause of 0.1 s with frames of 1/30 s holds three frames,
// leaves about 0, and lets the fourth through. In normal running the pause ends each call one
// frame below 0, and the reset to 0 at the next call keeps that from adding up.
float Playing::FrameDelta(BattleFCMDWork& work)
{
    float delta = 0;
    if (work.pauseDuration <= PauseEndTolerance) {
        work.pauseDuration = 0;
        delta = Time::Delta();
    }
    work.pauseDuration -= Time::Delta();
    return delta;
}

// A cutscene's running time is the clock. Until it has started the battle's time is held, and a little after.
void Playing::FollowCutscene(BattleFCMDWork& work)
{
    const float running = work.cutsceneInfo->cutscene->RunningTime();
    curTime = running;
    curFrame = ToFrame(running);
    if (running == 0) {
        cutscenePauseCountdown = CutsceneSettleSeconds;
        ShowLinks::ForceTimeScale(0);
        return;
    }
    if (cutscenePauseCountdown <= 0)
        return;
    // Counted in unscaled time, since the scale is still forced to 0. With frames of 0.04 s the
    // 0.1 s goes to 0.06, 0.02 and below 0, so the hold ends on the third frame.
    cutscenePauseCountdown -= Time::UnscaledDelta();
    if (cutscenePauseCountdown <= 0) {
        cutscenePauseCountdown = 0;
        ShowLinks::ForceTimeScale(-1);
    }
}

// Adds the frame's delta to the track's own time and takes the sum as the clock. Until the
// animator is in the expected state the clock and the tracks stand still, but sub-commands still
// get their turn, and PlaySteps tries again next frame.
bool Playing::FollowReferenceAnimator(BattleFCMDWork& work, float delta)
{
    BattleFCMDAnimInfo* track = work.GetAnimatorInfo(work.refAnimator.Get());
    const int stateHash = work.refAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    if (!track || stateHash != work.refStateNameHash) {
        RunSubCommands();
        Log::Warning("{0},{1}", work.skillDesc ? work.skillDesc->SkillIconMasterID() : std::string(),
                     asset ? asset->Name() : std::string());
        return false;
    }
    track->curTime += delta;
    curTime = track->curTime;
    curFrame = ToFrame(curTime);
    return true;
}

// The frame's steps come after: a motion that one of them starts is evaluated then, and the rest by the frame's pass,
// so that each animator is evaluated once a frame.
void Playing::SampleTracks(BattleFCMDWork& work)
{
    // The track is updated before it is asked whether it has ended, so the unit is put on its
    // target pose before the track goes.
    std::erase_if(work.moveInfo, [this](const std::shared_ptr<BattleFCMDMoveInfo>& track) {
        track->Update(curTime);
        return track->IsEnd();
    });
    // Sampling can call into the unit through OnPrePlayAnim. An index and a held pointer stay
    // valid if the list grows meanwhile, where an iterator might not.
    for (std::size_t i = 0; i < work.animatorInfo.size(); ++i) {
        const std::shared_ptr<BattleFCMDAnimInfo> track = work.animatorInfo[i];
        track->UpdateInFixedTime(curTime, true);
    }
}

bool Playing::UpdatePerFrame()
{
    BattleFCMDWork& work = Work();
    BattleFCMDCutsceneInfo* cut = work.cutsceneInfo.get();
    const bool hasCutscene = cut && cut->cutscene;
    // A cutscene that takes the clock ends a pending hit stop, which would otherwise hold it at 0 for ever.
    if (hasCutscene)
        work.pauseDuration = 0;
    // Called whichever clock is followed, so a hit stop also counts down while a reference
    // animator is awaited.
    const float delta = FrameDelta(work);
    if (hasCutscene) {
        FollowCutscene(work);
    } else if (work.refStateNameHash != 0 && work.refAnimator) {
        if (!FollowReferenceAnimator(work, delta))
            return false;
    } else {
        curTime += delta;
        curFrame = ToFrame(curTime);
    }
    SampleTracks(work);
    // The cutscene is updated after its running time was read, so this frame's clock shows the
    // time from before this update.
    if (cut && cut->cutscene && !cut->isCutsceneEnd)
        cut->cutscene->UpdateManually(delta);
    return true;
}

void Playing::Finish()
{
    if (const std::shared_ptr<BattlePerformance>& perf = object->PerfReq()) {
        // A copy, so that the loop does not depend on the performance's list while targets are
        // being reset.
        const std::vector<Ref<BattleObject>> targets = perf->mainTargets;
        for (const Ref<BattleObject>& target : targets) {
            if (target && target != object)
                target->ResetPostProc(false);
        }
    }
    *nowPlaying = {};
    // Comes last, when the targets are reset and nothing counts as playing any more.
    object->ResetPostProc(true);
}

// Runs all steps that are due in one frame without waiting between them: with steps at frames 0, 0
// and 10, the first two run together and the third once the clock reaches frame 10. The object is
// tested on each turn because it can go away during a wait or a step.
Task PlaySteps(Playing playing)
{
    const BattleSeqAsset::Steps steps = playing.asset->Components();
    playing.Setup();
    while (playing.object) {
        // The end of the list finishes at once. Sub-commands get frames only while the main list
        // is held at a step or by the reference animator.
        if (playing.index >= steps.size()) {
            playing.Finish();
            co_return;
        }
        if (playing.isUpdateDue) {
            if (!playing.UpdatePerFrame()) {
                co_await NextFrame();
                continue;
            }
            playing.isUpdateDue = false;
        }
        const std::shared_ptr<BattleSeq_Base> step = steps[playing.index];
        if (!step) {
            ++playing.index;
            continue;
        }
        // Not due yet: the step stays current and the clock advances after the wait.
        if (playing.curFrame < step->frame) {
            playing.RunSubCommands();
            playing.isUpdateDue = true;
            co_await NextFrame();
            continue;
        }
        switch (step->UpdateFCMD(playing.object, playing.curTime)) {
        case Result::Ok:
            ++playing.index;
            break;
        // The clock restarts without a new update, so following steps at frame 0 still run in this
        // frame.
        case Result::ResetCurFrame:
            ++playing.index;
            playing.RestartClock();
            break;
        // The index stays, so the same step is called again next frame. The continue belongs to
        // the outer loop and also skips the wait below.
        case Result::Retry:
            playing.RunSubCommands();
            playing.isUpdateDue = true;
            co_await NextFrame();
            continue;
        // Unlike ResetCurFrame, this asks for an update before the next step, so the tracks are
        // sampled on the restarted clock first.
        case Result::AsynPlay:
            ++playing.index;
            playing.RestartClock();
            playing.isUpdateDue = true;
            break;
        }
        // After an Ok step, the time spent in this wait is not added to the clock: the next step
        // is compared with the frame from before it.
        if (TaskHandle wait; playing.object && step->GetWaitObject(playing.object, wait))
            co_await wait;
    }
}

} // namespace

// Cuts off the fraction, so a frame counts as reached only when its full time has passed.
int ToFrame(float seconds)
{
    return static_cast<int>(seconds * FramesPerSecond);
}

BattlePresenter* Presenter()
{
    return ShowLinks::Presenter();
}

const NowPlaying& Now()
{
    return *nowPlaying;
}

void ForgetNowPlaying()
{
    *nowPlaying = {};
}

bool IsCutscenePlaying()
{
    // The work is held only weakly by nowPlaying; the lock keeps it alive for the test, and a work
    // that is gone means no cutscene.
    const std::shared_ptr<BattleFCMDWork> work = nowPlaying->currentFCMDWork.lock();
    const BattleFCMDCutsceneInfo* cut = work ? work->cutsceneInfo.get() : nullptr;
    return cut && cut->cutscene && !cut->isCutsceneEnd;
}

// The member's work is its leader's, kept alive through the member's own.
std::shared_ptr<BattleFCMDWork> SharedWork(const BattleObject& object)
{
    const std::shared_ptr<BattleFCMDWork>& own = object.OwnFCMDWorkShared();
    BattleFCMDWork* playsIn = object.FCMDWork();
    // Points at the leader's work but counts as an owner of the member's, so a weak pointer made
    // from it expires with the member's own work.
    return playsIn == own.get() ? own : std::shared_ptr<BattleFCMDWork>(own, playsIn);
}

Task ProcFCMD(Ref<BattleObject> object, std::string sequenceName, float startTime)
{
    Asset<BattleSeqAsset> asset = FindSequence(sequenceName);
    if (!asset) {
        co_await LoadSequence(sequenceName);
        asset = FindSequence(sequenceName);
        // A sequence that had to be loaded starts a frame later; one already there starts at once.
        // If loading finds nothing, Play receives the null asset and resets the object.
        if (asset)
            co_await NextFrame();
    }
    co_await Play(object, asset, startTime);
}

Task Play(Ref<BattleObject> object, Asset<BattleSeqAsset> asset, float startTime)
{
    if (!object)
        co_return;
    if (!asset || !object->FCMDWork()) {
        // Nothing can play, yet the object gets the same closing reset as after a finished
        // sequence.
        object->ResetPostProc(true);
        co_return;
    }
    co_await PlaySteps(Playing(object, asset, startTime));
}

void PreWaitFrameFCMD(BattleObject& object, float curTime, int curFrame)
{
    BattleFCMDWork* work = object.OwnFCMDWork();
    if (!work)
        return;
    // Steps may add sub-commands while these run.
    for (std::size_t i = 0; i < work->subCmdList.size(); ++i) {
        // Held by copy, so a step that clears the list does not destroy the sub-command it runs
        // from.
        const std::shared_ptr<BattleFCMDSubCommand> sub = work->subCmdList[i];
        if (sub->IsEnd())
            continue;
        const Ref<BattleObject> source = sub->overrideSource ? sub->overrideSource : Ref<BattleObject>(&object);
        // For the length of the call the source works with the sub-command's performance, and the
        // scope exit gives its own back. Without an override the source is the object itself and
        // is lent the performance it already has.
        std::shared_ptr<BattlePerformance> lent = sub->overrideSource ? sub->overridePerf : object.PerfReq();
        std::shared_ptr<BattlePerformance> held = source->SwapPerfReq(std::move(lent));
        const ScopeExit giveBack([source, &held] {
            if (source)
                source->SwapPerfReq(std::move(held));
        });
        sub->indexCMD = ProcSubCommand(source, curTime, curFrame, sub->cmds, sub->indexCMD);
    }
}

// Runs the due steps from startIndex and returns where to go on. With steps at frames 0, 5 and 20
// and curFrame 6, the first two run and 2 is returned; from frame 20 on the result is 3, the
// list's size, which IsEnd reads as ended. A negative index also means ended and is passed back as
// -1.
int ProcSubCommand(const Ref<BattleObject>& source, float curTime, int curFrame,
                   const std::vector<std::shared_ptr<BattleSeq_Base>>& cmds, int startIndex)
{
    if (startIndex < 0)
        return -1;
    for (std::size_t index = static_cast<std::size_t>(startIndex); index < cmds.size(); ++index) {
        const std::shared_ptr<BattleSeq_Base>& step = cmds[index];
        if (!step)
            continue;
        if (step->frame > curFrame)
            return static_cast<int>(index);
        // Any other result is only logged and the step counts as done: a sub-command can neither
        // retry a step nor restart the clock.
        if (const Result result = step->UpdateFCMD(source, curTime); result != Result::Ok)
            Log::Warning("ProcSubCommand:{0}", static_cast<int>(result));
        // The source went away during the step, so the rest of the list is given up as ended.
        if (!source)
            return static_cast<int>(cmds.size());
    }
    return static_cast<int>(cmds.size());
}

void LateStep(BattleObject& object)
{
    // Goes through the object's own work, so tracks that chain members share are applied by the
    // owner and not once more for each member.
    if (const BattleFCMDWork* work = object.OwnFCMDWork()) {
        for (const std::shared_ptr<BattleFCMDMoveInfo>& track : work->moveInfo)
            track->Apply();
    }
}

void ResetWork(BattleObject& object)
{
    BattleFCMDWork* work = object.OwnFCMDWork();
    if (!work)
        return;
    // Read before the work is reset, since that clears the sequence asset whose name decides it.
    const bool keepControllers = KeepsAnimControllers(*work);
    for (const std::shared_ptr<BattleFCMDAnimInfo>& track : work->animatorInfo) {
        // Sampling leaves the speed at 0, and the animator would stay frozen once its track is
        // gone.
        if (track->animator)
            track->animator->SetSpeed(1);
        if (track->unit && !keepControllers)
            track->unit->RestoreBattleAnimCtrl();
    }
    work->Reset();
}

} // namespace VQX::Battle::BattleSequencePlayer
