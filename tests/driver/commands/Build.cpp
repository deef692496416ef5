#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/support/DeveloperBuild.h"

#include <string>

namespace Journey {
namespace {

using Engine::Testing::IsDeveloperBuild;

std::string Quoted(const std::string& word)
{
    std::string quoted = "\"";
    for (const char character : word) {
        if (character == '"' || character == '\\')
            quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}

// Runs the rest of the line as a command in the developer build only.
void DeveloperOnly(Driver& driver, Arguments arguments)
{
    if (!IsDeveloperBuild)
        return;
    std::string line;
    for (const std::string& word : arguments)
        line += Quoted(word) + ' ';
    RunCommand(driver, line);
}
JOURNEY_COMMAND("dev COMMAND...", DeveloperOnly);

// What follows needs the developer build's own content: a release ends the journey here, as passed.
void RestForDevelopers(Driver&, Arguments)
{
    if (!IsDeveloperBuild)
        throw JourneyEnded{};
}
JOURNEY_COMMAND("dev-only", RestForDevelopers);

} // namespace
} // namespace Journey
