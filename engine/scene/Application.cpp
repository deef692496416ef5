/*
 * Runs one frame as a fixed sequence of phases and tears the run down in order. Step drives the
 * world and the frame phases, while the static methods leave wishes in state kept per run, which
 * whoever steps the application reads between frames. Nothing here acts on those wishes: a quit
 * request lets the current frame finish.
 */
#include "engine/scene/Application.h"

#include "engine/base/PerRun.h"
#include "engine/base/WallClock.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int DefaultFrameRate = 60;

// The quit request and the frame rate last for the whole run; Step clears the two picture flags.
struct Requests {
    bool isQuitRequested = false;
    int targetFrameRate = DefaultFrameRate;
    bool isPictureUnchanged = false;
    bool isPictureCover = false;
};

PerRun<Requests> requests;

} // namespace

Application::Application()
{
    SystemInfo::BoundFreedMemory();
}

Application::~Application()
{
    // OnQuit goes out before Shutdown, while the components still exist to hear it.
    World::Get().Broadcast([](Component& component) { component.OnQuit(); });
    World::Get().Shutdown();
    RunState::Clear();
}

void Application::Step(double seconds)
{
    World& world = World::Get();
    requests->isPictureUnchanged = false;
    requests->isPictureCover = false;
    Time::BeginFrame(seconds);
    WallClock::Advance(TimeSpan::FromSeconds(seconds));

    // Polled ahead of the Io phase, so that a reply completed here is already done for that
    // phase's work in this frame.
    RunGuarded("network", Net::Poll);
    Frame::Run(Frame::Phase::Io);
    Frame::Run(Frame::Phase::Input);
    Frame::Run(Frame::Phase::Events);

    world.StartComponents();
    RunFixedSteps();
    world.CallStarted(FrameHook::Update);
    world.PollRoutines(Wait::Phase::Tasks);

    // What the updates and tasks have made starts now, so that it is never drawn unprepared.
    world.StartComponents();
    Frame::Run(Frame::Phase::Animation);
    world.CallStarted(FrameHook::AfterAnimation);
    world.CallStarted(FrameHook::LateUpdate);

    Frame::Run(Frame::Phase::Posed);
    Frame::Run(Frame::Phase::Layout);
    Frame::Run(Frame::Phase::Draw);
    world.PollRoutines(Wait::Phase::EndOfFrame);
    world.EndFrame();
    Frame::Run(Frame::Phase::End);
}

void Application::RunFixedSteps()
{
    // Time left over is carried into the next frame. If FixedDelta were 0.02, a frame of 0.05
    // would run two steps and keep 0.01; a shorter frame may run none.
    for (fixedStepDebt += Time::Delta(); fixedStepDebt >= Time::FixedDelta; fixedStepDebt -= Time::FixedDelta)
        World::Get().CallStarted(FrameHook::FixedUpdate);
}

void Application::SetPaused(bool paused)
{
    // The new state is stored before the broadcast, so a hook that asks IsPaused gets the new
    // answer.
    if (std::exchange(isPaused, paused) != paused)
        World::Get().Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Application::SetFocused(bool focused)
{
    if (std::exchange(isFocused, focused) != focused)
        World::Get().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Application::NotifyLowMemory()
{
    World::Get().Broadcast([](Component& component) { component.OnLowMemory(); });
}

void Application::Quit()
{
    requests->isQuitRequested = true;
}

bool Application::IsQuitRequested()
{
    return requests->isQuitRequested;
}

int Application::TargetFrameRate()
{
    return requests->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    // Zero or a negative rate restores the default of 60.
    requests->targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

void Application::MarkPictureUnchanged()
{
    requests->isPictureUnchanged = true;
}

bool Application::IsPictureUnchanged()
{
    return requests->isPictureUnchanged;
}

void Application::MarkPictureCover()
{
    requests->isPictureCover = true;
}

bool Application::IsPictureCover()
{
    return requests->isPictureCover;
}

} // namespace Engine
