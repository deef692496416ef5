#pragma once

#include "engine/base/Fault.h"
#include "engine/base/Math.h"
#include "engine/device/PacedFrames.h"
#include "engine/scene/Ref.h"
#include "game/app/Launch.h"

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
class Application;
class GameObject;
} // namespace Engine

namespace VQX::Testing {
class GameServer;
}

namespace Journey {

// What ends a journey.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    VQX::LaunchOptions launch; // without a data folder, the driver makes one that lasts as long as itself
    std::string now = "2026-01-15 12:00:00";
    int seed = 1;
    bool drawsEveryFrame = false;
    std::string shotFolder; // "shots" beside the program unless given
    std::string screenSize; // as the setting screen_size takes it; empty for the desktop's
    // The longest frame, in seconds: each step then lasts a seeded time between FrameSeconds and this, as a loaded
    // machine's frames do. 0 for even steps.
    double frameJitter = 0;
    // Each step lasts the time since the last one started on the pacing's clock, its work and the waits a window gives
    // it, as the window steps the game: what a benchmark of a player's waits needs, since a frame that draws nothing
    // under a cover then passes in the little time it takes. No frame is held for the requests that run: their
    // transfers move on once a frame, in real time, as at a window. Such a run does not repeat exactly.
    bool isSteppedAsWindow = false;
};

// Says in one line what is wrong with the options, if anything is.
std::optional<std::string> CheckOptions(const Options& options);

// Plays the real game without a display, in fixed steps and through the real pointer path. A path is the end of an
// active object's full path. The first call that needs a frame starts the game. Whatever goes wrong, a fault in the
// game included, is thrown as a Failure.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 30;
    static constexpr float PatienceSeconds = 60;

    explicit Driver(Options options = {});
    ~Driver();

    // Changes count from the next start of the game.
    Options& GetOptions() { return options; }

    // These end what is running first.
    void StartGame();
    // The engine with the content and an event system, but none of the game's start-up.
    void StartEmpty();
    // One scene on its own, built in or from its bundle.
    void ShowScene(const std::string& name);
    void Stop();
    // Loads such a scene into what is running.
    void AddScene(const std::string& name);
    bool HasQuit() const;
    Engine::Application& GetApplication() { return *application; }
    // Whether the running game draws inside each step, as the window does (the option as it was at the start).
    bool DrawsInStep() const { return application && isDrawingInStep; }

    // From its next start on, the game talks to a test server in this process.
    void StartServer();
    // Ends the server and starts a new one on the same game; the game takes its new address at its next start.
    void RestartServer();
    VQX::Testing::GameServer& Server();
    bool HasServer() const { return static_cast<bool>(server); }

    void Step();
    // Lets the requests that run end now, as the next step would first hold for them. The server takes a call on its
    // own thread, in the frame that sent it or while the next one holds for it: a look at what it has had, taken after
    // this, sees the call in the same frame on every run.
    void SettleLoads();
    // The same for replies that the server let go after holding them back: the frames hold for them afresh, as for
    // requests just sent, where they had given up holding once the replies were two seconds late.
    void SettleReleasedLoads();
    // Steps the game one frame of `seconds` and draws it where the window draws it, in the frame's Draw phase, waiting
    // for its pixels, whether or not the driver draws every frame: how a benchmark times a frame as a player's window
    // has it. Unlike Step, it neither holds the frame for requests nor counts the pacing's waits. Gives the seconds
    // that the drawing took, 0 where the frame showed what the last showed and was not drawn.
    double StepDrawn(double seconds);
    // Whether Step draws the frames it steps, as the window does, in a driver that does not draw every frame: a
    // benchmark that times what follows a load turns it on for the load, so that what the load shows (its loading
    // screen) is drawn while it is open, not first in the timed frame after it.
    void SetStepsDrawn(bool isDrawn) { areStepsDrawn = isDrawn; }
    // Calls `watcher` after each frame that Step steps, until another or none is given: how a benchmark follows a
    // wait frame by frame through the steps that wait for it.
    void WatchSteps(std::function<void()> watcher) { stepWatcher = std::move(watcher); }
    // The seconds that the last frame's drawing took, waiting for its pixels: 0 where it was not drawn.
    double LastDrawSeconds() const { return drawSeconds; }
    // The length of the next step, of one that is not stepped as the window steps.
    double NextFrameSeconds();
    void Sleep(float seconds);
    // `what` completes the sentence "gave up waiting for ...".
    void WaitUntil(std::string_view what, const std::function<bool()>& isReached);
    Engine::Ref<Engine::GameObject> Wait(std::string_view path);
    void Gone(std::string_view path);
    void Expect(std::string_view path, std::string_view text);
    // Like Expect, but one text must be `text` as a whole, so that 15305 does not pass for 0.
    void ExpectExact(std::string_view path, std::string_view text);

    void Tap(std::string_view path);
    void Hold(std::string_view path, float seconds);
    // The distance is in screen pixels; y is up.
    void Drag(std::string_view path, Engine::Vector2 distance);
    void PressAt(Engine::Vector2 point, float seconds);
    void DragFrom(Engine::Vector2 point, Engine::Vector2 distance);
    void Type(std::string text);
    void Back();
    // The program goes to the background, as a phone sends it there, for that long on the calendar clock, and comes
    // back: no frame runs meanwhile, while the server and the transfers go on.
    void GoAway(double seconds);

    // A relative path is taken from the shot folder.
    void Shot(const std::string& file);

    // Throws the first fault since the last check.
    void CheckFaults();
    void SetNotBuiltTolerated(bool isTolerated) { isNotBuiltTolerated = isTolerated; }
    // How long each frame since the last call took, in milliseconds.
    std::vector<double> TakeFrameTimes() { return std::exchange(frameTimes, {}); }
    // How long a player would have waited since the last call, in seconds: each frame takes its work and the waits
    // that the window would give it (Engine::PacedFrames), and a frame held for running requests the time it was held
    // as well.
    double TakeFeltSeconds()
    {
        feltToLastPicture = 0;
        return std::exchange(feltSeconds, 0.0);
    }
    // The same, to the moment the last new picture showed, before its frame's own time had passed.
    double FeltSecondsToLastPicture() const { return feltToLastPicture; }
    // Seeded like the game's generator, but apart from it.
    std::mt19937& Random() { return random; }

private:
    void OnFault(const Engine::Fault& fault);
    void OnGlyphMissing(char32_t character, std::string_view text);
    void EnsureStarted();
    void StartEngine();
    void HoldForLoads();
    void ChooseWaits();
    double StepSeconds(std::chrono::steady_clock::time_point lastFrameStart);
    void Present();
    bool StepUntil(const std::function<bool()>& isReached);
    void FlushInput();
    Engine::Vector2 WaitForTouchable(std::string_view path);
    [[noreturn]] void GiveUp(std::string_view what) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    Options options;
    std::string temporaryFolder;
    std::vector<std::string> faults;
    std::string typedText;
    bool isNotBuiltTolerated = false;
    bool isDrawingInStep = false;
    bool isStepDrawn = false;   // in StepDrawn
    bool areStepsDrawn = false; // by SetStepsDrawn
    double drawSeconds = 0;     // of the last frame that Step or StepDrawn drew
    std::function<void()> stepWatcher;
    Engine::FaultWatcher faultWatcher;
    std::unique_ptr<VQX::Testing::GameServer> server;
    std::string serverFolder;
    std::unique_ptr<Engine::Application> application;
    std::int64_t frames = 0;
    Engine::PacedFrames pacing;
    std::vector<double> frameTimes;
    double feltSeconds = 0;
    double feltToLastPicture = 0;
    std::chrono::steady_clock::time_point frameStart;             // on the pacing's clock
    std::optional<std::chrono::steady_clock::time_point> holdEnd; // for the requests that are running now
    std::mt19937 random;
    std::mt19937 frameRandom; // apart from the others, so that uneven frames change no other draw
};

} // namespace Journey
