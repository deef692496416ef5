/*
 * Keeps the registered story commands by name and finds the form that fits a line. Run and
 * FindMistake share Dispatch, which looks up the name, picks a form and converts the arguments.
 * FindMistake hands it no interpreter, so the handler is not called. Explain words a failed
 * Result, which Run logs and FindMistake returns.
 */
#include "game/story/script/CommandTable.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <unordered_map>

namespace VQX::Adv::CommandTable {
namespace {

// Filled before the program starts, and never changed after that.
std::unordered_map<std::string, std::vector<Command>>& Commands()
{
    // Built on first use, so Add works from the initialisers of other source files, in whatever
    // order those run.
    static std::unordered_map<std::string, std::vector<Command>> commands;
    return commands;
}

// With forms that require 1 and 3 arguments, a line with 2 gets the first and a line with 5 the
// second. Null when even the shortest form requires more. Between equal forms the one added first
// wins.
const Command* FindForm(const std::vector<Command>& forms, std::size_t argumentCount)
{
    const Command* longest = nullptr;
    for (const Command& form : forms) {
        const bool isLonger = !longest || form.requiredArguments > longest->requiredArguments;
        if (isLonger && form.requiredArguments <= argumentCount)
            longest = &form;
    }
    return longest;
}

enum class Result { Done, UnknownCommand, TooFewArguments, BadArgument };

Result Dispatch(CScriptAnalizerInterpreter* interpreter, const CScriptData& line)
{
    // Add stores names as given, so a command must be registered in upper case to be found.
    const auto forms = Commands().find(Strings::ToUpper(line.cmd));
    if (forms == Commands().end())
        return Result::UnknownCommand;
    const Command* command = FindForm(forms->second, line.args.size());
    if (!command)
        return Result::TooFewArguments;
    return command->call(interpreter, line.args) ? Result::Done : Result::BadArgument;
}

std::string Explain(Result result, const CScriptData& line)
{
    if (result == Result::UnknownCommand)
        return "存在しない命令です:" + Strings::ToUpper(line.cmd);
    const char* mistake = result == Result::TooFewArguments ? "Too few arguments" : "An argument does not convert";
    return fmt::format("{}: {},{}", mistake, line.cmd, Strings::Join(line.args, ","));
}

} // namespace

bool Add(std::string name, Command command)
{
    Commands()[std::move(name)].push_back(std::move(command));
    return true;
}

void Run(CScriptAnalizerInterpreter& interpreter, const CScriptData& line)
{
    Log::Info("{},{}", line.cmd, Strings::Join(line.args, ","));
    const Result result = Dispatch(&interpreter, line);
    if (result == Result::Done)
        return;
    const CScriptAnalizerData* script = interpreter.nowAnalizerData();
    Log::Error("{}:{}: {}", script ? script->TitleName() : "", line.lineNumber, Explain(result, line));
}

std::optional<std::string> FindMistake(const CScriptData& line)
{
    // The resource scan reads these two, so they pass without a lookup, in upper case only.
    const bool isForTheScan = line.cmd == "LOAD_BANK" || line.cmd == "BUC_IN_COLOR";
    const Result result = isForTheScan ? Result::Done : Dispatch(nullptr, line);
    return result == Result::Done ? std::nullopt : std::optional(Explain(result, line));
}

} // namespace VQX::Adv::CommandTable
