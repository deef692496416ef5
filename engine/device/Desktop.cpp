#include "engine/device/Desktop.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/net/Url.h"

#include <SDL.h>

#include <memory>

namespace Engine::Desktop {
namespace {

struct Memory {
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

PerRun<Memory> memory;

bool HasDisplay()
{
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

} // namespace

std::string Clipboard()
{
    if (!HasDisplay())
        return memory->clipboard;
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
    memory->openedUrls.push_back(url);
    // SDL hands the address to xdg-open as one argument, with no shell between.
    return !HasDisplay() || SDL_OpenURL(url.c_str()) == 0;
}

const std::vector<std::string>& OpenedUrls()
{
    return memory->openedUrls;
}

} // namespace Engine::Desktop
