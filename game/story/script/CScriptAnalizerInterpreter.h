#pragma once

#include "game/story/scene/StoryStage.h"
#include "game/story/script/CScriptAnalizerData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace VQX::Adv {

using ScriptValue = std::variant<std::int64_t, float, bool>;

// True for as long as the script has to wait.
using WaitFunction = std::function<bool()>;

// Runs a script: in each frame all its lines up to the next that waits. It also keeps what commands share: the stage,
// the variables, and the player's auto, fast-forward and skip switches. Own it through a shared pointer.
class CScriptAnalizerInterpreter : public std::enable_shared_from_this<CScriptAnalizerInterpreter> {
public:
    // A script that loops without waiting goes on in the next frame after so many lines, so that it can be skipped.
    static constexpr int MaxLinesPerStep = 2000;

    // Begins a run of that script. The player's switches stay as they are.
    void CreateCommand(std::string_view text, const std::string& tag);
    void Update();

    bool IsEnd() const { return !script || m_forceEnd; }
    void ForceEnd() { m_forceEnd = true; }
    // Null once its last line has been passed.
    CScriptAnalizerData* nowAnalizerData() const { return script.get(); }
    void PopAnalizerDataStack() { script.reset(); }
    // The line after the label runs next. A label that does not exist is logged.
    void Jump(const std::string& labelName);

    // A command's wait, which fast-forward cuts short. `onEnd` runs however it ends.
    void WaitWhile(WaitFunction isWaiting, std::function<void()> onEnd = {});
    // The same for one that has to run its course.
    void WaitWhileIgnoringSkip(WaitFunction isWaiting, std::function<void()> onEnd = {});
    // The story root's wait, for a window over the story. It suspends the command's.
    void SetSystemSideWait(WaitFunction isWaiting) { m_waitSystemSideFunction = std::move(isWaiting); }
    bool IsWaitScriptSide() const { return static_cast<bool>(m_waitScriptSideFunction); }
    bool IsWaitSystemSide() const { return static_cast<bool>(m_waitSystemSideFunction); }

    bool IsAuto() const { return m_auto; }
    void SetAuto(bool isAuto) { m_auto = isAuto; }

    // Passes over the rest of the script, stopping only to ask a nameless player for a name.
    void SkipToEnd();
    bool IsSkip() const { return m_skip; }

    // Fast-forward: whether the player holds it, and whether it has an effect just now.
    void SetSkipWait(bool isHeld) { m_SkipWait = isHeld; }
    bool IsSkipWait() const { return m_SkipWait && !m_IgnoreSkipWait; }
    // Until the end of the next wait.
    void IgnoreSkipWait() { m_IgnoreSkipWait = true; }
    bool IsIgnoreSkipWait() const { return m_IgnoreSkipWait; }

    void SetValue(const std::string& key, ScriptValue value) { m_dictionary[key] = value; }
    std::optional<ScriptValue> GetValue(const std::string& key) const;
    bool ContainKey(const std::string& key) const { return m_dictionary.contains(key); }

    // A second replacement of a tag takes the place of the first.
    void AddReplaceCharTag(const std::string& inKeyId, const std::string& inChangeId);
    void RemoveReplaceCharTag(const std::string& inKeyId) { dicCharTagReplace.erase(inKeyId); }
    // The tag itself when nothing replaces it.
    std::string GetReplaceCharTag(const std::string& inKeyId) const;

    StoryStage stage;

private:
    bool IdlesForFastForward();
    void PollScriptSideWait();
    void DropScriptSideWait();
    void execute();
    void PassOverSkippedLines();
    void next();

    std::unique_ptr<CScriptAnalizerData> script;
    std::map<std::string, ScriptValue> m_dictionary;
    std::map<std::string, std::string> dicCharTagReplace;

    WaitFunction m_waitScriptSideFunction;
    std::function<void()> onScriptSideWaitEnd;
    WaitFunction m_waitSystemSideFunction;

    bool m_IgnoreSkipWait = false;
    bool m_SkipWait = false;
    int skipWaitCnt = 0;
    bool m_auto = false;
    bool m_skip = false;
    bool m_forceEnd = false;
};

} // namespace VQX::Adv
