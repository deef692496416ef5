#include "tests/driver/Menus.h"

#include "tests/driver/Script.h"

namespace Journey {
namespace {

void Menu(Driver& driver, Arguments arguments)
{
    if (arguments.empty())
        OpenBlankMenu(driver);
    else
        OpenMenu(driver, MenuTypeOf(arguments[0]));
}
JOURNEY_COMMAND("menu [TYPE]", Menu);

void Screen(Driver& driver, Arguments arguments)
{
    WaitForMenu(driver, MenuTypeOf(arguments[0]));
}
JOURNEY_COMMAND("screen TYPE", Screen);

} // namespace
} // namespace Journey
