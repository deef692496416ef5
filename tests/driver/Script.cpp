/*
 * Turns the text of a script into calls on the driver. Commands enter one shared table by their
 * usage strings, which also give the length of their names and the number of arguments they take.
 * RunScript hands each line to RunCommand, which splits it into words, finds the command, checks
 * the number of arguments and calls it. Errors travel up as exceptions, and RunScript puts the
 * place in the script before their text.
 */
#include "tests/driver/Script.h"

#include "engine/base/Strings.h"
#include "tests/driver/Driver.h"

#include <fmt/format.h>

#include <map>

namespace Journey {

using namespace Engine;

namespace {

struct KnownCommand {
    std::string usage;
    Command run = nullptr;
    std::size_t nameLength = 1; // in words
    std::size_t leastArguments = 0;
    std::size_t mostArguments = 0;
};

// The table is built on first call, because commands register while static variables of other
// files are initialised, in an order the language leaves open.
std::map<std::string, KnownCommand>& Commands()
{
    static std::map<std::string, KnownCommand> commands;
    return commands;
}

// Takes a word in double quotes, in which \" and \\ stand for themselves, from the start of `line`.
std::string TakeQuoted(std::string_view& line)
{
    std::string word;
    // Starts at 1, past the opening quote. A backslash before any other character is kept: "a\d"
    // gives a\d.
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        if (line.substr(at).starts_with("\\\"") || line.substr(at).starts_with("\\\\"))
            ++at;
        word += line[at];
    }
    throw Failure("a double quote is never closed");
}

} // namespace

bool RegisterCommand(std::string_view usage, Command command)
{
    const std::vector<std::string> words = Strings::Split(usage, ' ');
    // A second word without capitals belongs to the name: "battle tower FLOOR" has a name of two
    // words, "hold PATH SECONDS" of one.
    const std::size_t nameLength = words.size() > 1 && words[1] == Strings::ToLower(words[1]) ? 2 : 1;
    KnownCommand known{.usage = std::string(usage), .run = command, .nameLength = nameLength};
    for (const std::string& word : std::span(words).subspan(nameLength)) {
        const bool isRepeated = word.ends_with("...");
        // "tap-at X Y [SECONDS]" takes 2 to 3 arguments. A word with "..." must come last, as
        // counting on from SIZE_MAX would wrap to 0.
        known.leastArguments += isRepeated || word.starts_with('[') ? 0 : 1;
        known.mostArguments = isRepeated ? SIZE_MAX : known.mostArguments + 1;
    }
    // The first command of a name stays; a second one is dropped and gives false.
    return Commands().emplace(Strings::Join(std::span(words).first(nameLength), " "), std::move(known)).second;
}

float NumberOf(const std::string& argument)
{
    const std::optional<float> number = Strings::ParseFloat(argument);
    if (!number)
        throw Failure(fmt::format("\"{}\" is not a number", argument));
    return *number;
}

std::vector<std::string> SplitCommand(std::string_view line)
{
    constexpr std::string_view Blanks = " \t";
    std::vector<std::string> words;
    while (true) {
        // A line of blanks gives npos, which the minimum cuts to the line's length. A # opens a
        // comment only where a word would start, so a#b is one word.
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        if (line.empty() || line.starts_with('#'))
            return words;
        if (line.starts_with('"')) {
            words.push_back(TakeQuoted(line));
        } else {
            words.emplace_back(line.substr(0, line.find_first_of(Blanks)));
            line.remove_prefix(words.back().size());
        }
    }
}

void RunCommand(Driver& driver, std::string_view line)
{
    const std::vector<std::string> words = SplitCommand(line);
    if (words.empty())
        return;
    // The one-word name goes first, so a command "battle" would hide "battle tower".
    auto found = Commands().find(words.front());
    if (found == Commands().end() && words.size() > 1)
        found = Commands().find(words[0] + " " + words[1]);
    if (found == Commands().end())
        throw Failure(fmt::format("unknown command \"{}\"", words.front()));

    const KnownCommand& command = found->second;
    const Arguments arguments = std::span(words).subspan(command.nameLength);
    if (arguments.size() < command.leastArguments || arguments.size() > command.mostArguments)
        throw Failure(fmt::format("usage: {}", command.usage));
    command.run(driver, arguments);
    driver.CheckFaults();
}

void RunScript(Driver& driver, std::string_view script, std::string_view name)
{
    int lineNumber = 0;
    for (const std::string& line : Strings::SplitLines(script)) {
        ++lineNumber;
        try {
            RunCommand(driver, line);
        } catch (const JourneyEnded&) {
            // JourneyEnded does not derive from std::exception and needs its own handler; the
            // lines after it do not run.
            return;
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}\n{}", name, lineNumber, Strings::Trim(line), error.what()));
        }
    }
}

} // namespace Journey
