#include "engine/device/Window.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/device/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::function<void()>>;

constexpr Uint32 MinimisedMsec = 500;

// The events that a desktop sends, as they come from the system.
void PushWindowEvent(Uint32 type, Uint8 windowEvent = 0)
{
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void PushText(Uint32 type, const char* text)
{
    SDL_Event event{};
    event.type = type;
    char* field = type == SDL_TEXTINPUT ? event.text.text : event.edit.text;
    std::snprintf(field, SDL_TEXTINPUTEVENT_TEXT_SIZE, "%s", text);
    SDL_PushEvent(&event);
}

// The window comes back by itself a little later, as a player would bring it back.
void MinimiseForAWhile()
{
    PushWindowEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    SDL_AddTimer(
        MinimisedMsec,
        [](Uint32, void*) -> Uint32 {
            PushWindowEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
            return 0;
        },
        nullptr);
}

bool IsFullScreen()
{
    return SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN;
}

// Takes one step a frame, notes what the game saw, and closes the window after the last step.
class Player : public Component {
public:
    Steps steps;
    std::vector<std::string> seen;
    float longestFrame = 0;
    std::int64_t framesWhilePaused = 0;

private:
    void OnUpdate() override
    {
        Note();
        if (next < steps.size())
            steps[next]();
        else if (next == steps.size())
            PushWindowEvent(SDL_QUIT);
        ++next;
    }

    void OnPause(bool paused) override
    {
        seen.push_back(paused ? "pause" : "resume");
        framesWhilePaused = Time::FrameCount() - framesWhilePaused;
    }

    void Note()
    {
        if (Input::BackPressed())
            seen.push_back("back");
        if (!Input::Composition().empty())
            seen.push_back("composing " + Input::Composition());
        if (!Input::TypedText().empty())
            seen.push_back("typed " + Input::TypedText());
        // The first frame counts from the window's opening.
        if (Time::FrameCount() > 1)
            longestFrame = std::max(longestFrame, Time::UnscaledDelta());
    }

    std::size_t next = 0;
};

// A real window on the driver that needs no display.
class WindowTest : public EngineTest {
protected:
    void Run(Steps steps)
    {
        player->steps = std::move(steps);
        window.Run(*application);
    }

    static bool PrepareEvents()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return SDL_InitSubSystem(SDL_INIT_TIMER) == 0;
    }

    // Before the window, which opens on the driver chosen here.
    const bool isPrepared = PrepareEvents();
    Window window{"test"};
    const Ref<Player> player = GameObject::Create("player")->AddComponent<Player>();
};

TEST_F(WindowTest, EscapeIsTheBackKeyUnlessTheInputMethodIsConverting)
{
    Run({
        [] { PushKey(SDLK_ESCAPE); },
        [] { Input::StartTextEntry({0, 0, 200, 40}); },
        [] { PushText(SDL_TEXTEDITING, "つばさ"); },
        [] { PushKey(SDLK_ESCAPE); },
        [] {
            PushText(SDL_TEXTINPUT, "翼");
            PushText(SDL_TEXTEDITING, "");
        },
        [] { PushKey(SDLK_ESCAPE); },
        [] {},
    });
    EXPECT_THAT(player->seen, ElementsAre("back", "composing つばさ", "composing つばさ", "typed 翼", "back"));
}

TEST_F(WindowTest, AMinimisedWindowPausesAndRunsNoFramesAndTheNextFrameIsNoCatchUp)
{
    Run({[] { MinimiseForAWhile(); }, [] {}, [] {}});
    EXPECT_THAT(player->seen, ElementsAre("pause", "resume"));
    EXPECT_LE(player->framesWhilePaused, 1) << "only the frame in which it was minimised";
    // A frame that counted the minimised time would be longer still, however busy the machine.
    EXPECT_LT(player->longestFrame, 0.8f * MinimisedMsec / 1000);
}

// The frame after a cover shows a new picture, which the window holds until the cover has shown a frame's time: the
// sounds that the frame starts wait for it; those of the frame after do not.
TEST_F(WindowTest, TheSoundsOfTheFirstPictureAfterACoverWaitForIt)
{
    std::vector<bool> held;
    const auto noteHeld = [&held] { held.push_back(Audio::GetMixer().IsHoldingNewVoices()); };
    Run({[] { Application::MarkPictureCover(); }, noteHeld, noteHeld, [] {}});
    EXPECT_THAT(held, ElementsAre(true, false));
}

TEST_F(WindowTest, F11TogglesFullScreen)
{
    bool wasFullScreen = false;
    Run({[] { PushKey(SDLK_F11); }, [&wasFullScreen] { wasFullScreen = IsFullScreen(); }, [] { PushKey(SDLK_F11); },
         [] {}});
    EXPECT_TRUE(wasFullScreen);
    EXPECT_FALSE(IsFullScreen());
}

} // namespace
} // namespace Engine::Testing
