#include "engine/base/Log.h"
#include "game/core/save/TutorialState.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Levels.h"
#include "game/data/player/PlayerRecord.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/resources/ResourceLoader.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuBGCtrl.h"
#include "game/ui/menu/MenuHooks.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"

// What the menu root offers its screens.
namespace VQX::Menu {
namespace {

// The way from the rank's own threshold to the next. The summary's experience is the player's total, as the server
// keeps it and the battle result writes it back, so the rank's threshold comes off both ends, as on the result's rank
// page; an experience below that threshold already counts from it.
float ExpRatioOf(const ResponseUserMixedData& player)
{
    const std::shared_ptr<MASTER_DATA_RANK> rank = GameManager::GetMasterSack().GetRank(player.rank);
    const int reached = rank && rank->Exp() <= player.exp ? rank->Exp() : 0;
    return RatioOf(player.exp - reached, player.exp + player.remainin_exp - reached);
}

} // namespace

void MenuSceneCtrl::AdoptStatusBar(Ref<MenuScene> screen)
{
    statusBar = screen.As<MenuStatusBar>();
    const auto dispatcherOf = [this](ButtonHandler MenuSceneCtrl::* handler) {
        return Bind(this, &MenuSceneCtrl::RunHandler, handler);
    };
    statusBar->SetPushLeftButtonCallback(dispatcherOf(&MenuSceneCtrl::callbackPushLeftButton));
    statusBar->SetPushRightButtonCallback(dispatcherOf(&MenuSceneCtrl::callbackPushRightButton));
    statusBar->JumpMenu()->SetCtrl(this);
    ShowPlayerSummary();

    statusBarModeChange(StatusType::normal);
    SetIsVisibleStatusBarReturnButton(false);
    SetStatusBarRightButtonType(ERightButtonType::Menu);
    SetStatusBarType({});
    SetIsVisibleStatusBarInfo(false);
}

void MenuSceneCtrl::ShowPlayerSummary()
{
    if (const std::optional<ResponseUserMixedData> player = MenuStatusBar::LoadUserDataTemp())
        statusBar->SetUserData(*player, ExpRatioOf(*player));
    else
        Log::Info("ユーザーデータが読み込めなくて、statusBarを更新できません");
}

void MenuSceneCtrl::RunHandler(ButtonHandler MenuSceneCtrl::* handler)
{
    // A copy, since a handler may replace itself.
    if (const ButtonHandler current = this->*handler)
        current();
}

void MenuSceneCtrl::ResetStatusBar()
{
    statusBarModeChange(StatusType::normal);
    SetCallbackPushLeftButtonDefault();
    SetCallbackPushRightButtonDefault();
}

void MenuSceneCtrl::ApplyStatusBar(const MenuSceneInfo& info)
{
    SetIsVisibleStatusBarInfo(info.isVisibleStatusBarInfo);
    SetIsVisibleStatusBarReturnButton(info.isVisibleStatusBarReturnButton);
    SetStatusBarRightButtonType(info.statusBarRightButtonType);
    // A row's display set is all shown unless the row says otherwise, so on its own it would bring back a back button
    // that the row forbids, beside the screen's own.
    StatusBarParam shown = info.statusBarParam;
    shown.activReturnButton = shown.activReturnButton && info.isVisibleStatusBarReturnButton;
    SetStatusBarType(shown);
}

// The bar may be gone before a screen's clean-up runs, hence the tests in these.
void MenuSceneCtrl::SetIsVisibleStatusBarReturnButton(bool isVisible)
{
    if (statusBar)
        statusBar->SetVisibleLeftButton(isVisible && !menuHistory.empty());
}

void MenuSceneCtrl::SetStatusBarRightButtonType(ERightButtonType type)
{
    if (statusBar)
        statusBar->SetRightButtonType(type);
}

void MenuSceneCtrl::SetStatusBarType(const StatusBarParam& parameters)
{
    if (statusBar)
        statusBar->StatusBarType(parameters);
}

void MenuSceneCtrl::SetIsVisibleStatusBarInfo(bool isVisible)
{
    if (statusBar)
        statusBar->SetVisibleStatusInfo(isVisible);
}

void MenuSceneCtrl::statusBarModeChange(StatusType type)
{
    if (statusBar)
        statusBar->setType(type);
}

void MenuSceneCtrl::statusBarSetPVEData(const std::string& partyName, int power)
{
    if (statusBar)
        statusBar->setPVEData(partyName, power);
}

StatusType MenuSceneCtrl::getStatusType() const
{
    return statusBar ? statusBar->getNowType() : StatusType::normal;
}

void MenuSceneCtrl::SetCallbackPushLeftButtonDefault()
{
    callbackPushLeftButton = Bind(this, &MenuSceneCtrl::BackMenu);
}

void MenuSceneCtrl::SetCallbackPushRightButtonDefault()
{
    callbackPushRightButton = Bind(this, &MenuSceneCtrl::CallCallBackPushRightButtonDefault);
}

void MenuSceneCtrl::CallCallBackPushRightButtonDefault()
{
    if (IsAtRest() && !(nowMenuScene && nowMenuScene->IsOpenProcess()))
        Start(OpenJumpMenuAfterTutorial());
}

// The first lessons open the jump menu themselves, so only the later ones are waited for.
Task MenuSceneCtrl::OpenJumpMenuAfterTutorial()
{
    if (GetTutorialState().isLinkEnd)
        co_await WaitWhile([] { return GetTutorialState().isRun; });
    statusBar->JumpMenu()->OpenJumpMenu();
}

void MenuSceneCtrl::RequestChargeZelvoMoneyFlow()
{
    if (!IsBusy())
        step = EStep::ChargeZelvoMoneyFlow_Ready;
}

Task MenuSceneCtrl::_procChargeZelvoMoneyFlow()
{
    step = EStep::ChargeZelvoMoneyFlow_Main;
    SetIsRaycaterEnable(false);
    const Outcome<ContactResult> contactError;
    const ScopeExit endFlow([&] {
        SetIsRaycaterEnable(true);
        const bool leaves = contactError && contactError->errorAction == GameDefine::VQXErrorAction::ReturnTitle;
        step = leaves ? EStep::EndCtrl : EStep::RequestWait;
        if (leaves)
            RequestReturnTitle();
    });

    if (const auto charge = InstalledMenuHooks().chargeZelvoMoney)
        co_await charge(contactError.Setter());
}

TaskHandle MenuSceneCtrl::LoadBG_WWW(std::string url)
{
    bgCtrl->LoadBG_WWW(std::move(url));
    return Start(WaitForBackground());
}

Task MenuSceneCtrl::WaitForBackground(GameManager::Pace pace)
{
    co_await bgCtrl->AwaitBG(pace);
}

TaskHandle MenuSceneCtrl::LoadMenuVoice(MenuVoice kind)
{
    return Start(menuVoice.Load(kind, false));
}

TaskHandle MenuSceneCtrl::LoadAndPlayMenuVoice(MenuVoice kind)
{
    return Start(menuVoice.Load(kind, true));
}

void MenuSceneCtrl::PlayMenuVoiceIndex(int index)
{
    menuVoice.PlayIndex(index);
}

TaskHandle MenuSceneCtrl::UnLoadMenuVoice()
{
    return Start(menuVoice.Unload());
}

std::string MenuSceneCtrl::GetText(std::string_view id) const
{
    const ResourceLoader::TextBank bank = resourceLoader->GetTextBank(MenuDefine::CMN_TEXT_BANK_NAME);
    return bank ? bank->GetText(id) : std::string();
}

std::optional<std::string> MenuSceneCtrl::FindText(std::string_view id) const
{
    const ResourceLoader::TextBank bank = resourceLoader->GetTextBank(MenuDefine::CMN_TEXT_BANK_NAME);
    return bank ? bank->FindText(id) : std::nullopt;
}

std::string MenuSceneCtrl::GetText(int hash) const
{
    const ResourceLoader::TextBank bank = resourceLoader->GetTextBank(MenuDefine::CMN_TEXT_BANK_NAME);
    return bank ? bank->GetText(hash) : std::string();
}

std::string MenuText(std::string_view id)
{
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    return root ? root->GetText(id) : std::string();
}

} // namespace VQX::Menu
