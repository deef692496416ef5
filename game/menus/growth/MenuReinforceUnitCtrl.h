#pragma once

#include "game/core/run/ContactResult.h"
#include "game/data/player/PlayerFwd.h"
#include "game/menus/growth/MenuReinforceUnitWindow.h"
#include "game/menus/growth/ReleaseGridRequests.h"
#include "game/ui/menu/MenuScene.h"

namespace VQX {
class ButtonController;
class TextController;
class UnitBoardMapData;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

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
        OpenWindow_ReleaseParamGrid_Ready = 16,
        OpenWindow_ReleaseParamGrid_Main,
        ReturnTitle_Ready = 30,
        ReturnTitle_Main,
    };

    static constexpr const char* SE_BANK_NAME = "SE_MAIN_REINFORCE";
    static constexpr const char* LEVEL_UP_CUE_ID = "SE_OUI_STRENGTHENING_0001";
    static constexpr const char* REINFORCE_UNIT_UI_BUNDLE_PATH = "menu/reinforce_unit/common/scene-ui-reinforce_unit";
    static constexpr const char* REINFORCE_UNIT_GRID_RELEASE_WINDOW_SCENE_NAME = "Reinforcement_main_window_learning";

    static Ref<MenuReinforceUnitCtrl> Instance();
    EStep Step() const { return step; }
    void SetStep(EStep value) { step = value; }
    bool IsInput() const { return step == EStep::Select_Main; }

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    bool LoadBoardTables();
    void BindGrids();
    void DrawGrid(const UnitBoardGridData& grid);
    void DrawPanel();
    Ref<ButtonController> GridButton(const std::string& gridID) const;

    void _normalGridPushCallback(const std::string& text, const std::string& label);
    void _requestReleaseNormalGrids(const RecordList<UnitBoardGridData>& grids);
    void _release(const std::string& gridID);

    Task _procSelectSetUp();
    Task _procOpenWindowReleaseParamGrid();
    Task _procReleaseParamGrid_GameMoney();
    Task _procReleaseParamGrid_ZelvoMoney();
    // Takes the released card from a release's reply.
    void TakeReleasedCard(bool isZelvoMoney, const ContactResult& result);
    // The opened grids redrawn, the level-up cue and the voice.
    void ReleasePresentation(const std::vector<std::string>& gridIDs);
    Task LoadGridReleaseWindow();
    Task ConfirmZelvoMoney(int needZelvoMoney);

    MenuReinforceUnitGridReleaseWindow::Settings
    _createGridReleaseWindowSettings(const SReleaseGridRequests& requests) const;
    // Back to the selection, or to the title when the contact layer says so.
    void RouteByContactError(const ContactResult& result);

    std::shared_ptr<UnitBoardMapData> mapData;
    std::shared_ptr<UserUnitCardData> targetUnit;
    EStep step = EStep::None;
    SReleaseGridRequests releaseRequests;
    ContactResult contactResult;

    Ref<GameObject> board;
    Ref<MenuReinforceUnitGridReleaseWindow> gridReleaseWindow;
    bool isSoundBankRegistered = false;
};

} // namespace VQX::Menu
