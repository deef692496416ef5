#include "tests/driver/Driver.h"

#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/text/Font.h"
#include "engine/device/Input.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gl/Device.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/web/WebPage.h"
#include "game/core/Settings.h"
#include "tests/driver/SceneBundles.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Journey {

using namespace Engine;
using Clock = std::chrono::steady_clock;

namespace {

// How long frames are held for a request or a page's layout before they go on in real time.
constexpr std::chrono::seconds LongestHold{2};
// A layout's end wakes nothing, so it is looked for this often.
constexpr std::chrono::milliseconds LayoutPoll{1};
constexpr int DragFrames = 8;
constexpr int DriverServerWorkers = 2;

std::string MakeTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "vantrell-journey-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Failure("no temporary folder can be made");
    return path;
}

int FramesIn(float seconds)
{
    return RoundToInt(seconds / Driver::FrameSeconds);
}

// Draws the frame and waits for its pixels, as the window's presentation does. A software device left to run ahead
// queues the passes of many frames, each in a list of its own, and a list keeps what was binned into it until the
// device bins into it again: a driver that never waited held 80 MB more than the game at home after a battle, and up to
// 200 MB more as trips to the battle went on.
void DrawAndAwaitFrame()
{
    Graphics::RenderFrame();
    Gl::Device::Get().Finish();
}

} // namespace

std::optional<std::string> CheckOptions(const Options& options)
{
    if (!DateTime::Parse(options.now))
        return fmt::format("\"{}\" is not a date and time", options.now);
    const ScopeExit forget(RunState::Clear);
    return VQX::PrepareRun(options.launch);
}

Driver::Driver(Options given)
    : options(std::move(given)), faultWatcher(std::bind_front(&Driver::OnFault, this)),
      random(static_cast<unsigned>(options.seed)), frameRandom(static_cast<unsigned>(options.seed))
{}

Driver::~Driver()
{
    Stop();
    if (!temporaryFolder.empty())
        Files::Remove(temporaryFolder);
    server.reset();
    if (!serverFolder.empty())
        Files::Remove(serverFolder);
}

void Driver::StartEngine()
{
    Stop();
    application = std::make_unique<Application>();

    VQX::LaunchOptions launch = options.launch;
    if (launch.dataFolder.empty()) {
        if (temporaryFolder.empty())
            temporaryFolder = MakeTemporaryFolder();
        launch.dataFolder = temporaryFolder;
    }
    if (server)
        launch.settingsJson = server->ClientSettings();
    if (const std::optional<std::string> problem = VQX::PrepareRun(launch))
        throw Failure(*problem);
    if (!options.screenSize.empty()) {
        const std::string shape = fmt::format(R"({{"screen_size": "{}"}})", options.screenSize);
        if (const std::optional<std::string> problem = VQX::OverrideSettings(shape))
            throw Failure(*problem);
    }
    Resources::AddFolder(ContentFolder::ProgramFolder() + "/test-content");

    WallClock::Fix(DateTime::ParseOrMin(options.now).AddSeconds(static_cast<double>(frames) * FrameSeconds));
    Engine::Random::PinSeed(options.seed);
    Font::GlyphMissing().Subscribe(std::bind_front(&Driver::OnGlyphMissing, this));
    isDrawingInStep = options.drawsEveryFrame;
    pacing = PacedFrames(PacedFrames::Waits::Counted);
    frameStart = pacing.Start();
    Frame::Join(Frame::Phase::Draw, [this] { Present(); });
}

void Driver::StartGame()
{
    StartEngine();
    VQX::StartGame();
    CheckFaults();
}

void Driver::StartEmpty()
{
    StartEngine();
    GameObject::CreateIn(*Scenes::Persistent(), "EventSystem")->AddComponent<EventSystem>();
}

void Driver::ShowScene(const std::string& name)
{
    StartEmpty();
    AddScene(name);
}

void Driver::AddScene(const std::string& name)
{
    if (!SceneLoader::CanLoad(name) && !OpenBundlesOfScene(name))
        throw Failure(fmt::format("there is no scene \"{}\"", name));
    SceneLoader::Load(name, SceneLoader::Mode::Additive);
    Step();
}

void Driver::Stop()
{
    application.reset();
}

bool Driver::HasQuit() const
{
    return application && Application::IsQuitRequested();
}

void Driver::StartServer()
{
    if (server)
        return;
    // The server takes its credentials from the settings that the game will have.
    if (!application && !options.launch.settingsFile.empty()) {
        if (const std::optional<std::string> problem = VQX::OverrideSettingsFromFile(options.launch.settingsFile))
            throw Failure(*problem);
    }
    if (serverFolder.empty())
        serverFolder = MakeTemporaryFolder();
    // One game is served, so two workers are plenty; a worker that lives for the whole run keeps, under the
    // sanitizers, a cache of the blocks it freed, which long runs would count as the game's resident memory.
    server = std::make_unique<VQX::Testing::GameServer>(
        VQX::Testing::GameServerOptions{.dataFolder = serverFolder, .workers = DriverServerWorkers});
}

void Driver::RestartServer()
{
    if (!server)
        throw Failure("the server has not been started");
    server.reset();
    StartServer();
}

VQX::Testing::GameServer& Driver::Server()
{
    if (!server)
        throw Failure("the server has not been started");
    return *server;
}

void Driver::EnsureStarted()
{
    if (!application)
        StartGame();
}

void Driver::Step()
{
    EnsureStarted();
    if (HasQuit())
        return;
    pacing.BeginFrame();
    const Clock::time_point lastFrameStart = std::exchange(frameStart, pacing.Now());
    if (!options.isSteppedAsWindow)
        HoldForLoads();
    const Clock::time_point start = Clock::now();
    drawSeconds = 0;
    application->Step(StepSeconds(lastFrameStart));
    frameTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    ChooseWaits();
    pacing.AwaitNextFrame();
    feltSeconds += std::chrono::duration<double>(pacing.Now() - frameStart).count();
    ++frames;
    CheckFaults();
    if (stepWatcher)
        stepWatcher();
}

double Driver::StepDrawn(double seconds)
{
    EnsureStarted();
    drawSeconds = 0;
    isStepDrawn = true;
    const ScopeExit drawn([this] { isStepDrawn = false; });
    application->Step(seconds);
    ++frames;
    CheckFaults();
    return drawSeconds;
}

// The frame's picture, shown as the window shows it: one that shows nothing new is neither drawn nor waited for.
void Driver::Present()
{
    if (!pacing.IsDrawn())
        return;
    if (isDrawingInStep || isStepDrawn || areStepsDrawn) {
        const Clock::time_point start = Clock::now();
        DrawAndAwaitFrame();
        drawSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    ChooseWaits();
    pacing.AwaitShowing();
    feltToLastPicture = feltSeconds + std::chrono::duration<double>(pacing.Now() - frameStart).count();
}

double Driver::StepSeconds(Clock::time_point lastFrameStart)
{
    if (!options.isSteppedAsWindow)
        return NextFrameSeconds();
    return std::chrono::duration<double>(pacing.Now() - lastFrameStart).count();
}

double Driver::NextFrameSeconds()
{
    if (options.frameJitter <= FrameSeconds)
        return FrameSeconds;
    return std::uniform_real_distribution<double>(FrameSeconds, options.frameJitter)(frameRandom);
}

// Stepped as the window steps it, the frame's waits are slept while requests run, as at the window, which moves their
// transfers on once a frame, in the frame's own polling: a connection's steps and a reply then take the frames that
// they take there. Otherwise they are only counted.
void Driver::ChooseWaits()
{
    const bool isSlept = options.isSteppedAsWindow && Net::IsBusy();
    pacing.SetWaits(isSlept ? PacedFrames::Waits::Slept : PacedFrames::Waits::Counted);
}

void Driver::SettleLoads()
{
    if (application && !options.isSteppedAsWindow)
        HoldForLoads();
}

void Driver::SettleReleasedLoads()
{
    holdEnd.reset();
    SettleLoads();
}

// Every reply then arrives in the frame after its request, and every web page's layout in the frame after it began,
// however fast the machine is or however busy its other threads are.
void Driver::HoldForLoads()
{
    const auto isBusy = [] { return Net::IsBusy() || WebPage::RunningLayouts() > 0; };
    if (!holdEnd && isBusy())
        holdEnd = Clock::now() + LongestHold;
    while (isBusy() && Clock::now() < *holdEnd) {
        if (!Net::IsBusy()) {
            std::this_thread::sleep_for(LayoutPoll);
            continue;
        }
        Net::WaitForActivity(std::chrono::milliseconds(10));
        Net::Poll();
    }
    if (isBusy())
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
    else
        holdEnd.reset();
}

void Driver::Sleep(float seconds)
{
    EnsureStarted();
    // Uneven frames take the same game time as even ones would.
    const double end = Time::UnscaledElapsed() + FramesIn(seconds) * FrameSeconds - FrameSeconds / 2;
    while (Time::UnscaledElapsed() < end && !HasQuit())
        Step();
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& isReached)
{
    if (!StepUntil(isReached))
        GiveUp(what);
}

bool Driver::StepUntil(const std::function<bool()>& isReached)
{
    EnsureStarted();
    for (int framesLeft = FramesIn(PatienceSeconds); !isReached(); --framesLeft) {
        if (framesLeft == 0 || HasQuit())
            return false;
        Step();
    }
    return true;
}

Ref<GameObject> Driver::Wait(std::string_view path)
{
    WaitUntil(path, [path] { return !FindActive(path).empty(); });
    return FindActive(path).front();
}

void Driver::Gone(std::string_view path)
{
    WaitUntil(fmt::format("{} to go", path), [path] { return FindActive(path).empty(); });
}

void Driver::Expect(std::string_view path, std::string_view text)
{
    std::string shown;
    const auto isShown = [&] {
        shown.clear();
        for (const Ref<GameObject>& object : FindActive(path))
            shown += ShownText(*object);
        return Strings::Contains(shown, text) && !FindActive(path).empty();
    };
    if (!StepUntil(isShown))
        GiveUp(fmt::format("\"{}\" at {}, which shows \"{}\"", text, path, Strings::Trim(shown)));
}

void Driver::ExpectExact(std::string_view path, std::string_view text)
{
    std::string shown;
    const auto isShown = [&] {
        shown.clear();
        bool isFound = false;
        for (const Ref<GameObject>& object : FindActive(path))
            for (const std::string& part : ShownTexts(*object)) {
                shown += part + '\n';
                isFound = isFound || Strings::Trim(part) == text;
            }
        return isFound;
    };
    if (!StepUntil(isShown))
        GiveUp(fmt::format("\"{}\" alone at {}, which shows \"{}\"", text, path, Strings::Trim(shown)));
}

Vector2 Driver::WaitForTouchable(std::string_view path)
{
    Ref<GameObject> target;
    std::string obstacle;
    const auto isTouchable = [&] {
        obstacle = "it is not there";
        for (const Ref<GameObject>& object : FindActive(path)) {
            obstacle = WhyNotTouchable(*object);
            target = object;
            if (obstacle.empty())
                return true;
        }
        return false;
    };
    if (!StepUntil(isTouchable))
        GiveUp(fmt::format("{} to take a press: {}", path, obstacle));
    return ScreenRect(*target).Center();
}

void Driver::Tap(std::string_view path)
{
    Hold(path, 0);
}

void Driver::Hold(std::string_view path, float seconds)
{
    PressAt(WaitForTouchable(path), seconds);
}

void Driver::Drag(std::string_view path, Vector2 distance)
{
    DragFrom(WaitForTouchable(path), distance);
}

void Driver::PressAt(Vector2 point, float seconds)
{
    EnsureStarted();
    Input::Inject::Press(point);
    FlushInput();
    Sleep(seconds);
    Input::Inject::Release(point);
    FlushInput();
}

void Driver::DragFrom(Vector2 point, Vector2 distance)
{
    EnsureStarted();
    Input::Inject::Press(point);
    FlushInput();
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Input::Inject::Move(point + distance * (static_cast<float>(frame) / DragFrames));
        FlushInput();
    }
    Input::Inject::Release(point + distance);
    FlushInput();
}

void Driver::Type(std::string text)
{
    WaitUntil("a field that takes text", Input::IsTextEntryOn);
    typedText += text;
    Input::Inject::Text(std::move(text));
    FlushInput();
}

void Driver::Back()
{
    EnsureStarted();
    Input::Inject::Back();
    FlushInput();
}

void Driver::GoAway(double seconds)
{
    EnsureStarted();
    Input::Inject::CancelTouches();
    application->SetPaused(true);
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    application->SetPaused(false);
}

void Driver::FlushInput()
{
    while (Input::Inject::IsPending() && !HasQuit())
        Step();
}

void Driver::Shot(const std::string& file)
{
    Step();
    const std::filesystem::path folder =
        options.shotFolder.empty() ? ContentFolder::ProgramFolder() + "/shots" : options.shotFolder;
    if (!Files::Write(folder / file, Graphics::Capture().EncodePng(), Files::Access::Everyone))
        throw Failure(fmt::format("{} cannot be written", (folder / file).string()));
    CheckFaults();
}

void Driver::OnFault(const Fault& fault)
{
    if (fault.kind == Fault::Kind::NotBuilt && isNotBuiltTolerated)
        fmt::print("{}\n", fault.message);
    else
        faults.push_back(fault.message);
}

// What the player types may lack glyphs; our own texts may not.
void Driver::OnGlyphMissing(char32_t character, std::string_view text)
{
    if (!Strings::Contains(typedText, Strings::ToUtf8(character)))
        faults.push_back(fmt::format("the font lacks U+{:04X} in \"{}\"", static_cast<unsigned>(character), text));
}

void Driver::CheckFaults()
{
    if (!faults.empty())
        Fail(fmt::format("fault: {}", std::exchange(faults, {}).front()));
}

void Driver::GiveUp(std::string_view what) const
{
    Fail(fmt::format("{} waiting for {}", HasQuit() ? "the game quit while" : "gave up", what));
}

void Driver::Fail(std::string_view reason) const
{
    throw Failure(fmt::format("{}\n{}", reason, application ? SummariseScreen() : ""));
}

} // namespace Journey
