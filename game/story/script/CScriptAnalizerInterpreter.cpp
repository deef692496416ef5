/*
 * Steps a script frame by frame and decides when it may go on. Update lets fast-forward idle,
 * polls the wait in force, system side before script side, and then calls execute, which runs
 * lines until one waits, the script ends or the line limit is reached. Commands call back into
 * this object to set waits, jump or end the script. A line that starts a script-side wait stays
 * current until PollScriptSideWait sees the wait end and moves on.
 */
#include "game/story/script/CScriptAnalizerInterpreter.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "game/data/player/UserData.h"
#include "game/story/script/CommandTable.h"

namespace VQX::Adv {
namespace {

// So long each wait lasts while fast-forward is held.
constexpr int FastForwardFrames = 3;

bool CannotBeSkipped(const CScriptData* line)
{
    return line && line->cmd == "INPUT_NAME" && GameManager::GetUserData().UserName().empty();
}

} // namespace

void CScriptAnalizerInterpreter::CreateCommand(std::string_view text, const std::string& tag)
{
    // Comes first, so that the old wait's onEnd still finds the old script and its variables.
    DropScriptSideWait();
    m_waitSystemSideFunction = nullptr;
    m_dictionary.clear();
    dicCharTagReplace.clear();
    m_forceEnd = false;
    script = std::make_unique<CScriptAnalizerData>();
    script->CreateCommand(text, tag);
}

void CScriptAnalizerInterpreter::Update()
{
    if (IdlesForFastForward())
        return;

    if (IsWaitSystemSide()) {
        if (!m_waitSystemSideFunction())
            m_waitSystemSideFunction = nullptr;
    } else if (IsWaitScriptSide()) {
        PollScriptSideWait();
    }
    // Does nothing while a wait is left. After a system-side wait ends, a suspended script-side
    // wait is polled again from the next Update.
    execute();
}

void CScriptAnalizerInterpreter::Jump(const std::string& labelName)
{
    Log::Info("JUMP命令:{}", labelName);
    if (script && !script->jump(labelName))
        Log::Error("ラベル名が存在しません:{}", labelName);
}

void CScriptAnalizerInterpreter::WaitWhile(WaitFunction isWaiting, std::function<void()> onEnd)
{
    DropScriptSideWait();
    m_waitScriptSideFunction = std::move(isWaiting);
    onScriptSideWaitEnd = std::move(onEnd);
}

void CScriptAnalizerInterpreter::WaitWhileIgnoringSkip(WaitFunction isWaiting, std::function<void()> onEnd)
{
    IgnoreSkipWait();
    WaitWhile(std::move(isWaiting), std::move(onEnd));
}

void CScriptAnalizerInterpreter::SkipToEnd()
{
    // A line whose wait is dropped here is still current; this flag makes execute pass over it
    // instead of running it again.
    m_skip = true;
    m_waitSystemSideFunction = nullptr;
    DropScriptSideWait();
}

std::optional<ScriptValue> CScriptAnalizerInterpreter::GetValue(const std::string& key) const
{
    const auto variable = m_dictionary.find(key);
    return variable != m_dictionary.end() ? std::optional(variable->second) : std::nullopt;
}

void CScriptAnalizerInterpreter::AddReplaceCharTag(const std::string& inKeyId, const std::string& inChangeId)
{
    dicCharTagReplace[inKeyId] = inChangeId;
}

std::string CScriptAnalizerInterpreter::GetReplaceCharTag(const std::string& inKeyId) const
{
    const auto replacement = dicCharTagReplace.find(inKeyId);
    return replacement != dicCharTagReplace.end() ? replacement->second : inKeyId;
}

// With a limit of 3, counts 1 and 2 idle and 3 goes on. The count returns to 0 only when a
// script-side wait ends.
bool CScriptAnalizerInterpreter::IdlesForFastForward()
{
    return IsSkipWait() && ++skipWaitCnt < FastForwardFrames;
}

void CScriptAnalizerInterpreter::PollScriptSideWait()
{
    // The wait function is polled even when fast-forward is about to cut the wait short.
    if (m_waitScriptSideFunction() && !IsSkipWait())
        return;
    DropScriptSideWait();
    m_IgnoreSkipWait = false;
    skipWaitCnt = 0;
    next();
}

void CScriptAnalizerInterpreter::DropScriptSideWait()
{
    m_waitScriptSideFunction = nullptr;
    // Both functions are cleared before onEnd runs, so an onEnd that starts a new wait is not
    // called twice.
    if (const std::function<void()> onEnd = std::exchange(onScriptSideWaitEnd, nullptr))
        onEnd();
}

void CScriptAnalizerInterpreter::execute()
{
    for (int count = 0; count < MaxLinesPerStep && !IsWaitScriptSide() && !IsWaitSystemSide(); ++count) {
        PassOverSkippedLines();
        if (IsEnd())
            return;
        // Happens for a script without command lines. The skip flag lets the next execute pass its
        // end and drop it.
        if (!script->nowScriptData()) {
            Log::Error("Error:ScriptAnalizer execute().  nowScriptData is Null.");
            m_skip = true;
            return;
        }

        // A copy, since the command may end the script.
        const CScriptData line = *script->nowScriptData();
        RunGuarded(line.cmd, [&] { CommandTable::Run(*this, line); });
        // After a jump this steps past the label. A system-side wait does not hold the line back,
        // so it will not run twice.
        if (!IsWaitScriptSide())
            next();
    }
}

void CScriptAnalizerInterpreter::PassOverSkippedLines()
{
    while (m_skip && !IsEnd() && !CannotBeSkipped(script->nowScriptData()))
        next();
}

// Passing the last line destroys the script, so callers must test IsEnd() before they use it
// again.
void CScriptAnalizerInterpreter::next()
{
    if (IsEnd())
        return;
    script->next();
    if (script->IsEnd())
        PopAnalizerDataStack();
}

} // namespace VQX::Adv
