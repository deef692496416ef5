/*
 * Shows one line of a story and holds the script until that line is over. Show fills in the text,
 * settles the voice's bank, updates portraits, window and log, and starts the voice. It then
 * shares one DialogueLine between the screen button, which reports taps, and the interpreter's
 * wait, which polls it. Tap and auto mode both end the line by lowering waitflag, and the poll
 * that sees it lowered silences the voice and lets the script go on.
 */
#include "game/story/commands/DialogueLine.h"

#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "game/core/save/TutorialState.h"
#include "game/data/player/UserData.h"
#include "game/resources/sound/SoundManager.h"
#include "game/story/AdventureDefine.h"
#include "game/story/commands/StorySound.h"
#include "game/story/scene/AdventureBucManager.h"
#include "game/story/scene/AdventureLogWindow.h"
#include "game/story/scene/AdventureMessageWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Adv {
namespace {

using Content = DialogueLine::Content;

constexpr const char* PageTurnCue = "SE_OUI_ADV_0000";

std::string TextOf(const ScriptValue& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    // Up to seven significant digits, without trailing zeros: 2.0 is shown as "2" and 0.25 as
    // "0.25".
    if (const auto* number = std::get_if<float>(&value))
        return fmt::format("{:.7G}", *number);
    return std::to_string(std::get<std::int64_t>(value));
}

void FillPlaceholders(const CScriptAnalizerInterpreter& interpreter, Content& line)
{
    line.speaker = ReplaceStringValue(interpreter, line.speaker);
    // Variables go first, so a variable whose value holds the name's placeholder still gets the
    // player's name, while braces in the player's name are not taken for a variable.
    line.message = Strings::Replace(ReplaceStringValue(interpreter, line.message), AdventureDefine::VALUE_USERNAME,
                                    GameManager::GetUserData().UserName());
}

void FindVoiceBank(const CScriptAnalizerInterpreter& interpreter, Content& line)
{
    if (line.voiceID.empty())
        return;
    if (line.bankID.empty())
        line.bankID = FindBankOfCue(interpreter, line.voiceID);
    // A voice that is not found is only logged; the line is shown all the same.
    if (!SoundManager::HasCueByBank(line.bankID, line.voiceID))
        Log::Error("** ADV Error NoBankVoice VoiceID:{} bankID:{}", line.voiceID, line.bankID);
}

void HighlightPortrait(const CScriptAnalizerInterpreter& interpreter, const Content& line)
{
    AdventureBucManager& portraits = *interpreter.stage.mBucManager;
    // Positions from -1 up go to SetTalkPos, where -1 is nobody. The default, -2, picks the
    // portrait by character id, after any tag replacement. With -2 and no speaker neither call is
    // made, so narration leaves the highlight alone.
    if (line.highlight >= DialogueLine::HighlightNobody)
        portraits.SetTalkPos(line.highlight);
    else if (line.highlight == DialogueLine::HighlightSpeaker && !line.speaker.empty())
        portraits.SetTalkChara(interpreter.GetReplaceCharTag(line.charaID));
}

void ShowInWindow(const CScriptAnalizerInterpreter& interpreter, const Content& line)
{
    using enum AdventureMessageWindow::EWindowType;
    AdventureMessageWindow& window = *interpreter.stage.mMsgWindow;
    window.OpenWindow();
    window.SetName(line.speaker);
    window.SetWindowType(line.speaker.empty() ? DirectionMessage : CharaMessage);
    window.SetMessage(line.message);
    if (interpreter.IsSkipWait() || GetTutorialState().isRun)
        window.ShowAllMsg();
}

} // namespace

std::string ReplaceStringValue(const CScriptAnalizerInterpreter& interpreter, std::string_view text)
{
    // The shortest match is taken, so "{a} and {b}" is two placeholders and not a single long one.
    static const Regex Placeholder(R"(\{(.*?)\})");
    return Placeholder.Replace(text, [&](const RegexMatch& match) {
        const std::optional<ScriptValue> value = interpreter.GetValue(match.Group(1));
        return value ? TextOf(*value) : "";
    });
}

void DialogueLine::Show(CScriptAnalizerInterpreter& interpreter, Content content)
{
    const StoryStage& stage = interpreter.stage;
    // The order matters: window and log take the filled-in text, and the log entry also keeps the
    // bank that FindVoiceBank may have set.
    FillPlaceholders(interpreter, content);
    FindVoiceBank(interpreter, content);
    HighlightPortrait(interpreter, content);
    ShowInWindow(interpreter, content);
    stage.mLogWindow->AddLog(content.speaker, content.message, content.bankID, content.voiceID);
    if (!content.voiceID.empty() && !content.bankID.empty() && !interpreter.IsSkipWait())
        SoundManager::PlaySound(content.bankID, content.voiceID, SoundManager::CH_VOICE);

    const auto line = std::make_shared<DialogueLine>(stage.mMsgWindow, !content.voiceID.empty());
    stage.mTouchButton->SetPushCallback([line](auto&&...) { line->OnTap(); });
    // The interpreter owns its wait, and so outlives it.
    interpreter.WaitWhile([line, run = &interpreter] { return line->IsWaiting(run->IsAuto()); },
                          [screen = stage.mTouchButton] { screen->SetPushCallback(nullptr); });
}

void DialogueLine::OnTap()
{
    // While the text is still typing, a tap only completes it; the next one ends the line. Testing
    // waitflag keeps another tap, made before the wait is polled again, from repeating the
    // page-turn sound.
    if (!window->IsMsgCaptionSpeedAnimEnd()) {
        window->ShowAllMsg();
    } else if (waitflag) {
        End();
        SoundManager::PlaySound(AdventureDefine::SOUND_SE_BANK, PageTurnCue, SoundManager::CH_SE);
    }
}

bool DialogueLine::IsWaiting(bool isAuto)
{
    // The timers run only while auto mode is on. Turning it off keeps what is left of them for
    // when it is turned on again.
    if (isAuto && CountDownAutoMode())
        End();
    if (!waitflag && SoundManager::IsPlayCh(SoundManager::CH_VOICE))
        SoundManager::StopSound(SoundManager::CH_VOICE);
    return waitflag;
}

// True once both waits are over.
bool DialogueLine::CountDownAutoMode()
{
    // Both waits must run out, so the later one decides. If typing ends at 1 s and the voice at 5
    // s, the text wait is over at 3 s and the voice wait at 5.6 s, which ends the line. If the
    // voice ends at 1 s and typing at 4 s, the line ends at 6 s.
    if (window->IsMsgCaptionSpeedAnimEnd())
        timer -= Time::Delta();
    if (!isVoiced)
        return timer <= 0;
    if (SoundManager::IsPlayCh(SoundManager::CH_VOICE))
        return false;
    endTimer -= Time::Delta();
    return timer <= 0 && endTimer <= 0;
}

void DialogueLine::End()
{
    window->SetCaptionIconActive(false);
    waitflag = false;
}

} // namespace VQX::Adv
