/*
 * Shows the server's error window and turns the pressed button into an error action. The server's
 * bit flags select rows from one of two tables, for in game or for the title, and a row ties a
 * button's text, label, bit and action together. The window is shown in a loop: a row with an
 * action ends it, while a row without one opens a page first and then lets the window return. The
 * callback gets the action once the loop is over.
 */
#include "game/ui/calls/WebApiErrorWindow.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/device/Desktop.h"
#include "game/core/define/Paths.h"
#include "game/network/Contact.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"
#include "game/ui/menu/web/SysWebViewWindow.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

using namespace Network::OstrelWebApiError;
using GameDefine::VQXErrorAction;
using Dialog = Menu::SysCmnSelectVariableDialogWindow;
using enum Dialog::EButtonType;

// One row of a button table. The pressed button is looked up by its label, so labels must differ
// within a table.
struct SContactErrorButtonParam {
    std::string_view textID;
    std::string_view label;
    unsigned bitFlag;
    Dialog::EButtonType buttonType;
    // A button with none opens a page, after which the window comes back.
    VQXErrorAction action = VQXErrorAction::None;
};

// This row and the next two keep the action None, and OpenPageOf tells them apart by label.
constexpr SContactErrorButtonParam Update = {"CMN_BUTTON_UPDATE", "Update", BTN_BIT_FLAG_UPDATE, Normal};
constexpr SContactErrorButtonParam Official = {"CMN_BUTTON_OFFICIAL", "Official", BTN_BIT_FLAG_OFFICIAL, Normal};
constexpr SContactErrorButtonParam OfficialAccount = {"CMN_BUTTON_OFFICIAL_TWITTER", "Official_Twitter",
                                                      BTN_BIT_FLAG_OFFICIAL_TWITTER, Normal};
// Stay counts as a decision, so this button ends the loop although the player stays on the screen.
constexpr SContactErrorButtonParam Close = {"CMN_BUTTON_CLOSE", "Close", BTN_BIT_FLAG_CLOSE, Normal,
                                            VQXErrorAction::Stay};

// The rows' order is the order of the buttons in the window, whatever the values of their bits.
constexpr SContactErrorButtonParam ERROR_BUTTON_PARAM_LIST_INGAME[] = {
    Update,
    Official,
    OfficialAccount,
    Close,
    {"CMN_BUTTON_RETURN_TITLE", "ReturnTitle", BTN_BIT_FLAG_TITLE, Decide, VQXErrorAction::ReturnTitle},
    {"CMN_BUTTON_RETURN_HOME", "ReturnHome", BTN_BIT_FLAG_HOME, Decide, VQXErrorAction::ReturnHome},
    {"CMN_BUTTON_RETURN_RAID_MENU", "ReturnRaid", BTN_BIT_FLAG_RAID, Decide, VQXErrorAction::ReturnRaidMenu},
    {"CMN_BUTTON_RETURN_QUEST_MENU", "ReturnQuest", BTN_BIT_FLAG_QUEST, Decide, VQXErrorAction::ReturnQuestMenu},
};

// The title bit means quitting here and returning to the title in the other table, so one server
// flag suits both places. The home, raid and quest bits have no row here and are ignored.
constexpr SContactErrorButtonParam ERROR_BUTTON_PARAM_LIST_TITLE[] = {
    Update,
    Official,
    OfficialAccount,
    Close,
    {"CMN_BUTTON_APPLICATION_QUIT", "ApplicationQuit", BTN_BIT_FLAG_TITLE, Decide, VQXErrorAction::ApplicationQuit},
};

// Never empty, or the window would have no way out.
std::vector<SContactErrorButtonParam> SelectButtons(unsigned flags, bool isInGame)
{
    using List = std::span<const SContactErrorButtonParam>;
    std::vector<SContactErrorButtonParam> selected;
    for (const auto& button : isInGame ? List(ERROR_BUTTON_PARAM_LIST_INGAME) : List(ERROR_BUTTON_PARAM_LIST_TITLE)) {
        if (flags & button.bitFlag)
            selected.push_back(button);
    }
    // The second call finds a row, since both tables have one for the title bit, so the recursion
    // ends there. Flags of 0, or the home bit alone at the title, give this single button.
    return selected.empty() ? SelectButtons(BTN_BIT_FLAG_TITLE, isInGame) : selected;
}

// A server that sends no words of its own would leave the window blank: it says that something failed, and its code.
void FillMissingTexts(Dialog::Settings& dialog, int uniqueErrorCode)
{
    // Title and message are filled separately, so a server that sends only a title keeps it and
    // gets the general message with the code.
    if (dialog.title.empty())
        dialog.title = GetResidentText("CMN_WINDOW_WEB_API_SERVER_ERROR_TITLE");
    if (dialog.msgText.empty())
        dialog.msgText = Format(GetResidentText("CMN_WINDOW_WEB_API_SERVER_ERROR_MESSAGE"), uniqueErrorCode);
}

Task OpenPageOf(SContactErrorButtonParam button)
{
    // Reached only for rows without an action. The last branch takes any label but the two tested,
    // so a new page button needs a branch of its own or it opens the store. Only the official page
    // is waited for; the other two are handed to the desktop.
    if (button.label == Official.label)
        co_await CreateWebViewWindow({.url = GameDefine::OFFICIAL_URL()});
    else if (button.label == OfficialAccount.label)
        Desktop::OpenUrl(GameDefine::OFFICIAL_TWITTER_URL());
    else
        Desktop::OpenUrl(GameDefine::APP_STORE_URL());
}

} // namespace

// The texts are taken by value because the coroutine goes on after the caller's own strings may be
// gone.
Task CreateWebApiErrorWindow(int uniqueErrorCode, std::string inTitle, std::string inMsg, int inButtonBitFlag,
                             bool isInGame, DelegateGetErrorWindowAction inCallback)
{
    Log::Warning("the server has answered with error {}", uniqueErrorCode);
    const auto buttons = SelectButtons(static_cast<unsigned>(inButtonBitFlag), isInGame);
    Dialog::Settings dialog = {.title = std::move(inTitle), .msgText = std::move(inMsg)};
    FillMissingTexts(dialog, uniqueErrorCode);
    for (const SContactErrorButtonParam& button : buttons)
        dialog.buttonInfoList.push_back({button.buttonType, GetResidentText(button.textID), std::string(button.label)});

    VQXErrorAction action = VQXErrorAction::None;
    while (action == VQXErrorAction::None) {
        // A new outcome for each round, or the answer of the last round would pass for one when
        // the window fails to show again.
        Outcome<Dialog::Result> answer;
        dialog.endCallback = answer.Setter();
        co_await CreateSelectVariableWindow(dialog);
        // A window that could not be shown would otherwise be asked for without end.
        if (!answer) {
            // This gives ReturnTitle in game and ApplicationQuit at the title, even if the server
            // has asked for neither.
            action = SelectButtons(BTN_BIT_FLAG_TITLE, isInGame).front().action;
            break;
        }

        const auto pressed = std::ranges::find(buttons, answer->label, &SContactErrorButtonParam::label);
        // A label that no button has leaves the action at None, so the window is shown again.
        if (pressed == buttons.end())
            continue;
        action = pressed->action;
        if (action == VQXErrorAction::None)
            co_await OpenPageOf(*pressed);
    }
    // The action is not None here: the loop runs on while it is, and the break takes its action
    // from a row that has one.
    if (inCallback)
        inCallback(action);
}

} // namespace VQX::GameManager
