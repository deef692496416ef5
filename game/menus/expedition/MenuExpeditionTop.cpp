/*
 * Runs the expedition top page: a list of areas with markers, a map beside it, and one of two
 * panels for the chosen area, depending on whether a team is there. Button handlers mostly just
 * set `step`; OnUpdate then calls DispatchStep, which starts the matching task. Presses pass
 * IsIdle, so the page's own step and the menu controller's step both have to be at rest. _OnArea
 * is the centre of redrawing: start-up, presses and finished flows go through it. The team list
 * and the editor take turns above the page, handing control over through callbacks.
 */
#include "game/menus/expedition/MenuExpeditionTop.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/define/Display.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/expedition/ExpeditionSounds.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/menus/expedition/MenuExpeditionMap.h"
#include "game/menus/expedition/MenuExpeditionResultWindow.h"
#include "game/menus/expedition/MenuExpeditionTeamFormation.h"
#include "game/menus/expedition/MenuExpeditionTeamList.h"
#include "game/menus/expedition/SysExpeditionTeamSelectWindow.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionTop, "VQX.Menu.MenuExpeditionTop");

namespace {

constexpr const char* AreaRowTemplatePath = "anchor_main/anim_main/Asset_areas/Scroll View/Viewport/Content/Area_Item";
constexpr const char* NormalPanelPath = "anchor_main/anim_main/anim_PopWindow/Asset_datas_Normal";
constexpr const char* SortiePanelPath = "anchor_main/anim_main/anim_PopWindow/Asset_datas_Sortie";
constexpr const char* CountsPath = "anchor_main/anim_main/Asset_unitNumber/ValueObj_WithImage";
constexpr const char* FormationPath = "anchor_main/anim_main/Button_formation";
constexpr const char* NoArea = "-";
constexpr const char* NoTime = "--:--:--";

// The child screens, each behind or above the top by its order.
struct ChildScene {
    const char* scene;
    const char* bundle;
    const char* root;
    // Added to the main menu's sort order: the map at -1 is drawn behind the page, the background
    // at -2 behind the map.
    int sortOffset;
};
constexpr ChildScene MapBgScene{"Expedition_MapBg", "menu/expedition/scene-ui-expedition-map_bg",
                                "Canvas_Expedition_MapBg", -2};
constexpr ChildScene MapScene{"Expedition_Map2", "menu/expedition/scene-ui-expedition-map", "Canvas_Expedition_Map",
                              -1};
// Shares offset 1 with the editor below, which works because ShowFormation and ReturnToTeamList
// wait for one to close before the other opens.
constexpr ChildScene TeamListScene{"Expedition_teamList", "menu/expedition/scene-ui-expedition-teamlist",
                                   "Canvas_Expedition_TeamList", 1};
constexpr ChildScene FormationScene{"Expedition_teamFormation", "menu/expedition/scene-ui-expedition-team_formation",
                                    "Canvas_Expedition_TeamFormation", 1};

DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

UserExpeditionSack& Teams()
{
    return GameManager::GetUserData().GetUserExpeditionSack();
}

// Zero seconds left already counts as passed. A team at home is ruled out first, so its remaining
// time is not looked at.
bool HasPassed(const ExpeditionTeam& team, DateTime now)
{
    return team.IsExpedition() && team.GetLastExpeditionTime(now).TotalSeconds() <= 0;
}

} // namespace

// An unknown or empty status falls back to the third name: "SPRM_TAI" reads the text
// EXPEDITION_PRM_SPRM_TAI, while "other" reads EXPEDITION_PRM_SPRM_SIN.
std::string MenuExpeditionTop::StatName(const std::string& recommendStatus)
{
    if (recommendStatus == "SPRM_GI" || recommendStatus == "SPRM_TAI")
        return MenuText("EXPEDITION_PRM_" + recommendStatus);
    return MenuText("EXPEDITION_PRM_SPRM_SIN");
}

std::string MenuExpeditionTop::TimeText(TimeSpan span)
{
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

// Rows

void MenuExpeditionTop::AreaItem::SetState(State newState)
{
    // Update runs each frame for each row, so the markers are touched only when the state changes.
    if (newState == state)
        return;
    state = newState;
    progressGO->SetActive(state == State::Expedition);
    finishGO->SetActive(state == State::Return);
}

void MenuExpeditionTop::AreaItem::TeamData(std::shared_ptr<ExpeditionTeam> newTeam, DateTime now)
{
    team = std::move(newTeam);
    // HasPassed is asked before the plain test, because a team whose time is up also answers true
    // to IsExpedition and would get the progress marker.
    if (!team)
        SetState(State::None);
    else if (HasPassed(*team, now))
        SetState(State::Return);
    else
        SetState(team->IsExpedition() ? State::Expedition : State::None);
}

// Only the markers change; the rows show no time.
void MenuExpeditionTop::AreaItem::Update(DateTime now)
{
    // Works on the team held by the row and does not look it up again; a change of team reaches
    // the row through RefreshAreaButton. A team neither passed nor at status 1 leaves the marker
    // as it was.
    if (!team)
        SetState(State::None);
    else if (HasPassed(*team, now))
        SetState(State::Return);
    else if (team->status == 1)
        SetState(State::Expedition);
}

// Panels

void MenuExpeditionTop::PopWindowNormal::SetData(const std::shared_ptr<ExpeditionPointData>& area)
{
    // A null area is allowed and gives an empty panel: dashes for name and time, no parameter, no
    // drop icons and empty button labels.
    const std::vector<ExpeditionItem> drops = area ? area->GetAllDropItem() : std::vector<ExpeditionItem>{};
    textExpedition->SetText(area ? area->name : NoArea);
    textTime->SetText(area ? area->time : NoTime);
    textPrm->GetGameObject()->SetActive(area != nullptr);
    if (area)
        textPrm->SetText(MenuExpeditionTop::StatName(area->recommendStatus));
    for (int k = 0; k < DropSlotNum; ++k) {
        // A slot is shown when the list reaches it and the entry has item data. With two such
        // drops, slots 0 and 1 are filled and later ones hidden, which also clears icons of the
        // area shown before.
        const bool shown = k < std::ssize(drops) && drops[k].itemData;
        matItemList[k]->GetGameObject()->SetActive(shown);
        if (shown)
            matItemList[k]->CreateIcon_Item(drops[k].itemData);
    }
    const std::string label = area ? area->masterId : std::string();
    btnCancel->SetLabel(label);
    btnSelect->SetLabel(label);
}

// Every fill starts from the team's own state, so a second team coming home under the panel switches it too.
void MenuExpeditionTop::PopWindowSortie::SetData(std::shared_ptr<ExpeditionPointData> area,
                                                 std::shared_ptr<ExpeditionTeam> team)
{
    pointData = std::move(area);
    teamData = std::move(team);
    // Both are reset so that the new team starts fresh: isShowReturn lets Update switch the
    // buttons once more, and -1 differs from every second count Update can compute, so the first
    // countdown text is written.
    isShowReturn = false;
    progressSec = -1;
    auto& cards = GameManager::GetUserData().SupCardSack();
    for (int k = 0; k < MemberNum; ++k) {
        const int id = teamData ? teamData->userSupIDList[k] : 0;
        memberList[k]->SetData(id != 0 ? cards.GetDataByID(id) : nullptr);
        memberList[k]->GetGameObject()->SetActive(true);
    }
    textExpedition->SetText(pointData ? pointData->name : NoArea);
    textTime->SetText(pointData ? pointData->time : NoTime);
    textTeam->SetText(
        teamData ? Strings::Replace(MenuText("EXPEDITION_TEAM_NAME"), "$1", std::to_string(teamData->index + 1))
                 : std::string());
    // When _OnArea fills a hidden panel, Update returns early since the panel is not active yet.
    // The buttons are therefore set directly here, and the countdown follows with the next
    // OnUpdate.
    UpdateButton(Now());
    Update(Now());
}

// Shows one of two faces. While time is left there are the countdown, the money button and a
// usable withdraw button; once it is up, the confirmation button and the clear sign take over, and
// withdraw is disabled rather than hidden.
void MenuExpeditionTop::PopWindowSortie::UpdateButton(DateTime now)
{
    const bool passed = teamData && teamData->GetLastExpeditionTime(now).TotalSeconds() <= 0;
    btnMoney->GetGameObject()->SetActive(!passed);
    btnConfirmation->GetGameObject()->SetActive(passed);
    btnWithdraw->SetEnable(!passed);
    returnTimeGO->SetActive(!passed);
    returnClearGO->SetActive(passed);
}

void MenuExpeditionTop::PopWindowSortie::Update(DateTime now)
{
    if (!topGO->IsActiveSelf() || !teamData)
        return;
    const TimeSpan left = teamData->GetLastExpeditionTime(now);
    if (left.TotalSeconds() <= 0) {
        if (!isShowReturn) {
            isShowReturn = true;
            UpdateButton(now);
        }
        return;
    }
    // Whole seconds are compared so that the text is rewritten once a second and not each frame:
    // 12.9 and 12.1 seconds left both give 12.
    const long long seconds = static_cast<long long>(left.TotalSeconds());
    if (teamData->IsExpedition() && seconds != progressSec) {
        progressSec = seconds;
        textTime->SetText(TimeText(left));
    }
}

// Wake

void MenuExpeditionTop::OnCreate()
{
    MenuScene::OnCreate();
    teamBgGO = Find("anchor_bg");
    teamBgGO->SetActive(false);
    areaItemGO = Find(AreaRowTemplatePath);
    areaItemGO->SetActive(false);
    textOut = Find<TextController>(std::string(CountsPath) + "/leftValue");
    textOwned = Find<TextController>(std::string(CountsPath) + "/rightValue");
    btnFormation = Find<ButtonController>(FormationPath);
    btnFormation->SetPushCallback(WhenIdle(&MenuExpeditionTop::_OnFormation));
    BindNormalPanel();
    BindSortiePanel();
}

// Wraps a handler so that a press is dropped unless the page is idle at that moment. The check is
// made on the press and not on binding, so the buttons can be bound once in OnCreate and need no
// rebinding as the page changes state.
std::function<void(const std::string&, const std::string&)>
MenuExpeditionTop::WhenIdle(void (MenuExpeditionTop::*handler)())
{
    return Bind(this, [handler](MenuExpeditionTop& screen, const std::string&, const std::string&) {
        if (screen.IsIdle())
            (screen.*handler)();
    });
}

// Both panels are bound once and left hidden; _OnArea decides which one is shown. Cancel here and
// Close on the other panel share one handler, which clears the selection.
void MenuExpeditionTop::BindNormalPanel()
{
    const Ref<GameObject> normal = Find(NormalPanelPath);
    popNormal.topGO = normal;
    popNormal.textExpedition = normal->Find<TextController>("Text_Expedition");
    popNormal.textTime = normal->Find<TextController>("Well/Text_Time");
    popNormal.textPrm = normal->Find<TextController>("ICN_04_PRM/Text_Prm");
    for (int k = 0; k < DropSlotNum; ++k)
        popNormal.matItemList[k] =
            normal->Find<UIIconLoader>(fmt::format("Contents_Icon/Item_{:02}/UI_Icon_Loader", k));
    popNormal.btnCancel = normal->Find<ButtonController>("Button_Cancel");
    popNormal.btnSelect = normal->Find<ButtonController>("Button_Select");
    popNormal.btnCancel->SetPushCmnSEType(SoundDefine::ESECommonUI::CloseWindow);
    popNormal.btnSelect->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    popNormal.btnCancel->SetPushCallback(WhenIdle(&MenuExpeditionTop::_OnSortieClose));
    popNormal.btnSelect->SetPushCallback(WhenIdle(&MenuExpeditionTop::_OnDeparture));
    normal->SetActive(false);
}

void MenuExpeditionTop::BindSortiePanel()
{
    const Ref<GameObject> sortie = Find(SortiePanelPath);
    popSortie.topGO = sortie;
    for (int k = 0; k < PopWindowSortie::MemberNum; ++k)
        popSortie.memberList[k] = sortie->Find<UISupIcon2>(
            fmt::format("Contents_Icon/Member_{:02}/Resize_UI_ICON_LOADER/Asset_supportIcon2", k));
    popSortie.returnTimeGO = sortie->Find("Group_ToggleText/Asset_Return");
    popSortie.returnClearGO = sortie->Find("Group_ToggleText/Asset_Clear");
    popSortie.textTime = sortie->Find<TextController>("Group_ToggleText/Asset_Return/Well/Text_Return");
    popSortie.textExpedition = sortie->Find<TextController>("Text_Expedition");
    popSortie.textTeam = sortie->Find<TextController>("Text_ExpeditionTeam");
    popSortie.btnClose = sortie->Find<ButtonController>("Button_Close");
    popSortie.btnConfirmation = sortie->Find<ButtonController>("Button_Confirmation");
    popSortie.btnMoney = sortie->Find<ButtonController>("Button_Money");
    popSortie.btnWithdraw = sortie->Find<ButtonController>("Button_Draw");
    popSortie.btnClose->SetPushCmnSEType(SoundDefine::ESECommonUI::CloseWindow);
    popSortie.btnClose->SetPushCallback(WhenIdle(&MenuExpeditionTop::_OnSortieClose));
    popSortie.btnConfirmation->SetPushCallback(WhenIdle(&MenuExpeditionTop::_OnReport));
    popSortie.btnMoney->SetPushCallback(WhenIdle(&MenuExpeditionTop::_OnReturn));
    popSortie.btnWithdraw->SetPushCallback(WhenIdle(&MenuExpeditionTop::_OnWithdraw));
    popSortie.btnConfirmation->GetGameObject()->SetActive(false);
    popSortie.btnMoney->GetGameObject()->SetActive(false);
    sortie->SetActive(false);
}

// Start-up

Task MenuExpeditionTop::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    expCtrl = parentMenu.As<MenuExpeditionCtrl>();
    contactResult = {};
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, true);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, true);
    btnFormation->SetText(MenuText("EXPEDITION_TOP_TEAM_FORMATION"));

    // LoadChildren receives a copy of this outcome and its answer is read here, so copies share
    // one result. No answer and a false one are treated alike: the step is set and DispatchStep
    // asks for the title on a later update.
    const Outcome<bool> loaded;
    co_await LoadChildren(loaded);
    if (!loaded || !*loaded) {
        step = Step::ReturnTitle;
        co_return;
    }
    BuildAreaRows();
    WriteCounts();
    ctrl->SetCallbackPushLeftButtonDefault();
    step = Step::Top;
    _OnArea("");
    if (!TutorialManager::Instance()->CheckTrigger(SceneTrigger::EXPEDITION_MENU))
        ctrl->LoadAndPlayMenuVoice(MenuVoice::Expedition);
}

// Each load waits for the one before; a failure leaves for the title. The team list and the editor are given the
// controller as their parent before they start up, and wait hidden.
Task MenuExpeditionTop::LoadChildren(Outcome<bool> loaded)
{
    const auto load = [this](const ChildScene& child, SceneNodeType type, Outcome<ContactResult> failure,
                             DelegateLoadedChildMenu adopt = {}) {
        return LoadChildMenu({.assetName = child.scene,
                              .bundleName = child.bundle,
                              .addComponentType = type,
                              .addComponentObjectName = child.root,
                              .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN + child.sortOffset,
                              .loadedChildMenuCallback = std::move(adopt)},
                             failure.Setter());
    };
    const auto adopt =
        Bind(this, [](MenuExpeditionTop& top, const std::string&, const std::string&, Ref<MenuScene> screen) {
            screen->SetParentMenu(top.expCtrl);
            screen->GetGameObject()->SetActive(false);
            if (const auto editor = screen.As<MenuExpeditionTeamFormation>())
                editor->expeditionTop = &top;
        });
    // Set by a load that fails and left empty by one that succeeds, so each step below can test it
    // before going on.
    const Outcome<ContactResult> failure;
    co_await load(MapBgScene, SceneNodeType::Of<MenuScene>(), failure);
    if (!failure)
        co_await load(MapScene, SceneNodeType::Of<MenuExpeditionMap>(), failure);
    if (!failure)
        co_await load(TeamListScene, SceneNodeType::Of<MenuExpeditionTeamList>(), failure, adopt);
    if (!failure)
        co_await load(FormationScene, SceneNodeType::Of<MenuExpeditionTeamFormation>(), failure, adopt);
    if (failure) {
        loaded.Set(false);
        co_return;
    }
    FindChildren();
    co_await LoadWindows(loaded);
}

// A screen that cannot be found is logged without stopping start-up; BuildAreaRows and _OnArea
// test menuMap before using it.
void MenuExpeditionTop::FindChildren()
{
    menuMap = ChildMenu<MenuExpeditionMap>();
    menuTeamList = ChildMenu<MenuExpeditionTeamList>();
    menuTeamFormation = ChildMenu<MenuExpeditionTeamFormation>();
    if (!menuMap)
        Log::Error("menuMap is null");
    if (!menuTeamList)
        Log::Error("menuTeamList is null");
    if (!menuTeamFormation)
        Log::Error("menuTeamFormation is null");
}

// The team-select window, and over the system windows the list of items past the possession limit.
Task MenuExpeditionTop::LoadWindows(Outcome<bool> loaded)
{
    // Both loads are requested before the first wait. A window of another type becomes null in the
    // cast and is reported as a failed load, as is a missing one.
    const auto select = GameManager::LoadSysWindow(ESysWindowType::ExpeditionTeamSelect, this,
                                                   GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START);
    const auto items = GameManager::LoadSysWindow(ESysWindowType::ItemList_WithComment, this,
                                                  GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW + 1);
    co_await select;
    co_await items;
    teamSelectWindow = select->LoadedWindow().As<SysExpeditionTeamSelectWindow>();
    presentRecvListWindow = items->LoadedWindow().As<SysCmnItemListWithCommentDialogWindow>();
    loaded.Set(teamSelectWindow && presentRecvListWindow);
}

// Builds one row per area and, where the map has a place of the same index, ties that place to the
// same callback and label. With six areas and five places the last area can be chosen from the
// list alone. Without area data the count is 0 and the list stays empty.
void MenuExpeditionTop::BuildAreaRows()
{
    const auto& areas = expCtrl->expeditionPoint;
    const int count = areas ? areas->GetExpeditionNum() : 0;
    const auto onArea = Bind(this, [](MenuExpeditionTop& screen, const std::string&, const std::string& label) {
        if (screen.IsIdle())
            screen._OnArea(label);
    });
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<ExpeditionPointData> area = areas->GetDataOfIndex(i);
        const Ref<GameObject> clone = areaItemGO->Clone(areaItemGO->Parent());
        clone->SetName(fmt::format("Area_Item_{:02}", i));
        clone->SetActive(true);
        AreaItem& item = areaItemList.emplace_back();
        item.topGO = clone;
        item.btnCtrl = clone->GetComponent<ButtonController>();
        item.finishGO = clone->Find("gfx/Announce_finish");
        item.progressGO = clone->Find("gfx/Announce_progress");
        item.selectedGO = clone->Find("gfx/Selected");
        // Switched off by hand, since SetState does nothing when the state it is given is the
        // current one.
        item.finishGO->SetActive(false);
        item.progressGO->SetActive(false);
        item.areaInfo = area;
        clone->Find<TextController>("gfx/Text_Name")->SetText(area->name);
        clone->Find<TextController>("gfx/Text_Time")->SetText(area->time);
        // _OnArea plays its own selection sound, so the button's common one is turned off.
        item.btnCtrl->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
        item.btnCtrl->SetLabel(area->masterId);
        item.btnCtrl->SetPushCallback(onArea);
        item.TeamData(Teams().GetDataOfEspeditionId(area->masterId), Now());
        if (menuMap && i < menuMap->ButtonNum()) {
            const Ref<ButtonController> place = menuMap->GetButton(i);
            place->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
            place->SetLabel(area->masterId);
            place->SetPushCallback(onArea);
            place->SetText(area->name);
        }
    }
}

Task MenuExpeditionTop::CleanUp(SceneArgs arguments)
{
    co_await ctrl->UnLoadMenuVoice();
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, false);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, false);
    areaItemList.clear();
    co_await MenuScene::CleanUp(std::move(arguments));
}

// The page has no entrance of its own: filled under the menu's cover, it is seen as the screen fades in.
Task MenuExpeditionTop::OpenAnimation()
{
    Entrance::ShowPage(Ref<MenuScene>(this));
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await MenuScene::OpenAnimation();
}

Task MenuExpeditionTop::CloseAnimation()
{
    MenuTitleAnimation::outAnim(top_GO);
    co_await MenuScene::CloseAnimation();
}

// The per-frame step

void MenuExpeditionTop::OnUpdate()
{
    MenuScene::OnUpdate();
    // One reading of the clock serves the panel and the rows, so they agree on whether a team is
    // back. Steps are dispatched last.
    const DateTime now = Now();
    popSortie.Update(now);
    for (AreaItem& item : areaItemList)
        item.Update(now);
    DispatchStep();
}

// Each task leaves its `_Ready` step in its first resume, which runs at once, so none starts twice.
void MenuExpeditionTop::DispatchStep()
{
    switch (step) {
    case Step::TeamList_Ready:
        OpenTeamList();
        break;
    case Step::TeamSelect_Ready:
        Start(StartTeamSelect());
        break;
    case Step::TimeSavingConf_Ready:
        Start(StartTimeSavingConf());
        break;
    case Step::TimeSaving_Ready:
        Start(ConnectExpeditionTimeSaving());
        break;
    case Step::Withdraw_Ready:
        Start(ConnectExpeditionWithdraw());
        break;
    case Step::Result_Ready:
        Start(ConnectExpeditionReport());
        break;
    case Step::ReturnTitle:
        RequestReturnTitle();
        break;
    default:
        break;
    }
}

// Two conditions, since neither is enough alone: with the team list open the controller returns to
// RequestWait while `step` stays at TeamList_Main, and the page's buttons must not react.
bool MenuExpeditionTop::IsIdle() const
{
    return step == Step::Top && ctrl && ctrl->Step() == MenuSceneCtrl::EStep::RequestWait;
}

void MenuExpeditionTop::RequestReturnTitle()
{
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    if (expCtrl)
        expCtrl->RequestReturnTitle();
}

void MenuExpeditionTop::WriteCounts()
{
    textOut->SetText(std::to_string(Teams().GetEspeditionNum()));
    textOwned->SetText(std::to_string(Teams().TeamNum()));
}

// Selection

void MenuExpeditionTop::_OnArea(const std::string& label)
{
    // Callers that want another step must set it after this call, since each selection returns the
    // page to Top. The map index is -1 for no selection and otherwise the matching row's index:
    // the third area gives 2, and a label that matches no row leaves 0.
    step = Step::Top;
    int mapIndex = -1;
    if (label.empty()) {
        selectAreaInfo = nullptr;
        selectTeam = nullptr;
        popNormal.topGO->SetActive(false);
        popSortie.topGO->SetActive(false);
        for (const AreaItem& item : areaItemList)
            item.selectedGO->SetActive(false);
    } else {
        ExpeditionSounds::PlaySE(SE_AREA_SELECT);
        selectAreaInfo = expCtrl->expeditionPoint ? expCtrl->expeditionPoint->GetDataOfExpeditionId(label) : nullptr;
        selectTeam = selectAreaInfo ? Teams().GetDataOfEspeditionId(label) : nullptr;
        mapIndex = 0;
        for (int i = 0; i < std::ssize(areaItemList); ++i) {
            const bool matches = areaItemList[i].areaInfo->masterId == label;
            areaItemList[i].selectedGO->SetActive(matches);
            if (matches)
                mapIndex = i;
        }
        // The team was looked up by area just above, which is how the panel changes from the
        // normal one to the team's one after a departure.
        if (selectTeam) {
            popSortie.SetData(selectAreaInfo, selectTeam);
            popNormal.topGO->SetActive(false);
            popSortie.topGO->SetActive(true);
        } else {
            popNormal.SetData(selectAreaInfo);
            popNormal.topGO->SetActive(true);
            popSortie.topGO->SetActive(false);
        }
    }
    if (menuMap)
        menuMap->SetSelectMap(mapIndex);
}

void MenuExpeditionTop::_OnSortieClose()
{
    _OnArea("");
}

void MenuExpeditionTop::_OnFormation()
{
    step = Step::TeamList_Ready;
}

// A team can leave when it is at home and has a member.
void MenuExpeditionTop::_OnDeparture()
{
    // Looks for one team that fits and leaves the choice to the window. With two teams out and one
    // at home but empty, no step is set and a message is shown.
    for (const auto& team : Teams().TeamList()) {
        if (!team->IsExpedition() && team->GetMenberNum() >= 1) {
            step = Step::TeamSelect_Ready;
            return;
        }
    }
    GameManager::CreateDecideWindow({.text = MenuText("EXPEDITION_NO_DEPARTING_TEAM_TEXT")});
}

// Fixes area and team for the flow about to start, so a later selection does not change its
// target. The three handlers below move to their step when a team is found and otherwise do
// nothing.
void MenuExpeditionTop::TakeFlowTarget()
{
    flowArea = selectAreaInfo;
    flowTeam = flowArea ? Teams().GetDataOfEspeditionId(flowArea->masterId) : nullptr;
}

void MenuExpeditionTop::_OnReport()
{
    TakeFlowTarget();
    if (flowTeam)
        step = Step::Result_Ready;
}

void MenuExpeditionTop::_OnReturn()
{
    TakeFlowTarget();
    if (flowTeam)
        step = Step::TimeSavingConf_Ready;
}

void MenuExpeditionTop::_OnWithdraw()
{
    TakeFlowTarget();
    if (flowTeam)
        step = Step::Withdraw_Ready;
}

void MenuExpeditionTop::UpdateDeparture()
{
    // Selecting the same area again redraws the panel from current data. The conditional makes a
    // copy of the id, so the label stays valid while _OnArea replaces selectAreaInfo.
    _OnArea(selectAreaInfo ? selectAreaInfo->masterId : std::string());
    RefreshAreaButton();
    WriteCounts();
}

void MenuExpeditionTop::UpdateReport(int userExpeditionId)
{
    // The team is cleared before the redraw, so the panel, rows and counts are read from its new
    // state. An id that matches no team skips this and still redraws.
    if (const auto team = Teams().GetDataOfUserId(userExpeditionId)) {
        team->ClearExpedition();
        GameManager::GetUserData().RefreshSupConditonForExpedition();
    }
    UpdateDeparture();
}

void MenuExpeditionTop::RefreshAreaButton()
{
    for (AreaItem& item : areaItemList)
        item.TeamData(Teams().GetDataOfEspeditionId(item.areaInfo->masterId), Now());
}

// The team list and the editor

void MenuExpeditionTop::OpenTeamList()
{
    // Leaves TeamList_Ready at once, or the next update would open the list again. Dialog_Open
    // holds until the list's opening animation ends and CoroutineOpen sets RequestWait; the left
    // button closes the list from here on.
    step = Step::TeamList_Main;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    teamBgGO->SetActive(true);
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuExpeditionTop::CloseTimeList));
    ctrl->SetCallbackPushRightButtonDefault();
    menuTeamList->onCallBackTeam = Bind(this, &MenuExpeditionTop::ChangeTeamListToFormation);
    menuTeamList->OpenWindow();
}

void MenuExpeditionTop::CloseTimeList()
{
    // A press is ignored while the controller is not at rest. The backdrop and `step` change in
    // the callback, after the out animation, so the page's buttons stay closed until the list is
    // gone.
    if (!ctrl->IsAtRest())
        return;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    ctrl->SetCallbackPushLeftButtonDefault();
    menuTeamList->Start(menuTeamList->CoroutineClose(Bind(this, [](MenuExpeditionTop& screen) {
        screen.teamBgGO->SetActive(false);
        screen.step = Step::Top;
        screen.ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    })));
    // A slot may have been bought in the list, so the owned count is written again.
    WriteCounts();
}

void MenuExpeditionTop::ChangeTeamListToFormation(const std::string& userExpeditionId)
{
    // Setting Dialog_Open below makes this test fail for a second press, so one editor is started.
    // The label is the team's id as text; one that cannot be read as a number is passed on as 0.
    if (ctrl->Step() != MenuSceneCtrl::EStep::RequestWait)
        return;
    const std::optional<int> id = Strings::ParseInt(userExpeditionId);
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    Start(ShowFormation(id.value_or(0)));
}

Task MenuExpeditionTop::ShowFormation(int userExpeditionId)
{
    // The empty callback leaves the backdrop on, so it stands behind the editor as it did behind
    // the list.
    co_await menuTeamList->CoroutineClose({});
    step = Step::TeamFormation_Main;
    menuTeamFormation->OpenWindow(userExpeditionId, Bind(this, &MenuExpeditionTop::ChangeTeamFormationToList));
}

void MenuExpeditionTop::ChangeTeamFormationToList()
{
    Start(ReturnToTeamList());
}

Task MenuExpeditionTop::ReturnToTeamList()
{
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    co_await menuTeamFormation->CloseWindow({});
    // Goes back through the Ready step and not straight to the list's window, so OpenTeamList sets
    // the left button and callback again and the rows are refilled with the edited teams.
    step = Step::TeamList_Ready;
    co_await NextFrame();
}

// Departure

Task MenuExpeditionTop::StartTeamSelect()
{
    step = Step::TeamSelect_Main;
    // The window reports an index when it ends. A negative one means nothing to redraw; 0 or above
    // redraws panel, rows and counts first. Both ways end at Top, which lets the page's buttons
    // work again.
    teamSelectWindow->Set({.expeditionSack = &Teams(),
                           .areaInfo = selectAreaInfo,
                           .endCallBack = Bind(this,
                                               [](MenuExpeditionTop& screen, int index) {
                                                   if (index >= 0)
                                                       screen.UpdateDeparture();
                                                   screen.step = Step::Top;
                                               }),
                           .ctrl = ctrl,
                           .expCtrl = expCtrl});
    teamSelectWindow->Open();
    co_await NextFrame();
}

// Windows the editor and the result ask for

void MenuExpeditionTop::OnSupDetails(const std::string& label, std::function<void()> endCallBack)
{
    const std::optional<int> id = Strings::ParseInt(label);
    // The label is a card id as text. The window and the callback are handed over only when it can
    // be read and a card with that id is found.
    const auto card = id ? GameManager::GetUserData().SupCardSack().GetDataByID(*id) : nullptr;
    if (!card)
        return;
    GameManager::CreateDetailsSupportWindow(
        {.data = card, .endCallback = std::move(endCallBack), .useStrengtheBtn = false});
}

void MenuExpeditionTop::OpenLimitOverItemListDialog(const std::vector<std::shared_ptr<UserPresentData>>& presents)
{
    std::vector<SysCmnItemListWithCommentDialogWindow::ItemParam> items;
    for (const auto& present : presents)
        items.push_back({.presentType = present->PresentType(),
                         .num = present->PresentNum(),
                         .masterID = present->PresentContent()});
    presentRecvListWindow->Open(std::move(items),
                                {.dialogType = SysCmnItemListWithCommentDialogWindow::EDialogType::PresentItem,
                                 .dialogTitle = MenuText("LIMIT_OVER_TITLE"),
                                 .dialogComment = MenuText("LIMIT_OVER_ITEM_MESSAGE")});
}

bool MenuExpeditionTop::IsOpenLimitOverItemListDialog() const
{
    // A window that was not loaded counts as closed, so a caller that waits on this does not wait
    // for ever.
    return presentRecvListWindow && !presentRecvListWindow->IsEnd();
}

} // namespace VQX::Menu
