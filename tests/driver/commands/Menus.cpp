#include "tests/driver/Menus.h"

#include "tests/driver/Script.h"

#include <fmt/format.h>

namespace Journey {
namespace {

VQX::MenuDefine::EMenuType MenuTypeOf(const std::string& name)
{
    if (const auto type = Engine::ParseEnum<VQX::MenuDefine::EMenuType>(name))
        return *type;
    throw Failure(fmt::format("there is no menu type \"{}\"", name));
}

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
