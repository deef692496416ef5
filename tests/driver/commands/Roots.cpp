/*
 * Brings the game to a root, either by switching to it or by waiting for a switch already under
 * way. Where a hub has to be launched, it comes before the bundles, and both come before any
 * change of root.
 */
#include "tests/driver/Roots.h"

#include "game/app/Hub.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>

namespace Journey {
namespace {

bool IsGameRunning(const Driver& driver)
{
    // A game that has quit counts as not running even if an instance remains, so Root launches the
    // hub again.
    return VQX::GameManager::Instance() && !driver.HasQuit();
}

// A journey that waits for a root which the game itself is entering says so with `reach`: switching again would
// run its start-up twice.
void RefuseIfReached(const std::string& rootTag)
{
    const VQX::Ref<VQX::SceneRootBridge> bridge = VQX::SceneRootBridge::Instance();
    // The current tag counts only once its root is built; a tag pending as the next one is refused
    // too.
    const bool isThere = !bridge->IsBuildingRoot() && bridge->NowRootTag() == rootTag;
    if (isThere || bridge->NextRootTag() == rootTag)
        throw Failure(fmt::format("the game is already {} \"{}\": use reach {} to wait for it",
                                  isThere ? "at" : "switching to", rootTag, rootTag));
}

void Root(Driver& driver, Arguments arguments)
{
    const std::string& rootTag = arguments[0];
    if (IsGameRunning(driver)) {
        // The instance can exist before its start-up is done.
        driver.WaitUntil("the hub's start-up", [] { return VQX::GameManager::Instance()->IsStartedUp(); });
    } else {
        StartHub(driver);
        OpenBundles(driver);
    }
    VQX::SceneArgs startUpArg = StartArgumentsOf(rootTag, arguments.subspan(1));
    RefuseIfReached(rootTag);
    ChangeRoot(driver, rootTag, std::move(startUpArg));
}
JOURNEY_COMMAND("root TAG ARGS...", Root);

void Reach(Driver& driver, Arguments arguments)
{
    WaitForRoot(driver, arguments[0]);
}
JOURNEY_COMMAND("reach TAG", Reach);

void Start(Driver& driver, Arguments arguments)
{
    StartHub(driver);
    OpenBundles(driver);
    if (!arguments.empty())
        ChangeRoot(driver, arguments[0]);
}
JOURNEY_COMMAND("start [TAG]", Start);

} // namespace
} // namespace Journey
