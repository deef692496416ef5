#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectedFaults.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Long = 100;

class Tasks : public EngineTest {
protected:
    ~Tasks() override { application.reset(); }

    // Notes "name done" after `awaited`, and "name guard" however it ends.
    template <class Awaited>
    Task After(std::string name, Awaited awaited)
    {
        const ScopeExit guard([&] { trace.push_back(name + " guard"); });
        co_await std::move(awaited);
        trace.push_back(name + " done");
    }

    Trace TakeTrace() { return std::exchange(trace, {}); }

    Trace trace;
    Ref<Probe> host = Probe::Make("host");
    Ref<Probe> other = Probe::Make("other");
};

Task Do(std::function<void()> action)
{
    action();
    co_return;
}

Task InTurn(Task first, Task second)
{
    co_await std::move(first);
    co_await std::move(second);
}

Task Guarded(std::function<void()> guardAction)
{
    const ScopeExit guard(guardAction);
    co_await WaitSeconds(Long);
}

// An operation that says how it ended, as a server call does.
struct Counted {
    bool isDone = false;
    int count = 0;

    bool IsDone() const { return isDone; }
    int Result() const { return count; }
};

Task Tally(std::shared_ptr<Counted> operation, std::shared_ptr<std::vector<int>> results)
{
    results->push_back(co_await operation);
}

TEST_F(Tasks, AwaitingAnOperationWithAResultGivesItOnceItHasEnded)
{
    const auto results = std::make_shared<std::vector<int>>();
    const auto operation = std::make_shared<Counted>();
    host->Start(Tally(operation, results));
    host->Start(Tally(nullptr, results));
    Step();
    EXPECT_THAT(*results, ElementsAre(0)); // the empty pointer, after one frame

    *operation = {.isDone = true, .count = 7};
    Step();
    EXPECT_THAT(*results, ElementsAre(0, 7));
}

TEST_F(Tasks, OneThatEndsInsideStartGivesAnEndedHandle)
{
    const TaskHandle ended = host->Start(After("outer", After("inner", Task())));
    EXPECT_FALSE(ended);
    EXPECT_THAT(TakeTrace(), ElementsAre("inner done", "inner guard", "outer done", "outer guard"));

    EXPECT_FALSE(host->Start(After("ended", ended)));
    const TaskHandle onNeverStarted = host->Start(After("never started", TaskHandle()));
    EXPECT_TRUE(onNeverStarted);
    Step();
    EXPECT_FALSE(onNeverStarted);
}

TEST_F(Tasks, AWaiterOnAnotherHostGoesOnInTheSameFrame)
{
    TaskHandle work;
    other->Start(InTurn(After("gate", WaitFrames(1)), Do([&] { other->Start(After("waiter", work)); })));
    work = host->Start(After("work", WaitSeconds(1)));
    Step(29);
    TakeTrace();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("work done", "work guard", "waiter done", "waiter guard"));
}

TEST_F(Tasks, ADestroyedHostRunsTheGuardsInsideOutAndFreesItsWaitersNextPhase)
{
    const TaskHandle nested = host->Start(After("outer", After("inner", WaitSeconds(Long))));
    other->Start(After("waiter", nested));

    host->GetGameObject()->DestroyNow();
    EXPECT_THAT(TakeTrace(), ElementsAre("inner guard", "outer guard"));
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("waiter done", "waiter guard"));
}

TEST_F(Tasks, OneThatDeactivatesItsOwnHostRunsToItsNextWait)
{
    host->Start(InTurn(After("first", Do([&] { host->SetActive(false); })), After("second", NextFrame())));
    EXPECT_THAT(TakeTrace(), ElementsAre("first done", "first guard", "second guard"));

    EXPECT_FALSE(host->Start(After("refused", Task())));
    host->SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), Trace{});
}

TEST_F(Tasks, AnExceptionPassesUpAndIsOneFault)
{
    const ExpectedFaults faults;
    const auto failLater = [] { return Time::FrameCount() > 0 ? throw std::runtime_error("broken") : false; };
    host->Start(After("outer", After("inner", WaitUntil(failLater))));
    Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("inner guard", "outer guard"));
    EXPECT_THAT(faults.Messages(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tasks, ADeadHandleInAGuardIsAFaultAndTheOtherGuardsStillRun)
{
    host->Start(After("outer", Guarded([dead = other] { dead->number = 1; })));
    other->GetGameObject()->DestroyNow();

    const ExpectedFaults faults;
    host->SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("outer guard"));
    EXPECT_THAT(faults.Messages(), ElementsAre(HasSubstr("dead handle")));
}

TEST_F(Tasks, AMemberCoroutineKeepsItsComponentsMemory)
{
    struct Counter : Component {
        Task CountLater()
        {
            co_await WaitFrames(3);
            ++count;
        }

        int count = 0;
    };
    const Ref<Counter> counter = other->GetGameObject()->AddComponent<Counter>();
    const std::weak_ptr<Counter> memory = counter.Keep();
    host->Start(counter->CountLater());
    other->GetGameObject()->DestroyNow();

    Step(2);
    EXPECT_FALSE(memory.expired());
    Step();
    EXPECT_TRUE(memory.expired());
}

TEST_F(Tasks, AtTimeScaleZeroOnlyScaledWaitsStandStill)
{
    Time::SetScale(0);
    const TaskHandle scaled = host->Start(After("scaled", WaitSeconds(0.1f)));
    const TaskHandle real = host->Start(After("real", WaitRealSeconds(0.1f)));
    Step(3);
    EXPECT_TRUE(scaled);
    EXPECT_FALSE(real);
}

// Notes every per-frame hook into a trace.
class FrameWatcher : public Component {
public:
    Trace* trace = nullptr;

private:
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnAfterAnimation() override { Note("after animation"); }
    void OnLateUpdate() override { Note("late"); }
    void Note(const char* hook) const
    {
        if (trace->empty() || trace->back() != hook)
            trace->push_back(hook);
    }
};

Task EveryFrame(Trace* trace, Wait (*wait)(), std::string note)
{
    for (;;) {
        co_await wait();
        trace->push_back(note);
    }
}

TEST_F(Tasks, AFrameRunsItsPhasesInTheStatedOrderAndANewTimeScaleWaitsForTheNext)
{
    Step();
    const Ref<FrameWatcher> watcher = GameObject::Create("watcher")->AddComponent<FrameWatcher>();
    watcher->trace = &trace;
    for (const auto& [phase, note] : {std::pair{Frame::Phase::Animation, "animation"},
                                      {Frame::Phase::Posed, "posed"},
                                      {Frame::Phase::Layout, "layout"},
                                      {Frame::Phase::Draw, "draw"}})
        Frame::Join(phase, [this, note] { trace.push_back(note); });
    host->Start(EveryFrame(&trace, &EndOfFrame, "end of frame task"));
    host->Start(EveryFrame(&trace, &NextFrame, "task"));
    Step();
    TakeTrace();

    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("fixed", "update", "task", "animation", "after animation", "late", "posed",
                                         "layout", "draw", "end of frame task"));

    Time::SetScale(2);
    EXPECT_FLOAT_EQ(Time::Delta(), FrameSeconds);
    Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * FrameSeconds);
}

TEST_F(Tasks, ShutdownStopsThemWhileTheirObjectsLiveAndRefusesNewOnes)
{
    host->Start(After("running", Guarded([&] { EXPECT_FALSE(other->Start(After("late", NextFrame()))); })));
    application.reset();
    EXPECT_THAT(TakeTrace(), ElementsAre("running guard"));
}

} // namespace
} // namespace Engine::Testing
