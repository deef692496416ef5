// The viewer of another player's party: its windows, loaded hidden with the lobby, and the switch between them.
#include "game/core/define/Display.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/menus/raid/windows/MulitRaidPartyFormationWindow.h"
#include "game/menus/raid/windows/MulitRaidPartySupportWindow.h"
#include "game/menus/raid/windows/MulitRaidPartyUnitWindow.h"
#include "game/menus/raid/windows/MulitRaidPartyWindow.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/StatusBarTypes.h"

namespace VQX::Menu {
namespace {

using Step = MenuSceneCtrl::EStep;
using Window = MenuMultiRaidMain::PartyWindowType;

// One row per viewer window. The kind picks its slot in partyWindowList, and the type is the
// component that the load callback later expects to find as a MulitRaidPartyBase.
struct ViewerWindow {
    Window kind;
    const char* scene;
    const char* bundle;
    int sortOrder;
    SceneNodeType type;
};

// Turns a window kind into its slot in partyWindowList. None stands for no window, so callers test
// for it before they index.
std::size_t Index(Window kind)
{
    return static_cast<std::size_t>(kind);
}

// The party and the unit are screens over the lobby; the formation and the supports open over them.
std::array<ViewerWindow, 4> ViewerWindows()
{
    // The main windows sit one above the lobby's sort order, and the sub windows start at the
    // sub-window order. A window added here also needs its own kind and a free slot in the list.
    return {{
        {Window::Party, "MultiRaid_PlayerData", "menu/multiraid/scene-ui-party-player",
         GameDefine::RENDER_SORT_ORDER_MENU_MAIN + 1, SceneNodeType::Of<MulitRaidPartyWindow>()},
        {Window::Unit, "MultiRaid_BattleUnit", "menu/multiraid/scene-ui-party-unit",
         GameDefine::RENDER_SORT_ORDER_MENU_MAIN + 1, SceneNodeType::Of<MulitRaidPartyUnitWindow>()},
        {Window::Formation, "MultiRaid_TairetsuData", "menu/multiraid/scene-ui-party-formation",
         GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START, SceneNodeType::Of<MulitRaidPartyFormationWindow>()},
        {Window::Support, "MultiRaid_SupportMemberData", "menu/multiraid/scene-ui-party-support",
         GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START, SceneNodeType::Of<MulitRaidPartySupportWindow>()},
    }};
}

} // namespace

// The callback hears only of a failed load.
Task MenuMultiRaidMain::LoadPartyDataScene(DelegateContactEnd callback)
{
    co_await NextFrame();
    const auto& event = raidData->CurrentEventData();
    // The boost rows are looked up once and copied into the load callbacks, so the four windows
    // show the same boosts. With no current event the rows are empty.
    const MulitRaidPartyBase::BoostRows boosts =
        event ? GameManager::GetMasterData_EventBoostEffects_FramEffect(event->EventInfo().event_boost_effect_id)
              : MulitRaidPartyBase::BoostRows{};
    // Loads run one after another, since the loop waits for one scene before it asks for the next.
    for (const ViewerWindow& window : ViewerWindows()) {
        const Outcome<ContactResult> failure;
        const Window kind = window.kind;
        co_await LoadChildMenu(
            {.assetName = window.scene,
             .bundleName = window.bundle,
             .addComponentType = window.type,
             .sortOrder = window.sortOrder,
             .isLoadedNonActive = true,
             .loadedChildMenuCallback = Bind(this,
                                             [kind, boosts](MenuMultiRaidMain& lobby, const std::string&,
                                                            const std::string&, Ref<MenuScene> screen) {
                                                 const Ref<MulitRaidPartyBase> loaded = screen.As<MulitRaidPartyBase>();
                                                 // A scene whose component is not a
                                                 // MulitRaidPartyBase leaves its slot empty, and a
                                                 // later switch to that kind then does nothing.
                                                 if (!loaded)
                                                     return;
                                                 loaded->SetParentMenu(&lobby);
                                                 loaded->SetEventBoostEffect(boosts);
                                                 lobby.partyWindowList[Index(kind)] = loaded;
                                             })},
            failure.Setter());
        // The first failed load ends the loop. Windows loaded before it stay in the list, while
        // the later kinds keep empty slots.
        if (failure && failure->IsError()) {
            if (callback)
                callback(*failure);
            co_return;
        }
    }
}

void MenuMultiRaidMain::ChangePartyWindow(PartyWindowType type, std::shared_ptr<UserPartyData> party, int option)
{
    Start(CoroutineChangePartyWindow(type, std::move(party), option));
}

Task MenuMultiRaidMain::CoroutineChangePartyWindow(PartyWindowType type, std::shared_ptr<UserPartyData> party,
                                                   int option)
{
    // Asking for the window already shown does nothing, even when another party is passed with the
    // request.
    if (type == nowPartyWindow)
        co_return;
    // This test comes before any state changes, so a window that never loaded leaves the lobby's
    // input, the step and the status bar as they were.
    if (type != PartyWindowType::None && !partyWindowList[Index(type)])
        co_return;
    SetLobbyInput(false);
    ctrl->SetStep(Step::Dialog_Open);
    const PartyWindowType old = nowPartyWindow;
    const Ref<MulitRaidPartyBase> oldWindow = old == PartyWindowType::None ? nullptr : partyWindowList[Index(old)];
    if (oldWindow) {
        oldWindow->SetInputEnable(false);
        oldWindow->Close();
    }
    // Entering the viewer from the lobby stores the party and takes over the status bar. Moves
    // between viewer windows skip this, so partyData stays the party the viewer was entered with.
    if (old == PartyWindowType::None && type != PartyWindowType::None) {
        partyData = party;
        ctrl->SetStatusBarRightButtonType(ERightButtonType::None);
        ctrl->statusBarModeChange(StatusType::PvE_EnemyPlayer);
        ctrl->SetCallbackPushLeftButton(Bind(this, &MenuMultiRaidMain::OnViewerBack));
    }
    // Set before the waits below, so a second request for the same window that arrives meanwhile
    // ends at the first test.
    nowPartyWindow = type;
    if (type == PartyWindowType::None) {
        partyData = nullptr;
        ctrl->statusBarModeChange(StatusType::MultiRaid);
        ctrl->SetCallbackPushLeftButtonDefault();
        ctrl->SetStatusBarRightButtonType(ERightButtonType::Home);
        // The callback is copied to a local first, so it stays whole if it replaces
        // partyEndCallBack while it runs.
        if (const auto endCallback = partyEndCallBack)
            endCallback();
        co_return;
    }
    const Ref<MulitRaidPartyBase> window = partyWindowList[Index(type)];
    window->SetInputEnable(false);
    // A party passed with the request wins for this opening. With none, the one stored on entry is
    // shown, so a switch from Party to Unit may pass null.
    window->Open(party ? party : partyData, option);
    // Both loops give up a frame for as long as IsReady returns true, first for the opened window
    // and then for the closed one. Input and the RequestWait step come back after both, so no push
    // lands halfway through a switch.
    while (window && window->IsReady())
        co_await NextFrame();
    while (oldWindow && oldWindow->IsReady())
        co_await NextFrame();
    ctrl->SetIsStatusBarRaycaster(true);
    window->SetInputEnable(true);
    ctrl->SetStep(Step::RequestWait);
}

// The status bar's back button steps back through the viewer.
void MenuMultiRaidMain::OnViewerBack()
{
    // A back push is dropped unless the lobby is waiting for requests, which keeps it from
    // starting a second switch on top of a running one.
    if (!IsWaitingForRequests())
        return;
    // From Party this leaves the viewer; from Unit, Formation or Support it returns to Party with
    // the stored party.
    ChangePartyWindow(nowPartyWindow == PartyWindowType::Party ? PartyWindowType::None : PartyWindowType::Party,
                      partyData);
}

} // namespace VQX::Menu
