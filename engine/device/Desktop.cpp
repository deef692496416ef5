/*
 * Reaches the clipboard, browser and message box through SDL when there is a display, and records
 * what was asked in per-run memory. Without a display the clipboard is served from that memory and
 * opening a web address counts as a success.
 */
#include "engine/device/Desktop.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/net/Url.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace Engine::Desktop {
namespace {

struct Memory {
    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<std::string> toldProblems;
};

PerRun<Memory> memory;

bool IsHeadless(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy";
}

bool HasDisplay()
{
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL returns null while no video driver is initialised, and a string_view must not be built
    // from null.
    const std::string_view driver = name ? name : "";
    return !driver.empty() && !IsHeadless(driver);
}

// Before the video is started, the environment says whether it could be.
bool CouldHaveDisplay()
{
    // Once the video is running, its actual driver decides. Until then a headless SDL_VIDEODRIVER
    // rules a display out, even if DISPLAY is set.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return HasDisplay();
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && IsHeadless(chosen))
        return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

} // namespace

std::string Clipboard()
{
    if (!HasDisplay())
        return memory->clipboard;
    // SDL allocates this text, so it has to be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text)
{
    memory->clipboard = text;
    if (HasDisplay())
        SDL_SetClipboardText(text.c_str());
}

bool OpenUrl(const std::string& url)
{
    if (!Url::IsWebAddress(url)) {
        Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    // Recorded before the launch, so the list also holds an address that SDL then failed to open.
    memory->openedUrls.push_back(url);
    // SDL hands the address to xdg-open as one argument, with no shell between.
    return !HasDisplay() || SDL_OpenURL(url.c_str()) == 0;
}

const std::vector<std::string>& OpenedUrls()
{
    return memory->openedUrls;
}

bool ShowProblem(const std::string& title, const std::string& text)
{
    memory->toldProblems.push_back(text);
    // SDL can show a simple message box before it is initialised, which is why this asks
    // CouldHaveDisplay and not HasDisplay.
    return CouldHaveDisplay() &&
           SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

const std::vector<std::string>& ToldProblems()
{
    return memory->toldProblems;
}

} // namespace Engine::Desktop
