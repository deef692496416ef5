#pragma once

#include "engine/scene/Task.h"
#include "game/ui/scenes/SceneArgs.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

// Steps that work with the hub and its root scenes.
namespace Journey {

// Runs a task of the game to its end. `what` names it if that never comes.
void Run(Driver& driver, std::string_view what, Engine::Task task);

// Starts the game and runs its start-up, but enters no root.
void StartHub(Driver& driver);

// Opens the application's bundles and loads the resident resources, as a login does.
void OpenBundles(Driver& driver);

// Puts a scene into this run's scene table, as those of tests/content need before they can be roots or be unloaded.
// It takes the root tag from any other scene.
void ListScene(const std::string& sceneName, const std::string& rootTag = {}, const std::string& bundleName = {});

// The start-up argument of a root, from the words that follow its tag in a journey: "title [skip-logos]",
// "menu [TYPE]", "adventure SCRIPT [ROOT]", where ROOT is the root that the story ends in ("menu"). Other roots take
// no words. Throws Failure for a word that the root does not take.
VQX::SceneArgs StartArgumentsOf(const std::string& rootTag, Arguments words);

// Once the switch under way has ended, switches the root, and fades the new one in at once.
void ChangeRoot(Driver& driver, const std::string& rootTag, VQX::SceneArgs startUpArg = {});

// Until that root has started up and its switch has ended.
void WaitForRoot(Driver& driver, const std::string& rootTag);

} // namespace Journey
