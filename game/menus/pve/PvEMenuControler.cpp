#include "game/menus/pve/PvEMenuControler.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/menus/dressup/miniCharaCreate.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEMenuDialogs.h"
#include "game/menus/pve/PveMenuTop.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(PvEMenuControler, "VQX.Menu.PvEMenuControler");

namespace {

using PVE_MODE = PvEMenuControler::PVE_MODE;
using EStep = MenuSceneCtrl::EStep;

// What outlives one visit of the league.
struct Kept {
    std::shared_ptr<UserPartyPvEData> selectPvePartyBack;
    DateTime reflashTime;
};
PerRun<Kept> kept;

constexpr float TouchLockSeconds = 0.3f;
constexpr float AfterOpenSeconds = 0.3f;
constexpr float AfterCloseSeconds = 0.1f;
// The history arguments that bring the player back to the list or to an opponent.
constexpr const char* ListHistoryName = "Canvas_List_PvEPlayer";
constexpr const char* DetailHistoryName = "Canvas_PvE_EnemyPlayerData";
constexpr const char* OvraBonusScene = "PvE_FloatWindow";

const char* NameOf(PVE_MODE mode)
{
    static constexpr const char* Names[] = {"MAIN",      "LIST",    "PARTY",  "STATUS",   "SUPPORT",
                                            "FORMATION", "RANKING", "Unused", "OVRABONUS"};
    const int index = static_cast<int>(mode);
    return index >= 0 && index < static_cast<int>(std::size(Names)) ? Names[index] : "NON";
}

bool IsDialogMode(PVE_MODE mode)
{
    return mode == PVE_MODE::FORMATION || mode == PVE_MODE::RANKING || mode == PVE_MODE::OVRABONUS;
}

} // namespace

// One row of the sub-screen table.
struct PvEMenuControler::scene_setting {
    std::string name;
    SceneNodeType type;
    int order = GameDefine::RENDER_SORT_ORDER_MENU_MAIN;
    bool dlgmode = false;
};

const PvEMenuControler::scene_setting& PvEMenuControler::SceneOf(PVE_MODE mode)
{
    constexpr int Main = GameDefine::RENDER_SORT_ORDER_MENU_MAIN;
    constexpr int Sub = GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START;
    const auto row = [](const char* scene, const char* screen, int order, bool isDialog) {
        return scene_setting{scene, SceneNodeType::Named(fmt::format("VQX.Menu.{}", screen)), order, isDialog};
    };
    static const std::array<scene_setting, static_cast<int>(PVE_MODE::Num)> sceneSet = {
        row("PvE", "PveMenuTop", Main, false),
        row("List_PvEPlayer", "PvEPlayerList", Main, false),
        row("PvE_EnemyPlayerData", "PvEEnemyPlayer", Main, false),
        row("PvE_EnemyBattleUnit", "PvEEnemyUnit", Main, false),
        row("PvE_SupportMemberData", "PvESupport", Sub, false),
        row("PvE_TairetsuData", "PvETairetu", Sub, true),
        row("PvE_RankingData", "PvERanking", Sub, true),
        scene_setting{},
        row(OvraBonusScene, "PVEOvraBonus", Sub, true),
    };
    static const scene_setting none{};
    const int index = static_cast<int>(mode);
    return index >= 0 && index < static_cast<int>(sceneSet.size()) ? sceneSet[index] : none;
}

std::shared_ptr<UserPartyPvEData> PvEMenuControler::selectPvePartyBack()
{
    return kept->selectPvePartyBack;
}

DateTime PvEMenuControler::reflashTime()
{
    return kept->reflashTime;
}

void PvEMenuControler::SetReflashTime(DateTime time)
{
    kept->reflashTime = time;
}

void PvEMenuControler::SetSelectPveParty(std::shared_ptr<UserPartyPvEData> party)
{
    selectPveParty = party;
    kept->selectPvePartyBack = std::move(party);
}

void PvEMenuControler::OnCreate()
{
    MenuScene::OnCreate();
    eventSack = std::make_shared<UserPvEEventSack>();
    sack = std::make_shared<UserPartyPvESack>();
    profile_sack = std::make_shared<UserProfilePvESack>();
    rankingSack = std::make_shared<UserPvERankingSack>();
}

// --- Start-up ---

Task PvEMenuControler::StartUp(SceneArgs args)
{
    co_await MenuScene::StartUp(args);
    // Only the way in comes without an argument; returns bring the sub-screen they left.
    if (args.empty())
        PveMenuTop::resetOldValue();

    co_await getEventListContact();
    if (!err)
        co_await LeaveUnlessOpen();
    if (err)
        co_return;
    co_await getContact();
    if (err)
        co_return;
    co_await loadProfile();
    if (err)
        co_return;
    co_await loadRankingData({});
    if (err)
        co_return;

    PVE_MODE first = PVE_MODE::MAIN;
    if (const std::string* back = ArgAt<std::string>(args, 0)) {
        if (*back == ListHistoryName)
            first = PVE_MODE::LIST;
        else if (*back == DetailHistoryName && selectPvePartyBack()) {
            first = PVE_MODE::PARTY;
            selectPveParty = selectPvePartyBack();
        }
    }
    // The first sub-screen opens within the start-up, so that the menu root comes to rest with it open.
    co_await sceneOpen(first);
}

Task PvEMenuControler::LeaveUnlessOpen()
{
    const auto event = OpenEvent();
    const auto term = event ? event->OpenTermData() : nullptr;
    if (!event)
        co_await LeaveWithoutLeague();
    else if (!term || std::string(term->PveTurmMasterID()).empty() || term->NowTermCount() == 0)
        co_await LeaveWithoutTerm();
}

// With no standing event, nothing more is asked: the season has ended.
Task PvEMenuControler::LeaveWithoutLeague()
{
    err = true;
    co_await PvEMenuDialogs::dialogSeason({});
}

// Likewise between terms, naming the season that runs.
Task PvEMenuControler::LeaveWithoutTerm()
{
    err = true;
    co_await PvEMenuDialogs::dialogTurmOf(OpenEvent()->pveEventName, {}, {});
}

Task PvEMenuControler::CleanUp(SceneArgs args)
{
    if (ctrl)
        co_await ctrl->UnLoadMenuVoice();
    co_await MenuScene::CleanUp(args);
}

std::shared_ptr<UserPvEEventData> PvEMenuControler::OpenEvent() const
{
    return eventSack->GetConstantEventData();
}

std::string PvEMenuControler::NowOpenEventMasterID() const
{
    const auto event = OpenEvent();
    return event ? std::string(event->EventMasterID()) : std::string();
}

// --- Input ---

void PvEMenuControler::rayCast(const std::string& sender, bool enable)
{
    if (!enable) {
        cantRaycast.insert(sender);
    } else {
        cantRaycast.erase(sender);
        if (!cantRaycast.empty())
            return;
    }
    SetRaycastEnable(enable, true, true);
    if (ctrl)
        ctrl->SetIsRaycaterEnable(enable);
}

void PvEMenuControler::statusBtnRayCast(bool enable)
{
    if ((!homeBtn || !backBtn) && ctrl && ctrl->StatusBar()) {
        homeBtn = ctrl->StatusBar()->Find<ButtonController>("Asset_buttonSets/Button_home");
        backBtn = ctrl->StatusBar()->Find<ButtonController>("Asset_buttonSets/Button_Back");
    }
    for (const Ref<ButtonController>& button : {homeBtn, backBtn}) {
        if (button)
            button->SetEnable(enable);
    }
}

// --- Modes ---

void PvEMenuControler::SetNextMode(int mode)
{
    if (modeChangeInterbal > 0)
        return;
    nextMod = static_cast<PVE_MODE>(mode);
    if (nextMod != PVE_MODE::NON && nextMod != nowMode)
        rayCast(GetGameObject()->Name(), false);
}

void PvEMenuControler::OnUpdate()
{
    if (change)
        return;
    MovePartyMenu();
    if (modeChangeInterbal > 0) {
        if (--modeChangeInterbal > 0)
            return;
        // Touches wait for the end of the frames that take no request, or they would be lost.
        rayCast(GetGameObject()->Name(), true);
    } else if (nextMod != PVE_MODE::NON && nextMod != nowMode) {
        Log::Info("mode change = {}", NameOf(nextMod));
        if (SceneOf(nowMode).dlgmode)
            Start(sceneClose());
        else
            Start(sceneOpen(nextMod));
        nextMod = PVE_MODE::NON;
        modeChangeInterbal = MODE_CHANGE_FRAMES;
        return;
    }
    TouchLock();
}

void PvEMenuControler::TouchLock()
{
    if (!nowClick || change)
        return;
    rayCast(GetGameObject()->Name(), RunTouchLock(nowClick, timer, TouchLockSeconds));
}

SceneArgs PvEMenuControler::StartArgumentsOf(PVE_MODE mode) const
{
    if (SceneOf(mode).name != OvraBonusScene)
        return {};
    const auto event = OpenEvent();
    return {event ? event->bonusOvraList : std::vector<pveEffectOvra>{}, effUpTdownF, selectCharacterMasterID};
}

Task PvEMenuControler::sceneOpen(PVE_MODE mod)
{
    const scene_setting& row = SceneOf(mod);
    if (!row.type.IsValid()) {
        NotBuilt(fmt::format("the league's sub-screen {}", NameOf(mod)));
        rayCast(GetGameObject()->Name(), true);
        co_return;
    }
    statusBtnRayCast(false);
    change = true;
    const EStep remembered = ctrl->Step();
    ctrl->SetStep(EStep::ChangeHierarchy_Main);
    Log::Info("dmod : {} now : {} mod : {}", row.dlgmode, static_cast<bool>(nowScene), NameOf(nowMode));
    rayCast(GetGameObject()->Name(), false);

    if (const Ref<MenuScene> shown = nowScene; shown && mod != PVE_MODE::FORMATION)
        co_await shown->CloseAnimation();
    if (!row.dlgmode && nowScene && nowMode != PVE_MODE::NON)
        co_await UnLoadChildMenu(SceneOf(nowMode).name, BUNDLE_NAME);
    co_await NextFrame();
    co_await GameManager::UnloadUnusedAssets();

    // Only this load's own result counts: a call that failed before and let the player stay does not.
    Outcome<ContactResult> failure;
    const auto adopt = [mod](PvEMenuControler& self, const std::string&, const std::string&, Ref<MenuScene> screen) {
        self.retMode = self.nowMode;
        self.nowMode = mod;
        if (!SceneOf(mod).dlgmode) {
            self.nowScene = screen;
            self.Start(Entrance::HoldPageUntilItsOpening(screen));
        }
        self.SetBackButton(mod);
    };
    co_await LoadChildMenu({.assetName = row.name,
                            .bundleName = BUNDLE_NAME,
                            .startUpArg = StartArgumentsOf(mod),
                            .addComponentType = row.type,
                            .sortOrder = row.order,
                            .loadedChildMenuCallback = Bind(this, adopt)},
                           failure.Setter());
    if (failure && failure->IsError()) {
        contactResult = *failure;
        ctrl->SetStep(remembered);
        ctrl->RequestReturnTitle();
        co_return;
    }

    // A sub-screen whose start-up has sent the player to the title goes with the league: nothing is left to open.
    if (ctrl->IsRequestReturnTitle())
        co_return;
    if (!returnHomeFlg) {
        if (const Ref<MenuScene> shown = nowScene; shown && !IsDialogMode(mod)) {
            historyGiveArg = {shown->GetGameObject()->Name()};
            co_await NextFrame();
            if (shown)
                co_await shown->OpenAnimation();
        }
        co_await WaitSeconds(AfterOpenSeconds);
    }
    // Whatever the open played or skipped, the page is in sight once it has opened.
    Entrance::ShowPage(nowScene);
    // A touch lock that the open held up goes on once it ends and lifts the block itself: lifted here as well, the
    // touches would come on for a frame and go off again, and a tap in that frame would lose its release.
    if (modeChangeInterbal <= 0 && !nowClick)
        rayCast(GetGameObject()->Name(), true);
    change = false;
    statusBtnRayCast(true);
    // The rankings and the bonus are dialogs, which give the menu root back its rest when they close.
    const bool isDialogWindow = mod == PVE_MODE::RANKING || mod == PVE_MODE::OVRABONUS;
    ctrl->SetStep(isDialogWindow ? EStep::Dialog_Open : remembered);
}

// Whatever was asked for, an overlay's close goes back to the mode under it.
Task PvEMenuControler::sceneClose()
{
    nowClick = true;
    co_await UnLoadChildMenu(SceneOf(nowMode).name, BUNDLE_NAME);
    nowMode = retMode;
    co_await WaitSeconds(AfterCloseSeconds);
    nowClick = false;
    // Under long frames the close can end within the interval after its request, where every handler still refuses:
    // a tap then would be taken and lost. The interval's end lifts the block in that case.
    if (modeChangeInterbal <= 0)
        rayCast(GetGameObject()->Name(), true);
}

void PvEMenuControler::SetBackButton(PVE_MODE mode)
{
    switch (mode) {
    case PVE_MODE::MAIN:
        ctrl->SetCallbackPushLeftButton(Bind(this, &PvEMenuControler::OnBack, PVE_MODE::NON));
        break;
    case PVE_MODE::LIST:
        ctrl->SetCallbackPushLeftButton(Bind(this, &PvEMenuControler::OnBack, PVE_MODE::MAIN));
        break;
    case PVE_MODE::PARTY:
        ctrl->SetCallbackPushLeftButton(Bind(this, &PvEMenuControler::OnBack, PVE_MODE::LIST));
        break;
    case PVE_MODE::STATUS:
        ctrl->SetCallbackPushLeftButton(Bind(this, &PvEMenuControler::OnBack, PVE_MODE::PARTY));
        break;
    default:
        break;
    }
}

// Back from the top leaves the league; from the others it goes one sub-screen up.
void PvEMenuControler::OnBack(PVE_MODE to)
{
    if (!cantRaycast.empty() || modeChangeInterbal >= 1 || change || nowClick)
        return;
    nowClick = true;
    if (to == PVE_MODE::NON)
        ctrl->BackMenu();
    else
        SetNextMode(to);
}

// --- The party screen ---

void PvEMenuControler::RequestMovePartyMenu(SMovePartySettings settings)
{
    if (requestMovePartyMenu)
        return;
    requestMovePartyMenuSettings = settings;
    requestMovePartyMenu = true;
}

void PvEMenuControler::MovePartyMenu()
{
    if (!requestMovePartyMenu)
        return;
    SMenuPartySettings settings;
    settings.Init();
    settings.mode = EMenuPartyMode::PvE;
    settings.PvEEventMasterID = NowOpenEventMasterID();
    settings.UserPvEOpponentID = requestMovePartyMenuSettings.userPvEOpponentID;
    if (const auto event = OpenEvent()) {
        settings.ovraBonusData = miniCharaCreate::createOvraBonusData(event->bonusOvraList);
        settings.ovraBonusInfo = event->bonusData;
        settings.effectOvra = event->bonusOvraList;
        settings.pvEEventData = event;
        settings.pveTurmData = event->OpenTermData();
    }
    ctrl->RequestChangeMenu_Party(settings);
    requestMovePartyMenu = false;
}

} // namespace VQX::Menu
