#pragma once

#include "engine/scene/Component.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"
#include "game/story/script/ScriptArguments.h"

#include <span>

// The commands of story scripts, by name. A command is a plain function: it takes the interpreter and then, by value,
// one parameter for each argument of its line. Those that a line may leave out are `std::optional`.
//
//     void IMAGE_CLOSE(Interpreter& interpreter, int layer, std::optional<float> fadeOutTime) { ... }
//     STORY_COMMAND(IMAGE_CLOSE);
namespace VQX::Adv::CommandTable {

using Arguments = std::span<const std::string>;

struct Command {
    std::size_t requiredArguments = 0;
    // False when an argument does not convert; the command has not run then. Without an interpreter it never runs.
    std::function<bool(CScriptAnalizerInterpreter*, Arguments)> call;
};

// A name can have several forms; a line runs the longest that it has the arguments for.
bool Add(std::string name, Command command);

// Passes over a line that is no command or whose arguments do not fit, and logs it with its script and line.
void Run(CScriptAnalizerInterpreter& interpreter, const CScriptData& line);
// What is wrong with a line, for checking scripts before they are played.
std::optional<std::string> FindMistake(const CScriptData& line);

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class... Parameters>
bool ReadArguments([[maybe_unused]] Arguments arguments, Parameters&... values)
{
    [[maybe_unused]] std::size_t index = 0;
    return ((index >= arguments.size() || ReadArgument(arguments[index++], values)) && ...);
}

template <class... Parameters>
Command Describe(void (*handler)(CScriptAnalizerInterpreter&, Parameters...))
{
    const auto call = [handler](CScriptAnalizerInterpreter* interpreter, Arguments arguments) {
        const auto readAndRun = [&](Parameters... values) {
            const bool isRead = ReadArguments(arguments, values...);
            if (isRead && interpreter)
                handler(*interpreter, std::move(values)...);
            return isRead;
        };
        return readAndRun(Parameters{}...);
    };
    return {(std::size_t{!IsOptional<Parameters>} + ... + 0), call};
}

} // namespace VQX::Adv::CommandTable

namespace VQX::Adv::CScriptCommand {
using Interpreter = CScriptAnalizerInterpreter;
}

#define STORY_COMMAND_NAMED(name, handler)                                                                             \
    [[maybe_unused]] const bool ENGINE_JOIN(isCommand, __LINE__) =                                                     \
        ::VQX::Adv::CommandTable::Add(name, ::VQX::Adv::CommandTable::Describe(handler))

#define STORY_COMMAND(handler) STORY_COMMAND_NAMED(#handler, handler)
