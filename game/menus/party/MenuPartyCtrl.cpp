/*
 * Runs the party menu as a stack of levels, each with its own working copy of the player's
 * presets. A request stores its flags, blocks input and sets a Ready step; OnUpdate starts the
 * matching routine, which sets its Main step first so that it is not started twice, and hands
 * control back with RequestWait or leaves with EndMenu. The front of historyList is the newest
 * copy and takes the edits. Going back merges it into the copy below or drops it, and only
 * SaveParty and SaveDefenseDeck carry it into the stored presets.
 */
#include "game/menus/party/MenuPartyCtrl.h"

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "game/battle/calls/LeagueCalls.h"
#include "game/battle/calls/RankedLeagueCalls.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/Config.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/player/party/PartyFile.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/menus/dressup/miniCharaCreate.h"
#include "game/menus/events/questEventBonus.h"
#include "game/menus/party/MenuPartyTop.h"
#include "game/menus/pve/PVEOvraBonus.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/network/calls/PartyCalls.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/dialogs/quests/SysCmnQuestConsumptionWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuPartyCtrl, "VQX.Menu.MenuPartyCtrl");

namespace {

using EPartyMenuHierarchy = MenuPartyCtrl::EPartyMenuHierarchy;
// Both names serve the loading and the unloading of their window, so the two calls cannot drift
// apart.
constexpr const char* EventBonusSceneName = "Floating_EventBonus";
constexpr const char* LeagueBonusSceneName = "PvE_FloatWindow";
using SHierarchyInfo = MenuPartyCtrl::SHierarchyInfo;

// The one registered menu. OnCreate sets it, and OnDestroy clears it only for the menu that is
// registered.
PerRun<Ref<MenuPartyCtrl>> instance;

// The sortie fades out over this before the battle or the story.
constexpr float SortieFadeOutSeconds = 0.3f;

constexpr int CanvasSortRaise = 100;
constexpr const char* NotSaveQuestionID = "PARTY_NOT_SAVE_RETURN_HOME_QUESTION";

// The screen is given by its short name: "MenuPartyTop" becomes the node type
// "VQX.Menu.MenuPartyTop", which has to match the name the component is registered under.
SHierarchyInfo Row(EPartyMenuHierarchy hierarchy, const char* scene, const char* screen, const char* root)
{
    return {hierarchy, scene, "", SceneNodeType::Named(std::string("VQX.Menu.") + screen), root};
}

// Every level is a built-in scene, loaded once a visit.
const std::vector<SHierarchyInfo>& HierarchyInfoList()
{
    using enum EPartyMenuHierarchy;
    // Built on the first call and shared from then on; GetHierarchyInfo hands out copies of its
    // rows.
    static const std::vector<SHierarchyInfo> rows = {
        Row(Top, "Formation_top2", "MenuPartyTop", "Canvas_Formation_top"),
        Row(FormationSelect, "Formation_formationSelect2", "MenuPartyFormationSelect",
            "Canvas_Formation_formationSelect"),
        Row(Support, "Formation_support2", "MenuPartySupport", "Canvas_Formation_support"),
        Row(BattleUnit, "Formation_battleUnit2", "MenuPartyBattleUnit", "Canvas_Formation_equip"),
        Row(MainUnitSelect, "Formation_unitSelect2", "MenuPartyMainUnitSelect", "Canvas_Formation_unitSelect"),
        Row(EquipUnitSelect, "Formation_equip_Hojo", "MenuPartyEquipUnitSelect", "Canvas_Formation_equip_Hojo"),
        Row(EquipWeaponSelect, "Formation_equip_Okatana", "MenuPartyEquipWeaponSelect",
            "Canvas_Formation_equip_Okatana"),
        Row(EquipAmuletSelect, "Formation_equip_Gohu", "MenuPartyEquipAmuletSelect", "Canvas_Formation_equip_Gohu"),
    };
    return rows;
}

// The levels whose screens are in the game so far.
bool IsBuiltLevel(EPartyMenuHierarchy hierarchy)
{
    using enum EPartyMenuHierarchy;
    // A new level needs its value here as well as a row in HierarchyInfoList, or LoadLevel refuses
    // to load it.
    return hierarchy == Top || hierarchy == BattleUnit || hierarchy == FormationSelect || hierarchy == Support ||
           hierarchy == MainUnitSelect || hierarchy == EquipWeaponSelect || hierarchy == EquipAmuletSelect ||
           hierarchy == EquipUnitSelect;
}

UserData& User()
{
    return GameManager::GetUserData();
}

// The music of the battle the party is built for; the other modes keep what plays.
const char* ModeMusic(EMenuPartyMode mode)
{
    switch (mode) {
    case EMenuPartyMode::Default:
        return "02_sys_home";
    case EMenuPartyMode::Quest:
    case EMenuPartyMode::NestInv:
        return "05_sys_quest";
    case EMenuPartyMode::PvE:
    case EMenuPartyMode::NewPvE:
        return "06_sys_match";
    default:
        return nullptr;
    }
}

} // namespace

Ref<MenuPartyCtrl> MenuPartyCtrl::Instance()
{
    return *instance;
}

SHierarchyInfo MenuPartyCtrl::GetHierarchyInfo(EPartyMenuHierarchy hierarchy)
{
    const auto& rows = HierarchyInfoList();
    const auto row = std::ranges::find(rows, hierarchy, &SHierarchyInfo::hierarchy);
    if (row != rows.end())
        return *row;
    // A level without a row, such as None, is answered with the top level under a scene and bundle
    // of its own. _procBackHierarchy comes here when the history is empty, since NowHierarchy is
    // None then.
    return {EPartyMenuHierarchy::Top, "Formation_top", "menu/party/scene-ui-party",
            SceneNodeType::Named("VQX.Menu.MenuPartyTop"), "Canvas_Formation_top"};
}

void MenuPartyCtrl::OnCreate()
{
    MenuScene::OnCreate();
    // A second menu removes itself before it registers or builds a status bar, so the first one
    // keeps the instance.
    if (Instance()) {
        DestroyComponent();
        return;
    }
    *instance = this;
    statusBar = StatusBar(top_GO);
    statusBar.SetHomeButtonCallback(Bind(this, &MenuPartyCtrl::_pushHomeButtonCallback));
    friendData.reset();
}

void MenuPartyCtrl::OnDestroy()
{
    MenuScene::OnDestroy();
    // A duplicate that OnCreate turned away is not the registered menu, so its end leaves the
    // instance and the open settings of the first one alone.
    if (Instance().Get() == this) {
        *instance = nullptr;
        OpenPartySettings().reset();
    }
    // The menu root can be gone before this menu is. If it is still there, the back button and the
    // jump check that StartUp hung on its status bar come off, as both lead into this menu.
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance()) {
        root->StatusBar()->ExBackBtnCtrl = nullptr;
        root->StatusBar()->JumpMenu()->JumpCheckCallBack = nullptr;
    }
}

Task MenuPartyCtrl::StartUp(SceneArgs arguments)
{
    // The raise is added to the order the canvas already has: 5 becomes 105.
    if (canvas)
        SetSortOrder(SortOrder() + CanvasSortRaise);
    ctrl->StatusBar()->ExBackBtnCtrl = statusBar.BackButton();
    ctrl->StatusBar()->JumpMenu()->JumpCheckCallBack = Bind(this, &MenuPartyCtrl::JumpCheck);

    SetStep(EStep::StartUp);
    inArg = arguments;
    co_await MenuScene::StartUp(arguments);

    // The settings are the first argument; a menu opened without them runs on the initial ones.
    patryMenuSettings = ArgOr<SMenuPartySettings>(arguments, 0, SMenuPartySettings::Initial());
    OpenPartySettings() = patryMenuSettings; // the jump menu asks whether a sortie is being prepared
    PlayModeMusic();
    playVoice = false;

    // The formations are read from the player file, which cannot fail.
    GameManager::UpdateFormationSack();
    // The menu keeps its own copy of the profile, so later changes to the caller's object do not
    // reach it.
    if (patryMenuSettings.friendData)
        friendData = std::make_shared<UserProfileData>(*patryMenuSettings.friendData);
    // The stored presets are refreshed here because _procChangeHierarchy copies them into the
    // first history entry.
    User().PartySack().UpdateReadData();
    boostID = patryMenuSettings.boostEffectMasterID;
    if (!boostID.empty())
        boostEffectMasterList = GameManager::GetMasterData_EventBoostEffects_FramEffect(boostID);

    // The usual fade-in is switched off: _procChangeHierarchy fades in itself on the first
    // opening, after the top level has been loaded.
    SetIsStartUpEndFadeIn(false);
    statusBar.SetPagerSelect(User().PartySack().GetSelectedIndex(false));
    // The first level is requested by setting the fields directly, because RequestChangeHierarchy
    // takes nothing unless the menu is idle.
    requestChangeHierarchy = EPartyMenuHierarchy::Top;
    SetInputEnable(false);
    // ReleaseMenuRoot at the end of _procChangeHierarchy is the counterpart, reached once the
    // first level stands open.
    HoldMenuRootUntilOpen();
    SetStep(EStep::ChangeHierarchy_Ready);
}

Task MenuPartyCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    co_await ctrl->UnLoadMenuVoice();
}

void MenuPartyCtrl::PlayModeMusic() const
{
    const char* cue = ModeMusic(patryMenuSettings.mode);
    // Music that already plays is not started again, so it runs on without a break when the player
    // comes from a menu with the same cue.
    if (cue && !SoundManager::IsPlay(cue))
        SoundManager::PlayBGM(cue);
}

void MenuPartyCtrl::OnUpdate()
{
    switch (step) {
    case EStep::ChangeHierarchy_Ready:
        Start(_procChangeHierarchy(requestChangeHierarchy));
        break;
    case EStep::BackHierarchy_Ready:
        Start(_procBackHierarchy());
        break;
    case EStep::BackMenuHome_Ready:
        Start(_procBackMenuHome());
        break;
    case EStep::BackMenu_Ready:
    // Confirming a defence deck is leaving the menu with a save: the two steps differ only in the
    // save flag that RequestStartDefenseDeck sets.
    case EStep::StartDefenseDeck_Ready:
        Start(_procBackMenu());
        break;
    case EStep::StartQuest_Ready:
        Start(_procStartQuest());
        break;
    case EStep::StartNestInv_Ready:
        // No nest invasion is offered in this edition.
        RequestReturnTitle();
        break;
    case EStep::StartTower_Ready:
        Start(_procStartTower());
        break;
    case EStep::StartRaid_Ready:
        Start(_procStartRaid());
        break;
    case EStep::StartPvE_Ready:
        Start(_procStartPvE());
        break;
    case EStep::StartNewPvE_Ready:
        Start(_procStartNewPvE());
        break;
    // While a routine runs, while the menu waits for a request and after it has ended, there is
    // nothing to start.
    default:
        break;
    }
}

// --- Reading the state ---

EPartyMenuHierarchy MenuPartyCtrl::NowHierarchy() const
{
    // The newest level stands at the front, so None means that no level has been opened yet or the
    // last one was taken off.
    return historyList.empty() ? EPartyMenuHierarchy::None : historyList.front().hierarchy;
}

std::shared_ptr<UserPartySack> MenuPartyCtrl::NowPartySack() const
{
    return historyList.empty() ? nullptr : historyList.front().memoryPartySack;
}

std::shared_ptr<UserPartySack> MenuPartyCtrl::PreviousPartySack() const
{
    // Entry 1 is the copy of the level below, the one that going back would return to.
    return historyList.size() < 2 ? nullptr : historyList[1].memoryPartySack;
}

bool MenuPartyCtrl::CompareWithPrevious() const
{
    const auto now = NowPartySack();
    const auto previous = PreviousPartySack();
    // A missing copy counts as a difference: on the first level there is no previous one, so the
    // answer is false even when nothing was edited.
    return now && previous && now->Compare(*previous, IsDefenseDeck());
}

bool MenuPartyCtrl::CompareWithSaveSack() const
{
    const auto now = NowPartySack();
    // Measured against the stored presets, not the level below, so edits kept from earlier levels
    // but not yet saved still show as a difference.
    return now && now->Compare(User().PartySack(), IsDefenseDeck());
}

int MenuPartyCtrl::SettingTargetPartyIndex() const
{
    const auto now = NowPartySack();
    // -1 stands for no working copy.
    return now ? now->GetSelectedIndex(IsDefenseDeck()) : -1;
}

void MenuPartyCtrl::SetSettingTargetPartyIndex(int index)
{
    const auto now = NowPartySack();
    if (!now)
        return;
    now->ChangeSelectedData(index);
    // The pager takes the index read back from the sack rather than the argument, so it shows what
    // the sack really selected. The power follows because another party is now the shown one.
    statusBar.SetPagerSelect(now->GetSelectedIndex(IsDefenseDeck()));
    ShowCombatPower();
}

std::shared_ptr<UserPartyData> MenuPartyCtrl::SettingTargetPartyData_Actual() const
{
    const auto now = NowPartySack();
    // The live party inside the newest copy: a change made through it is an edit of this level.
    // Callers that only need the values take the clone instead.
    return now ? now->GetSelectedData(false, IsDefenseDeck()) : nullptr;
}

std::shared_ptr<UserPartyData> MenuPartyCtrl::SettingTargetPartyData_Clone() const
{
    const auto party = SettingTargetPartyData_Actual();
    return party ? party->Clone() : nullptr;
}

std::shared_ptr<UserPartyUnitData> MenuPartyCtrl::SettingTargetUnitData_Actual() const
{
    const auto party = SettingTargetPartyData_Actual();
    // A negative slot index means that no slot has been chosen.
    if (!party || targetPartyUnitIndex < 0)
        return nullptr;
    return party->GetUnitData(targetPartyUnitIndex);
}

std::shared_ptr<UserPartyUnitData> MenuPartyCtrl::SettingTargetUnitData_Clone() const
{
    const auto party = SettingTargetPartyData_Actual();
    if (!party || targetPartyUnitIndex < 0)
        return nullptr;
    return party->GetUnitData(targetPartyUnitIndex, true);
}

void MenuPartyCtrl::NextPartyTopViewType()
{
    // Num is the count of views and not a view itself. The remainder wraps the last view, Num - 1,
    // round to 0.
    const int next = (static_cast<int>(partyTopViewType) + 1) % static_cast<int>(EViewType::Num);
    partyTopViewType = static_cast<EViewType>(next);
}

// --- Requests ---

void MenuPartyCtrl::RequestChangeHierarchy(EPartyMenuHierarchy hierarchy, bool saveRequest, bool clearHistory,
                                           SceneArgs arguments)
{
    // A request for the level already shown is dropped, so one level cannot be stacked directly on
    // itself.
    if (!IsIdle() || hierarchy == NowHierarchy())
        return;
    isSaveRequest = saveRequest;
    isClearHistory = clearHistory;
    requestChangeHierarchy = hierarchy;
    // A request without arguments leaves the earlier ones in place instead of emptying them.
    if (!arguments.empty())
        inArg = std::move(arguments);
    SetInputEnable(false);
    SetStep(EStep::ChangeHierarchy_Ready);
}

void MenuPartyCtrl::RequestChangeHierarchy_MainUnitSelect(int partyUnitIndex, bool saveRequest, SceneArgs arguments)
{
    if (!arguments.empty())
        inArg = std::move(arguments);
    // The slot is kept in the menu and not passed to the level: the target unit getters and the
    // SetEquip methods all read it from here.
    targetPartyUnitIndex = partyUnitIndex;
    RequestChangeHierarchy(EPartyMenuHierarchy::MainUnitSelect, saveRequest, false);
}

void MenuPartyCtrl::RequestChangeHierarchy_BattleUnit(int partyUnitIndex, bool saveRequest)
{
    targetPartyUnitIndex = partyUnitIndex;
    RequestChangeHierarchy(EPartyMenuHierarchy::BattleUnit, saveRequest, false);
}

void MenuPartyCtrl::RequestBackHierarchy(bool saveRequest, bool returnDataRequest)
{
    if (!IsIdle())
        return;
    isSaveRequest = saveRequest;
    // True drops this level's edits: BackHistory receives the flag as isDiscard, and the level
    // below shows its own copy again.
    isReturnDataRequest = returnDataRequest;
    SetInputEnable(false);
    SetStep(EStep::BackHierarchy_Ready);
}

void MenuPartyCtrl::RequestBackMenu(bool saveRequest)
{
    if (!IsIdle())
        return;
    isSaveRequest = saveRequest;
    SetInputEnable(false);
    SetStep(EStep::BackMenu_Ready);
}

// Tells the caller whether the start was taken, since some starts have something to undo or to add
// depending on that.
bool MenuPartyCtrl::RequestStart(EStep ready)
{
    if (!IsIdle())
        return false;
    SetInputEnable(false);
    SetStep(ready);
    return true;
}

void MenuPartyCtrl::RequestStartQuest()
{
    RequestStart(EStep::StartQuest_Ready);
}

void MenuPartyCtrl::RequestStartNestInv()
{
    RequestStart(EStep::StartNestInv_Ready);
}

void MenuPartyCtrl::RequestStartPvE()
{
    RequestStart(EStep::StartPvE_Ready);
}

void MenuPartyCtrl::RequestStartNewPvE()
{
    RequestStart(EStep::StartNewPvE_Ready);
}

// A start that is not taken hands the preparation's spend back: no call will make it.
void MenuPartyCtrl::RequestStartRaid()
{
    if (!RequestStart(EStep::StartRaid_Ready))
        GiveBackRaidSpend();
}

void MenuPartyCtrl::GiveBackRaidSpend()
{
    User().RaidStaminaData().GiveBackSpend(User().LocalNowTime());
}

void MenuPartyCtrl::RequestStartTower()
{
    RequestStart(EStep::StartTower_Ready);
}

void MenuPartyCtrl::RequestStartDefenseDeck()
{
    // Only a start that was taken sets the flag, so a refused one does not change what a running
    // routine saves. _procBackMenu serves this step and reads the flag.
    if (RequestStart(EStep::StartDefenseDeck_Ready))
        isSaveRequest = true;
}

void MenuPartyCtrl::RequestReturnRaidMenu()
{
    // EndMenu comes first so that OnUpdate starts no further routine while the menu root changes
    // over. Unlike most exits, this one does not ask whether the menu is idle.
    SetStep(EStep::EndMenu);
    ChangeToRaidMenu();
}

// At any time, even while a routine runs: the routine finds the menu over once it resumes.
void MenuPartyCtrl::RequestReturnHome()
{
    SetInputEnable(false);
    SetStep(EStep::EndMenu);
    // The menu goes in as a parameter, not a capture: the coroutine keeps its parameters, while a
    // capture would end with the temporary lambda. It is tested again after the wait, since the
    // menu may have been destroyed meanwhile.
    Start([](Ref<MenuPartyCtrl> self) -> Task {
        co_await self->WaitForMenuRoot();
        if (self)
            self->ctrl->RequestChangeMenu(MenuDefine::EMenuType::Home, false);
    }(this));
}

void MenuPartyCtrl::RequestReturnTitle()
{
    SetStep(EStep::EndMenu);
    ctrl->RequestReturnTitle();
}

// Both run on their own once loaded; a window that cannot load sends the player to the title.
void MenuPartyCtrl::bonusWindowOpen(const std::string& boostEffectMasterID)
{
    LoadChildMenu<questEventBonus>({.assetName = EventBonusSceneName,
                                    .startUpArg = {boostEffectMasterID},
                                    .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START},
                                   Bind(this, [](MenuPartyCtrl& root, const ContactResult& result) {
                                       if (!result.IsSuccess())
                                           root.RequestReturnTitle();
                                   }));
}

void MenuPartyCtrl::ovraBonusWindowOpen(const std::vector<pveEffectOvra>& data)
{
    SceneArgs arguments;
    // Without data the window is started with no arguments at all. With data, the third one is the
    // first key in upData, or an empty string if that has none.
    if (!data.empty()) {
        const std::vector<std::string> raised = miniCharaCreate::createOvraBonusData(data).upData.Keys();
        arguments = {data, true, raised.empty() ? std::string() : raised.front()};
    }
    Start([](Ref<MenuPartyCtrl> self, SceneArgs start) -> Task {
        // The loading callback holds a copy of this and sets it; the copies share one result, so
        // it can be read here after the wait.
        const Outcome<bool> failed;
        co_await self->LoadChildMenu<PVEOvraBonus>(
            {.assetName = LeagueBonusSceneName,
             .bundleName = PvEMenuControler::BUNDLE_NAME,
             .startUpArg = std::move(start),
             .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START},
            [failed](const ContactResult& result) { failed.Set(result.IsError()); });
        if (!self)
            co_return;
        const Ref<PVEOvraBonus> window = self->ChildMenu<PVEOvraBonus>();
        // Both tests are needed: an error may be reported, or the loading may end without a report
        // and without a window.
        if (failed.ValueOr(false) || !window) {
            self->RequestReturnTitle();
            co_return;
        }
        // The wait also ends if the window is destroyed, because its reference then turns false;
        // otherwise it would never finish.
        co_await WaitWhile([window] { return window && !window->IsEnd(); });
        if (self)
            self->ovraBonusWindowClose();
    }(this, std::move(arguments)));
}

void MenuPartyCtrl::ovraBonusWindowClose()
{
    // Name and bundle have to be the pair that ovraBonusWindowOpen loaded the window with.
    UnLoadChildMenu(LeagueBonusSceneName, PvEMenuControler::BUNDLE_NAME);
}

// The window plays its own closing first.
void MenuPartyCtrl::bonusWindowClose()
{
    Start([](Ref<MenuPartyCtrl> root) -> Task {
        const Ref<questEventBonus> window = root->ChildMenu<questEventBonus>();
        co_await WaitWhile([window] { return window && !window->IsEnd(); });
        if (root)
            co_await root->UnLoadChildMenu(EventBonusSceneName, {});
    }(this));
}

// --- Edits of the newest working copy ---

template <class Edit>
void MenuPartyCtrl::EditTargetSlot(Edit edit)
{
    // The edit runs on the live party of the newest copy, so the stored presets stay as they are
    // until a save. Without a working copy the edit is not run.
    if (const auto party = SettingTargetPartyData_Actual())
        edit(*party, targetPartyUnitIndex);
}

void MenuPartyCtrl::SetEquipWeapon_SelectUnit(int userWeaponID)
{
    // An ID of 0 or below stands for no sword: the lookup is skipped and null goes to the slot.
    // The setters below treat their IDs in the same way.
    const auto sword = userWeaponID > 0 ? User().WeaponSack().GetDataByID(userWeaponID) : nullptr;
    EditTargetSlot([&](UserPartyData& party, int slot) { party.SetEquipWeapon_Safe(slot, sword, true); });
}

void MenuPartyCtrl::SetEquipAmulet_SelectUnit(int userAmuletID)
{
    const auto amulet = userAmuletID > 0 ? User().AmuletSack().GetData_ByUserAmuletID(userAmuletID) : nullptr;
    EditTargetSlot([&](UserPartyData& party, int slot) { party.SetEquipAmulet_Safe(slot, amulet, true); });
}

void MenuPartyCtrl::SetEquipUnit_SelectUnit(int userUnitID)
{
    const auto unit = userUnitID > 0 ? User().UnitCardSack().GetDataByID(userUnitID) : nullptr;
    EditTargetSlot([&](UserPartyData& party, int slot) { party.SetEquipUnit_Safe(slot, unit, true); });
}

void MenuPartyCtrl::SetMainUnit_SelectUnit(int userUnitID)
{
    // The main unit comes from the same card sack as the auxiliary one; the two setters differ
    // only in the place of the slot they fill.
    const auto unit = userUnitID > 0 ? User().UnitCardSack().GetDataByID(userUnitID) : nullptr;
    EditTargetSlot([&](UserPartyData& party, int slot) { party.SetMainUnit_Safe(slot, unit, true); });
}

// --- The history ---

void MenuPartyCtrl::AddHistory(EPartyMenuHierarchy hierarchy, const UserPartySack& source)
{
    // At the limit the oldest entry, at the back, makes room, so the list does not grow past
    // HISTORY_MAX. Going back can then reach no further than the entries that remain.
    if (std::ssize(historyList) >= HISTORY_MAX)
        historyList.pop_back();
    // Each level edits a copy of its own rather than sharing the source, which is what makes
    // dropping its edits possible.
    auto copy = std::make_shared<UserPartySack>();
    copy->Copy(source);
    historyList.insert(historyList.begin(), {hierarchy, std::move(copy)});
    ConnectHead();
}

void MenuPartyCtrl::BackHistory(bool isDiscard)
{
    if (historyList.empty())
        return;
    // Keeping the edits means writing them over the copy of the level below before this one is
    // erased. From BattleUnit over Top, a kept change shows on Top, while a discarded one leaves
    // Top's copy as it was. A single entry has nothing below it to write to.
    if (!isDiscard && historyList.size() >= 2)
        historyList[1].memoryPartySack->Copy(*historyList.front().memoryPartySack);
    historyList.erase(historyList.begin());
    ConnectHead();
}

void MenuPartyCtrl::ClearHistory()
{
    // The newest entry survives, so the head stays the same and its subscription needs no renewal.
    if (historyList.size() > 1)
        historyList.erase(historyList.begin() + 1, historyList.end());
}

// Only the newest copy reports its changes to the status bar.
void MenuPartyCtrl::ConnectHead()
{
    // The subscription may sit on a copy that is no longer the head, so it is taken off all the
    // entries before the new head gets it. Otherwise an older copy would go on reporting.
    for (SHistoryInfo& entry : historyList)
        entry.memoryPartySack->EventPartyParamChange.Unsubscribe(headSubscription);
    headSubscription = {};
    if (const auto head = NowPartySack())
        headSubscription = head->EventPartyParamChange.Subscribe(Bind(this, &MenuPartyCtrl::OnPartyChange));
    // Shown at once, because the event of the new head comes only with its next change.
    ShowCombatPower();
}

void MenuPartyCtrl::ShowCombatPower()
{
    const auto party = SettingTargetPartyData_Actual();
    // Without a party the bar shows 0 instead of the power of the last one.
    statusBar.SetConbatPower(party ? party->CalcCombatPower() : 0);
}

// The defence deck is never the selected preset, so the shown party is matched by identity.
void MenuPartyCtrl::OnPartyChange(int, const UserPartyData& party)
{
    if (SettingTargetPartyData_Actual().get() == &party)
        statusBar.SetConbatPower(party.CalcCombatPower());
}

// --- Routines ---

void MenuPartyCtrl::SetInputEnable(bool isEnabled)
{
    SetRaycastEnable(isEnabled, true, true);
    statusBar.SetInputEnable(isEnabled);
}

void MenuPartyCtrl::StartPager(bool isShown)
{
    // A pager animation still under way is stopped first, or two of them would move the same pager
    // in opposite directions.
    pagerTask.Stop();
    pagerTask = Start(statusBar.PagerActive(isShown));
}

void MenuPartyCtrl::ClearLevelCallbacks()
{
    // These callbacks belong to the level that was open. They are cleared between its closing and
    // the next opening so that no button calls a closed level. The home button is left out, as its
    // callback belongs to the menu.
    statusBar.SetBackButtonCallback(nullptr);
    statusBar.SetPartyChangeButtonLeftCallback(nullptr);
    statusBar.SetPartyChangeButtonRightCallback(nullptr);
    statusBar.SetPartyListButtonCallback(nullptr);
}

// Makes the level's screen the shown one, loading it the first time.
Task MenuPartyCtrl::LoadLevel(SHierarchyInfo info)
{
    const int level = static_cast<int>(info.hierarchy);
    // A level that has been loaded once passes without the built check. The callers look at
    // nowScene afterwards to learn whether there is a screen to show.
    if (!IsLevelLoaded(level) && !IsBuiltLevel(info.hierarchy)) {
        NotBuilt("the party level " + info.sceneName);
        co_return;
    }
    co_await LoadLevelScene(level, {info.sceneName, info.bundleName, info.codeType});
}

Task MenuPartyCtrl::ShowLevel(EPartyMenuHierarchy hierarchy)
{
    co_await ActivateNowScene();
    // The pager is shown on the top level alone. It is started and not awaited, so it moves
    // together with the level's opening.
    StartPager(hierarchy == EPartyMenuHierarchy::Top);
    co_await OpenNowScene();
}

// Saving makes the normal presets the player's, so that the next visit, a retry, the screens that mark what a party
// holds and the next login find the party she decided on; it sends nothing. A file that cannot be written is told,
// and the presets still last until the next login. The defence deck has its own save.
Task MenuPartyCtrl::SaveParty(Outcome<ContactResult> result)
{
    if (const auto head = NowPartySack()) {
        // The correction comes before the copy, so that the stored presets and the file both
        // receive the adjusted party.
        head->CheckAndAdjustCorrectData(true);
        User().PartySack().CopyNormalPresets(*head);
        // The file is written from the stored presets, not from the working copy, so this has to
        // follow CopyNormalPresets.
        if (const SaveFailure failure = PartyFile::Keep(User().PartySack(), User().PlayerFileUserID());
            failure != SaveFailure::None)
            co_await ReportFailedSave(failure);
    }
    // Success is reported even after a failed write or without a working copy, so a sortie is not
    // held up by the file.
    result.Set(ContactResult{});
}

// Saves when a level asked for it; a failed save sends the player to the title. The defence deck has its own save.
Task MenuPartyCtrl::SaveIfRequested(Outcome<bool> isFailed, bool withDefenseDeck)
{
    // Set before the early return, so that a caller also finds an answer when no save was asked
    // for.
    isFailed.Set(false);
    // The flag is used up here: one request leads to one save, and the next routine starts with it
    // down.
    if (!std::exchange(isSaveRequest, false))
        co_return;
    const Outcome<ContactResult> saved;
    // The defence deck is sent only for a caller that passes withDefenseDeck, which _procBackMenu
    // does. Moving between levels with a save request runs SaveParty, even in defence mode.
    co_await (withDefenseDeck && IsDefenseDeck() ? SaveDefenseDeck(saved) : SaveParty(saved));
    // A save that set no result counts as failed. The title is requested here already, so the
    // callers have only to stop.
    if (!saved || saved->IsError()) {
        isFailed.Set(true);
        RequestReturnTitle();
    }
}

// Only a changed defence preset goes to the server, and only an accepted one replaces the stored deck.
Task MenuPartyCtrl::SaveDefenseDeck(Outcome<ContactResult> result)
{
    const auto head = NowPartySack();
    if (head)
        head->CheckAndAdjustCorrectData(true);
    UserPartySack& stored = User().PartySack();
    const auto stored_deck = stored.GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX);
    const auto edited = head ? head->GetPartyData_ByIndex(GameDefine::PARTY_PVE_DEFENSE_INDEX, true) : nullptr;
    // Without a working copy, without one of the two decks or without a difference there is
    // nothing to send, and that counts as success. Leaving the menu with an unchanged deck
    // therefore makes no call.
    if (!head || head->Compare(stored, true) || !edited || !stored_deck || edited->Compare(*stored_deck)) {
        result.Set(ContactResult{});
        co_return;
    }
    const Outcome<ContactResult> reply;
    co_await GameManager::PutDefenceDeck(RequestUpdateUserPartyData(*edited), reply.Setter());
    const ContactResult answer = reply.ValueOr(ContactResult{});
    if (answer.IsSuccess()) {
        stored_deck->Copy(*edited, true);
        stored_deck->UpdateReadDeepData_FromLocal();
        // Kept for the next login, which no reply gives the deck back to.
        if (const SaveFailure failure = PartyFile::Keep(stored, User().PlayerFileUserID());
            failure != SaveFailure::None)
            co_await ReportFailedSave(failure);
    }
    // A refused deck leaves the stored one untouched; the answer goes back to SaveIfRequested,
    // which turns an error into the return to the title.
    result.Set(answer);
}

Task MenuPartyCtrl::_procChangeHierarchy(EPartyMenuHierarchy hierarchy)
{
    SetStep(EStep::ChangeHierarchy_Main);
    const Outcome<bool> saveFailed;
    co_await SaveIfRequested(saveFailed);
    if (saveFailed.ValueOr(false))
        co_return;
    // Read before AddHistory fills the list, because several steps after the loading still depend
    // on it.
    const bool isFirstOpening = historyList.empty();
    StartPager(false);
    if (!isFirstOpening)
        co_await CloseNowScene();
    ClearLevelCallbacks();
    co_await NextFrame();
    co_await GameManager::UnloadUnusedAssets();

    co_await LoadLevel(GetHierarchyInfo(hierarchy));
    // Checked before AddHistory, so no history entry is made for a level that has no screen.
    if (!nowScene) {
        RequestReturnTitle();
        co_return;
    }
    // What was sold or spent since the presets were saved leaves them before the menu copies them.
    if (isFirstOpening)
        User().PartySack().LeaveOutWhatIsNotOwned(User());
    // The first level starts from the stored presets, each later one from the newest working copy,
    // so unsaved edits travel along to the new level.
    AddHistory(hierarchy, isFirstOpening ? User().PartySack() : *NowPartySack());
    // Cleared after the new entry is in, since ClearHistory keeps the newest one: opening
    // BattleUnit over Top with this flag leaves BattleUnit alone in the list.
    if (std::exchange(isClearHistory, false))
        ClearHistory();
    // The new copy is corrected before ShowLevel opens the screen that reads it.
    NowPartySack()->CheckAndAdjustCorrectData(true);
    if (isFirstOpening)
        co_await GameManager::FadeIn(MenuDefine::SCREEN_FADE_TIME);

    co_await ShowLevel(hierarchy);
    // Input returns after the opening has finished, so nothing can be pressed on a half-opened
    // level.
    SetInputEnable(true);
    SetStep(EStep::RequestWait);
    requestChangeHierarchy = EPartyMenuHierarchy::None;
    ReleaseMenuRoot();
}

Task MenuPartyCtrl::_procBackHierarchy()
{
    SetStep(EStep::BackHierarchy_Main);
    SetInputEnable(false);
    StartPager(false);
    if (historyList.empty()) {
        // With no entry there is nothing to close, save or drop. The flag is still lowered, or it
        // would discard the edits of a later step back.
        isReturnDataRequest = false;
    } else {
        co_await CloseNowScene();
        const Outcome<bool> saveFailed;
        // The save works on the newest copy, so it has to come before BackHistory removes that
        // copy.
        co_await SaveIfRequested(saveFailed);
        if (saveFailed.ValueOr(false))
            co_return;
        ClearLevelCallbacks();
        BackHistory(std::exchange(isReturnDataRequest, false));
        // Cleared so that a null after LoadLevel means that the level below could not be shown;
        // the old value would hide the failure.
        nowScene = nullptr;
    }
    co_await NextFrame();
    co_await GameManager::UnloadUnusedAssets();

    // BackHistory has taken the head off, so NowHierarchy now names the level to return to.
    co_await LoadLevel(GetHierarchyInfo(NowHierarchy()));
    if (!nowScene) {
        RequestReturnTitle();
        co_return;
    }
    co_await ShowLevel(NowHierarchy());
    SetStep(EStep::RequestWait);
    requestChangeHierarchy = EPartyMenuHierarchy::None;
    SetInputEnable(true);
}

Task MenuPartyCtrl::_procBackMenu()
{
    SetStep(EStep::BackMenu_Main);
    co_await WaitForTutorial();
    const Outcome<bool> saveFailed;
    // The flag true lets a defence deck go to the server at this point, when the player leaves the
    // menu.
    co_await SaveIfRequested(saveFailed, true);
    if (saveFailed.ValueOr(false))
        co_return;
    // The menu root takes no change while it is busy or a window is open, so the wait stands
    // before the step that gives up control.
    co_await WaitForMenuRoot();
    SetStep(EStep::EndMenu);
    ctrl->BackMenu();
}

// Home after the save, adding history. No request of this edition leads here: the home exits use RequestReturnHome.
Task MenuPartyCtrl::_procBackMenuHome()
{
    SetStep(EStep::BackMenuHome_Main);
    if (std::exchange(isSaveRequest, false)) {
        const Outcome<ContactResult> saved;
        co_await SaveParty(saved);
        // Here only an error that names the title stops the way; after any other the menu still
        // goes home.
        if (saved && saved->errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
            RequestReturnTitle();
            co_return;
        }
    }
    co_await WaitForMenuRoot();
    ctrl->RequestChangeMenu(MenuDefine::EMenuType::Home, true);
    SetStep(EStep::EndMenu);
}

Task MenuPartyCtrl::WaitForTutorial()
{
    // The manager is fetched anew each frame, because it may be gone by the time the wait resumes.
    // The loop ends when there is none or it no longer runs.
    for (Ref<TutorialManager> tutorial = TutorialManager::Instance(); tutorial && tutorial->IsRun();
         tutorial = TutorialManager::Instance())
        co_await NextFrame();
}

// What a sortie reports: the selected preset of the working copy.
int MenuPartyCtrl::SortieCombatPower() const
{
    const auto party = SettingTargetPartyData_Clone();
    return party ? party->CalcCombatPower() : 0;
}

Task MenuPartyCtrl::ConfirmQuestConsumption(Outcome<bool> isCancelled)
{
    const auto& quest = patryMenuSettings.questDetailData;
    // No question is asked when the player switched it off, when there is no quest or when the
    // quest uses no item. The start then goes on as if it had been confirmed.
    if (GameManager::ConfigData().isConfirmQuestConsumptionSkip || !quest || !quest->IsExistUseItem()) {
        isCancelled.Set(false);
        co_return;
    }
    using ETarget = SysCmnQuestConsumptionWindow::ETarget;
    SysCmnQuestConsumptionWindow::Settings settings;
    settings.Clear();
    const int stamina = quest->ConsumptionStamina();
    // A cost of 0 or more is listed first and the item second: stamina 10 and two items give 10 in
    // place 00 and 2 in place 01. A negative stamina means that the item is the whole cost and
    // takes place 00 alone.
    if (stamina >= 0) {
        settings.Target_00 = ETarget::QuestStamina;
        settings.ConsumptionValue_00 = stamina;
        settings.Target_01 = ETarget::Item;
        settings.itemMasterID_01 = quest->QuestUseItemID();
        settings.ConsumptionValue_01 = quest->QuestUseItemNum();
    } else {
        settings.Target_00 = ETarget::Item;
        settings.itemMasterID_00 = quest->QuestUseItemID();
        settings.ConsumptionValue_00 = quest->QuestUseItemNum();
    }
    settings.endCallback = [isCancelled](SysCmnQuestConsumptionWindow::Result result) {
        isCancelled.Set(result.isCancel);
    };
    co_await GameManager::CreateCmnQuestConsumptionWindow(std::move(settings));
    // A window that ends without calling back counts as a cancel, so nothing is spent without a
    // clear yes.
    if (!isCancelled)
        isCancelled.Set(true);
}

Task MenuPartyCtrl::_procStartQuest()
{
    SetStep(EStep::StartQuest_Main);
    co_await WaitForTutorial();
    const Outcome<bool> cancelled;
    co_await ConfirmQuestConsumption(cancelled);
    // A cancel puts the menu back into its waiting state, with input on, before anything has been
    // saved or reported.
    if (cancelled.ValueOr(true)) {
        SetInputEnable(true);
        SetStep(EStep::RequestWait);
        co_return;
    }
    const Outcome<ContactResult> result;
    co_await SaveParty(result);
    if (result->IsSuccess()) {
        // Ordinary quests are not reported: the save's success stands.
        co_await GameManager::ReportQuest(GameDefine::EQuestProgressStatus::StartQuest, result.Setter());
        co_await WaitForMenuRoot();
    }
    // Success and failure both pass through here, so FinishStart is the one place that decides
    // where a start leads.
    FinishStart(*result, false, false);
}

// A question that led here may still be closing, and the menu root takes no change until it has.
Task MenuPartyCtrl::_procStartTower()
{
    SetStep(EStep::StartTower_Main);
    User().SetTowerTemporaryId(0);
    const Outcome<ContactResult> result;
    co_await SaveParty(result);
    if (result->IsSuccess()) {
        // The clone is made now and kept inside the function, so the battle gets the party as it
        // was at the sortie, even after the working copies are gone.
        GameManager::SetSortiePartySource([party = SettingTargetPartyData_Clone()] { return party; });
        co_await GameManager::ReportTowerQuest(GameDefine::EQuestProgressStatus::StartQuest, result.Setter(), 0,
                                               TowerStepWait());
        // On a failure there is no wait: FinishStart then decides whether the player stays or
        // leaves.
        if (result->IsSuccess())
            co_await WaitForMenuRoot();
    }
    FinishStart(*result, false, false);
}

// The first time it is asked, the shown top starts its use-count effect, in the views that show the counts.
std::function<bool()> MenuPartyCtrl::TowerStepWait()
{
    // The function keeps its own state between calls. The first call starts the effect and returns
    // true; later ones follow the effect until it ends. If the first call found no effect to
    // start, top stays null and the later calls return false, so the caller is not held up.
    return [self = Ref<MenuPartyCtrl>(this), isStarted = false, top = Ref<MenuPartyTop>()]() mutable {
        if (!std::exchange(isStarted, true)) {
            const EViewType view = self ? self->PartyTopViewType() : EViewType::Num;
            if (view != EViewType::Param && view != EViewType::Equip)
                return false;
            top = self->ShownTop();
            if (!top)
                return false;
            // The animators enter their state in the next frame.
            top->StartTowerUseEff();
            return true;
        }
        return top && top->IsPlayTowerUseEff();
    };
}

Ref<MenuPartyTop> MenuPartyCtrl::ShownTop() const
{
    const Ref<MenuScene> shown = nowScene;
    // The cast is tried only while the top level is the shown one; on any other level the answer
    // is an empty reference.
    return NowHierarchy() == EPartyMenuHierarchy::Top && shown ? shown.As<MenuPartyTop>() : Ref<MenuPartyTop>();
}

Task MenuPartyCtrl::_procStartRaid()
{
    SetStep(EStep::StartRaid_Main);
    co_await WaitForTutorial();
    const Outcome<ContactResult> result;
    co_await SaveParty(result);
    if (result->IsSuccess()) {
        GameManager::SetSortiePartySource([party = SettingTargetPartyData_Clone()] { return party; });
        co_await GameManager::ReportRaid(GameDefine::EQuestProgressStatus::StartQuest, result.Setter());
        if (result->IsSuccess())
            co_await WaitForMenuRoot();
    } else {
        // The save failed, so no raid call went out and the stamina set aside for it is returned.
        GiveBackRaidSpend();
    }
    FinishStart(*result, true, false);
}

Task MenuPartyCtrl::_procStartPvE()
{
    SetStep(EStep::StartPvE_Main);
    const Outcome<ContactResult> result;
    co_await SaveParty(result);
    if (result->IsSuccess()) {
        HttpDefine::RequestPvEBattleReceive request;
        request.pveEventMasterId = patryMenuSettings.PvEEventMasterID;
        if (patryMenuSettings.ovraBonusInfo)
            request.pve_effect_ovra_master_id = patryMenuSettings.ovraBonusInfo->pve_effect_ovra_master_id;
        request.user_pve_opponent_id = patryMenuSettings.UserPvEOpponentID;
        // Power and party data come from the same working copy, which SaveParty has just
        // corrected, so the two agree in the request.
        request.combat_power = SortieCombatPower();
        if (const std::shared_ptr<UserPartyData> party = SettingTargetPartyData_Clone())
            request.user_party_data = RequestUpdateUserPartyData(*party);
        // The call is made only after a good save; otherwise the failed result goes to FinishStart
        // as it is.
        co_await GameManager::PutPveBattleReceive(std::move(request), result.Setter());
    }
    FinishStart(*result, false, true);
}

Task MenuPartyCtrl::_procStartNewPvE()
{
    SetStep(EStep::StartNewPvE_Main);
    const Outcome<ContactResult> result;
    co_await SaveParty(result);
    if (result->IsSuccess()) {
        HttpDefine::RequestNewPvEBattleReceive request;
        request.target_no = patryMenuSettings.UserPvETargetID;
        request.my_power = SortieCombatPower();
        request.opp_power = patryMenuSettings.UserPvEOpponentPower;
        if (const std::shared_ptr<UserPartyData> party = SettingTargetPartyData_Clone())
            request.user_party_data = RequestUpdateUserPartyData(*party);
        // The event and the opponent are passed beside the request here, unlike in _procStartPvE,
        // where they are fields of it.
        co_await GameManager::PutNewPveBattleReceive(patryMenuSettings.PvEEventMasterID,
                                                     patryMenuSettings.UserPvEOpponentID, std::move(request),
                                                     result.Setter());
    }
    FinishStart(*result, false, true);
}

// A started run goes where its progress says; the leagues always go to their battle.
void MenuPartyCtrl::FinishStart(const ContactResult& result, bool isRaid, bool isLeague)
{
    using GameDefine::VQXErrorAction;
    if (result.IsSuccess()) {
        SetStep(EStep::EndMenu);
        using Progress = GameDefine::EQuestProgressStatus;
        // The progress belongs to the selected quest, which a league battle does not have, so a
        // league is set to the battle directly.
        const Progress progress = isLeague ? Progress::StartBtl : User().SelectQuestTemp().Progress();
        switch (progress) {
        // Both story steps lead to the same part; whether it plays before or after the battle
        // makes no difference here.
        case Progress::StartAdvBeforeBtl:
        case Progress::StartAdvAfterBtl:
            GameManager::GotoAdventurePart({}, SortieFadeOutSeconds);
            break;
        case Progress::StartBtl:
            GameManager::GotoBattlePart(SortieFadeOutSeconds);
            break;
        default:
            // A run that names no part to go to: the party stays, to be sent again.
            SetInputEnable(true);
            SetStep(EStep::RequestWait);
            break;
        }
        return;
    }
    switch (result.errorAction) {
    // The menu becomes idle again with its party unchanged, so the player can send the start once
    // more.
    case VQXErrorAction::Stay:
        SetInputEnable(true);
        SetStep(EStep::RequestWait);
        break;
    case VQXErrorAction::ReturnHome:
        // Home and the raid menu are ways out for a raid only. A quest, a tower or a league that
        // gets the same action goes to the title.
        if (isRaid)
            ctrl->RequestChangeMenu(MenuDefine::EMenuType::Home, false);
        else
            RequestReturnTitle();
        break;
    case VQXErrorAction::ReturnRaidMenu:
        if (isRaid)
            ChangeToRaidMenu();
        else
            RequestReturnTitle();
        break;
    default:
        RequestReturnTitle();
        break;
    }
}

void MenuPartyCtrl::ChangeToRaidMenu()
{
    // If the newest entry of the menu history is the raid menu, it is taken off first, so that
    // going back from the raid menu does not lead to the raid menu again.
    if (ctrl->HistoryNum() > 0 && ctrl->GetHistory(0).menuType == MenuDefine::EMenuType::MultiRaid)
        ctrl->RemoveHistoryHead();
    ctrl->RequestChangeMenu(MenuDefine::EMenuType::MultiRaid, false);
}

Task MenuPartyCtrl::WaitForMenuRoot()
{
    // Both conditions are tested again after each frame, since a window may open while the root is
    // still finishing.
    while (ctrl->IsBusy() || GameManager::IsOpenWindow())
        co_await NextFrame();
}

// --- The jump menu and the home button ---

void MenuPartyCtrl::JumpCheck(std::function<void(bool)> answer)
{
    // While a routine runs the question gets no answer at all, so the jump does not take place.
    if (!IsIdle())
        return;
    // With nothing changed against the stored presets there is nothing to lose, and the answer is
    // yes without a question.
    if (CompareWithSaveSack()) {
        Start(SaveCheck(true, std::move(answer)));
        return;
    }
    // The dialog may outlast the menu, so its callback holds a reference and does nothing once the
    // menu is gone. The right button answers yes, any other result no.
    GameManager::CreateSelectWindow(
        {.text = MenuText(NotSaveQuestionID), .endCallback = [self = Ref<MenuPartyCtrl>(this), answer](auto result) {
             if (self)
                 self->Start(self->SaveCheck(result.pushButton == PUSH_BUTTON::RIGHT, answer));
         }});
}

Task MenuPartyCtrl::SaveCheck(bool answer, std::function<void(bool)> callback)
{
    const Outcome<bool> saveFailed;
    co_await SaveIfRequested(saveFailed);
    // After a failed save the menu is already on its way to the title, so the callback is not
    // called and no jump competes with it.
    if (saveFailed.ValueOr(false))
        co_return;
    if (callback)
        callback(answer);
}

void MenuPartyCtrl::_pushHomeButtonCallback()
{
    // More is checked than the menu's own state: a busy root, an open window or a scene being
    // loaded would each clash with the jump menu.
    if (!IsIdle() || ctrl->IsBusy() || GameManager::IsOpenWindow() || GameManager::IsLoadingScene())
        return;
    ctrl->StatusBar()->JumpMenu()->OpenJumpMenu();
}

} // namespace VQX::Menu
