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

// Tells the user of a problem that stops the program, in a window of the desktop's own where one can open (also
// before the program has a window of its own). Says whether it was shown.
bool ShowProblem(const std::string& title, const std::string& text);
// The problems told in this run, shown or not, oldest first.
const std::vector<std::string>& ToldProblems();

} // namespace Engine::Desktop
