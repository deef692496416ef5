/*
 * Wraps a CLI11 parser: options are registered against the caller's variables, then Parse fills
 * them and returns either nothing or an exit status.
 */
#include "engine/device/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cerrno>

namespace Engine {

CommandLine::CommandLine(std::string description) : parser(std::make_unique<CLI::App>(std::move(description))) {}

// Defined here because deleting the parser needs the complete CLI::App, which the header merely
// declares.
CommandLine::~CommandLine() = default;

void CommandLine::Option(std::string name, std::string& value, std::string help)
{
    parser->add_option(std::move(name), value, std::move(help));
}

void CommandLine::Option(std::string name, std::optional<int>& value, std::string help)
{
    // The variable is written when the option is given, so an empty optional still means that it
    // was left out.
    parser->add_option_function<int>(std::move(name), [&value](int given) { value = given; }, std::move(help));
}

void CommandLine::Required(std::string name, std::string& value, std::string help)
{
    parser->add_option(std::move(name), value, std::move(help))->required();
}

void CommandLine::Flag(std::string name, bool& value, std::string help)
{
    parser->add_flag(std::move(name), value, std::move(help));
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv)
{
    try {
        // CLI::Success derives from CLI::ParseError, so its handler comes first; otherwise asking
        // for help would count as bad usage.
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& helpRequest) {
        return parser->exit(helpRequest);
    } catch (const CLI::ParseError& error) {
        return Refuse(error.what());
    }
}

int CommandLine::Refuse(std::string_view reason)
{
    fmt::print(stderr, "{}: {}\n", program_invocation_short_name, reason);
    return BadUsageStatus;
}

} // namespace Engine
