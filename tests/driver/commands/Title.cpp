#include "tests/driver/Title.h"

#include "tests/driver/Script.h"

#include <fmt/format.h>

#include <string_view>

namespace Journey {
namespace {

constexpr std::string_view WithoutLogos = "without-logos";

void TitleMenu(Driver& driver, Arguments arguments)
{
    if (arguments.empty())
        ReachTitleMenu(driver);
    else if (arguments[0] == WithoutLogos)
        ReachTitleMenuWithoutLogos(driver);
    else
        throw Failure(fmt::format("title takes only \"{}\"", WithoutLogos));
}
// The word in capitals, since a word in small letters would be part of the name.
JOURNEY_COMMAND("title [WITHOUT-LOGOS]", TitleMenu);

void Login(Driver& driver, Arguments)
{
    ReachTitleMenu(driver);
    LogInFromTitle(driver);
}
JOURNEY_COMMAND("login", Login);

} // namespace
} // namespace Journey
