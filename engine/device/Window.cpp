/*
 * Runs the game in a desktop window: system events become the game's input, and the game's
 * finished picture is fitted into the window. Run handles the waiting events, steps the
 * application, follows what the game asked of the system and then waits for the next frame's time.
 * Present is joined to the frame's draw phase and may skip a frame whose picture is already
 * showing. Mouse, touch and text area positions pass through ToScreen and FromScreen, which share
 * FitPicture with the drawing, so that input lands where the picture is seen.
 */
#include "engine/device/Window.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gl/Context.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr glm::ivec2 SmallestSize(320, 180);

constexpr std::pair<SDL_Keycode, Key> EditingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
};

void InjectEditingKey(const SDL_Keysym& pressed)
{
    // Typed characters arrive as text events, so this handles just pasting and the keys that
    // produce no text. The clipboard's string belongs to the caller and must be given back to SDL.
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        Input::Inject::Text(pasted);
        SDL_free(pasted);
    }
    for (const auto& [code, key] : EditingKeys) {
        if (code == pressed.sym)
            Input::Inject::KeyPress(key);
    }
}

SDL_Window& Open(const std::string& title)
{
    // Otherwise SDL would also report touches as mouse events, and one finger would press twice,
    // through HandleFinger and HandleButton.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Gl::OpenWindow(title.c_str(), Screen::DefaultWidth, Screen::DefaultHeight);
}

} // namespace

Window::Window(const std::string& title) : window(&Open(title))
{
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; FollowGameRequests turns it on when the game has a text
    // entry open.
    SDL_StopTextInput();
}

void Window::Run(Application& application)
{
    Frame::Join(Frame::Phase::Draw, [this] { Present(); });
    Clock::time_point previousFrame = Clock::now();
    frames.Start();
    while (!Application::IsQuitRequested()) {
        SDL_Event event;
        if (isMinimized) {
            // A minimized window sleeps until an event comes, and steps no frames.
            if (SDL_WaitEvent(&event))
                Handle(event, application);
            // Restarts the measure, so that the first step after ten minutes minimized is not told
            // that ten minutes have passed.
            previousFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event))
            Handle(event, application);

        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(previousFrame, now);
        frames.BeginFrame();
        application.Step(elapsed.count());
        // After the step, so that a text entry opened or closed in this frame takes effect before
        // the wait.
        FollowGameRequests();
        frames.AwaitNextFrame();
    }
}

void Window::Handle(const SDL_Event& event, Application& application)
{
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window, application);
        break;
    case SDL_MOUSEMOTION:
        Input::Inject::Move(ToScreen({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        Input::Inject::Wheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::Inject::Text(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::Inject::Compose(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        Input::Inject::Compose(event.editExt.text);
        // The extended event's text is allocated for its receiver, who must free it; the plain
        // event carries its text within itself.
        SDL_free(event.editExt.text);
        break;
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event, Application& application)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag lets only a real change through: a window also reports being restored when it
        // leaves its maximized state, and that must not resume a game that was never paused here.
        if (!std::exchange(isMinimized, true)) {
            Input::Inject::CancelTouches();
            application.SetPaused(true);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (std::exchange(isMinimized, false))
            application.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        frames.LosePicture();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        application.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    }
}

void Window::HandleButton(const SDL_MouseButtonEvent& event)
{
    const Vector2 position = ToScreen({event.x, event.y});
    const bool isPress = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT && isPress)
        Input::Inject::Press(position);
    else if (event.button == SDL_BUTTON_LEFT)
        Input::Inject::Release(position);
    else if (event.button == SDL_BUTTON_RIGHT && isPress)
        Input::Inject::BeginTwoFingerSwipe(position);
    else if (event.button == SDL_BUTTON_RIGHT)
        Input::Inject::EndTwoFingerSwipe();
}

void Window::HandleFinger(const SDL_TouchFingerEvent& event)
{
    // A touch pad reports its fingers too, but those are already moving the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives a finger's place as a fraction of the window, so 0.5 across a window 1280 wide
    // becomes 640, the units that the mouse uses.
    const Vector2 position = ToScreen(Vector2(event.x, event.y) * Vector2(Size()));
    if (event.type == SDL_FINGERDOWN)
        Input::Inject::Press(position, event.fingerId);
    else if (event.type == SDL_FINGERMOTION)
        Input::Inject::Move(position, event.fingerId);
    else
        Input::Inject::Release(position, event.fingerId);
}

void Window::HandleKey(const SDL_KeyboardEvent& event)
{
    // While it is converting, the keys belong to the input method.
    if (!Input::Composition().empty())
        return;
    // Holding Escape or F11 down acts once, while the editing keys repeat, so that a held
    // Backspace goes on deleting.
    if (event.keysym.sym == SDLK_ESCAPE && !event.repeat)
        Input::Inject::Back();
    else if (event.keysym.sym == SDLK_F11 && !event.repeat)
        ToggleFullScreen();
    else if (Input::IsTextEntryOn())
        InjectEditingKey(event.keysym);
}

void Window::ToggleFullScreen()
{
    // Asks the window itself, not Screen's recorded wish. The desktop kind of full screen includes
    // this flag's bit, so the test finds it too.
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::FollowGameRequests()
{
    if (Screen::SleepTimeout() == Screen::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    const auto wanted = Input::IsTextEntryOn() ? std::optional(Input::TextEntryArea()) : std::nullopt;
    // Stores the new area and goes on only if it differs from the last, so that SDL hears of
    // changes and not of every frame.
    if (std::exchange(textEntryArea, wanted) == wanted)
        return;
    if (!wanted) {
        SDL_StopTextInput();
        return;
    }
    const glm::ivec2 bottomLeft = FromScreen(wanted->Min());
    const glm::ivec2 topRight = FromScreen(wanted->Max());
    // FromScreen's heights count downwards, so the rectangle starts at the top right corner's y,
    // and its height is the bottom's y less the top's.
    const SDL_Rect area{bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

// A frame that shows what the last showed is not drawn: the window still holds that picture.
void Window::Present()
{
    if (!frames.IsDrawn())
        return;
    Graphics::RenderFrame();
    glm::ivec2 pixels;
    // In pixels, which on a dense display can outnumber the window's own units that Size gives.
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Gl::Device::Get().Present(Graphics::ScreenTexture().DeviceSurface(), FitPicture(pixels), pixels);
    // The wait comes between drawing and swapping, so that the picture is ready when its time
    // arrives.
    frames.AwaitShowing();
    SDL_GL_SwapWindow(window);
}

// The largest centred rectangle of the picture's proportions: 1280 by 720 in an area of 1920 by
// 1200 has room for 1.5 and 1.67 times, takes 1.5, and becomes 1920 by 1080 with bars of 60 above
// and below. At least 1 each way, because ToScreen divides by it.
PixelRect Window::FitPicture(glm::ivec2 area)
{
    const Vector2 room = Vector2(area) / Screen::Size();
    const glm::ivec2 size = glm::max(glm::round(Screen::Size() * std::min(room.x, room.y)), 1.0f);
    return {(area.x - size.x) / 2, (area.y - size.y) / 2, size.x, size.y};
}

glm::ivec2 Window::Size() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// The system counts from the window's top left corner.
Vector2 Window::ToScreen(Vector2 windowPoint) const
{
    const PixelRect picture = FitPicture(Size());
    // Turns the height over to count from the picture's bottom. In that 1920 by 1200 window, the
    // point (960, 600) is (960, 540) in the picture and (640, 360) on the screen. A point in the
    // bars falls outside the screen's range and is not clamped.
    const Vector2 inPicture(windowPoint.x - picture.x, Size().y - windowPoint.y - picture.y);
    return inPicture * Screen::Size() / Vector2(picture.width, picture.height);
}

// The reverse of ToScreen: there, the screen's (640, 0) becomes (960, 1140), the lower edge of the
// picture.
Vector2 Window::FromScreen(Vector2 screenPoint) const
{
    const PixelRect picture = FitPicture(Size());
    const Vector2 inPicture = screenPoint * Vector2(picture.width, picture.height) / Screen::Size();
    return {picture.x + inPicture.x, Size().y - picture.y - inPicture.y};
}

} // namespace Engine
