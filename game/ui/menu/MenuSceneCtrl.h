#pragma once

#include "engine/base/Event.h"
#include "engine/base/Outcome.h"
#include "game/core/run/Hosting.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuTable.h"
#include "game/ui/menu/MenuVoice.h"
#include "game/ui/scenes/SceneNode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQX::ResourceUtil {
class ResourceLoader;
}

namespace VQX::Menu {

class MenuBGCtrl;
class MenuCommonEffect;
class MenuScene;
class MenuStatusBar;
struct ExchangeSettings;
struct MenuFriendSelectSettings;
struct MissionListSettings;
struct NestInvasionListSettings;
struct QuestStorySelectSettings;
struct SMenuPartySettings;

// The start argument of the menu root.
struct MenuSceneCtrlSettings {
    MenuDefine::EMenuType startMenuType = MenuDefine::EMenuType::None;
};

// The root of the menus. It shows one screen at a time, keeps the way back, and gives the screens what they share:
// the status bar, the background, the greeting voice and the menu texts. See docs/screens.md.
class MenuSceneCtrl : public SceneNode {
public:
    using EMenuType = MenuDefine::EMenuType;
    using MenuSceneCtrlSettings = Menu::MenuSceneCtrlSettings;
    using MenuVoice = Menu::MenuVoice;
    using ButtonHandler = std::function<void()>;

    // Only RequestWait takes requests. A request sets a _Ready step, and its task starts in the next update.
    enum class EStep {
        None = -1,
        StartUp,
        RequestWait,
        ChangeMenu_Ready,
        ChangeMenu_Main,
        ChargeZelvoMoneyFlow_Ready,
        ChargeZelvoMoneyFlow_Main,
        EndCtrl,
        ChangeHierarchy_Ready,
        ChangeHierarchy_Main,
        BackHierarchy_Ready,
        BackHierarchy_Main,
        Dialog_Open,
    };

    struct HistoryInfo {
        EMenuType menuType = EMenuType::None;
        SceneArgs startUpArg;
    };

    static constexpr const char* MENU_BG_EMPTY_ID = "ILT_BG_M_0000_00";
    static constexpr const char* MENU_BG_PLAY_CMN_EFFECT_ID = "ILT_BG_M_0000_00";
    static constexpr int MENU_HISTORY_MAX = 8;

    // None outside the menus.
    static Ref<MenuSceneCtrl> Instance();

    // "Home" or "Menu": from where the event screen was last entered.
    static void Set_PreviousScene(std::string name);

    MenuSceneCtrl();
    ~MenuSceneCtrl() override;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    EMenuType NowMenuType() const { return menuType; }
    Ref<MenuScene> NowMenuScene() const { return nowMenuScene; }
    const MenuSceneInfo* GetMenuSceneInfo(EMenuType type) const;
    EStep Step() const { return step; }
    void SetStep(EStep newStep) { step = newStep; }
    // Busy until a change of screen has ended, whatever a sub-screen host sets the step to while it opens its first
    // sub-screen within the change.
    bool IsBusy() const { return step != EStep::RequestWait || static_cast<bool>(changeTask); }
    // Idle, with no window, load, call or spending under way: a request for another screen is taken.
    bool IsAtRest() const;
    bool IsBusyButtonPushDiableMode() const { return isBusyButtonPushDisableMode; }
    // Whether every button has to ignore presses just now.
    bool BlocksButtons() const { return isBusyButtonPushDisableMode && IsBusy() && step != EStep::Dialog_Open; }

    // Requests are dropped while the root is busy. Only a forced one reloads the current screen.
    void RequestChangeMenu(EMenuType type, bool isAddHistory = true, SceneArgs arguments = {}, bool isForced = false);
    void RequestChangeMenu_NestInvList(const NestInvasionListSettings& settings);
    void RequestChangeMenu_Party(const SMenuPartySettings& settings);
    void RequestChangeMenu_Exchange(const ExchangeSettings& settings);
    void RequestChangeMenu_FriendSelect(const MenuFriendSelectSettings& settings);
    void RequestChangeMenu_Mission(const MissionListSettings& settings);
    void RequestChangeMenu_QuestStoryDetailSelect(const QuestStorySelectSettings& settings);
    void RequestChangeMenu_QuestSpecialDetailSelect(std::string kindID, std::string pickupQuestDetailID = {});
    void RequestChangeMenu_ReinforceUnit(int userUnitCardID);
    void BackMenu();
    void RequestReturnTitle();
    bool IsRequestReturnTitle() const { return isRequestReturnTitle; }
    void RequestChargeZelvoMoneyFlow();

    // Entry 0 is the newest.
    int HistoryNum() const { return static_cast<int>(menuHistory.size()); }
    HistoryInfo GetHistory(int index) const;
    void AddHistory(HistoryInfo entry);
    void RemoveHistoryHead();

    // The switch over all touches on the current screen and the status bar.
    bool IsRaycaterEnable() const { return bRaycasterEnable; }
    void SetIsRaycaterEnable(bool isEnabled);
    bool IsStatusBarRaycaster() const { return statusBarRaycaster; }
    void SetIsStatusBarRaycaster(bool isEnabled);

    // The status bar. Each change of screen sets all of this anew, before the screen's start-up.
    Ref<MenuStatusBar> StatusBar() const { return statusBar; }
    // The button shows only if there is a way back at this moment.
    void SetIsVisibleStatusBarReturnButton(bool isVisible);
    void SetStatusBarRightButtonType(ERightButtonType type);
    void SetStatusBarType(const StatusBarParam& parameters);
    void SetIsVisibleStatusBarInfo(bool isVisible);
    void statusBarModeChange(StatusType type);
    void statusBarSetPVEData(const std::string& partyName, int power);
    StatusType getStatusType() const;
    void SetCallbackPushLeftButton(ButtonHandler handler) { callbackPushLeftButton = std::move(handler); }
    void SetCallbackPushLeftButtonDefault();
    void SetCallbackPushRightButton(ButtonHandler handler) { callbackPushRightButton = std::move(handler); }
    void SetCallbackPushRightButtonDefault();
    // Opens the jump menu, whatever handler the right button has.
    void CallCallBackPushRightButtonDefault();

    // Replaces the background with a picture from the web.
    TaskHandle LoadBG_WWW(std::string url);

    TaskHandle LoadMenuVoice(MenuVoice kind);
    TaskHandle LoadAndPlayMenuVoice(MenuVoice kind);
    void PlayMenuVoiceIndex(int index);
    // For a screen's clean-up.
    TaskHandle UnLoadMenuVoice();

    // From the menu text bank; a text that it lacks is a fault.
    std::string GetText(std::string_view id) const;
    std::string GetText(int hash) const;
    // For texts that content may or may not give, such as one for a group that the server names.
    std::optional<std::string> FindText(std::string_view id) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct RequestChangeMenuOption {
        EMenuType menuType = EMenuType::Home;
        bool isAddHistory = false;
        SceneArgs inArg;
    };

    using Adopter = void (MenuSceneCtrl::*)(Ref<MenuScene> screen);

    // A callback for a child's load: puts the screen under this root at that order, and hands it to `adopt`.
    DelegateLoadedChildScene Adopting(int sortOrder, Adopter adopt);
    void AdoptScreen(Ref<MenuScene> screen);
    void AdoptStatusBar(Ref<MenuScene> screen);
    void AdoptCommonEffect(Ref<MenuScene> screen);

    // Start-up
    Task LoadCommonResource(Outcome<ContactResult> failure);
    Task LoadSharedLayers(Outcome<ContactResult> failure);
    void OpenFirstScreen(EMenuType startMenuType);

    // Changing screens
    void AcceptChange(RequestChangeMenuOption request);
    void RefuseWhileBusy(EMenuType type) const;
    Task _procChangeMenu(RequestChangeMenuOption request);
    Task LeaveScreen(bool isAddHistory);
    Task EnterScreen(MenuSceneInfo info, SceneArgs arguments);
    Task ShowBackground(std::string id, GameManager::Pace pace);
    Task WaitForBackground(GameManager::Pace pace = GameManager::Pace::NextLook);
    Task LoadScreen(MenuSceneInfo info, SceneArgs arguments);
    Task FadeScreenIn();

    void OnSystemWindowOpen();
    void OnSystemWindowClose();

    // Services
    void ShowPlayerSummary();
    void ResetStatusBar();
    void ApplyStatusBar(const MenuSceneInfo& info);
    void RunHandler(ButtonHandler MenuSceneCtrl::* handler);
    Task OpenJumpMenuAfterTutorial();
    Task _procChargeZelvoMoneyFlow();

    EStep step = EStep::None;
    EMenuType menuType = EMenuType::None;
    Ref<MenuScene> nowMenuScene;
    RequestChangeMenuOption requestChangeMenuOpt;
    TaskHandle changeTask;
    std::vector<HistoryInfo> menuHistory;
    bool isRequestReturnTitle = false;

    bool bRaycasterEnable = true;
    bool statusBarRaycaster = false;
    bool isBusyButtonPushDisableMode = true;
    bool isOpenSystemWindowRaycastMemory = false;
    Subscription windowOpenSubscription{};
    Subscription windowCloseSubscription{};

    std::unique_ptr<ResourceUtil::ResourceLoader> resourceLoader;
    Asset<MenuSceneRootTableAsset> infoTable;
    std::unique_ptr<MenuBGCtrl> bgCtrl;
    Ref<MenuCommonEffect> commonEffect;
    MenuVoicePlayer menuVoice;

    Ref<MenuStatusBar> statusBar;
    ButtonHandler callbackPushLeftButton;
    ButtonHandler callbackPushRightButton;
};

EnumNames NamesOf(MenuSceneCtrl::EStep);

// The root's GetText. Empty outside the menus.
std::string MenuText(std::string_view id);

} // namespace VQX::Menu
