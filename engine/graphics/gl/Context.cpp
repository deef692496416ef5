#include "engine/graphics/gl/Context.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Engine::Gl {
namespace {

SDL_Window* contextWindow = nullptr;

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Left to itself, SDL falls back on a driver that shows nothing.
bool IsUnwantedInvisibleDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void CreateContext(const char* title, int width, int height, Uint32 flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | flags);
    if (!window || !SDL_GL_CreateContext(window))
        Fail("OpenGL ES 3 is not available");
    contextWindow = window;
}

} // namespace

SDL_Window& OpenWindow(const char* title, int width, int height)
{
    if (!contextWindow) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsUnwantedInvisibleDriver())
            throw std::runtime_error("There is no display to open a window on: is DISPLAY or WAYLAND_DISPLAY set?");
        CreateContext(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    return *contextWindow;
}

void RequireContext()
{
    if (contextWindow)
        return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the quit event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot draw without a display");
    CreateContext("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool HasContext()
{
    return contextWindow != nullptr;
}

} // namespace Engine::Gl

// For the leak checker: the desktop's message bus, which SDL opens along with a window, loses a block of its own; so
// does the software driver, in some runs that filter pictures and draw particles. What we make on the device stays
// reachable through the context, which lives as long as the process, so these are never ours. The font library loses
// two blocks (288 bytes) of its reading of the configuration once the worker that read it ends: the configuration
// itself is kept for the whole process and freed at its end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:swrast_dri.so\nleak:libfontconfig.so\n";
}
