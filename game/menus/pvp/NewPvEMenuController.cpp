/*
 * Runs the league menu as a set of modes, each a child scene, and makes the league's server calls
 * for its screens. A request to change mode or menu only sets a field; OnUpdate acts on it once no
 * change is under way, and opens the new scene or closes the dialog on top. Server calls fill
 * sacks that the controller keeps, then pass through Finish, which handles an error before it
 * reports to the caller. Touch blocks, the nowClick and change flags and a frame interval together
 * keep a second press from starting a second change.
 */
#include "game/menus/pvp/NewPvEMenuController.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"
#include "game/battle/calls/RankedLeagueCalls.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/league/UserNewPvEBattleResultLogSack.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pvp/NewPveMenuTop.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(NewPvEMenuController, "VQX.Menu.NewPvEMenuController");

namespace {

using PVE_MODE = NewPvEMenuController::PVE_MODE;
using EStep = MenuSceneCtrl::EStep;

constexpr const char* LeagueBundle = "menu/pve/scene-ui-pve";
constexpr int MainOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN;
constexpr int WindowOrder = GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START;

// Kept outside the controller, so that a new one started on the way back can pick up the opponent
// chosen before; see StartUp.
PerRun<std::shared_ptr<UserPartyNewPvEData>> chosenTeam;

NewPvEMenuController::scene_setting Setting(const char* scene, const char* screen, int order, bool isDialog)
{
    return {scene, SceneNodeType::Named(std::string("VQX.Menu.") + screen), order, isDialog};
}

// One row for each mode, in the modes' order.
const std::array<NewPvEMenuController::scene_setting, 7>& SceneSet()
{
    // SceneOf uses the mode's number as the index, so a new mode needs its row at the same place.
    // The last field decides whether sceneOpen lays the scene over the present screen (true) or
    // replaces it.
    static const std::array<NewPvEMenuController::scene_setting, 7> rows = {
        Setting("New_PvE", "NewPveMenuTop", MainOrder, false),
        Setting("New_PvE_BattleResultLog", "NewPvEBattleResultLog", WindowOrder, true),
        Setting("New_PvE_EnemyPlayerData", "NewPvEEnemyPlayer", MainOrder, false),
        Setting("New_PvE_EnemyBattleUnit", "NewPvEEnemyUnit", MainOrder, false),
        Setting("New_PvE_SupportMemberData", "NewPvESupport", WindowOrder, false),
        Setting("New_PvE_TairetsuData", "NewPvETairetu", WindowOrder, true),
        Setting("New_PvE_RankingData", "NewPvERanking", WindowOrder, true),
    };
    return rows;
}

std::string_view ModeName(PVE_MODE mode)
{
    constexpr std::string_view names[] = {"NON",    "MAIN",    "BATTLE_RESULT_LOG", "PARTY",
                                          "STATUS", "SUPPORT", "FORMATION",         "RANKING"};
    // NON has the value -1, so the shift by one puts it at index 0 and MAIN, which is 0, at index
    // 1.
    return names[static_cast<int>(mode) + 1];
}

bool IsDialog(PVE_MODE mode)
{
    // NON is ruled out first: it has no row, and SceneOf would throw for it.
    return mode != PVE_MODE::NON && NewPvEMenuController::SceneOf(mode).dlgmode;
}

// The dialog windows hold the menu root in its dialog step until they close.
bool IsDialogWindow(PVE_MODE mode)
{
    return mode == PVE_MODE::BATTLE_RESULT_LOG || mode == PVE_MODE::RANKING;
}

bool OpensWithHistory(PVE_MODE mode)
{
    return mode != PVE_MODE::FORMATION && mode != PVE_MODE::RANKING && mode != PVE_MODE::BATTLE_RESULT_LOG;
}

} // namespace

std::shared_ptr<UserPartyNewPvEData>& NewPvEMenuController::selectPvePartyBack()
{
    return *chosenTeam;
}

const NewPvEMenuController::scene_setting& NewPvEMenuController::SceneOf(PVE_MODE mode)
{
    return SceneSet().at(static_cast<std::size_t>(mode));
}

NewPvEMenuController::NewPvEMenuController()
    : dataSack(std::make_shared<UserNewPvEDataSack>()), logSack(std::make_shared<UserNewPvEBattleResultLogSack>()),
      nowRankingSack(std::make_shared<UserNewPvERankingSack>()),
      oldRankingSack(std::make_shared<UserNewPvERankingSack>())
{}

std::string NewPvEMenuController::EventMasterID() const
{
    return dataSack->PvEMasterID();
}

Task NewPvEMenuController::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    PVE_MODE first = PVE_MODE::MAIN;
    // Coming back to a chosen opponent skips the top screen. The league data is fetched here
    // first, and the opponent restored, so that both are in place when the PARTY scene loads.
    if (const std::string* back = ArgAt<std::string>(arguments); back && *back == EnemyPlayerHistoryArg) {
        Outcome<bool> fetched;
        co_await getNewPvEDataContact(fetched.Setter());
        if (!fetched.ValueOr(false))
            co_return;
        first = PVE_MODE::PARTY;
        selectPveParty = selectPvePartyBack();
    }
    co_await sceneOpen(first, {});
}

Task NewPvEMenuController::CleanUp(SceneArgs arguments)
{
    co_await ctrl->UnLoadMenuVoice();
    co_await MenuScene::CleanUp(std::move(arguments));
}

void NewPvEMenuController::SetNextMode(PVE_MODE mode)
{
    // A request made during the interval is dropped, not queued.
    if (modeChangeInterbal > 0)
        return;
    nextMod = mode;
    // Blocks only when StepModeChange will act on the request, because the block is lifted at the
    // end of the interval which that step starts. NON or the current mode would start no interval
    // to end it.
    if (mode != PVE_MODE::NON && mode != nowMode)
        rayCast(GetGameObject()->Name(), false);
}

void NewPvEMenuController::rayCast(const std::string& sender, bool isEnabled)
{
    if (isEnabled) {
        // Each sender holds one block, however often it asks, and touches return when the last is
        // gone: if the controller and the log both block, the log's release alone changes nothing.
        cantRaycast.erase(sender);
        if (!cantRaycast.empty())
            return;
    } else {
        cantRaycast.insert(sender);
    }
    const bool isOn = cantRaycast.empty();
    SetRaycastEnable(isOn, true, true);
    if (ctrl)
        ctrl->SetIsRaycaterEnable(isOn);
}

void NewPvEMenuController::statusBtnRayCast(bool isEnabled)
{
    if (!ctrl || !ctrl->StatusBar())
        return;
    if (!homeBtn || !backBtn) {
        const Ref<MenuStatusBar> bar = ctrl->StatusBar();
        homeBtn = bar->Find<ButtonController>("Asset_buttonSets/Button_home");
        backBtn = bar->Find<ButtonController>("Asset_buttonSets/Button_Back");
    }
    for (const Ref<ButtonController>& button : {homeBtn, backBtn}) {
        if (button)
            button->SetEnable(isEnabled);
    }
}

void NewPvEMenuController::RequestMovePartyMenu(const SMovePartySettings& settings)
{
    // The first request stands until OnUpdate takes it, so a second press in the same frame cannot
    // swap the opponent.
    if (requestMovePartyMenu)
        return;
    requestMovePartyMenuSettings = settings;
    requestMovePartyMenu = true;
}

void NewPvEMenuController::RequestMoveDefensePartyMenu()
{
    requestMoveDefensePartyMenu = true;
}

void NewPvEMenuController::RequestMoveGameTitle()
{
    requestMoveGameTitle = true;
}

void NewPvEMenuController::OnUpdate()
{
    MenuScene::OnUpdate();
    // While a scene loads, requests stay set and wait; the first update after the change picks
    // them up.
    if (change)
        return;
    if (std::exchange(requestMovePartyMenu, false))
        MovePartyMenu();
    if (std::exchange(requestMoveDefensePartyMenu, false))
        MoveDefensePartyMenu();
    if (std::exchange(requestMoveGameTitle, false))
        ctrl->RequestReturnTitle();
    if (!StepModeChange())
        return;
    StepTouchLock();
}

// The opponent goes with its number and power; the battle starts on the party screen.
void NewPvEMenuController::MovePartyMenu()
{
    SMenuPartySettings settings = SMenuPartySettings::Initial();
    settings.mode = EMenuPartyMode::NewPvE;
    settings.PvEEventMasterID = EventMasterID();
    settings.UserPvETargetID = requestMovePartyMenuSettings.userPvETargetID;
    settings.UserPvEOpponentPower = requestMovePartyMenuSettings.userPvEOpponentPower;
    settings.UserPvEOpponentID = requestMovePartyMenuSettings.userPvEOpponentID;
    ctrl->RequestChangeMenu_Party(settings);
}

void NewPvEMenuController::MoveDefensePartyMenu()
{
    SMenuPartySettings settings = SMenuPartySettings::Initial();
    settings.mode = EMenuPartyMode::PvE_Defense;
    ctrl->RequestChangeMenu_Party(settings);
}

// False while the interval holds this frame. Touches wait for its end, or a press in it would be lost.
bool NewPvEMenuController::StepModeChange()
{
    if (modeChangeInterbal > 0) {
        // Counts down one a frame. With an interval of 3, two frames return false and the third
        // lifts the block set in SetNextMode.
        if (--modeChangeInterbal > 0)
            return false;
        rayCast(GetGameObject()->Name(), true);
        return true;
    }
    if (nextMod == PVE_MODE::NON || nextMod == nowMode)
        return true;
    Log::Info("mode change = {}", ModeName(nextMod));
    // With a dialog on top, the requested mode only triggers the close: the dialog goes away and
    // the mode beneath returns, whichever mode was named.
    if (IsDialog(nowMode))
        Start(nowMode == PVE_MODE::RANKING ? upDatePvpTopSceneAndCloseDialogScene() : sceneClose());
    else
        Start(sceneOpen(nextMod, {}));
    nextMod = PVE_MODE::NON;
    modeChangeInterbal = ChangeIntervalFrames;
    return false;
}

void NewPvEMenuController::StepTouchLock()
{
    if (change)
        return;
    // A step that lets go of the click while the lock holds the touches (the top's refresh after the rankings does)
    // ends the lock too: its block would otherwise stay, and the league with the status bar take no touch again.
    if (!nowClick) {
        if (std::exchange(timer, 0) > 0)
            rayCast(GetGameObject()->Name(), true);
        return;
    }
    rayCast(GetGameObject()->Name(), RunTouchLock(nowClick, timer, HoldSeconds));
}

Task NewPvEMenuController::sceneOpen(PVE_MODE mode, openDele callback)
{
    const std::string name = GetGameObject()->Name();
    statusBtnRayCast(false);
    change = true;
    const EStep rememberedStep = ctrl->Step();
    ctrl->SetStep(EStep::ChangeHierarchy_Main);
    Log::Info("dmod : {} now : {} mod : {}", IsDialog(mode), static_cast<bool>(nowScene), ModeName(nowMode));
    rayCast(name, false);

    // FORMATION comes up over a screen that stays in view, so that screen plays no closing.
    if (const Ref<MenuScene> shown = nowScene; shown && mode != PVE_MODE::FORMATION)
        co_await shown->CloseAnimation();
    // Only a full screen replaces the old one; a dialog leaves it loaded beneath. nowMode still
    // names the old scene here, as it changes in OnSubScreenLoaded.
    if (!IsDialog(mode) && nowScene && nowMode != PVE_MODE::NON)
        co_await UnLoadChildMenu(SceneOf(nowMode).name, LeagueBundle);
    co_await NextFrame();
    co_await GameManager::UnloadUnusedAssets();

    // Only this load's own result counts: a failed call before it has had its say.
    Outcome<ContactResult> loadFailure;
    const scene_setting& row = SceneOf(mode);
    co_await LoadChildMenu(
        {.assetName = row.name,
         .bundleName = LeagueBundle,
         .addComponentType = row.type,
         .sortOrder = row.order,
         .loadedChildMenuCallback = Bind(
             this,
             [mode, callback](NewPvEMenuController& self, const std::string&, const std::string&,
                              Ref<MenuScene> screen) { self.OnSubScreenLoaded(mode, callback, std::move(screen)); })},
        loadFailure.Setter());
    // change stays true on this path, so OnUpdate starts nothing more while the return to the
    // title is under way.
    if (loadFailure && loadFailure->IsError()) {
        ctrl->SetStep(rememberedStep);
        ctrl->RequestReturnTitle();
        co_return;
    }
    // A sub-screen whose start-up has sent the player to the title goes with the league: nothing is left to open.
    if (ctrl->IsRequestReturnTitle())
        co_return;
    // The modes left out are the dialogs, for which nowScene is still the screen beneath; only a
    // newly loaded full screen gets the history argument and its opening here.
    if (const Ref<MenuScene> shown = nowScene; shown && OpensWithHistory(mode)) {
        historyGiveArg = {std::string(shown->GetGameObject()->Name())};
        co_await NextFrame();
        if (shown)
            co_await shown->OpenAnimation();
    }
    co_await WaitSeconds(HoldSeconds);
    // Whatever the open played or skipped, the page is in sight once it has opened.
    Entrance::ShowPage(nowScene);
    // If the interval is still running, its end lifts the block instead; lifting it now would let
    // in presses that SetNextMode drops.
    if (modeChangeInterbal <= 0)
        rayCast(name, true);
    change = false;
    statusBtnRayCast(true);
    // A match of nowMode and mode shows that the load reached OnSubScreenLoaded, so the dialog
    // step is not set for a window that did not appear.
    ctrl->SetStep(IsDialogWindow(nowMode) && nowMode == mode ? EStep::Dialog_Open : rememberedStep);
}

void NewPvEMenuController::OnSubScreenLoaded(PVE_MODE mode, openDele callback, Ref<MenuScene> screen)
{
    // sceneClose goes back to this mode. Opening RANKING from MAIN keeps MAIN here and sets
    // nowMode to RANKING, while nowScene stays the top screen.
    retModeValue = nowMode;
    nowMode = mode;
    if (!IsDialog(mode)) {
        nowScene = screen;
        Start(Entrance::HoldPageUntilItsOpening(screen));
    }
    if (callback)
        callback(SceneOf(mode).name, LeagueBundle, screen);
    SetBackButton(mode);
}

void NewPvEMenuController::SetBackButton(PVE_MODE mode)
{
    // Back leads from STATUS to PARTY, from PARTY to MAIN, and from MAIN out of the league. The
    // other modes keep the handler set before them.
    switch (mode) {
    case PVE_MODE::MAIN:
        ctrl->SetCallbackPushLeftButton(Bind(this, [](NewPvEMenuController& self) {
            if (!self.IsBackBlocked()) {
                self.nowClick = true;
                self.ctrl->BackMenu();
            }
        }));
        break;
    case PVE_MODE::PARTY:
        ctrl->SetCallbackPushLeftButton(Bind(this, &NewPvEMenuController::PushBack, PVE_MODE::MAIN));
        break;
    case PVE_MODE::STATUS:
        ctrl->SetCallbackPushLeftButton(Bind(this, &NewPvEMenuController::PushBack, PVE_MODE::PARTY));
        break;
    default:
        break;
    }
}

bool NewPvEMenuController::IsBackBlocked() const
{
    // Any one block is enough, including one held by a dialog such as the battle log under its own
    // name.
    return !cantRaycast.empty() || modeChangeInterbal >= 1 || change || nowClick;
}

void NewPvEMenuController::PushBack(PVE_MODE target)
{
    if (IsBackBlocked())
        return;
    nowClick = true;
    SetNextMode(target);
}

Task NewPvEMenuController::sceneClose()
{
    nowClick = true;
    // Unloads by nowMode, so this must come before nowMode goes back to the mode beneath.
    co_await UnLoadChildMenu(SceneOf(nowMode).name, LeagueBundle);
    nowMode = retModeValue;
    // nowClick outlasts the unload by a moment, so presses right after the close are still
    // refused.
    co_await WaitSeconds(0.1f);
    nowClick = false;
    // Under long frames the close can end within the interval after its request, where every handler still refuses:
    // a tap then would be taken and lost. The interval's end lifts the block in that case.
    if (modeChangeInterbal <= 0)
        rayCast(GetGameObject()->Name(), true);
}

// Leaving the rankings shows the league's state as it now stands.
Task NewPvEMenuController::upDatePvpTopSceneAndCloseDialogScene()
{
    nowClick = true;
    co_await sceneClose();
    Outcome<bool> fetched;
    co_await getNewPvEDataContact(fetched.Setter());
    if (!fetched.ValueOr(false))
        co_return;
    if (const Ref<NewPveMenuTop> top = nowScene.As<NewPveMenuTop>())
        top->UpdateRankUI();
    nowClick = false;
}

Task NewPvEMenuController::Finish(ContactResult result, getContactDelegate callback)
{
    // The error is dealt with before the callback, so a caller that sees false can simply stop:
    // the return to the title, if due, is already requested.
    if (result.IsError())
        co_await errContact(result);
    if (callback)
        callback(result.IsSuccess());
}

Task NewPvEMenuController::getNewPvEDataContact(getContactDelegate callback)
{
    Outcome<ContactResult> result;
    co_await GameManager::GetNewPvEData(dataSack, result.Setter());
    co_await Finish(result.ValueOr({}), std::move(callback));
}

// Only a player whom the rankings do not know yet sends the defence deck's leader and power.
Task NewPvEMenuController::updateMyRankingDisplayParam(getContactDelegate callback)
{
    if (!dataSack->isNewPlayer()) {
        if (callback)
            callback(true);
        co_return;
    }
    std::string cardId;
    int level = 0;
    int power = 0;
    if (const auto deck = GameManager::GetUserData().PartySack().GetSelectedData(false, true)) {
        // Counted before the leader is looked up, so a deck without a leader still sends its
        // power, with an empty card id and level 0.
        power = deck->CalcCombatPower();
        const auto leader = deck->GetLeaderUnitData(true);
        if (leader && leader->readUserUnitCardData) {
            cardId = leader->readUserUnitCardData->MasterCardID();
            level = leader->readUserUnitCardData->BoardLevel();
        }
    }
    Outcome<ContactResult> result;
    co_await GameManager::UpdateMyRankingDisplayParam(RequestMyRankingDisplayParam(cardId, level, power),
                                                      result.Setter());
    co_await Finish(result.ValueOr({}), std::move(callback));
}

Task NewPvEMenuController::reloadNewPveEnemyTeamListContact(getContactDelegate callback)
{
    Outcome<ContactResult> result;
    // The event's id is read from dataSack, so the league data must have been fetched before.
    co_await GameManager::GetNewPveEnemyTeamList(EventMasterID(), dataSack, result.Setter());
    co_await Finish(result.ValueOr({}), std::move(callback));
}

void NewPvEMenuController::reloadNewPvEContact(getContactDelegate callback)
{
    Start(reloadNewPveEnemyTeamListContact(std::move(callback)));
}

Task NewPvEMenuController::getNewPveBattleResultLogContact(getContactDelegate callback)
{
    // Emptied first, so a failed call leaves no records from an earlier fetch to be shown as
    // current.
    logSack->Clear();
    Outcome<ContactResult> result;
    co_await GameManager::GetNewPveBattleLog(logSack, result.Setter());
    co_await Finish(result.ValueOr({}), std::move(callback));
}

Task NewPvEMenuController::getNewPveRankingContact(bool isNow, getContactDelegate callback)
{
    // isNow picks the sack and the number in the request together: true fills nowRankingSack with
    // list 1, false oldRankingSack with list 0.
    const std::shared_ptr<UserNewPvERankingSack>& sack = isNow ? nowRankingSack : oldRankingSack;
    sack->Clear();
    Outcome<ContactResult> result;
    co_await GameManager::GetNewPvERankingList(RequestUserNewPvERankingList(isNow ? 1 : 0), sack, result.Setter());
    co_await Finish(result.ValueOr({}), std::move(callback));
}

Task NewPvEMenuController::battleLogDetailOpen(std::shared_ptr<UserNewPvEBattleResultLogData> data,
                                               battleLogDetailOpenDele callback)
{
    Outcome<ContactResult> loadFailure;
    // Holds OnUpdate's requests and mode steps during the load. nowMode is left alone, since the
    // detail lies over the log and is not a mode of its own; closing the log later still unloads
    // the right scene.
    change = true;
    co_await LoadChildMenu({.assetName = BattleLogDetailScene,
                            .bundleName = LeagueBundle,
                            .startUpArg = {std::move(data)},
                            .addComponentType = SceneNodeType::Named("VQX.Menu.NewPvEBattleResultDetail"),
                            .sortOrder = WindowOrder,
                            .loadedChildMenuCallback = callback},
                           loadFailure.Setter());
    if (loadFailure && loadFailure->IsError()) {
        ctrl->RequestReturnTitle();
        co_return;
    }
    change = false;
}

Task NewPvEMenuController::battleLogDetailClose()
{
    co_await UnLoadChildMenu(BattleLogDetailScene, LeagueBundle);
}

// The contact layer has shown its dialog; only an error that asks the player to stay keeps the league.
Task NewPvEMenuController::errContact(ContactResult result)
{
    err = true;
    // The caller still learns of the failure, as Finish goes on to its callback.
    if (result.errorAction == GameDefine::VQXErrorAction::Stay)
        co_return;
    // A waiting mode is dropped so that no scene opens on the way to the title. During the
    // interval there is none: StepModeChange has cleared it and SetNextMode refuses others.
    if (modeChangeInterbal <= 0)
        nextMod = PVE_MODE::NON;
    ctrl->RequestReturnTitle();
}

} // namespace VQX::Menu
