/*
 * Runs the shortcut menu that lies over the menu screens and jumps from one to another. Init
 * clones a button for each configured shortcut, and a press passes through OnPush, OnJumpMenu and
 * OnJumpChecked to Jump, which asks the root for the new screen. Opening and Closing switch
 * touches and the root's step, and Closing also undoes what Jump switched off. The chosen kind
 * travels in sendMenu from Jump to AdjustHistory, which uses it once to trim the way back.
 */
#include "game/ui/menu/JumpMenuCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "game/core/save/TutorialState.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/player/UserData.h"
#include "game/network/HttpDefine.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/ui/menu/MenuHooks.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <array>

namespace VQX::Menu {
namespace {

using MenuDefine::EMenuType;
using JumpMenu = JumpMenuParam::JumpMenu;

// The limit on the wait in Opening, so that an animation that never reaches its end cannot keep
// the root in its dialog step.
constexpr float LongestOpeningSeconds = 3;

// By the number of the kind.
constexpr std::array menuTypeList = {
    EMenuType::Home,           EMenuType::Favorite, EMenuType::HomeBgChange,  EMenuType::None,
    EMenuType::ProfileSetting, EMenuType::ItemList, EMenuType::FormationList, EMenuType::Other,
    EMenuType::Option,         EMenuType::Title,
};

EMenuType DestinationOf(JumpMenu kind)
{
    // The kind's number is the position in the table, so entries must keep their order. Number 1
    // gives Favorite, 3 gives None, and a number past the end, or a negative one turned into a
    // huge index, gives None too.
    const auto index = static_cast<std::size_t>(kind);
    return index < menuTypeList.size() ? menuTypeList[index] : EMenuType::None;
}

// Leaves the party screen on the way to a battle: what was chosen for that battle is forgotten.
void AbandonSortie(MenuSceneCtrl& root)
{
    const EMenuType previous = root.GetHistory(0).menuType;
    if (previous == EMenuType::Tower) {
        GameManager::GetUserData().SetSelectTowerFloor(nullptr);
        GameManager::GetUserData().SetTowerTemporaryId(0);
    } else if (previous == EMenuType::FriendSelect) {
        root.RemoveHistoryHead();
    }
}

bool IsPreparingSortie(EMenuType screen)
{
    // Without the hook no battle counts as being prepared.
    const auto isPreparing = InstalledMenuHooks().isPreparingSortie;
    return screen == EMenuType::Party && isPreparing && isPreparing();
}

} // namespace

VQX_COMPONENT(JumpMenuCtrl, "VQX.Menu.JumpMenuCtrl");

void JumpMenuCtrl::OnCreate()
{
    MenuScene::OnCreate();
    Init();
}

void JumpMenuCtrl::Init()
{
    // Only the first call does the work; a second would clone all the shortcuts again.
    if (std::exchange(isInit, true))
        return;

    anim = Find<Animator>("anchor_Jump_Menu/anim_Jump_Menu");
    // The first child serves as the template. It stays hidden itself, and each clone is switched
    // on separately.
    const Ref<GameObject> buttonBase = anim->Find("Image_base/Contents")->Child(0);
    buttonBase->SetActive(false);
    for (int index = 0; index < GameManager::GetJumpMenuOrderNum(); ++index)
        AddShortcut(*buttonBase, GameManager::GetJumpMenuOrder(index));

    FindOrAdd<ButtonController>(*this, "BG_base")->SetPushCallback(Bind(this, &JumpMenuCtrl::CloseJumpMenu));
    SetMenuActive(false);
}

void JumpMenuCtrl::AddShortcut(const GameObject& original, JumpMenu kind)
{
    const std::string name(NameOf(kind));
    const std::string label = Substitute(TutorialLabel::BTN_RCV_JUMP_MENU_DATA, name);
    const Ref<GameObject> object = original.Clone(original.Parent());
    object->SetName("Button_Jump_" + name);
    object->SetActive(true);
    object->Find<ImageAssetController>("gfx/Image_Icon")->SetImage(static_cast<int>(kind));

    const Ref<ButtonController> button = object->GetComponent<ButtonController>();
    button->Set(MenuText(label), name, Bind(this, &JumpMenuCtrl::OnPush, kind));
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    object->GetOrAddComponent<AdventureButtonReceiver>()->LabelID = label;
    btnList.push_back({kind, button});
}

void JumpMenuCtrl::OnEnable()
{
    // The menu can be enabled before it has been given its root.
    if (!ctrl)
        return;
    Log::Info("* Now Scene:{0}", NameOf(ctrl->NowMenuType()));
    for (const auto& [kind, button] : btnList) {
        const bool isOutOfService = kind == JumpMenu::Infomation && HttpDefine::GetDontCommunication();
        // The shortcut to the current screen is disabled: on ItemList, the button that leads to
        // ItemList cannot be pressed.
        button->SetEnable(DestinationOf(kind) != ctrl->NowMenuType() && !isOutOfService);
    }
}

void JumpMenuCtrl::OpenJumpMenu()
{
    if (ctrl->IsBusy())
        return;
    SetMenuActive(true);
    Start(Opening());
}

Task JumpMenuCtrl::Opening()
{
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    ctrl->SetIsRaycaterEnable(false);
    isOpen = false;
    // Runs however the task ends, also when it is stopped halfway, so touches do not stay off. The
    // root may be gone by then, hence the check.
    const ScopeExit restoreInput([this] {
        if (!ctrl)
            return;
        ctrl->SetIsStatusBarRaycaster(true);
        ctrl->SetIsRaycaterEnable(true);
    });

    const double giveUpTime = Time::Elapsed() + LongestOpeningSeconds;
    // A normalized time of 1 means that the state has played through once.
    co_await WaitWhile(
        [&] { return anim->GetCurrentAnimatorStateInfo().normalizedTime < 1 && Time::Elapsed() < giveUpTime; });
    co_await NextFrame();
    isOpen = true;
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
}

void JumpMenuCtrl::CloseJumpMenu()
{
    if (IsActiveInHierarchy())
        Start(Closing());
}

Task JumpMenuCtrl::Closing()
{
    co_await NextFrame();
    isOpen = false;
    SetMenuActive(false);
    // Jump turns the status bar's touches off, and this turns them on again.
    ctrl->SetIsStatusBarRaycaster(true);
    // Only the step that Opening set is taken back. If something else has moved the root on in the
    // meantime, such as the change that Jump requested a frame earlier, its step stays.
    if (ctrl->Step() == MenuSceneCtrl::EStep::Dialog_Open)
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
}

void JumpMenuCtrl::OnPush(JumpMenu kind)
{
    if (kind == JumpMenu::Title) {
        ctrl->RequestReturnTitle();
    } else if (kind == JumpMenu::Infomation) {
        CloseJumpMenu();
        if (const auto showNotices = InstalledMenuHooks().showNotices)
            showNotices();
    } else {
        // The kind goes through its name because OnJumpMenu takes a text label, which it parses
        // back.
        OnJumpMenu(std::string(NameOf(kind)));
    }
}

void JumpMenuCtrl::OnJumpMenu(const std::string& label)
{
    // A label that names no kind becomes JumpMenu::None. A kind without a destination only closes
    // the menu.
    const JumpMenu kind = ParseEnum<JumpMenu>(label).value_or(JumpMenu::None);
    if (DestinationOf(kind) == EMenuType::None)
        CloseJumpMenu();
    else if (const auto check = JumpCheckCallBack)
        check(Bind(this, &JumpMenuCtrl::OnJumpChecked, kind));
    else
        OnJumpChecked(kind, true);
}

void JumpMenuCtrl::OnJumpChecked(JumpMenu kind, bool mayJump)
{
    if (mayJump)
        ctrl->Start(Jump(kind));
    else
        CloseJumpMenu();
}

Task JumpMenuCtrl::Jump(JumpMenu kind)
{
    GameManager::GetUserData().ClearRaidData();
    GameManager::GetUserData().ClearPrepareReceiveQuestData();
    ctrl->SetIsStatusBarRaycaster(false);
    co_await WaitWhile([] { return GetTutorialState().isRun; });

    // Read after the wait, so that it is the screen in place once the tutorial has ended.
    const EMenuType screen = ctrl->NowMenuType();
    const bool isSortie = IsPreparingSortie(screen);
    if (isSortie)
        AbandonSortie(*ctrl);

    // The root itself keeps no way back to the growth board or the dressing room.
    sendMenu = kind;
    // AdjustHistory acts only while sendMenu is set, so it is assigned before this request. The
    // second argument is false when leaving a prepared battle or the friend selection.
    ctrl->RequestChangeMenu(DestinationOf(kind), !isSortie && screen != EMenuType::FriendSelect, {}, true);
    CloseJumpMenu();
}

std::optional<JumpMenuCtrl::History> JumpMenuCtrl::AdjustHistory(const History& history)
{
    // Taken and reset together, so that a later change of screen that is not a jump finds None and
    // gets no adjusted history.
    const JumpMenu kind = std::exchange(sendMenu, JumpMenu::None);
    if (kind == JumpMenu::None)
        return {};
    // An empty history clears the way back, unlike the empty optional above, which offers no
    // replacement.
    if (kind == JumpMenu::Home)
        return History{};

    History kept;
    // Entries are copied, so clearing the start arguments leaves the given history unchanged.
    // Everything after the first Home is dropped.
    for (MenuSceneCtrl::HistoryInfo entry : history) {
        if (entry.menuType == EMenuType::PvEMatchMenu || entry.menuType == EMenuType::QuestEvent)
            entry.startUpArg.clear();
        kept.push_back(entry);
        if (entry.menuType == EMenuType::Home)
            break;
    }
    // Keeps back from leading to the screen just opened. Jumping to ItemList with ItemList, Party,
    // Home, Other leaves Party, Home.
    if (!kept.empty() && kept.front().menuType == DestinationOf(kind))
        kept.erase(kept.begin());
    return kept;
}

} // namespace VQX::Menu
