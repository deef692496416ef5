#pragma once

#include <span>
#include <string>
#include <vector>

namespace Journey {

class Driver;

// The words after a command's name. Their number has been checked against the command's usage.
using Arguments = std::span<const std::string>;
using Command = void (*)(Driver& driver, Arguments arguments);

// `usage` is the name, of one or two words, and a word in capitals for each argument: "hold PATH SECONDS". "[X]" may be
// left out; "X..." stands for any number of arguments.
bool RegisterCommand(std::string_view usage, Command command);

// Thrown by a command to end the journey there, as passed.
struct JourneyEnded {};

// These throw Failure.
float NumberOf(const std::string& argument);
std::vector<std::string> SplitCommand(std::string_view line);
void RunCommand(Driver& driver, std::string_view line);
// The failure's text begins with the name of the script and the line.
void RunScript(Driver& driver, std::string_view script, std::string_view name);

} // namespace Journey

// Adds a command to the journeys' language. Use it beside the function, in a file of tests/driver/commands/.
#define JOURNEY_COMMAND(usage, function)                                                                               \
    [[maybe_unused]] static const bool function##Registered = ::Journey::RegisterCommand(usage, function)
