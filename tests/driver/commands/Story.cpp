#include "game/story/text/AdventureText.h"
#include "game/ui/scenes/RootSwitches.h"
#include "tests/driver/Roots.h"
#include "tests/driver/Script.h"

#include "engine/base/Strings.h"

namespace Journey {
namespace {

// Plays a script as the home screen does, from whichever root is running.
void Story(Driver& driver, Arguments arguments)
{
    VQX::GameManager::GotoAdventurePart(StartArgumentsOf(VQX::RootTag::Adventure, arguments), 0);
    WaitForRoot(driver, VQX::RootTag::Adventure);
}
JOURNEY_COMMAND("story SCRIPT [ROOT]", Story);

// Taps through the lines of a story until the one with that text has been typed out.
void ReadOn(Driver& driver, Arguments arguments)
{
    while (true) {
        const auto window = driver.Wait("MsgWindow/CaptionIcon")->Parent();
        if (Engine::Strings::Contains(window->Find<VQX::Adv::AdventureText>("MsgText")->BodyText(), arguments[0]))
            return;
        driver.Tap("TouchButton");
    }
}
JOURNEY_COMMAND("read TEXT", ReadOn);

} // namespace
} // namespace Journey
