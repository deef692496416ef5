// The question whether to skip the tutorial.

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/data/player/UserData.h"
#include "game/menus/information/InformationDialogs.h"
#include "game/story/commands/NameEntry.h"
#include "game/story/commands/StorySound.h"
#include "game/story/commands/TutorialSkipHooks.h"
#include "game/story/script/CommandTable.h"

namespace VQX::Adv::CScriptCommand {
namespace {

constexpr const char* ResumedMusic = "24_adv_sad";
constexpr float ResumedMusicFadeSeconds = 1;

// Links the question to the answer hooks at the end, which get no interpreter passed in. Being
// weak, it does not keep a finished story alive.
PerRun<std::weak_ptr<Interpreter>> askingStory;

bool HasName()
{
    return !GameManager::GetUserData().UserName().empty();
}

void EndQuestionWait(Interpreter& interpreter)
{
    // Replaces the wait on the question with one that ends at its first check. If the script is
    // not waiting, nothing is set.
    if (interpreter.IsWaitScriptSide())
        interpreter.WaitWhile([] { return false; });
}

// An answer replaces this wait. Without one it ends with the window, which may have failed to load.
void TUTORIARSKIP_DIALOG(Interpreter& interpreter)
{
    // The music stops with a fade time of 0; TutorialSkip_DialogClose starts music again.
    StopMusic(0);
    *askingStory = interpreter.weak_from_this();
    const TaskHandle question = GameManager::CreateSysTutorialSkip_Dialog();
    interpreter.WaitWhile([question] { return static_cast<bool>(question); });
}
STORY_COMMAND(TUTORIARSKIP_DIALOG);

void TUTORIAL_SKIP(Interpreter& interpreter)
{
    if (HasName()) {
        Log::Info("TUTORIAL_SKIP: the player has a name already");
        return;
    }
    // Must come before the dialog command, which sets the wait that this applies to.
    interpreter.IgnoreSkipWait();
    TUTORIARSKIP_DIALOG(interpreter);
}
STORY_COMMAND(TUTORIAL_SKIP);

} // namespace

void TUTORIARSKIP_SETUSENAME()
{
    const std::shared_ptr<Interpreter> interpreter = askingStory->lock();
    if (!interpreter) {
        Log::Warning("TUTORIARSKIP_SETUSENAME: no story has asked");
    } else if (HasName()) {
        EndQuestionWait(*interpreter);
    } else {
        // Skip and auto are turned off before the name window opens. AskForName then sets its own
        // wait in place of the one on the question.
        interpreter->stage.SkipAndAuto_NotExecutable();
        AskForName(*interpreter);
    }
}

void TutorialSkip_DialogClose()
{
    // If the story is gone, no music starts either.
    if (const std::shared_ptr<Interpreter> interpreter = askingStory->lock()) {
        PlayMusic(ResumedMusic, ResumedMusicFadeSeconds);
        EndQuestionWait(*interpreter);
    }
}

} // namespace VQX::Adv::CScriptCommand
