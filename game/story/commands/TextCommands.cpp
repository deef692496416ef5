// Lines of dialogue, choices, and the waits for time, taps and windows.

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/scene/Time.h"
#include "game/data/master/MasterLookups.h"
#include "game/story/commands/DialogueLine.h"
#include "game/story/commands/NameEntry.h"
#include "game/story/scene/AdventureLogWindow.h"
#include "game/story/scene/AdventureMessageWindow.h"
#include "game/story/scene/AdventureSelectWindow.h"
#include "game/story/script/CommandTable.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Adv::CScriptCommand {
namespace {

using std::optional;
using std::string;

void ShowLine(Interpreter& interpreter, string speaker, optional<string> message, optional<string> charaID,
              optional<string> voiceID, optional<string> bankID, optional<int> position)
{
    // Arguments the script left out arrive as empty strings. A missing position means that the
    // speaker is highlighted.
    DialogueLine::Show(interpreter, {.speaker = speaker,
                                     .message = message.value_or(""),
                                     .charaID = charaID.value_or(""),
                                     .voiceID = voiceID.value_or(""),
                                     .bankID = bankID.value_or(""),
                                     .highlight = position.value_or(DialogueLine::HighlightSpeaker)});
}
STORY_COMMAND_NAMED("_TXT_WAIT", ShowLine);

bool IsJumpMenuDue()
{
    const Ref<Menu::MenuSceneCtrl> menus = Menu::MenuSceneCtrl::Instance();
    // Without a menu or a status bar this is false, so the wait in JUMP_MENU_OPEN_WAIT ends
    // instead of holding the script for a menu that is not there.
    return menus && menus->StatusBar() && !menus->StatusBar()->JumpMenu()->IsOpen();
}

void TXT_WAIT(Interpreter& interpreter, string speaker, optional<string> message, optional<string> charaID,
              optional<string> voiceID, optional<string> bankID)
{
    ShowLine(interpreter, speaker, message, charaID, voiceID, bankID, DialogueLine::HighlightSpeaker);
}
STORY_COMMAND(TXT_WAIT);

void TXT_WAIT_HIGHLIGHT_POS(Interpreter& interpreter, string speaker, optional<string> message,
                            optional<string> charaID, optional<string> voiceID, optional<string> bankID,
                            optional<int> position)
{
    // Here a missing position means that nobody is highlighted, unlike in _TXT_WAIT. The default
    // is settled before the call, because ShowLine would otherwise put in its own.
    ShowLine(interpreter, speaker, message, charaID, voiceID, bankID, position.value_or(DialogueLine::HighlightNobody));
}
STORY_COMMAND(TXT_WAIT_HIGHLIGHT_POS);

void MSG_WINDOW_OPEN(Interpreter& interpreter)
{
    interpreter.stage.mMsgWindow->OpenWindow();
}
STORY_COMMAND(MSG_WINDOW_OPEN);

void MSG_WINDOW_CLOSE(Interpreter& interpreter)
{
    interpreter.stage.mMsgWindow->Close();
}
STORY_COMMAND(MSG_WINDOW_CLOSE);

void SEL(Interpreter& interpreter)
{
    // A choice takes three commands in order: SEL sets what a pick does, SEL_ELEMENT adds the
    // options, and SEL_END waits for the pick.
    interpreter.stage.mSelectWindow->StartSelect(
        [run = interpreter.weak_from_this()](const string& text, const string& label) {
            if (const std::shared_ptr<Interpreter> running = run.lock()) {
                running->stage.mLogWindow->AddSelectLog(text);
                running->Jump(label);
            }
        });
}
STORY_COMMAND(SEL);

void SEL_ELEMENT(Interpreter& interpreter, string text, string labelName)
{
    // Placeholders are replaced in the text on show. The label goes through unchanged, since the
    // pick hands it to Jump.
    interpreter.stage.mSelectWindow->AddSelect(ReplaceStringValue(interpreter, text), labelName);
}
STORY_COMMAND(SEL_ELEMENT);

// With nothing to choose from, there is nothing to wait for.
void SEL_END(Interpreter& interpreter)
{
    const Ref<AdventureSelectWindow> choices = interpreter.stage.mSelectWindow;
    // Clearing at the end empties the window, so the options of this question do not turn up in
    // the next one.
    interpreter.WaitWhileIgnoringSkip([choices] { return !choices->IsEnd() && choices->HasChoices(); },
                                      [choices] { choices->ClearAll(); });
}
STORY_COMMAND(SEL_END);

void TIME_WAIT(Interpreter& interpreter, float seconds)
{
    // The lambda counts down its own copy of the time, hence mutable. It subtracts before it
    // tests: 0.05 seconds at 0.02 a frame leave 0.03, 0.01 and then -0.01, so the third check ends
    // the wait. A time of zero or less ends at the first check.
    interpreter.WaitWhile([seconds]() mutable {
        seconds -= Time::Delta();
        return seconds > 0;
    });
}
STORY_COMMAND(TIME_WAIT);

void TOUCH_WAIT(Interpreter& interpreter)
{
    const Ref<ButtonController> screen = interpreter.stage.mTouchButton;
    const Outcome<bool> tap;
    screen->SetPushCallback(tap.SetterOf(true));
    // The end callback takes the tap handler off the button again, so a later tap does not reach
    // this finished wait.
    interpreter.WaitWhile([tap] { return !tap.IsDone(); }, [screen] { screen->SetPushCallback(nullptr); });
}
STORY_COMMAND(TOUCH_WAIT);

void JUMP_MENU_OPEN_WAIT(Interpreter& interpreter)
{
    if (Menu::MenuSceneCtrl::Instance())
        interpreter.WaitWhile(IsJumpMenuDue);
}
STORY_COMMAND(JUMP_MENU_OPEN_WAIT);

void INPUT_NAME(Interpreter& interpreter)
{
    // True only when the file was read and its name is empty. If the file cannot be read, the
    // result is nullopt, which does not equal an empty string, and the player is not asked. The
    // call also copies a saved name into the user data.
    if (LoadSavedName() == "")
        AskForName(interpreter);
}
STORY_COMMAND(INPUT_NAME);

void OPEN_WEBVIEW(Interpreter& interpreter, string urlMasterID)
{
    const string url = GameManager::GetMasterStr_Url(urlMasterID);
    // Logged before the test below, so an ID without a URL still leaves a trace.
    Log::Info("OPEN_WEBVIEW: UrlMasterID={0} Url={1}", urlMasterID, url);
    if (url.empty())
        return;
    const TaskHandle run = GameManager::CreateWebViewWindow({.url = url});
    // The handle stays true while the window's task runs, so the script goes on once the window is
    // done.
    interpreter.WaitWhile([run] { return static_cast<bool>(run); });
}
STORY_COMMAND(OPEN_WEBVIEW);

} // namespace
} // namespace VQX::Adv::CScriptCommand
