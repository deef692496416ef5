/*
 * Drives BattleSequencePlayer with hand-made step lists and checks when each step runs and what
 * the clock shows then. Probe steps append to a run list owned by the fixture, and the tests
 * compare the engine frames and clock times found there. The fixture prepares an actor with work
 * and a performance, and Play starts a list on it at once, so steps at frame 0 have run before the
 * first engine step. Further tests watch cutscenes, hit stops and the requests that reach a
 * recording presenter. Two plain tests at the end check move interpolation and chain positions
 * with fixed numbers.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/sequencer/Cutscene.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/presentation/sequence/BattleFCMDPos.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/presentation/sequence/steps/BattleSeqCameraSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqEffectSteps.h"
#include "game/battle/presentation/sequence/steps/BattleSeqHudSteps.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/RecordingPresenter.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;

// What a probe saw when it ran.
struct ProbeRun {
    std::string name;
    std::int64_t frame; // of the engine
    float curTime;
};

// A step that writes down each of its runs and answers with a list of results, the last one for ever after.
class Probe : public BattleSeq_Base {
public:
    // The list of results must not be empty, since UpdateFCMD reads its front.
    Probe(std::string name, int atFrame, std::vector<ProbeRun>& runs, std::vector<Result> results = {Result::Ok})
        : name(std::move(name)), runs(&runs), results(std::move(results))
    {
        // Set in the body because frame belongs to the base class and cannot stand in this
        // initializer list.
        frame = atFrame;
    }

    EUpdateResult UpdateFCMD(Ref<BattleObject>, float curTime) override
    {
        // Written before the answer is chosen, so a run that answers Retry is counted too.
        runs->push_back({name, Time::FrameCount(), curTime});
        const Result result = results.front();
        // The last result stays in the list: with Retry, Retry, Ok the third run answers Ok, and
        // so would a fourth.
        if (results.size() > 1)
            results.erase(results.begin());
        return result;
    }

    bool GetWaitObject(Ref<BattleObject>, TaskHandle& obj) override
    {
        // Hands the task out once and leaves an empty handle behind, so a later call reports
        // nothing to wait for.
        obj = std::exchange(wait, {});
        return static_cast<bool>(obj);
    }

    std::string name;
    // Points into the fixture, which must outlive the probe.
    std::vector<ProbeRun>* runs;
    std::vector<Result> results;
    TaskHandle wait;
};

// Adds a list beside the main one, as the attack step does.
class AddSubCommand : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float) override
    {
        auto sub = std::make_shared<BattleFCMDSubCommand>();
        sub->cmds = steps;
        // The source must already have its work; the fixture's constructor sees to that.
        source->FCMDWork()->subCmdList.push_back(sub);
        return Result::Ok;
    }

    BattleFCMDSubCommand::Steps steps;
};

// Wraps the engine's wait in a task that an object can start, which gives a probe a handle to hand
// out.
Task WaitFrames(int frames)
{
    co_await Engine::WaitFrames(frames);
}

class SequencePlayerTest : public Engine::Testing::EngineTest {
protected:
    // The performance is already made when this body runs, because member initializers come first,
    // even for members declared further down.
    SequencePlayerTest()
    {
        object = GameObject::Create("Actor")->AddComponent<BattleObject>();
        object->NewFCMDWork(true);
        object->SwapPerfReq(perf);
    }

    // Takes steps of different types, nullptr among them, and keeps the order of the arguments.
    template <class... Steps>
    void Play(Steps... steps)
    {
        auto asset = std::make_shared<BattleSeqAsset>();
        (asset->Components().push_back(steps), ...);
        playing = object->Start(BattleSequencePlayer::Play(object, asset, 0));
    }

    std::shared_ptr<Probe> ProbeAt(std::string name, int frame, std::vector<Result> results = {Result::Ok})
    {
        return std::make_shared<Probe>(std::move(name), frame, runs, std::move(results));
    }

    // Finds the first run under a name, so for a retried step it is the first attempt. The pointer
    // leads into the run list and must not be kept while more runs are added.
    const ProbeRun* RunOf(std::string_view name) const
    {
        const auto found = std::ranges::find(runs, name, &ProbeRun::name);
        return found == runs.end() ? nullptr : &*found;
    }

    // Gives -1 for a step that has not run. A comparison of two missing steps would hold, so tests
    // also check the number of runs or a run's own values.
    std::int64_t FrameOf(std::string_view name) const { return RunOf(name) ? RunOf(name)->frame : -1; }

    Ref<BattleObject> object;
    std::shared_ptr<BattlePerformance> perf = std::make_shared<BattlePerformance>();
    std::vector<ProbeRun> runs;
    TaskHandle playing;
};

TEST_F(SequencePlayerTest, RunsStepsInListOrderOnceTheClockReachesTheirFrames)
{
    // Step d is due at frame 2 but stands behind c, which is due at 4, so it has to wait its turn.
    // The null entry in the middle must be skipped.
    Play(ProbeAt("a", 0), ProbeAt("b", 0), nullptr, ProbeAt("c", 4), ProbeAt("d", 2));
    EXPECT_EQ(runs.size(), 2u) << "the steps of frame 0 run at once";
    ASSERT_TRUE(StepUntil([this] { return !playing; }));

    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[2].name, "c");
    // Clock times are in seconds at 30 frames each; the small tolerance absorbs float rounding.
    EXPECT_GE(runs[2].curTime * 30, 4 - 1e-3f);
    EXPECT_EQ(FrameOf("d"), FrameOf("c")) << "a step whose frame has passed runs in the same frame";
    EXPECT_TRUE(perf->isDone);
    EXPECT_FALSE(object->PerfReq());
}

TEST_F(SequencePlayerTest, RetriesAStepOnTheNextFramesAndWaitsForWhatItHandsOut)
{
    // The first step needs three runs, and the other two steps one each, which makes the five runs
    // expected below.
    const auto retrying = ProbeAt("retry", 0, {Result::Retry, Result::Retry, Result::Ok});
    const auto waiting = ProbeAt("wait", 0);
    Play(retrying, waiting, ProbeAt("after", 0));
    EXPECT_EQ(runs.size(), 1u);
    // The handle can still be set after Play, because the retrying step has held the list back and
    // the waiting step has not run yet.
    waiting->wait = object->Start(WaitFrames(3));
    ASSERT_TRUE(StepUntil([this] { return !playing; }));

    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].frame, runs[0].frame + 1);
    EXPECT_EQ(runs[2].frame, runs[0].frame + 2);
    EXPECT_GE(FrameOf("after"), FrameOf("wait") + 1);
    EXPECT_EQ(RunOf("after")->curTime, RunOf("wait")->curTime) << "no clock advance on the frame it resumes";
}

TEST_F(SequencePlayerTest, ClockRestartsAtZeroAfterResetCurFrame)
{
    Play(ProbeAt("reset", 3, {Result::ResetCurFrame}), ProbeAt("zero", 0), ProbeAt("two", 2));
    ASSERT_TRUE(StepUntil([this] { return !playing; }));

    // The reset does not cost a frame: the step at frame 0 behind it runs in the same engine frame
    // and sees the clock at 0.
    EXPECT_EQ(FrameOf("zero"), FrameOf("reset"));
    EXPECT_EQ(RunOf("zero")->curTime, 0);
    EXPECT_GE(FrameOf("two"), FrameOf("reset") + 2);
}

TEST_F(SequencePlayerTest, AHitStopHoldsTheClockAndEverySubCommand)
{
    // The sub list is added by the first step, so it exists before the hit stop begins.
    auto sub = std::make_shared<AddSubCommand>();
    sub->steps = {ProbeAt("sub", 1)};
    Play(sub, ProbeAt("stop", 0), ProbeAt("main", 2));
    // Set once Play has run the steps at frame 0. The clock then stands for three frames of 1/30
    // second before it moves on.
    object->FCMDWork()->pauseDuration = 3 / 30.0f;
    ASSERT_TRUE(StepUntil([this] { return !playing; }));

    const std::int64_t start = FrameOf("stop");
    EXPECT_GE(FrameOf("sub"), start + 4) << "three frames stopped, then one to reach frame 1";
    EXPECT_GT(FrameOf("main"), FrameOf("sub"));
}

TEST_F(SequencePlayerTest, SubCommandsRunBesideTheMainListWhileItWaits)
{
    auto sub = std::make_shared<AddSubCommand>();
    // Three steps in the sub list and one in the main list make the four runs. The main step at
    // frame 8 leaves the sub list time to finish at 5.
    sub->steps = {ProbeAt("first", 2), ProbeAt("second", 2), ProbeAt("last", 5)};
    Play(sub, ProbeAt("main", 8));
    ASSERT_TRUE(StepUntil([this] { return !playing; }));

    ASSERT_EQ(runs.size(), 4u);
    // A sub list too runs all its due steps in one frame.
    EXPECT_EQ(FrameOf("first"), FrameOf("second"));
    EXPECT_LT(FrameOf("last"), FrameOf("main"));
    EXPECT_GE(RunOf("last")->curTime * 30, 5 - 1e-3f);
    EXPECT_TRUE(object->FCMDWork()->subCmdList.empty()) << "the work is reset at the end";
}

TEST_F(SequencePlayerTest, ACutsceneTakesTheClockAndEndsAPendingHitStop)
{
    auto timeline = std::make_shared<Timeline>();
    timeline->duration = 2;
    const Ref<Cutscene> cutscene = GameObject::Create("Cut")->AddComponent<Cutscene>();
    cutscene->SetTimeline(timeline);
    cutscene->SetManualUpdate(true);
    object->FCMDWork()->cutsceneInfo->cutscene = cutscene;
    // Ten seconds of hit stop would hold the step at frame 15 far beyond the time checked below,
    // unless the cutscene ends it.
    object->FCMDWork()->pauseDuration = 10;

    Play(ProbeAt("late", 15));
    ASSERT_TRUE(StepUntil([this] { return !playing; }));
    EXPECT_GE(cutscene->RunningTime(), 0.5f);
    // Frame 15 is 15 / 30 = 0.5 seconds, read here from the cutscene's clock; the tolerance allows
    // for a frame that lands slightly late.
    EXPECT_NEAR(RunOf("late")->curTime, 0.5f, 0.05f);
}

// In a battle, a cutscene that has not started holds the battle's time at 0; a hit stop left over from before would
// then never count down, and the cutscene would never start.
TEST_F(SequencePlayerTest, InABattleACutsceneStartsDespiteAPendingHitStopAndGivesTheTimeBack)
{
    const Ref<BattleCtrlNx> battle = GameObject::Create("BattleCtrl")->AddComponent<BattleCtrlNx>();
    // Puts the battle into a performing step before the cutscene is prepared.
    battle->SetStep(BattleCtrlNx::Step::WaveMain_Perform);
    auto timeline = std::make_shared<Timeline>();
    timeline->duration = 2;
    const Ref<Cutscene> cutscene = GameObject::Create("Cut")->AddComponent<Cutscene>();
    cutscene->SetTimeline(timeline);
    cutscene->SetManualUpdate(true);
    object->FCMDWork()->cutsceneInfo->cutscene = cutscene;
    object->FCMDWork()->pauseDuration = 1;

    Step(); // the sequence starts inside a frame of the battle, as a step does
    Play(ProbeAt("late", 9));
    ASSERT_TRUE(StepUntil([this] { return !playing; }));
    // The step at frame 9 is due at 0.3 seconds, so a cutscene that really ran has passed 0.25 by
    // then.
    EXPECT_GT(cutscene->RunningTime(), 0.25f);
    EXPECT_EQ(Time::Scale(), 1) << "the force is let go once the cutscene runs";
    EXPECT_FALSE(BattleSequencePlayer::Now().cuurentFCMDSource) << "the player forgets the source at the end";
}

// A sequence shows its banners and cut-ins through the battle's presenter, so that a recording one sees them; a
// chain's cut-in is shown for a unit alone.
TEST_F(SequencePlayerTest, ASequenceShowsItsProductionsThroughTheBattlesPresenter)
{
    using Type = BattleSeq_UIProduct::ProductType;
    const Ref<BattleCtrlNx> battle = GameObject::Create("BattleCtrl")->AddComponent<BattleCtrlNx>();
    const auto shown = std::make_shared<Testing::RecordingPresenter>();
    battle->SetPresenter(shown);
    const auto production = [](Type type, bool isOn, int atFrame) {
        auto step = std::make_shared<BattleSeq_UIProduct>();
        step->productType = type;
        step->isOn = isOn;
        step->frame = atFrame;
        return step;
    };

    // Four steps lead to two entries: the actor is a plain BattleObject and not a unit, so the
    // chain's cut-in is left out, and the last production type leads to no request.
    Play(production(Type::Support, true, 0), production(Type::Chain, true, 0), production(Type::Support, false, 2),
         production(Type::__REMOVED_Turn__, true, 2));
    ASSERT_TRUE(StepUntil([this] { return !playing; }));
    // Takes the recorder out of the battle before the check; the test's own pointer keeps its
    // records alive.
    battle->SetPresenter(nullptr);
    EXPECT_THAT(shown->Of({"ShowProduction", "HideProduction"}),
                testing::ElementsAre("ShowProduction Support Actor", "HideProduction Support"));
}

// A sequence's camera shots, shakes, rig raises and blurs are requests to the battle's presenter, so that a recording
// one sees what a sequence films; the pop-ups leave the shot of an action, as they do for every shot but the base
// camera's.
TEST_F(SequencePlayerTest, ASequenceAsksTheBattlesPresenterForWhatItsCameraDoes)
{
    const Ref<BattleCtrlNx> battle = GameObject::Create("BattleCtrl")->AddComponent<BattleCtrlNx>();
    const auto shown = std::make_shared<Testing::RecordingPresenter>();
    battle->SetPresenter(shown);
    auto shot = std::make_shared<BattleSeq_Camera>();
    shot->animType = BattleSeq_Base::ECamAnimType::Enter;
    auto shake = std::make_shared<BattleSeq_CameraShake>();
    shake->frame = 2;
    // Given in frames, while the presenter is asked in seconds: 15 / 30 gives the 0.5 expected
    // below.
    shake->duration = 15;
    auto raise = std::make_shared<BattleSeq_CameraBaseAdd>();
    raise->frame = 2;
    raise->cameraAnimSet = BattleCameraCtrl::AnimSetType::Indiv;
    raise->ofsy = 0.25f;
    auto blur = std::make_shared<BattleSeq_Blur>();
    blur->frame = 3;
    blur->isOn = true;

    Play(shot, shake, raise, blur);
    ASSERT_TRUE(StepUntil([this] { return !playing; }));
    battle->SetPresenter(nullptr);
    // The order matters here. The pop-ups are switched off before the shot is requested, and the
    // shake and the raise, both at frame 2, follow their order in the list.
    EXPECT_THAT(shown->Of({"RequestCameraShot", "ShakeCamera", "RaiseCameraBase", "BlurCamera", "SetDispOffAllPop"}),
                testing::ElementsAre("SetDispOffAllPop true", "RequestCameraShot Enter 0", "ShakeCamera 0.5",
                                     "RaiseCameraBase Indiv 0.25", "BlurCamera true"));
}

TEST_F(SequencePlayerTest, AnObjectWithoutWorkOrAssetEndsItsActionAtOnce)
{
    // Without an asset the play finishes inside Start, so the handle is already empty and the
    // performance is done with no engine step.
    playing = object->Start(BattleSequencePlayer::Play(object, nullptr, 0));
    EXPECT_FALSE(playing);
    EXPECT_TRUE(perf->isDone);
}

TEST(MoveTrack, InterpolatesAndEndsWithTheLongerOfMoveAndTurn)
{
    BattleFCMDMoveInfo track;
    track.targetPosition = {3, 0, 0};
    track.targetRotation = FromEulerAngles({0, 90, 0});
    track.durationMovSecond = 1;
    // Halfway through a move of one second from the origin, x is 3 * 0.5 = 1.5 and the turn is 90
    // * 0.5 = 45 degrees.
    track.curTime = 0.5f;
    EXPECT_NEAR(track.GetIntrPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(ToEulerAngles(track.GetIntrRotation()).y, 45, 1e-3f);
    EXPECT_FALSE(track.IsEnd());

    track.curTime = 1;
    EXPECT_TRUE(track.IsEnd()) << "a negative turn lasts as long as the move";
    // The turn now lasts two seconds, so at time 1 it is half done at 45 degrees again, and the
    // track goes on although the move has arrived.
    track.durationRotSecond = 2;
    EXPECT_FALSE(track.IsEnd());
    EXPECT_NEAR(ToEulerAngles(track.GetIntrRotation()).y, 45, 1e-3f) << "it keeps turning where it stands";

    // A length of zero must not be used as a divisor; the position is simply the target.
    track.durationMovSecond = 0;
    EXPECT_EQ(track.GetIntrPosition(), track.targetPosition) << "a zero-length move arrives at once";
}

TEST(ChainPlaces, StandBesideTheTargetAndStrikeThreeNearer)
{
    struct Case {
        int slot, count;
        Vector3 base, attack;
    };
    // Slots stand 1.5 apart around the middle: slot 0 of 4 is at (1.5 - 0) * 1.5 = 2.25, slot 3 at
    // -2.25. Attack places are 0.6 apart, so slot 0 strikes at 1.5 * 0.6 = 0.9, and x drops by 3.
    // A slot beyond the count, such as 2 of 2, or a count of 5 gives a base of zero, and the
    // attack place is then just 3 nearer.
    const Case cases[] = {
        {0, 4, {4, 0, 2.25f}, {1, 0, 0.9f}}, {1, 4, {4, 0, 0.75f}, {1, 0, 0.3f}}, {3, 4, {4, 0, -2.25f}, {1, 0, -0.9f}},
        {0, 2, {4, 0, 0.75f}, {1, 0, 0.3f}}, {1, 3, {4, 0, 0}, {1, 0, 0}},        {2, 2, {0, 0, 0}, {-3, 0, 0}},
        {0, 5, {0, 0, 0}, {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 base = BattleSequencePlayer::GetChainBaseOfs(c.slot, c.count);
        const Vector3 attack = BattleSequencePlayer::GetChianAttackOfs(c.slot, c.count);
        // Comparing the distance with 0 checks all three coordinates at once.
        EXPECT_NEAR(glm::distance(base, c.base), 0, 1e-5f) << c.slot << " of " << c.count;
        EXPECT_NEAR(glm::distance(attack, c.attack), 0, 1e-5f) << c.slot << " of " << c.count;
    }
}

} // namespace
} // namespace VQX::Battle
