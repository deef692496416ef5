#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/player/PlayerFwd.h"
#include "game/menus/growth/MenuReinforceUnitBaseUpWindows.h"
#include "game/menus/growth/MenuReinforceUnitChoiceWindows.h"
#include "game/menus/growth/MenuReinforceUnitGridCollectReleaseWindow.h"
#include "game/menus/growth/MenuReinforceUnitLimitBreakWindows.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"
#include "game/menus/growth/ReleaseGridRequests.h"
#include "game/ui/menu/MenuScene.h"

#include <map>

namespace VQX {
class ButtonController;
class TextController;
class UnitBoardMapData;
class UnitBoardNormalGridData;
class UserUnitCardData;
} // namespace VQX

namespace VQX::ResourceUtil {
class ResourceLoader;
}

namespace VQX::Menu {

class MenuReinforceUnitBGCtrl;
class MenuReinforceUnitBoardMap;
class MenuReinforceUnitMainUI;

// The growth board of one owned unit card: its grids, what they raise, and the release of a route of them.
// Taps only choose a step; the next frame starts that step's routine, so one action runs at a time.
class MenuReinforceUnitCtrl : public MenuScene {
public:
    enum class EStep {
        None = -1,
        StartUp,
        Select_Ready,
        Select_SetUp,
        Select_Main,
        ReleaseParamGrid_GameMoney_Ready,
        ReleaseParamGrid_GameMoney_Main,
        ReleaseParamGrid_ZelvoMoney_Ready,
        ReleaseParamGrid_ZelvoMoney_Main,
        AwakeGrid_Ready,
        AwakeGrid_Main,
        BaseUp_Ready,
        BaseUp_Main,
        LimitBreak_Ready,
        LimitBreak_Main,
        OhgiLevelUp_Ready,
        OhgiLevelUp_Main,
        OpenWindow_ReleaseParamGrid_Ready,
        OpenWindow_ReleaseParamGrid_Main,
        OpenWindow_SelectReleaseParamFreeGrid_Ready,
        OpenWindow_SelectReleaseParamFreeGrid_Main,
        OpenWindow_Awake_Ready,
        OpenWindow_Awake_Main,
        OpenWindow_BaseUp_Ready,
        OpenWindow_BaseUp_Main,
        OpenWindow_LimitBreak_Ready,
        OpenWindow_LimitBreak_Main,
        OpenWindow_OhgiLevelUp_Ready,
        OpenWindow_OhgiLevelUp_Main,
        OpenDialog_MaterialList_Ready,
        OpenDialog_MaterialList_Main,
        ReturnTitle_Ready = 30,
        ReturnTitle_Main,
    };

    static constexpr const char* SE_BANK_NAME = "SE_MAIN_REINFORCE";
    static constexpr const char* RESOURCE_SET_NAME = "MenuReinforceUnitResource";
    static constexpr const char* RESOURCE_SET_BUNDLE = "menu/reinforce_unit/common/resource-menu-reinforceunit";
    static constexpr const char* LEVEL_UP_CUE_ID = "SE_OUI_STRENGTHENING_0001";
    static constexpr const char* REINFORCE_UNIT_UI_BUNDLE_PATH = "menu/reinforce_unit/common/scene-ui-reinforce_unit";
    static constexpr const char* REINFORCE_UNIT_GRID_RELEASE_WINDOW_SCENE_NAME = "Reinforcement_main_window_learning";
    static constexpr const char* REINFORCE_UNIT_GRID_COLLECT_RELEASE_WINDOW_SCENE_NAME =
        "Reinforcement_main_window_learning_max";
    static constexpr const char* REINFORCE_UNIT_FREE_RELEASE_WINDOW_SCENE_NAME = "Reinforcement_main_window_free";
    static constexpr const char* REINFORCE_UNIT_AWAKE_WINDOW_SCENE_NAME = "Reinforcement_main_window_awake";
    static constexpr const char* AWAKE_CUE_ID = "SE_OUI_STRENGTHENING_0002";
    static constexpr const char* BASE_UP_CUE_ID = "SE_OUI_STRENGTHENING_0003";
    static constexpr const char* REINFORCE_UNIT_BASEUP_WINDOW_SCENE_NAME = "Reinforcement_main_window_baseUp";
    static constexpr const char* REINFORCE_UNIT_BASEUP_DIALOG_SCENE_NAME = "Reinforcement_main_window_info";
    static constexpr const char* SCREEN_BASEUP_ANIM_HASH = "REI_EFF_BASEUP2";
    static constexpr const char* REINFORCE_UNIT_ITEM_LIST_WINDOW_SCENE_NAME = "Reinforcement_main_window_item_list";
    static constexpr const char* OHGI_UP_CUE_ID = "SE_OUI_STRENGTHENING_0012";
    static constexpr const char* REINFORCE_UNIT_OHGI_WINDOW_SCENE_NAME = "Reinforcement_main_window_ohgi";
    static constexpr const char* SCREEN_OHGI_ANIM_HASH = "REI_EFF_OHGI2";
    static constexpr const char* REINFORCE_UNIT_LIMIT_BREAK_WINDOW_SCENE_NAME = "Reinforcement_main_window_LimitBreak";
    static constexpr const char* REINFORCE_UNIT_LIMIT_BREAK_DIALOG_SCENE_NAME =
        "Reinforcement_main_window_LimitBreak_info";
    static constexpr const char* LIMIT_BREAK_DESC = "REINFORCE_UNIT_DESC_007";
    static constexpr const char* SCREEN_ANIM_HASH = "REI_EFF_AWAKE";
    static constexpr const char* SCREEN_LVUP_ANIM_HASH = "REI_EFF_LEVELUP";
    static constexpr const char* SCREEN_SHUTOKU_ANIM_HASH = "REI_EFF_SHUTOKU";

    static Ref<MenuReinforceUnitCtrl> Instance();
    EStep Step() const { return step; }
    void SetStep(EStep value) { step = value; }
    bool IsInput() const { return step == EStep::Select_Main; }
    bool IsVisibleUI() const { return _isVisibleUI; }
    void SetIsVisibleUI(bool isVisible);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    Task LoadBoardScreens(Outcome<ContactResult> failure);
    bool LoadBoardTables();
    void BindGrids();
    // The view moves to the grid's group beside the window that opens, without being awaited.
    void MoveViewTo(const UnitBoardGridData* grid, float offsetX);

    void _normalGridPushCallback(const std::string& text, const std::string& label);
    void _freeGridPushCallback(const std::string& text, const std::string& label);
    void _awakeGridPushCallback(const std::string& text, const std::string& label);
    void _requestReleaseNormalGrids(const RecordList<UnitBoardGridData>& grids, bool isAllCollect);
    void _allReleaseButtonCallback();
    // A growth action whose window is chosen by the step.
    void RequestStep(EStep next);
    void FindButtonSet();
    void RefreshButtonSet();
    void _refreshVisibleUI();
    void _chargeZelvoMoneyCallback();
    void _returnButtonCallback();
    void _homeButtonCallback();
    Task ChargeZelvoMoney();
    void _requestReleaseFreeGrid(std::shared_ptr<UnitBoardNormalGridData> grid);
    void _requestAwakeGrid(const std::shared_ptr<UnitBoardGridData>& grid);
    void _release(const std::string& gridID);

    Task _procSelectSetUp();
    // The flow every growth step shares: the call, whose reply replaces the unit's record, and the item reload after
    // it. `contactResult` holds the first error, which the caller routes.
    template <class Request, class Reply>
    Task SendStep(Task (*call)(Request, DelegateContactEnd), Request request,
                  Nested<ResponseUserCardData_Shallow> Reply::* card, std::string_view what);
    template <class Request, class Reply>
    Task SendStepAndReloadItems(Task (*call)(Request, DelegateContactEnd), Request request,
                                Nested<ResponseUserCardData_Shallow> Reply::* card, std::string_view what);
    template <class Reply>
    void TakeStepCard(Nested<ResponseUserCardData_Shallow> Reply::* card, std::string_view what,
                      const ContactResult& result);
    Task ReloadItems();
    void _PlayVoice(int index) const;
    void _PlayVoiceLevelUp() const { _PlayVoice(0); }
    void _PlayVoiceAwake() const { _PlayVoice(1); }
    void _PlayVoiceOhgi(int level) const { _PlayVoice(level); }
    void _PlayVoiceBaseUp(int count) const { _PlayVoice(count + 1); }
    void _PlayVoiceLimitBreak() const { _PlayVoice(0); }
    void _PlayVoiceShutoku() const { _PlayVoice(0); }
    void ReleaseOpened(const std::vector<CardBoardGridInfo>& opened);
    Task _procOpenWindowReleaseParamGrid();
    Task _procReleaseParamGrid_GameMoney();
    Task _procReleaseParamGrid_ZelvoMoney();
    // The release's cue and its effect: the acquisition of a free grid's parameter, or the level-up.
    Task ReleasePresentation();
    Task PlayScreenEffect(Ref<GameObject> overlay, const char* state);
    void RedrawWithNeighbours(const std::string& gridID);
    // Loads a window of the board hidden on first use; it stays for every later use on this screen.
    template <class Window>
    Task EnsureWindow(const char* sceneName, Ref<Window>* kept);
    Task ConfirmMaterial(Ref<MenuReinforceUnitMaterialDialog> dialog, std::string itemID, int need,
                         MenuReinforceUnitMaterialDialog::DelegateEndCallback onEnd);
    Task _procOpenWindowSelectReleaseParamFreeGrid();
    Task _procOpenWindowAwake();
    Task _procAwakeGrid();
    Task _procOpenWindowBaseUp();
    Task _procBaseUp();
    MenuReinforceUnitBaseUpWindow::Settings _createBaseUpWindowSettings() const;
    Task _procOpenDialogMaterialList();
    Task _procOpenWindowOhgiLevelUp();
    Task _procOhgiLevelUp();
    MenuReinforceUnitOhgiLevelUpWindow::Settings _createOhgiLevelUpWindowSettings() const;
    Task _procOpenWindowLimitBreak();
    Task _procLimitBreak();
    MenuReinforceUnitLimitBreakWindow::Settings _createLimitBreakWindowSettings() const;
    Task _awake();
    Task ConfirmZelvoMoney(int needZelvoMoney);

    MenuReinforceUnitGridReleaseWindow::Settings
    _createGridReleaseWindowSettings(const SReleaseGridRequests& requests) const;
    MenuReinforceUnitGridCollectReleaseWindow::Settings
    _createGridCollectReleaseWindowSettings(const SReleaseGridRequests& requests) const;
    // Opens a window and waits until it has closed.
    template <class Window>
    static Task ShowWindow(Ref<Window> window, typename Window::Settings settings);
    // Opens the window of one step over the board, loading it on first use, and goes on to `next` unless the player
    // cancels it; to the selection then.
    template <class Window>
    Task OfferStep(const char* sceneName, Ref<Window>* kept, typename Window::Settings settings, EStep next);
    // The request of a step paid with a material, for the unit shown.
    void FillMaterialRequest(RequestCardBoardMaterial& request, const std::string& itemID, int num) const;
    MenuReinforceUnitFreeReleaseWindow::Settings
    _createFreeSelectReleaseWindowSettings(const UnitBoardNormalGridData& grid) const;
    MenuReinforceUnitAwakeWindow::Settings _createAwakeWindowSettings() const;
    // Back to the selection, or to the title when the contact layer says so.
    void RouteByContactError(const ContactResult& result);
    // Routes the board so after a failed call, and says whether the call failed.
    bool RoutedByError();

    std::shared_ptr<UnitBoardMapData> mapData;
    std::shared_ptr<UserUnitCardData> targetUnit;
    EStep step = EStep::None;
    SReleaseGridRequests releaseRequests;
    ContactResult contactResult;

    Ref<MenuReinforceUnitBGCtrl> boardBG;
    Ref<MenuReinforceUnitBoardMap> boardMapUI;
    Ref<MenuReinforceUnitMainUI> mainUI;
    Ref<MenuReinforceUnitDescription> descriptionCtrl;
    // Shows what the window about to open does.
    void OpenDescription(const char* textID);
    Ref<Engine::Animator> buttonSetTop_Animator;
    Ref<Engine::CanvasGroup> buttonSetTop_CanvasGroup;
    Ref<ButtonController> baseUp_Button;
    Ref<ButtonController> ohgi_Button;
    Ref<ButtonController> allRelease_Button;
    Ref<ButtonController> materialList_Button;
    Ref<ButtonController> limitBreak_Button;
    Ref<GameObject> limitBreak_Button_MAX;
    Ref<GameObject> limitBreak_Rare4Only;
    Ref<ButtonController> menuVisibleSwitch_Button;
    RecordList<UnitBoardGridData> tempNonReleaseGridList;
    bool _isVisibleUI = false;
    Ref<GameObject> awakeScreen;
    Ref<GameObject> levelUpScreen;
    Ref<GameObject> freeReleaseScreen;
    Ref<MenuReinforceUnitGridReleaseWindow> gridReleaseWindow;
    Ref<MenuReinforceUnitGridCollectReleaseWindow> gridCollectReleaseWindow;
    Ref<MenuReinforceUnitFreeReleaseWindow> freeReleaseWindow;
    Ref<MenuReinforceUnitAwakeWindow> awakeWindow;
    Ref<MenuReinforceUnitOhgiLevelUpWindow> ohgiLevelUpWindow;
    Ref<MenuReinforceMaterialListDialog> materialListDialog;
    Ref<MenuReinforceUnitBaseUpWindow> baseUpWindow;
    Ref<MenuReinforceUnitBaseUpDialog> baseUpDialog;
    RequestUserUnitCardBoardBaseUp baseUpWebApiRequest;
    Ref<GameObject> baseUpScreen;
    Ref<MenuReinforceUnitLimitBreakWindow> limitBreakWindow;
    Ref<MenuReinforceUnitLimitBreakDialog> limitBreakDialog;
    RequestUserUnitCardBoardLimitBreak limitBreakWebApiRequest;
    Ref<GameObject> ohgiScreen;
    std::shared_ptr<UnitBoardNormalGridData> selectFreeGrid;
    // The screen's sounds come in the resource set, and go with it at clean-up.
    std::shared_ptr<ResourceUtil::ResourceLoader> resourceLoader;
    std::string voiceBankName;
    bool isVoiceBankRegistered = false;
};

} // namespace VQX::Menu
