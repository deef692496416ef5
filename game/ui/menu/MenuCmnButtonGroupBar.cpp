/*
 * Runs the home menu bar from its opening to its close and turns each button press into a change
 * of menu, a return to the title or a web page. Open blocks input and starts PlayOpening, which
 * gives input back and marks the bar as open. Presses pass through TakeLock, so a second one is
 * dropped while the first still holds the lock. Show clears that lock whenever the bar appears or
 * disappears.
 */
#include "game/ui/menu/MenuCmnButtonGroupBar.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/core/define/Display.h"
#include "game/core/save/PrefsData.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/network/HttpDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/web/ExternalBrowser.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

namespace HttpDefine = Network::HttpDefine;

// The rest between the end of the animation and the moment the bar counts as open.
constexpr float OpeningRestSeconds = 0.1f;

} // namespace

VQX_COMPONENT(MenuCmnButtonGroupBar, "VQX.Menu.MenuCmnButtonGroupBar");

void MenuCmnButtonGroupBar::OnCreate()
{
    MenuScene::OnCreate();
    anchorBG_GO = Find("anchor_bg");
    anchorMain_GO = Find("anchor_HomeMenu");
    // Not forced, so a tap on the background during the opening does nothing.
    anchorBG_GO->Find<ButtonController>("anim_bg/collision/button")
        ->SetPushCallback(Bind(this, &MenuCmnButtonGroupBar::Close, false));
    BindSlots();
    Show(false);
}

// The place in the array is the slot number: slot 5 is "Button_menu005" and opens Episode. Slots 4
// and 11 have no action. Moving an entry moves its action to another button.
void MenuCmnButtonGroupBar::BindSlots()
{
    using Bar = MenuCmnButtonGroupBar;
    using enum MenuDefine::EMenuType;
    // A slot without an action is hidden.
    const std::array<ButtonController::PushCallback, BUTTON_MAX> actions = {
        Bind(this, &Bar::OnPushMenu, ProfileSetting),
        Bind(this, &Bar::OnPushMenu, Favorite),
        Bind(this, &Bar::OnPushMenu, ItemList),
        Bind(this, &Bar::OnPushMenu, Option),
        nullptr,
        Bind(this, &Bar::OnPushMenu, Episode),
        Bind(this, &Bar::OnPushHelp),
        Bind(this, &Bar::OnPushInquiry),
        Bind(this, &Bar::OnPushMenu, Other),
        Bind(this, &Bar::OnPushTitle),
        Bind(this, &Bar::OnPushAccountLink),
        nullptr,
        Bind(this, &Bar::OnPushMenu, HomeBgChange),
    };
    const Ref<GameObject> slots = anchorMain_GO->Find("anim_HomeMenu/Image_base/Contents");
    for (int slot = 0; slot < BUTTON_MAX; ++slot) {
        const Ref<ButtonController> button = slots->Find<ButtonController>(Format("Button_menu{0:000}", slot));
        button->SetPushCallback(actions[slot]);
        button->SetActive(actions[slot] != nullptr);
    }
}

void MenuCmnButtonGroupBar::Open()
{
    // The status bar stays blocked until Close, the menu root only until PlayOpening ends.
    ctrl->SetIsStatusBarRaycaster(false);
    ctrl->SetIsRaycaterEnable(false);
    SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_BUTTON_GROUP_BAR);
    Show(true);
    // Needed on a reopening, because OnPushMenu turns these raycasts off and leaves them off.
    SetRaycastEnable(true);
    // An earlier opening must not go on beside the new one, or it would set isOpen too soon.
    opening.Stop();
    opening = Start(PlayOpening());
}

Task MenuCmnButtonGroupBar::PlayOpening()
{
    co_await TriggerAndWait(anchorMain_GO->Find<Animator>("anim_HomeMenu"), "Animation_Home_Menu_In");
    co_await WaitSeconds(OpeningRestSeconds);
    isOpen = true;
    ctrl->SetIsRaycaterEnable(true);
    SetRaycastEnable(true);
}

void MenuCmnButtonGroupBar::Close(bool isForced)
{
    if (!isOpen && !isForced)
        return;
    // A stopped opening never reaches its last lines, so the root's raycaster is turned on here
    // instead.
    if (opening) {
        opening.Stop();
        ctrl->SetIsRaycaterEnable(true);
    }
    ctrl->SetIsStatusBarRaycaster(true);
    isOpen = false;
    Show(false);
}

void MenuCmnButtonGroupBar::Show(bool isShown)
{
    anchorBG_GO->SetActive(isShown);
    anchorMain_GO->SetActive(isShown);
    SetIsButtonLock(false);
}

void MenuCmnButtonGroupBar::SetIsButtonLock(bool isLocked)
{
    // Logged before the assignment, since the message shows both the new value and the old one.
    Log::Info("ボタン切り替え {0} 切り替え前 {1}", isLocked, isButtonLock);
    isButtonLock = isLocked;
}

bool MenuCmnButtonGroupBar::TakeLock(std::string_view action)
{
    if (isButtonLock) {
        Log::Info("ボタンがロックされています:{0}", action);
        return false;
    }
    SetIsButtonLock(true);
    return true;
}

// Does not release the lock itself: the press normally ends with the bar closing, and Show clears
// it then.
void MenuCmnButtonGroupBar::OnPushMenu(MenuDefine::EMenuType type)
{
    if (!TakeLock("メニュー切り替え"))
        return;
    SetRaycastEnable(false);
    ctrl->RequestChangeMenu(type);
}

void MenuCmnButtonGroupBar::OnPushTitle()
{
    if (TakeLock("タイトルへ戻る"))
        ctrl->RequestReturnTitle();
}

void MenuCmnButtonGroupBar::OnPushHelp()
{
    Start(OpenWebView(GameManager::GetMasterStr_Url("HELP"), false, {}, false));
}

void MenuCmnButtonGroupBar::OnPushInquiry()
{
    Start(OpenWebView(HttpDefine::OSTREL_OFFLINE_INQUIRY_URL(), true, {}, false));
}

void MenuCmnButtonGroupBar::OnPushAccountLink()
{
    // If the device's id cannot be loaded, the press ends here without taking the lock.
    PrefsData::DATA_UUID device;
    if (PrefsData::LoadUUID(device) == PrefsData::EResult::Success)
        Start(OpenWebView(HttpDefine::CreateLinkRegistURL(device.UUID()), false, {}, true));
}

Task MenuCmnButtonGroupBar::OpenWebView(std::string url, bool isAPIURL, SysWebViewWindow::EndCallback callback,
                                        bool hideBackButton)
{
    if (!TakeLock("ウェブビュー開く"))
        co_return;
    SetRaycastEnable(false);
    // An empty address opens nothing but still reaches the two lines that give back the raycasts
    // and the lock.
    if (!url.empty()) {
        co_await GameManager::CreateWebViewWindow(
            {.url = url, .isAPIURL = isAPIURL, .endCallback = callback, .hideBackButton = hideBackButton});
    }
    SetRaycastEnable(true);
    SetIsButtonLock(false);
}

void MenuCmnButtonGroupBar::OpenWebBrowser(const std::string& url)
{
    // Here the lock covers only the call that opens the browser, not the time spent there.
    if (!TakeLock("ブラウザ開く"))
        return;
    if (!url.empty())
        OpenInBrowser(url);
    SetIsButtonLock(false);
}

} // namespace VQX::Menu
