#include "tests/driver/Title.h"

#include "tests/driver/Script.h"

namespace Journey {
namespace {

void TitleMenu(Driver& driver, Arguments)
{
    ReachTitleMenu(driver);
}
JOURNEY_COMMAND("title", TitleMenu);

void Login(Driver& driver, Arguments)
{
    ReachTitleMenu(driver);
    LogInFromTitle(driver);
}
JOURNEY_COMMAND("login", Login);

} // namespace
} // namespace Journey
