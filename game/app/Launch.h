#pragma once

#include "engine/assets/BundleFile.h"
#include "game/Prelude.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class CommandLine;
}

// The start of the game, which its program shares with the journeys and the tests.
namespace VQX {

// An empty path leaves the default.
struct LaunchOptions {
    std::string dataFolder;
    std::string settingsFile;
    std::string settingsJson; // overrides the file
    std::string contentFolder;
    std::string firstMenu; // the name of a menu type
    std::string firstRoot; // a debug root in place of the title; only developer builds take it
    bool log = false;

    void AddTo(CommandLine& commandLine);
};

// Sets up the folders and the settings of a run. Says in one line what is wrong, if anything is.
[[nodiscard]] std::optional<std::string> PrepareRun(const LaunchOptions& options);

// The prepared run's built-in resources, read through: without them the game can show nothing, not even the dialog
// that says why.
struct CheckedContent {
    std::unique_ptr<BundleFile> resources; // none where they do not open
    std::optional<std::string> damage;     // what is damaged, if anything is
};

// Opens the built-in resources and reads the whole of them. It touches nothing of the run, so that the program can read
// while the window and the sound device open.
[[nodiscard]] CheckedContent CheckContent();

// Gives the run the resources that CheckContent has read through, which it would otherwise open again for the first
// scene.
void UseCheckedContent(CheckedContent content);

// Shows what PrepareRun or CheckContent found wrong in a window of the desktop's, where one can open; the caller
// prints it.
void ReportLaunchProblem(const std::string& problem);

// Loads the first scene into the running application.
void StartGame();

} // namespace VQX
