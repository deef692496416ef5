#include "tests/driver/Roots.h"

#include "tests/driver/Script.h"

namespace Journey {
namespace {

void Root(Driver& driver, Arguments arguments)
{
    WaitForRoot(driver, arguments[0]);
}
JOURNEY_COMMAND("root TAG", Root);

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
