/*
 * Builds the strip's widgets from the scene's objects and keeps them current from two sides: the
 * player's data, through a change event and a per-frame look at the name flag, and the menu root,
 * through the setters. Presses of the two buttons end in the bar's own handlers, which pass them
 * on to the callbacks that the root stored. OnCreate has to run before the setters, since they use
 * the widgets it finds. Several setters switch the same objects, so the last call decides what is
 * seen.
 */
#include "game/ui/menu/MenuStatusBar.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Input.h"
#include "game/core/save/TutorialState.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/UserData.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using SoundDefine::ESECommonUI;

// Shared because the two static functions for the back button have no bar to ask. Each bar puts
// its own button here in OnCreate, so a later bar takes the place of an earlier one.
PerRun<Ref<ButtonController>> sharedReturnButton;

// Logs a missing button but still returns the null, so callers have to test the result.
Ref<ButtonController> ReturnButtonOrComplain()
{
    if (!*sharedReturnButton)
        Log::Error("return_Buttonがないです");
    return *sharedReturnButton;
}

} // namespace

VQX_COMPONENT(MenuStatusBar, "VQX.Menu.MenuStatusBar");

// The player's block is found before the subscription is made, because the event handler writes
// straight into its widgets.
void MenuStatusBar::OnCreate()
{
    MenuScene::OnCreate();
    statusObj = Find("Asset_statusBar");
    btnObj = Find("Asset_buttonSets");
    pveDataObj = Find("Asset_PvEData");
    FindPlayerBlock();
    FollowPlayerData();

    return_Button = FindOrAdd<ButtonController>(btnObj, "Button_Back");
    menu_Button = FindOrAdd<ButtonController>(btnObj, "Button_menu");
    home_Button = FindOrAdd<ButtonController>(btnObj, "Button_home");
    *sharedReturnButton = return_Button;
    FindOrAdd<AdventureButtonReceiver>(home_Button, "")->LabelID = TutorialLabel::BTN_RCV_STATUS_HOME;
    SetUpButtons();

    jumpMenuCtrl = FindOrAdd<JumpMenuCtrl>(*this, "Asset_Jump_Menu");
    jumpMenuCtrl->Init();
    AddChildMenuScene(jumpMenuCtrl);
}

// The event belongs to the user data and not to the bar, so the bar has to take its handler out
// itself.
void MenuStatusBar::OnDestroy()
{
    MenuScene::OnDestroy();
    GameManager::GetUserData().changeValueEvent.Unsubscribe(playerSubscription);
}

// Both are polled. A back press that comes while TakesBackKey refuses it is dropped, not kept for
// later.
void MenuStatusBar::OnUpdate()
{
    if (Input::BackPressed() && TakesBackKey())
        OnBackKey();
    if (GameDefine::isNameChange())
        RefreshChangedName();
}

void MenuStatusBar::FindPlayerBlock()
{
    const Ref<GameObject> player = statusObj->Find("Asset_player");
    status_UI = {.player = player,
                 .playerName_Text = FindOrAdd<TextController>(player, "Text_playerName"),
                 .playerRenk_Text = FindOrAdd<TextController>(player, "Image/Text_rank"),
                 .playerExpDigit_Image = FindOrAdd<UINumberTexture>(player, "Asset_Exp/Asset_Num/Contents"),
                 .playerExp_Gauge = FindOrAdd<GaugeController>(player, "Asset_Exp/Gauge")};

    // The label lies among the digit images, so it is taken out before the first number is set.
    const Ref<UINumberTexture> digits = status_UI.playerExpDigit_Image;
    digits->ExcludeImageAsset(digits->Find<ImageAssetController>("Image_TextLabel_Next"));
}

void MenuStatusBar::FollowPlayerData()
{
    using Value = UserData::ChangeValue;
    using enum UserData::EChangeValueType;

    // Only the second value is used. The kind decides which type it must hold: text for the name,
    // int for the rank and the remaining experience, double for the ratio. std::get throws on a
    // mismatch, so a sender has to keep to these pairs.
    const auto show = [](MenuStatusBar& bar, const Value&, const Value& value, UserData::EChangeValueType kind) {
        if (kind == UserName)
            bar.ShowName(std::get<std::string>(value));
        else if (kind == UserRank)
            bar.status_UI.playerRenk_Text->SetText(std::to_string(std::get<int>(value)));
        else if (kind == UserRankExpRemain)
            bar.status_UI.playerExpDigit_Image->SetNum(std::get<int>(value));
        else if (kind == UserRankExpRatio)
            bar.status_UI.playerExp_Gauge->SetRatio(static_cast<float>(std::get<double>(value)));
    };
    playerSubscription = GameManager::GetUserData().changeValueEvent.Subscribe(Bind(this, show));
}

// Sets in one go what the change event updates piece by piece. The digits show the experience
// still missing, while the gauge shows the way covered: with a threshold of 1000, 1200 experience
// and 300 remaining, the digits read 300 and the ratio comes from 200 of 500, so 0.4.
void MenuStatusBar::SetUserData(const ResponseUserMixedData& player, float expRatio)
{
    ShowName(player.user_name);
    status_UI.playerRenk_Text->SetText(std::to_string(player.rank));
    status_UI.playerExpDigit_Image->SetNum(player.remainin_exp);
    status_UI.playerExp_Gauge->SetRatio(expRatio);
}

// Every change of the name goes through here, so that tempName matches the text and
// RefreshChangedName can compare against it.
void MenuStatusBar::ShowName(std::string name)
{
    tempName = std::move(name);
    status_UI.playerName_Text->SetText(tempName);
}

std::optional<ResponseUserMixedData> MenuStatusBar::LoadUserDataTemp()
{
    PrefsData::DATA_USER record;
    if (PrefsData::LoadTempUserData(record) != PrefsData::EResult::Success) {
        Log::Info("ユーザーデータ取得失敗");
        return {};
    }
    Log::Info("ユーザーデータ取得");
    return *record.user_mixed_data;
}

// While the file cannot be read, the flag stays and the next frame tries again.
void MenuStatusBar::RefreshChangedName()
{
    const std::optional<ResponseUserMixedData> player = LoadUserDataTemp();
    if (!player)
        return;
    GameDefine::isNameChange() = false;
    // The change event may have shown the new name already, in which case only the flag had to be
    // cleared.
    if (player->user_name != tempName)
        ShowName(player->user_name);
}

// Runs at creation and again on each setType. The buttons are bound to the bar's own handlers,
// which read the stored callbacks at the time of the press, so the callbacks can be replaced
// without coming back here.
void MenuStatusBar::SetUpButtons()
{
    return_Button->SetPushCallback(Bind(this, &MenuStatusBar::OnPushBack));
    return_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    home_Button->SetPushCallback(Bind(this, &MenuStatusBar::OnPushHome));
    home_Button->SetPushCmnSEType(ESECommonUI::HomeButton);
    HideMenuButton();
}

// Being inactive is what keeps this button away: SetRightButtonType may make it visible again
// later, but does not activate it.
void MenuStatusBar::HideMenuButton()
{
    menu_Button->SetVisible(false, true);
    menu_Button->SetActive(false);
    menu_Button->SetEnable(false);
}

// Formation hides the buttons and the player's block. PvE_EnemyPlayer keeps the back button, but
// swaps the player's block for the opponent's and drops the home button.
void MenuStatusBar::setType(StatusType type)
{
    using enum StatusType;

    nowType = type;
    // Written for every type, so leaving Home brings the block back from -115 to 0.
    statusObj->GetComponent<RectTransform>()->SetAnchoredPosition({type == Home ? -USER_INFO_POSX : 0, 0});
    statusObj->SetActive(type == normal || type == MultiRaid || type == Home);
    btnObj->SetActive(type != Formation);
    home_Button->SetActive(type != PvE_EnemyPlayer);
    if (pveDataObj)
        pveDataObj->SetActive(type == PvE_EnemyPlayer);
    SetUpButtons();
}

// The name's object lies inside statusObj, so activUserName has no visible effect while
// activStatusBar is false. That last flag also replaces what setType chose for statusObj.
void MenuStatusBar::StatusBarType(const StatusBarParam& parameters)
{
    SetVisibleLeftButton(parameters.activReturnButton);
    SetRightButtonType(parameters.buttonType);
    status_UI.player->SetActive(parameters.activUserName);
    SetVisibleStatusInfo(parameters.activStatusBar);
}

void MenuStatusBar::SetRightButtonType(ERightButtonType type)
{
    menu_Button->SetVisible(type == ERightButtonType::Menu, true);
    // Menu and Home both show this button. It is made visible, not active, so it stays away while
    // setType holds it inactive for PvE_EnemyPlayer.
    home_Button->SetVisible(type != ERightButtonType::None, true);
}

void MenuStatusBar::SetVisibleLeftButton(bool isVisible)
{
    return_Button->SetVisible(isVisible, true);
}

void MenuStatusBar::SetVisibleStatusInfo(bool isVisible)
{
    statusObj->SetActive(isVisible);
}

void MenuStatusBar::setPVEData(const std::string& partyName, int power)
{
    HideMenuButton();
    // The block is optional in the scene, as is each of its texts, and a missing one is passed
    // over.
    if (!pveDataObj)
        return;
    if (const Ref<TextController> name = pveDataObj->Find<TextController>("Asset_enemy/Text_enemyName"))
        name->SetText(partyName);
    if (const Ref<TextController> shown = pveDataObj->Find<TextController>("Asset_enemy/Text_power"))
        shown->SetText(std::to_string(power));
}

void MenuStatusBar::SetEnableLeftButton(bool isEnabled)
{
    if (const Ref<ButtonController> button = ReturnButtonOrComplain())
        button->SetEnable(isEnabled);
}

// Without a button the answer is false, the same as for a disabled one.
bool MenuStatusBar::GetEnableLeftButton()
{
    const Ref<ButtonController> button = ReturnButtonOrComplain();
    return button && button->IsEnable();
}

// The key is refused without a menu root, while the root is busy, during a scene load, under an
// open window and while a tutorial runs. The test of ctrl comes first because the next one
// dereferences it.
bool MenuStatusBar::TakesBackKey() const
{
    return ctrl && !ctrl->IsBusy() && !GameManager::IsLoadingScene() && !GameManager::IsOpenWindow() &&
           !GetTutorialState().isRun;
}

// One press does one thing, in this order: close the jump menu, press the screen's own back
// button, press the bar's.
void MenuStatusBar::OnBackKey()
{
    Log::Info("** OnEscape retBtn:{0} vis:{1} raycaster:{2} exBack:{3}", return_Button->Name(),
              return_Button->IsVisible(), IsRaycasterEnabled(), ExBackBtnCtrl ? ExBackBtnCtrl->Name() : "");

    if (jumpMenuCtrl->IsOpen()) {
        jumpMenuCtrl->CloseJumpMenu();
    } else if (ExBackBtnCtrl) {
        // Tested inside the branch on purpose of order: a screen's own button that is hidden or
        // disabled uses up the press, which does not fall through to the bar's button.
        if (ExBackBtnCtrl->IsVisible() && ExBackBtnCtrl->IsEnable())
            ExBackBtnCtrl->CallPushClick();
    } else if (return_Button->IsVisible() && IsRaycasterEnabled()) {
        return_Button->CallPushClick();
    }
}

void MenuStatusBar::OnPushBack()
{
    // SelectHome overrides the stored callback: while it holds, going back means a change to the
    // home screen.
    if (MenuDefine::SelectHome())
        ctrl->RequestChangeMenu(MenuDefine::EMenuType::Home);
    else if (pushLeftButtonCallback)
        pushLeftButtonCallback();
}

// Despite the button's name, this runs the right-hand callback, whatever the menu root has put
// there.
void MenuStatusBar::OnPushHome()
{
    if (pushRightButtonCallback)
        pushRightButtonCallback();
}

} // namespace VQX::Menu
