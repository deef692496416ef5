/*
 * Runs the friend support editor as a state machine. A request leaves a _Ready value in step;
 * OnUpdate sees it and starts the matching task, which first moves step to its _Main value so that
 * a later frame does not start it again. StartUp copies the stored record, the Set methods edit
 * the copy, and IsUnchanged compares the two when the player wants to leave. Sub-screens are shown
 * one at a time, and a failed load goes through RecoverFromLoadError.
 */
#include "game/menus/inventory/MenuReliefCtrl.h"

#include "engine/base/PerRun.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuReliefCtrl, "VQX.Menu.MenuReliefCtrl");

namespace {

using EPartyMenuHierarchy = MenuReliefCtrl::EPartyMenuHierarchy;
using EStep = MenuReliefCtrl::EStep;
using SHierarchyInfo = MenuReliefCtrl::SHierarchyInfo;

PerRun<Ref<MenuReliefCtrl>> instance;

constexpr const char* HomeMusic = "02_sys_home";
// Every change of sub-screen fades in over this; a return from a picker does not.
constexpr float ChangeFadeSeconds = 0.3f;

// Takes the bare class name: "MenuReliefTop" becomes "VQX.Menu.MenuReliefTop". The rows share one
// bundle.
SHierarchyInfo Row(EPartyMenuHierarchy hierarchy, const char* scene, const char* screen, const char* root)
{
    return {hierarchy, scene, MenuReliefCtrl::BUNDLE_NAME, SceneNodeType::Named(std::string("VQX.Menu.") + screen),
            root};
}

std::vector<SHierarchyInfo> DefaultHierarchyInfoList()
{
    using enum EPartyMenuHierarchy;
    // ReliefTop has to stay first, because GetHierarchyInfo falls back to the front row.
    return {
        Row(ReliefTop, "Relief_Top", "MenuReliefTop", "Canvas_Relief_Top"),
        Row(ReliefSelect, "Relief_Select", "MenuReliefSelect", "Canvas_Relief_Select"),
        Row(EquipUnitSelect, "Relief_equip_Hojo", "MenuReliefEquipUnitSelect", "Canvas_Relief_equip_Hojo"),
        Row(EquipWeaponSelect, "Relief_equip_Okatana", "MenuReliefEquipWeaponSelect", "Canvas_Relief_equip_Okatana"),
        Row(EquipAmuletSelect, "Relief_equip_Gohu", "MenuReliefEquipAmuletSelect", "Canvas_Relief_equip_Gohu"),
    };
}

PerRun<std::vector<SHierarchyInfo>> hierarchyInfoList;

UserPartyUnitData& StoredRecord()
{
    // This is a reference to the stored record itself, so edits belong in reliefChangeData
    // instead.
    return GameManager::GetUserData().ReliefSupportData();
}

} // namespace

Ref<MenuReliefCtrl> MenuReliefCtrl::Instance()
{
    return *instance;
}

std::vector<SHierarchyInfo>& MenuReliefCtrl::HIERARCHY_INFO_LIST()
{
    if (hierarchyInfoList->empty())
        *hierarchyInfoList = DefaultHierarchyInfoList();
    return *hierarchyInfoList;
}

SHierarchyInfo MenuReliefCtrl::GetHierarchyInfo(EPartyMenuHierarchy hierarchy)
{
    const auto& rows = HIERARCHY_INFO_LIST();
    const auto row = std::ranges::find(rows, hierarchy, &SHierarchyInfo::hierarchy);
    // The row is returned as a copy, so a task can hold it across its waits. A hierarchy without a
    // row, such as None, gives the front one.
    return row != rows.end() ? *row : rows.front();
}

void MenuReliefCtrl::OnCreate()
{
    MenuScene::OnCreate();
    // A second controller removes itself and leaves the first one registered.
    if (Instance()) {
        DestroyComponent();
        return;
    }
    *instance = this;
}

void MenuReliefCtrl::OnDestroy()
{
    MenuScene::OnDestroy();
    // The callback is bound to this object, so it goes with it. The menu root may already be gone
    // by then.
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        root->StatusBar()->JumpMenu()->JumpCheckCallBack = nullptr;
    // A duplicate that removed itself in OnCreate must not clear the entry of the first
    // controller.
    if (Instance().Get() == this)
        *instance = nullptr;
}

Task MenuReliefCtrl::StartUp(SceneArgs arguments)
{
    ctrl->StatusBar()->JumpMenu()->JumpCheckCallBack = Bind(this, &MenuReliefCtrl::JumpCheck);
    step = EStep::StartUp;
    co_await MenuScene::StartUp(arguments);

    patryMenuSettings = ArgOr<SMenuPartySettings>(arguments, 0, SMenuPartySettings::Initial());
    // Music that is already playing is not started again.
    if (patryMenuSettings.mode == EMenuPartyMode::Default && !SoundManager::IsPlay(HomeMusic))
        SoundManager::PlayBGM(HomeMusic);
    const std::string boostID = patryMenuSettings.boostEffectMasterID;
    boostEffectMasterList = boostID.empty() ? MasterList<MASTERDATA_EVENT_BOOST_EFFECT>{}
                                            : GameManager::GetMasterData_EventBoostEffects_FramEffect(boostID);

    // The stored record is refreshed before it is copied. In the other order the copy could differ
    // from it without any edit, and leaving would ask a needless question.
    StoredRecord().UpdateReadDataAll_FromLocal();
    reliefChangeData = std::make_shared<UserPartyUnitData>();
    reliefChangeData->Copy(StoredRecord());

    SetIsStartUpEndFadeIn(false);
    // Input stays off and the menu root stays held until _procChangeHierarchy has opened the top
    // screen, which also does the fade in.
    SetInputEnable(false, true);
    HoldMenuRootUntilOpen();
    requestChangeHierarchy = EPartyMenuHierarchy::ReliefTop;
    step = EStep::ChangeHierarchy_Ready;
}

Task MenuReliefCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    co_await ctrl->UnLoadMenuVoice();
}

void MenuReliefCtrl::OnUpdate()
{
    switch (step) {
    case EStep::ChangeHierarchy_Ready:
        Start(_procChangeHierarchy(requestChangeHierarchy));
        break;
    case EStep::BackHierarchy_Ready:
        Start(_procBackHierarchy());
        break;
    case EStep::BackMenu_Ready:
        Start(_procBackMenu());
        break;
    case EStep::Save_Request_Ready:
        // Nothing is stored here: the step only passes on to the way back, which starts at the
        // next update.
        step = EStep::BackMenu_Ready;
        break;
    case EStep::ReturnOtherMenuQuestion_Ready:
        Start(_procReturnQuestion());
        break;
    default:
        break;
    }
}

// --- The working copy ---

void MenuReliefCtrl::SetMainUnit_SelectUnit(int inUserUnitID)
{
    reliefChangeData->SetMainUnit(inUserUnitID);
}

void MenuReliefCtrl::SetEquipUnit_SelectUnit(int inUserUnitID)
{
    reliefChangeData->SetEquipUnit(inUserUnitID);
}

void MenuReliefCtrl::SetEquipWeapon_SelectUnit(int inUserWeaponID)
{
    reliefChangeData->SetEquipWeapon(inUserWeaponID);
}

void MenuReliefCtrl::SetEquipAmulet_SelectUnit(int inUserAmuletID)
{
    reliefChangeData->SetEquipAmulet(inUserAmuletID);
}

bool MenuReliefCtrl::IsUnchanged() const
{
    return reliefChangeData->Compare(StoredRecord());
}

void MenuReliefCtrl::SetBackButtonCallback(std::function<void()> callback)
{
    if (callback)
        ctrl->SetCallbackPushLeftButton(std::move(callback));
    else
        ctrl->SetCallbackPushLeftButton([] {});
}

// --- Requests ---

void MenuReliefCtrl::RequestChangeHierarchy(EPartyMenuHierarchy hierarchy)
{
    // A request is dropped, not queued, unless the editor is waiting for one. After a first push
    // step is ChangeHierarchy_Ready, so a second push in the same frame does nothing.
    if (!IsRequestWait() || hierarchy == EPartyMenuHierarchy::None)
        return;
    requestChangeHierarchy = hierarchy;
    SetInputEnable(false, true);
    step = EStep::ChangeHierarchy_Ready;
}

void MenuReliefCtrl::RequestBackHierarchy()
{
    if (!IsRequestWait())
        return;
    SetInputEnable(false, false);
    step = EStep::BackHierarchy_Ready;
}

void MenuReliefCtrl::FinalDecision()
{
    // Leaves without the question that ReturnCheck asks when the copy has changed.
    step = EStep::Save_Request_Ready;
}

void MenuReliefCtrl::ReturnCheck()
{
    step = IsUnchanged() ? EStep::BackMenu_Ready : EStep::ReturnOtherMenuQuestion_Ready;
}

void MenuReliefCtrl::JumpCheck(std::function<void(bool)> inCallJump)
{
    // OnUpdate does nothing in this step, and requests are refused, so the editor stands still
    // while the question is open.
    step = EStep::ChangeHierarchy_Main;
    if (IsUnchanged()) {
        // The step is set before the call, so the editor already refuses requests when the jump
        // begins.
        step = EStep::EndMenu;
        inCallJump(true);
        return;
    }
    AskLeave(Bind(this, [inCallJump](MenuReliefCtrl& self, bool isLeaving) {
        // Staying makes no call to inCallJump; the editor just takes requests again.
        if (!isLeaving) {
            self.step = EStep::RequestWait;
            return;
        }
        self.step = EStep::EndMenu;
        inCallJump(true);
    }));
}

void MenuReliefCtrl::AskLeave(std::function<void(bool isLeaving)> answer)
{
    GameManager::CreateSelectWindow({.text = MenuText(BackWindowText), .endCallback = [answer](auto result) {
                                         // Only the right button means leaving. Any other result
                                         // counts as staying.
                                         answer(result.pushButton == PUSH_BUTTON::RIGHT);
                                     }});
}

// --- Tasks ---

void MenuReliefCtrl::SetInputEnable(bool isEnabled, bool withChildren)
{
    SetRaycastEnable(isEnabled, withChildren, true);
}

Task MenuReliefCtrl::ShowNowScene()
{
    co_await ActivateNowScene();
    co_await OpenNowScene();
}

// The sub-screen is loaded on its first opening and then kept, hidden while another one is shown.
Task MenuReliefCtrl::LoadScene(SHierarchyInfo info)
{
    const int level = static_cast<int>(info.hierarchy);
    // A sub-screen that is already loaded does not raise the count. Before a new load the old
    // failure is cleared, so that RecoverFromLoadError cannot act on an earlier one.
    if (!IsLevelLoaded(level)) {
        ++loadCount;
        loadFailure = {};
    }
    co_await LoadLevelScene(level, {info.sceneName, info.bundleName, info.codeType}, loadFailure.Setter());
}

// The load error window has asked the player. Going to the title is theirs to choose; otherwise a picker that failed
// gives the top screen back with input on, and when the top screen itself failed the editor leaves.
Task MenuReliefCtrl::RecoverFromLoadError(EPartyMenuHierarchy failed)
{
    if (loadFailure && loadFailure->errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
        step = EStep::EndMenu;
        ctrl->RequestReturnTitle();
        co_return;
    }
    // The first opening can fail while the hold from StartUp is still on, so the menu root is
    // released before leaving.
    if (failed == EPartyMenuHierarchy::ReliefTop) {
        ReleaseMenuRoot();
        step = EStep::BackMenu_Ready;
        co_return;
    }
    // The top screen opens before any picker can be requested, so it is normally still loaded and
    // is only shown again.
    co_await LoadScene(GetHierarchyInfo(EPartyMenuHierarchy::ReliefTop));
    co_await ShowNowScene();
    SetInputEnable(true, true);
    requestChangeHierarchy = EPartyMenuHierarchy::None;
    step = EStep::RequestWait;
}

Task MenuReliefCtrl::_procChangeHierarchy(EPartyMenuHierarchy hierarchy)
{
    step = EStep::ChangeHierarchy_Main;
    co_await CloseNowScene();
    // The closed sub-screen's handler must not answer the back button while the next one loads.
    SetBackButtonCallback(nullptr);
    co_await GameManager::UnloadUnusedAssets();

    const SHierarchyInfo info = GetHierarchyInfo(hierarchy);
    co_await LoadScene(info);
    // A null nowScene is the sign that the load failed; loadFailure may then tell what the player
    // chose.
    if (!nowScene) {
        co_await RecoverFromLoadError(info.hierarchy);
        co_return;
    }
    co_await GameManager::FadeIn(ChangeFadeSeconds);
    co_await ShowNowScene();
    // Input and RequestWait come only after the sub-screen is open, so no request can cut into the
    // change.
    SetInputEnable(true, true);
    step = EStep::RequestWait;
    requestChangeHierarchy = EPartyMenuHierarchy::None;
    ReleaseMenuRoot();
}

// Always back to the top screen: the editor keeps no history of its sub-screens.
Task MenuReliefCtrl::_procBackHierarchy()
{
    step = EStep::BackHierarchy_Main;
    co_await CloseNowScene();
    SetBackButtonCallback(nullptr);
    co_await GameManager::UnloadUnusedAssets();

    co_await LoadScene(GetHierarchyInfo(EPartyMenuHierarchy::ReliefTop));
    if (!nowScene) {
        co_await RecoverFromLoadError(EPartyMenuHierarchy::ReliefTop);
        co_return;
    }
    co_await ShowNowScene();
    step = EStep::RequestWait;
    requestChangeHierarchy = EPartyMenuHierarchy::None;
    SetInputEnable(true, true);
}

Task MenuReliefCtrl::_procBackMenu()
{
    step = EStep::BackMenu_Main;
    // The question's answer sets BackMenu_Ready from a callback, so its window may still be open
    // here. Going back waits, frame by frame, until no window is.
    while (GameManager::IsOpenWindow())
        co_await NextFrame();
    ctrl->BackMenu();
    step = EStep::EndMenu;
}

Task MenuReliefCtrl::_procReturnQuestion()
{
    step = EStep::ReturnOtherMenuQuestion_Main;
    // The task ends at once and step stays at its _Main value until the answer arrives. Leaving
    // then goes through _procBackMenu, staying returns to RequestWait.
    AskLeave(Bind(this, [](MenuReliefCtrl& self, bool isLeaving) {
        self.step = isLeaving ? EStep::BackMenu_Ready : EStep::RequestWait;
    }));
    // This makes the function a coroutine, as it has nothing to wait for; without it, it would
    // have to return a Task of its own.
    co_return;
}

} // namespace VQX::Menu
