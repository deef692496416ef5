/*
 * Builds the text of a notice, waits until the player has closed its window, and then answers
 * through the callback. The notices of an ended term or season share EndedNotice, which starts the
 * way home on the menu root before it calls back. The bonus notices do not leave by themselves:
 * they pass a bool, and the caller acts on it. The period names come from the league's top, with a
 * resident text in place of an empty one.
 */
#include "game/menus/pve/PvEMenuDialogs.h"

#include "engine/base/Format.h"
#include "engine/base/Outcome.h"
#include "game/menus/pve/PveMenuTop.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX::Menu::PvEMenuDialogs {

namespace {

constexpr const char* CantBattleTitleID = "PVE_CANT_BUTTLE_WINDOW_TITLE";
constexpr const char* BonusEndedTextID = "PVE_OVRAEFFECT_TIMEOUT_TXT";
constexpr const char* ToLeagueButtonText = "演武大会へ";
constexpr const char* StartBattleButtonText = "戦闘開始";

constexpr const char* NowSeasonID = "PVE_RANKING_NOW_SEASON";
constexpr const char* NowTurmID = "PVE_NOW_TURM";

// Before the top has shown a period, its notice names it as the current one.
std::string NameOr(const std::string& name, const char* currentID)
{
    return name.empty() ? GameManager::GetResidentText(currentID) : name;
}

// The league cannot be fought any more: after the notice, home.

Task EndedNotice(std::string text, std::function<void()> callback)
{
    co_await GameManager::CreateDecideWindow(
        {.title = GameManager::GetResidentText(CantBattleTitleID), .text = std::move(text)});
    // The way home runs as the root's own task and is not awaited, so the callback does not wait
    // for the change of menu. Without a root there is only the callback.
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        root->Start(returnHome());
    if (callback)
        callback();
}

} // namespace

Task returnHome()
{
    // A root that has gone also ends the wait; otherwise this would never finish.
    co_await WaitUntil([] {
        const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
        return !root || !root->IsBusy();
    });
    // Asked for again, because the root may have disappeared while this task was waiting.
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    if (!root)
        co_return;
    root->SetStatusBarType({.activStatusBar = true,
                            .buttonType = StatusBarParam::EButtonType::Home,
                            .activReturnButton = false,
                            .activUserName = true});
    root->RequestChangeMenu(MenuDefine::EMenuType::Home, false);
}

Task dialogTurm(std::function<void()> callback)
{
    co_await dialogTurmOf(PveMenuTop::seasonName(), PveMenuTop::turmName(), std::move(callback));
}

// The names are taken by value, so they belong to the task and do not depend on the caller's
// strings while it is suspended.
Task dialogTurmOf(std::string seasonName, std::string turmName, std::function<void()> callback)
{
    const std::string text = Engine::Format(GameManager::GetResidentText("PVE_TURM_TIMEOUT_TXT"),
                                            NameOr(seasonName, NowSeasonID), NameOr(turmName, NowTurmID));
    co_await EndedNotice(text, std::move(callback));
}

Task dialogSeason(std::function<void()> callback)
{
    const std::string text = Engine::Format(GameManager::GetResidentText("PVE_SEASON_TIMEOUT_TXT"),
                                            NameOr(PveMenuTop::seasonName(), NowSeasonID));
    co_await EndedNotice(text, std::move(callback));
}

Task dialogOvraBonus(std::function<void(bool)> callback)
{
    co_await GameManager::CreateDecideWindow({.title = GameManager::GetResidentText(CantBattleTitleID),
                                              .text = GameManager::GetResidentText(BonusEndedTextID)});
    if (callback)
        callback(false);
}

Task dialogOvraBonusSelect(std::function<void(bool)> callback)
{
    // The callback captures a copy of this outcome, and what it sets through the copy is read
    // below once the window has closed.
    const Outcome<bool> isStart;
    co_await GameManager::CreateSelectWindow({.title = GameManager::GetResidentText(CantBattleTitleID),
                                              .text = GameManager::GetResidentText(BonusEndedTextID),
                                              .leftButtonText = ToLeagueButtonText,
                                              .rightButtonText = StartBattleButtonText,
                                              .endCallback = [isStart](SysCmnSelectDialogWindow::Result result) {
                                                  // Right is the button labelled to start the battle,
                                                  // so only that one gives true.
                                                  isStart.Set(result.pushButton == PUSH_BUTTON::RIGHT);
                                              }});
    // If the window ended without setting a result, the answer is false and no battle starts.
    if (callback)
        callback(isStart.ValueOr(false));
}

} // namespace VQX::Menu::PvEMenuDialogs
