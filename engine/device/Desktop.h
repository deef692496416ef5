#pragma once

#include <string>
#include <vector>

// The user's clipboard and browser. A run without a display leaves the real ones alone and only remembers.
namespace Engine::Desktop {

std::string Clipboard();
void SetClipboard(const std::string& text);

// Opens an http or https address in the browser. Any other address is refused.
bool OpenUrl(const std::string& url);
// The addresses that were opened in this run, oldest first.
const std::vector<std::string>& OpenedUrls();

} // namespace Engine::Desktop
