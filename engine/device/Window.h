#pragma once

#include "engine/device/PacedFrames.h"
#include "engine/graphics/DrawList.h"

#include <chrono>
#include <string>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_Window;
struct SDL_WindowEvent;

namespace Engine {

class Application;

// The player's window. It shows the screen's picture scaled to fit, and turns the system's events into Input's.
class Window {
public:
    // Throws, with a message for the player, if there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);

    // Runs frames at the application's target rate until it quits or the window is closed. Once for each application.
    void Run(Application& application);

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event, Application& application);
    void HandleWindowEvent(const SDL_WindowEvent& event, Application& application);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void ToggleFullScreen();
    void FollowGameRequests();
    void Present();

    // The place of the screen's picture in an area of that size.
    static PixelRect FitPicture(glm::ivec2 area);
    glm::ivec2 Size() const;
    Vector2 ToScreen(Vector2 windowPoint) const;
    Vector2 FromScreen(Vector2 screenPoint) const;

    SDL_Window* window;
    bool isMinimized = false;
    std::optional<Rect> textEntryArea;
    PacedFrames frames;
};

} // namespace Engine
