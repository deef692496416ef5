/*
 * Asks the player for a name, checks it, saves it and holds the script meanwhile. AskForName
 * starts a coroutine on the stage's owner and makes the script wait on its handle. Each round of
 * the coroutine opens an input window, tests the text and then saves it, and a refused or unsaved
 * name leads to another round. LoadSavedName goes the other way, from the file to the user data in
 * memory.
 */
#include "game/story/commands/NameEntry.h"

#include "engine/base/Outcome.h"
#include "game/core/util/Util.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/input/SysShortInputFieldWindow.h"

namespace VQX::Adv {
namespace {

constexpr int NameLimit = 10;

TaskHandle OpenNameWindow(Outcome<std::string> name)
{
    return GameManager::CreateShortInputFieldWindow({
        .titleText = GameManager::GetResidentText("CMN_WINDOW_INPUT_NAME_TITLE"),
        .descMessage = GameManager::GetResidentText("CMN_WINDOW_INPUT_NAME_DESC"),
        .emptyFieldText = GameManager::GetResidentText("CMN_WINDOW_INPUT_NAME_EMPTY_FIELD"),
        .limitCharacter = NameLimit,
        .endCallback = [setName = name.Setter()](const std::string& text, bool, bool) { setName(text); },
    });
}

// The player hears that the name was taken only once it is on the disk.
SaveFailure SaveName(const std::string& name)
{
    // The file is written first. If that fails, the name in memory and the change flag stay as
    // they were, and the caller can ask again from the same state.
    const SaveFailure failure = PlayerFiles::UpdateWorkingCopy(
        [name](PrefsData::DATA_USER& player) { player.user_mixed_data.MakePresent().user_name = name; });
    if (failure != SaveFailure::None)
        return failure;
    GameManager::GetUserData().SetUserName(name);
    GameDefine::isNameChange() = true;
    return SaveFailure::None;
}

Task AskUntilSafe()
{
    while (true) {
        // Each round gets a fresh outcome, so an answer from the round before cannot pass for a
        // new one.
        const Outcome<std::string> name;
        co_await OpenNameWindow(name);
        // The window closed without delivering a text, so the questions stop and nothing is saved.
        if (!name)
            co_return;
        if (!Util::isSafeChar(*name))
            co_await GameManager::CreateDecideWindow({.text = "使用できない文字が含まれています"});
        else if (const SaveFailure failure = SaveName(*name); failure == SaveFailure::None)
            co_return;
        else
            co_await Menu::ReportFailedSave(failure);
    }
}

} // namespace

std::optional<std::string> LoadSavedName()
{
    PrefsData::DATA_USER saved;
    // An unreadable file gives nullopt, which differs from a readable file with an empty name.
    // INPUT_NAME relies on that difference.
    if (PrefsData::LoadTempUserData(saved) != PrefsData::EResult::Success)
        return std::nullopt;
    const std::string name = saved.user_mixed_data->user_name;
    GameManager::GetUserData().SetUserName(name);
    return name;
}

void AskForName(CScriptAnalizerInterpreter& interpreter)
{
    const TaskHandle asking = interpreter.stage.owner->Start(AskUntilSafe());
    // The handle turns false when the coroutine ends, which releases the script.
    interpreter.WaitWhileIgnoringSkip([asking] { return static_cast<bool>(asking); });
}

} // namespace VQX::Adv
