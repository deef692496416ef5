/*
 * Drives the growth board of one unit as a state machine over step. StartUp loads the tables, the
 * assets and the board, then OnUpdate starts one coroutine for each Ready step; taps and window
 * results choose the next. A growth step runs from its window to a server call, then takes the
 * unit's new record from the reply, updates balances or items, plays its effect and returns to the
 * selection. The selection clears the pending releases and refreshes the panel and the buttons.
 * The shared contactResult carries the outcome of the last call, so it must be checked before
 * another call replaces it.
 */
#include "game/menus/growth/MenuReinforceUnitCtrl.h"

#include "game/menus/growth/MenuReinforceUnitBoardMap.h"
#include "game/menus/growth/MenuReinforceUnitMainUI.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fault.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/define/Display.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterClassInfomation.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UnitBoardMapData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/flows/FlowLimitBreakUnit.h"
#include "game/flows/FlowUseZelvoMoneyBasic.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/network/Contact.h"
#include "game/network/calls/GrowthCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/ResourceLoader.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitCtrl, "VQX.Menu.MenuReinforceUnitCtrl");

namespace {

using Param = GameDefine::EUnitParameterType;
using Status = UnitBoardGridData::EStatus;

// A prefix: LoadBoardScreens appends the layout name to it, so the trailing slash is needed.
constexpr const char* BOADR_MAP_BUNDLE_PATH = "menu/reinforce_unit/board-scene/";
constexpr const char* BoardBackgroundScene = "board_bg";
// Below the screen's own canvas, which draws the panel and the buttons over the board.
constexpr int BoardBackgroundSortOrder = GameDefine::RENDER_SORT_ORDER_MENU_BG + 30;
// The board must sort above its background and below the screen's own canvas.
constexpr int BoardSortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN - 20;
constexpr const char* PanelPath = "anchor_Reinforcement_main_UI";
constexpr int MaxBaseUpCount = 4;
// Only units of this rarity break their limit.
constexpr int LimitBreakRarity = 4;
// Effect cues of this screen play on the music's channel.
constexpr int EffectCueChannel = 0;
// The single-route release window covers the board's middle: its group is shown to the left of it.
constexpr float SingleRouteViewOffset = -250;

// The one live screen. OnCreate claims it and OnDestroy gives it up, so Instance returns an empty
// Ref while no screen exists.
Ref<MenuReinforceUnitCtrl> instance;

// The two parameters a free grid offers, by its group.
std::optional<std::pair<Param, Param>> FreeGridPairOf(int groupID)
{
    // The order inside a pair is the order on the window, left first. A group without a pair gives
    // nullopt, which leaves the window's option list empty, and the board then goes back to the
    // selection.
    switch (groupID) {
    case 2:
        return std::pair{Param::PRM_HP, Param::PRM_PHY};
    case 4:
        return std::pair{Param::PRM_MEN, Param::PRM_PHY};
    case 6:
        return std::pair{Param::PRM_DEF, Param::PRM_MEN};
    case 8:
        return std::pair{Param::PRM_OFF, Param::PRM_DEF};
    case 10:
        return std::pair{Param::PRM_OFF, Param::PRM_HP};
    default:
        return std::nullopt;
    }
}

int OwnedCount(const std::string& itemMasterID)
{
    const auto item = GameManager::GetUserData().GetUserData_Item_ByMasterID(itemMasterID);
    // The player has no record for an item they do not hold, and that counts as 0.
    return item ? item->Num() : 0;
}

// Every material that a cost row names, with its count and what the player holds.
template <class Settings, class Cost>
void AddCostItems(Settings& settings, const Cost& cost)
{
    for (int slot = 0; slot < GrowthCost::CostSlotCount; ++slot) {
        if (const auto& item = cost.expCostItemMaster[slot])
            settings.AddItem(item, cost.CostItemNum(slot), OwnedCount(item->ItemMasterID()));
    }
}

} // namespace

Ref<MenuReinforceUnitCtrl> MenuReinforceUnitCtrl::Instance()
{
    return instance;
}

void MenuReinforceUnitCtrl::OnCreate()
{
    MenuScene::OnCreate();
    // A second screen destroys itself and leaves before it looks up any widget, so the first keeps
    // its claim on instance.
    if (instance) {
        GetGameObject()->Destroy();
        return;
    }
    instance = Ref<MenuReinforceUnitCtrl>(this);
    resourceLoader = std::make_shared<ResourceLoader>();
    mainUI = Find(PanelPath)->GetOrAddComponent<MenuReinforceUnitMainUI>();
    // The panel gets its way back to this screen before StartUp gives it the unit and the
    // callbacks.
    mainUI->ReinforceCtrl(Ref<MenuReinforceUnitCtrl>(this));
    descriptionCtrl = Find("anchor_description")->GetOrAddComponent<MenuReinforceUnitDescription>();
    FindButtonSet();
    awakeScreen = Find("anchor_effect/Group_main/anim_awake_screen");
    levelUpScreen = Find("anchor_effect/Group_main/anim_levelUp_screen");
    freeReleaseScreen = Find("anchor_effect/Group_main/anim_syutoku_screen");
    ohgiScreen = Find("anchor_effect/Group_main/anim_ohgi_screen");
    baseUpScreen = Find("anchor_effect/Group_main/anim_baseUp_screen");
    // The effect overlays stay off except while PlayScreenEffect runs one. They are switched off
    // here so that none covers the board at the start.
    for (const Ref<GameObject>& overlay : {awakeScreen, levelUpScreen, freeReleaseScreen, ohgiScreen, baseUpScreen})
        overlay->SetActive(false);
}

void MenuReinforceUnitCtrl::OnDestroy()
{
    // A duplicate that destroyed itself in OnCreate also comes through here. The comparison keeps
    // it from clearing the claim of the screen that is still alive.
    if (instance.Get() == this)
        instance = {};
    MenuScene::OnDestroy();
}

Task MenuReinforceUnitCtrl::StartUp(SceneArgs arguments)
{
    step = EStep::StartUp;
    co_await MenuScene::StartUp(arguments);

    contactResult = {};
    // The board tables are fetched once and then stay in the master sack, so a later visit skips
    // the request. They must be present before LoadBoardTables builds the model from them.
    if (!GameManager::GetMasterSack().IsExistMasterDatas(EMasterClassGroup::CardBoard)) {
        co_await GameManager::GetMasterData(EMasterClassGroup::CardBoard,
                                            [this](const ContactResult& result) { contactResult = result; });
        if (contactResult.IsError()) {
            step = EStep::ReturnTitle_Ready;
            co_return;
        }
    }

    // The pointer form of any_cast gives null for an argument of another type instead of throwing.
    // Without a usable argument targetUnit keeps its value, and if that is empty the board goes to
    // the title.
    const int* userCardID = arguments.empty() ? nullptr : std::any_cast<int>(&arguments.front());
    if (userCardID)
        targetUnit = GameManager::GetUserData().UnitCardSack().GetDataByID(*userCardID);
    if (!targetUnit) {
        SetIsStartUpEndFadeIn(false);
        step = EStep::ReturnTitle_Ready;
        Log::Error("MenuReinforceUnitCtrl: targetUnit Empty!!");
        co_return;
    }

    // Stays empty unless the load reports a failure. The request before the await only queues the
    // resource set; the await fetches and loads it.
    Outcome<ContactResult> loadFailure;
    resourceLoader->RequestLoadElem(ResourceLoader::EElemType::ResourceSet, RESOURCE_SET_NAME, RESOURCE_SET_BUNDLE,
                                    RESOURCE_SET_NAME);
    co_await resourceLoader->PrefetchAndLoadAssetBundle(loadFailure.Setter());
    if (loadFailure) {
        step = EStep::ReturnTitle_Ready;
        co_return;
    }

    Outcome<ContactResult> boardFailure;
    co_await LoadBoardScreens(boardFailure);
    // The board view is tested as well as the failure, because the code below uses boardMapUI
    // without a further check. The background is not needed to go on.
    if (boardFailure || !boardMapUI) {
        step = EStep::ReturnTitle_Ready;
        co_return;
    }
    // Without a board model the screen still starts: the panel, the base-up and the special move
    // work from the unit alone. The handlers that need the model test mapData for this reason.
    if (LoadBoardTables())
        BindGrids();
    mainUI->SetData_UnitData(targetUnit);
    mainUI->SetPushCallback_HomeButton(Bind(this, &MenuReinforceUnitCtrl::_homeButtonCallback));
    mainUI->SetPushCallback_ReturnButton(Bind(this, &MenuReinforceUnitCtrl::_returnButtonCallback));
    mainUI->SetPushCallback_ChargeZelvoMoney(Bind(this, &MenuReinforceUnitCtrl::_chargeZelvoMoneyCallback));
    // A unit that may not use the premium currency gets no material list button. The release
    // windows get the same property through isNotUseZelvoMoney.
    materialList_Button->GetGameObject()->SetActive(!targetUnit->readMasterUnitCard->IsNoUseVirtualCoin());
    voiceBankName = targetUnit->CharacterMasterID_FromMaster() + "_REINFORCE";
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(voiceBankName), voiceBankName, false,
                                                   false);
    // Set only after the registration has finished, so CleanUp does not unregister a bank when
    // StartUp left early.
    isVoiceBankRegistered = true;
    releaseRequests.Clear();
    SetIsVisibleUI(true);
    // Hands control to OnUpdate, which starts _procSelectSetUp. The unit, the board view and the
    // callbacks must all be in place by now.
    step = EStep::Select_Ready;
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->CheckTrigger(SceneTrigger::MAIN_REINFORCE);
}

Task MenuReinforceUnitCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // The flag covers a StartUp that ended before the voice bank was registered. The loaded assets
    // are released last, after the base has cleaned up the scene.
    if (isVoiceBankRegistered)
        SoundManager::UnRegisterBank(voiceBankName);
    co_await resourceLoader->UnLoadAll();
}

void MenuReinforceUnitCtrl::_returnButtonCallback()
{
    if (IsInput())
        ctrl->BackMenu();
}

void MenuReinforceUnitCtrl::_homeButtonCallback()
{
    if (IsInput())
        ctrl->CallCallBackPushRightButtonDefault();
}

// The unit speaks one line at a time: a new line cuts the one before.
void MenuReinforceUnitCtrl::_PlayVoice(int index) const
{
    // Stops the voice channel first so that two lines do not overlap. The cue name pads the index
    // to four digits: index 7 ends in REINFORCE_0007.
    SoundManager::StopSound(SoundManager::CH_VOICE);
    SoundManager::PlaySound(voiceBankName,
                            fmt::format("OGV_{}_REINFORCE_{:04}", targetUnit->CharacterMasterID_FromMaster(), index),
                            SoundManager::CH_VOICE);
}

// The board's background, and the board scene of the unit's layout, both below this screen.
Task MenuReinforceUnitCtrl::LoadBoardScreens(Outcome<ContactResult> failure)
{
    // The lower-case id names both the scene and the last part of its bundle path. An id of
    // MAP_01, for instance, would load map_01 from menu/reinforce_unit/board-scene/map_01.
    const std::string layout = Strings::ToLower(targetUnit->readMasterUnitCard->BoardMapMasterID());
    // Both scenes are loaded in one batch and report a failure through the same Outcome. Each
    // callback stores its scene in a member, typed as the component requested for it.
    LoadChildMenusSettings batch;
    batch.AddRequest({.assetName = BoardBackgroundScene,
                      .bundleName = REINFORCE_UNIT_UI_BUNDLE_PATH,
                      .addComponentType = SceneNodeType::Of<MenuReinforceUnitBGCtrl>(),
                      .sortOrder = BoardBackgroundSortOrder,
                      .loadedChildMenuCallback = Bind(
                          this, [](MenuReinforceUnitCtrl& screen, const std::string&, const std::string&,
                                   Ref<MenuScene> loaded) { screen.boardBG = loaded.As<MenuReinforceUnitBGCtrl>(); })});
    batch.AddRequest({.assetName = layout,
                      .bundleName = BOADR_MAP_BUNDLE_PATH + layout,
                      .addComponentType = SceneNodeType::Of<MenuReinforceUnitBoardMap>(),
                      .sortOrder = BoardSortOrder,
                      .loadedChildMenuCallback = Bind(this, [](MenuReinforceUnitCtrl& screen, const std::string&,
                                                               const std::string&, Ref<MenuScene> loaded) {
                          screen.boardMapUI = loaded.As<MenuReinforceUnitBoardMap>();
                      })});
    co_await LoadChildMenus(std::move(batch), failure.Setter());
}

// The board model of the unit; without one the screen shows no grids and takes no taps on them.
bool MenuReinforceUnitCtrl::LoadBoardTables()
{
    const MASTER_DATA_UNIT_CARD& master = *targetUnit->readMasterUnitCard;
    mapData = UnitBoardMapData::CreateNewMapData(master.BoardMapMasterID(), master.BoardRareMasterID());
    if (!mapData) {
        Log::Error("Error : MenuReinforceUnitCtrl mapData is Null mapId:{} RareId:{}", master.BoardMapMasterID(),
                   master.BoardRareMasterID());
        // With no model the grids could not show a state or answer a tap, so the whole board view
        // is hidden and only the background remains.
        boardMapUI->GetGameObject()->SetActive(false);
        return false;
    }
    // Takes the state of each grid from the unit's record. This must come before BindGrids, which
    // draws the grids from that state.
    mapData->UpdateGridAll(*targetUnit);
    return true;
}

void MenuReinforceUnitCtrl::BindGrids()
{
    for (int index = 0; index < mapData->GridDataNum(); ++index) {
        const std::shared_ptr<UnitBoardGridData> grid = mapData->GetGridData_ByIndex(index);
        // The tap callbacks get this label and look the grid up with it as an id, so it has to be
        // set for every grid.
        boardMapUI->SetGridButtonLabel(*grid);
        const auto* normal = dynamic_cast<const UnitBoardNormalGridData*>(grid.get());
        // The order of the tests matters. The awakening grid is sorted out first, then the free
        // grids, which are normal grids with a choice; what is left releases a fixed parameter.
        if (grid->IsAwakeGrid())
            boardMapUI->SetGridButtonPushCallback(*grid, Bind(this, &MenuReinforceUnitCtrl::_awakeGridPushCallback));
        else if (normal && normal->IsFreeGrid())
            boardMapUI->SetGridButtonPushCallback(*grid, Bind(this, &MenuReinforceUnitCtrl::_freeGridPushCallback));
        else
            boardMapUI->SetGridButtonPushCallback(*grid, Bind(this, &MenuReinforceUnitCtrl::_normalGridPushCallback));
        // Neighbours are left out here because the loop draws each grid in its own turn.
        boardMapUI->UpdateGrid(*grid, false);
    }
}

void MenuReinforceUnitCtrl::MoveViewTo(const UnitBoardGridData* grid, float offsetX)
{
    // The movement runs as a task of its own and is not awaited, so a window can load and open
    // while the view is still travelling. A null grid leaves the view where it is.
    if (grid)
        Start(boardMapUI->MoveAttemtion(grid->GroupID(), offsetX, 0));
}

void MenuReinforceUnitCtrl::OnUpdate()
{
    // Each coroutine started here first sets step to its Main or SetUp value. Without that the
    // next frame would find the same Ready step and start it a second time. Steps not listed are
    // waiting for a running coroutine or for a tap, and a new Ready step needs both a case here
    // and that first assignment.
    switch (step) {
    case EStep::Select_Ready:
        Start(_procSelectSetUp());
        break;
    case EStep::OpenWindow_ReleaseParamGrid_Ready:
        Start(_procOpenWindowReleaseParamGrid());
        break;
    case EStep::ReleaseParamGrid_GameMoney_Ready:
        Start(_procReleaseParamGrid_GameMoney());
        break;
    case EStep::ReleaseParamGrid_ZelvoMoney_Ready:
        Start(_procReleaseParamGrid_ZelvoMoney());
        break;
    case EStep::OpenWindow_SelectReleaseParamFreeGrid_Ready:
        Start(_procOpenWindowSelectReleaseParamFreeGrid());
        break;
    case EStep::OpenWindow_Awake_Ready:
        Start(_procOpenWindowAwake());
        break;
    case EStep::AwakeGrid_Ready:
        Start(_procAwakeGrid());
        break;
    case EStep::OpenWindow_BaseUp_Ready:
        Start(_procOpenWindowBaseUp());
        break;
    case EStep::BaseUp_Ready:
        Start(_procBaseUp());
        break;
    case EStep::OpenWindow_LimitBreak_Ready:
        Start(_procOpenWindowLimitBreak());
        break;
    case EStep::LimitBreak_Ready:
        Start(_procLimitBreak());
        break;
    case EStep::OpenWindow_OhgiLevelUp_Ready:
        Start(_procOpenWindowOhgiLevelUp());
        break;
    case EStep::OhgiLevelUp_Ready:
        Start(_procOhgiLevelUp());
        break;
    case EStep::OpenDialog_MaterialList_Ready:
        Start(_procOpenDialogMaterialList());
        break;
    case EStep::ReturnTitle_Ready:
        ctrl->RequestReturnTitle();
        // This case starts no coroutine, so it leaves the Ready step itself; otherwise the return
        // to the title would be requested again in each frame.
        step = EStep::ReturnTitle_Main;
        break;
    default:
        break;
    }
}

Task MenuReinforceUnitCtrl::_procSelectSetUp()
{
    step = EStep::Select_SetUp;
    // The panel shows the raise of pending releases: they go first, or a cancelled window's raise stays on it.
    releaseRequests.Clear();
    // Drops the free grid of the last choice, so an old selection cannot be taken up by a later
    // window.
    selectFreeGrid = nullptr;
    boardMapUI->ClearSelectAll();
    mainUI->ClearUnitUpParameter();
    // Reads the unit again because this step also follows a finished growth step or a purchase,
    // after which the level, parameters or balances on the panel may be old.
    mainUI->SetData_UnitData(targetUnit);
    descriptionCtrl->Close();
    RefreshButtonSet();
    // One frame passes before the selection opens, so a tap from the frame that closed a window is
    // not taken as a tap on the board.
    co_await NextFrame();
    step = EStep::Select_Main;
}

void MenuReinforceUnitCtrl::_normalGridPushCallback(const std::string&, const std::string& label)
{
    Log::Info("_normalGridPushCallback : {}", label);
    if (!IsInput() || !mapData)
        return;
    // The cast gives null both for an unknown label and for a grid of another kind, such as the
    // awakening grid, so one test covers them.
    const auto grid = std::dynamic_pointer_cast<UnitBoardNormalGridData>(mapData->GetGridData_ByID(label));
    if (!grid || grid->IsFreeGrid())
        return;
    // A reachable grid is released alone. One that cannot be reached yet asks for the whole route
    // that leads to it, so a single tap may request several grids. In any other state, such as
    // released, the tap does nothing.
    if (grid->Status() == Status::Possible)
        _requestReleaseNormalGrids({grid}, false);
    else if (grid->Status() == Status::Impossible)
        _requestReleaseNormalGrids(mapData->GetReleaseRouteGridDataList(*grid), false);
}

// Every grid still to release, reachable or not, but for the free and the locked ones.
void MenuReinforceUnitCtrl::_allReleaseButtonCallback()
{
    if (!IsInput() || !mapData)
        return;
    tempNonReleaseGridList = mapData->GetNonReleaseGridList();
    // With nothing left to release no window opens and the step stays as it is.
    if (!tempNonReleaseGridList.empty())
        _requestReleaseNormalGrids(tempNonReleaseGridList, true);
}

void MenuReinforceUnitCtrl::RequestStep(EStep next)
{
    // The buttons change the step only while the screen takes input. Without the test a tap during
    // a server call would overwrite its step, and OnUpdate would start a second coroutine beside
    // it.
    if (IsInput())
        step = next;
}

void MenuReinforceUnitCtrl::FindButtonSet()
{
    const Ref<GameObject> set = Find("anchor_buttonSets/anim_buttonSets");
    buttonSetTop_Animator = set->GetComponent<Animator>();
    buttonSetTop_CanvasGroup = set->GetOrAddComponent<CanvasGroup>();
    // Finds one button of the set, gives it the common tap sound and its action, and returns it
    // for the member that keeps it. Paths are relative to the button set, not to the screen.
    const auto action = [&set](std::string_view path, auto onPush) {
        const Ref<ButtonController> button = set->Find<ButtonController>(path);
        button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        button->SetPushCallback(std::move(onPush));
        return button;
    };
    baseUp_Button = action("BUTTON_baseUp/BUTTON_CMN_03_0",
                           Bind(this, &MenuReinforceUnitCtrl::RequestStep, EStep::OpenWindow_BaseUp_Ready));
    ohgi_Button = action("BUTTON_ohgi/BUTTON_CMN_03_0",
                         Bind(this, &MenuReinforceUnitCtrl::RequestStep, EStep::OpenWindow_OhgiLevelUp_Ready));
    allRelease_Button =
        action("BUTTON_all/BUTTON_CMN_03_0", Bind(this, &MenuReinforceUnitCtrl::_allReleaseButtonCallback));
    materialList_Button = action("BUTTON_loon/BUTTON_CMN_02_1",
                                 Bind(this, &MenuReinforceUnitCtrl::RequestStep, EStep::OpenDialog_MaterialList_Ready));
    limitBreak_Button = action("BUTTON_limitBreak/BUTTON_CMN_03_0",
                               Bind(this, &MenuReinforceUnitCtrl::RequestStep, EStep::OpenWindow_LimitBreak_Ready));
    limitBreak_Button_MAX = limitBreak_Button->Find("gfx/DarkMAX");
    limitBreak_Rare4Only = limitBreak_Button->Find("gfx/Text_Attention");

    // The one control that works in every step.
    menuVisibleSwitch_Button = Find<ButtonController>("anchor_viewButton/anim_buttonSets/BUTTON_CMN_03_0");
    menuVisibleSwitch_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
    menuVisibleSwitch_Button->SetPushCallback(Bind(this, [](MenuReinforceUnitCtrl& screen) {
        // Flips the flag directly and refreshes, while SetIsVisibleUI does so only on a change. It
        // tests no step, so it must stay free of anything that alters the growth state.
        screen._isVisibleUI = !screen._isVisibleUI;
        screen._refreshVisibleUI();
    }));
}

// What the unit can still do: base-ups below four, a special move not at its top, a limit break for rarity 4 only.
void MenuReinforceUnitCtrl::RefreshButtonSet()
{
    const UserUnitCardData& unit = *targetUnit;
    // A unit with 3 base-ups can still take one; at 4 the button is disabled.
    baseUp_Button->SetEnable(unit.BaseUpCount() < MaxBaseUpCount);
    const bool hasOhgi = unit.readMasterUnitCard->IsHaveOhgi();
    ohgi_Button->SetVisible(hasOhgi, true);
    if (unit.Rarity_FromMaster() == LimitBreakRarity) {
        // The button and its MAX mark are opposites: 2 breaks out of 3 enable the button without
        // the mark, 3 out of 3 disable it and show the mark. The note for other rarities is hidden
        // in both cases.
        limitBreak_Button->SetEnable(unit.LimitBreakCount() < unit.LimitBreakMax_FromMaster());
        limitBreak_Button_MAX->SetActive(unit.LimitBreakCount() >= unit.LimitBreakMax_FromMaster());
        limitBreak_Rare4Only->SetActive(false);
    } else {
        limitBreak_Button->SetEnable(false);
        limitBreak_Button_MAX->SetActive(false);
        limitBreak_Rare4Only->SetActive(true);
    }
    // Asked only of a unit that has a special move; for the others the button was hidden above.
    if (hasOhgi)
        ohgi_Button->SetEnable(!unit.IsOhgiLevelMax());
    // Without a board model there is nothing to count, and the button is disabled.
    allRelease_Button->SetEnable(mapData && mapData->GetNonReleaseGridNum() > 0);
}

void MenuReinforceUnitCtrl::_chargeZelvoMoneyCallback()
{
    // The menu root must exist and be idle, since it runs the purchase. IsBusy is also what
    // ChargeZelvoMoney waits on, so a flow already running there would be mistaken for this
    // purchase.
    if (IsInput() && ctrl && !ctrl->IsBusy())
        Start(ChargeZelvoMoney());
}

// The purchase runs on the menu root while the board takes no taps; the selection then shows the balance it leaves.
Task MenuReinforceUnitCtrl::ChargeZelvoMoney()
{
    // OnUpdate has no case for this step, so nothing starts while the purchase is open, and
    // RequestStep and the grid handlers stay shut until the selection returns.
    step = EStep::Select_SetUp;
    ctrl->RequestChargeZelvoMoneyFlow();
    // ctrl is tested again in each frame because the menu root may go away during the wait.
    while (ctrl && ctrl->IsBusy())
        co_await NextFrame();
    step = EStep::Select_Ready;
}

void MenuReinforceUnitCtrl::OpenDescription(const char* textID)
{
    descriptionCtrl->SetText(MenuText(textID));
    descriptionCtrl->Open();
}

void MenuReinforceUnitCtrl::SetIsVisibleUI(bool isVisible)
{
    // Leaving when nothing changes keeps the animation trigger from firing again each time a
    // window asks for the visible state.
    if (isVisible == _isVisibleUI)
        return;
    _isVisibleUI = isVisible;
    _refreshVisibleUI();
}

void MenuReinforceUnitCtrl::_refreshVisibleUI()
{
    buttonSetTop_Animator->SetTrigger(_isVisibleUI ? "FOR_TOP_BUTTON_IN" : "FOR_TOP_BUTTON_OUT");
    // The button set is moved by its animation and not deactivated, so the canvas group must also
    // shut off raycasts and interaction. Otherwise the hidden buttons could still catch taps meant
    // for the board.
    buttonSetTop_CanvasGroup->SetBlocksRaycasts(_isVisibleUI);
    buttonSetTop_CanvasGroup->SetInteractable(_isVisibleUI);
    menuVisibleSwitch_Button->Find<TextController>("gfx/Text01")
        ->SetText(MenuText(_isVisibleUI ? "REINFORCE_UNIT_UI_INVISIBLE_SWITCH_ON"
                                        : "REINFORCE_UNIT_UI_INVISIBLE_SWITCH_OFF"));
    if (_isVisibleUI)
        mainUI->Open();
    else
        mainUI->Close();
}

void MenuReinforceUnitCtrl::_freeGridPushCallback(const std::string&, const std::string& label)
{
    Log::Info("_freeGridPushCallback : {}", label);
    if (!IsInput() || !mapData)
        return;
    const auto grid = std::dynamic_pointer_cast<UnitBoardNormalGridData>(mapData->GetGridData_ByID(label));
    // A label that names no free grid is ignored. The request keeps the grid itself, because the
    // window needs its options in the next step.
    if (grid && grid->IsFreeGrid())
        _requestReleaseFreeGrid(grid);
}

void MenuReinforceUnitCtrl::_awakeGridPushCallback(const std::string&, const std::string& label)
{
    Log::Info("_awakeGridPushCallback : {}", label);
    if (!IsInput() || !mapData)
        return;
    const std::shared_ptr<UnitBoardGridData> grid = mapData->GetGridData_ByID(label);
    if (grid && grid->IsAwakeGrid())
        _requestAwakeGrid(grid);
}

void MenuReinforceUnitCtrl::_requestReleaseFreeGrid(std::shared_ptr<UnitBoardNormalGridData> grid)
{
    if (!IsInput() || !grid)
        return;
    // OnUpdate reads the step in a later pass, so the grid stored after it is in place when the
    // window coroutine begins.
    step = EStep::OpenWindow_SelectReleaseParamFreeGrid_Ready;
    selectFreeGrid = std::move(grid);
}

void MenuReinforceUnitCtrl::_requestAwakeGrid(const std::shared_ptr<UnitBoardGridData>& grid)
{
    if (!IsInput() || !grid)
        return;
    // Both the grid and the unit are asked, so a unit already awakened does not get the window
    // again.
    if (grid->IsAwakeGrid() && !grid->IsReleased() && !targetUnit->IsAwakening())
        step = EStep::OpenWindow_Awake_Ready;
}

void MenuReinforceUnitCtrl::_requestReleaseNormalGrids(const RecordList<UnitBoardGridData>& grids, bool isAllCollect)
{
    if (!IsInput() || grids.empty())
        return;
    // Requests of an earlier selection must go first, or their grids would be priced and released
    // together with these.
    releaseRequests.Clear();
    for (const auto& grid : grids)
        releaseRequests.AddRequest(grid, 0);
    releaseRequests.isAllCollect = isAllCollect;
    // Copied from the unit's master so that the windows and descriptions built from the requests
    // need not ask the unit again.
    releaseRequests.isNotUseZelvoMoney = targetUnit->readMasterUnitCard->IsNoUseVirtualCoin();
    step = EStep::OpenWindow_ReleaseParamGrid_Ready;
}

Task MenuReinforceUnitCtrl::_procOpenWindowReleaseParamGrid()
{
    step = EStep::OpenWindow_ReleaseParamGrid_Main;
    // The panel must be visible, since it shows the raise of the requested grids while the window
    // is open.
    SetIsVisibleUI(true);
    mainUI->SetUnitUpParameter_ByGridReleaseReqs(releaseRequests);

    if (releaseRequests.isAllCollect)
        OpenDescription(releaseRequests.isNotUseZelvoMoney ? "REINFORCE_UNIT_DESC_002_01"
                                                           : "REINFORCE_UNIT_DESC_002_00");
    else
        OpenDescription(releaseRequests.isNotUseZelvoMoney ? "REINFORCE_UNIT_DESC_004_01"
                                                           : "REINFORCE_UNIT_DESC_004_00");

    for (int index = 0; index < releaseRequests.RequestNum(); ++index) {
        if (const auto grid = releaseRequests.GetRequestGridData(index))
            boardMapUI->SelectGrid(*grid);
    }
    // A collective release centres the awakening grid's group. A route is shown by the group of
    // its first grid, shifted by SingleRouteViewOffset to stay clear of the window.
    if (releaseRequests.isAllCollect)
        MoveViewTo(mapData ? mapData->GetAwakeGrid().get() : nullptr, 0);
    else
        MoveViewTo(releaseRequests.RequestNum() > 0 ? releaseRequests.GetRequestGridData(0).get() : nullptr,
                   SingleRouteViewOffset);

    MenuReinforceUnitGridReleaseWindow::Result result;
    // Kept apart because the settings are moved into the window, and the price is needed again for
    // the confirmation after the window has closed.
    int needZelvoMoney = 0;
    if (releaseRequests.isAllCollect) {
        co_await EnsureWindow(REINFORCE_UNIT_GRID_COLLECT_RELEASE_WINDOW_SCENE_NAME, &gridCollectReleaseWindow);
        const Ref<MenuReinforceUnitGridCollectReleaseWindow> window = gridCollectReleaseWindow;
        // When the window failed to load, EnsureWindow has already set the step that leads to the
        // title, so the coroutine ends without touching it.
        if (!window)
            co_return;
        auto settings = _createGridCollectReleaseWindowSettings(releaseRequests);
        needZelvoMoney = settings.needZelvoMoney;
        co_await ShowWindow(window, std::move(settings));
        result = window->GetResult();
    } else {
        co_await EnsureWindow(REINFORCE_UNIT_GRID_RELEASE_WINDOW_SCENE_NAME, &gridReleaseWindow);
        const Ref<MenuReinforceUnitGridReleaseWindow> window = gridReleaseWindow;
        if (!window)
            co_return;
        auto settings = _createGridReleaseWindowSettings(releaseRequests);
        needZelvoMoney = settings.needZelvoMoney;
        window->callback = [](const std::string& itemMasterID) {
            GameManager::CreateDetailsItemWindow(itemMasterID, {}, true);
        };
        co_await ShowWindow(window, std::move(settings));
        result = window->GetResult();
    }

    if (result.isCancel)
        step = EStep::Select_Ready;
    else if (result.payType == MenuReinforceUnitGridReleaseWindow::ESelectPayType::GameMoney)
        step = EStep::ReleaseParamGrid_GameMoney_Ready;
    else
        co_await ConfirmZelvoMoney(needZelvoMoney);
}

template <class Window>
Task MenuReinforceUnitCtrl::ShowWindow(Ref<Window> window, typename Window::Settings settings)
{
    window->Open(std::move(settings));
    // Checks once a frame until the window has closed. Its result is final only after that, so
    // callers read GetResult after this await.
    while (window->IsOpen())
        co_await NextFrame();
}

template <class Window>
Task MenuReinforceUnitCtrl::OfferStep(const char* sceneName, Ref<Window>* kept, typename Window::Settings settings,
                                      EStep next)
{
    co_await EnsureWindow(sceneName, kept);
    const Ref<Window> window = *kept;
    if (!window)
        co_return;
    co_await ShowWindow(window, std::move(settings));
    // A cancel goes back through the full selection set-up, which clears the marks and the
    // description. A choice moves on to the step the caller named.
    step = window->GetResult().isCancel ? EStep::Select_Ready : next;
}

void MenuReinforceUnitCtrl::FillMaterialRequest(RequestCardBoardMaterial& request, const std::string& itemID,
                                                int num) const
{
    // The request object is a member used again for each step, so it is emptied first. It also has
    // to outlive this coroutine: the server call is made by the one that the next step starts.
    request.Clear();
    request.userCardId = targetUnit->UserCardID();
    request.item_master_id = itemID;
    request.num = num;
}

MenuReinforceUnitGridCollectReleaseWindow::Settings
MenuReinforceUnitCtrl::_createGridCollectReleaseWindowSettings(const SReleaseGridRequests& requests) const
{
    const UserData& player = GameManager::GetUserData();
    MenuReinforceUnitGridCollectReleaseWindow::Settings settings;
    settings.haveZelvoMoney = player.ZelvoMoney();
    settings.haveGameMoney = player.GameMoney();
    // The two prices are totals over the requests, while the materials and raises are collected
    // grid by grid below.
    settings.needGameMoney = requests.CalcGameMoney();
    settings.needZelvoMoney = requests.CalcZelvoMoney();
    settings.isNotUseZelvoMoney = requests.isNotUseZelvoMoney;
    for (int index = 0; index < requests.RequestNum(); ++index) {
        // A request without a parameter option adds neither cost nor raise.
        const auto option = requests.GetRequest(index).GetSelectParameter();
        if (!option)
            continue;
        AddCostItems(settings, *option);
        settings.AddLevel(option->ParamType(), option->ParamValue());
    }
    return settings;
}

// The dialog shows the count held now: the window's may be old.
Task MenuReinforceUnitCtrl::ConfirmMaterial(Ref<MenuReinforceUnitMaterialDialog> dialog, std::string itemID, int need,
                                            MenuReinforceUnitMaterialDialog::DelegateEndCallback onEnd)
{
    // The count is read from the player's data when the dialog opens, while the need comes from
    // the window's choice. The callback may be empty; callers read the dialog's result after the
    // wait.
    co_await ShowWindow(dialog, {.itemInfo = {GameManager::GetMasterData_Item(itemID), need,
                                              GameManager::GetUserData().GetItemHaveNum_ByMasterID(itemID)},
                                 .targetUnit = targetUnit,
                                 .endCallback = std::move(onEnd)});
}

// A window is loaded the first time it is needed and stays; one that does not load sends the board to the title.
template <class Window>
Task MenuReinforceUnitCtrl::EnsureWindow(const char* sceneName, Ref<Window>* kept)
{
    // A window loaded earlier is used again as it is. Its Settings are given at each opening, so
    // it must not depend on being freshly loaded.
    if (*kept)
        co_return;
    const auto keep = [kept](const std::string&, const std::string&, Ref<MenuScene> loaded) {
        *kept = loaded.As<Window>();
    };
    co_await LoadChildMenu<Window>({.assetName = sceneName,
                                    .bundleName = REINFORCE_UNIT_UI_BUNDLE_PATH,
                                    .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                    .isLoadedNonActive = true,
                                    .loadedChildMenuCallback = keep});
    // Tests the kept Ref and not a failure value, which covers both a failed load and a scene
    // without the expected component. Callers must test the Ref as well and leave.
    if (!*kept)
        step = EStep::ReturnTitle_Ready;
}

// A cancel or a purchase in the shortage flow opens the same window again, with the balances as they are then.
Task MenuReinforceUnitCtrl::ConfirmZelvoMoney(int needZelvoMoney)
{
    using namespace Flow::FlowUseZelvoMoneyBasic;
    Outcome<Result> confirmed;
    co_await Execute({.strAction = MenuText("REINFORCE_UNIT_LEVEL_UP_USE_ZELVO_MONEY"),
                      .strTitle = GameManager::GetResidentText("CMN_DECIDE_PARAM_TITLE"),
                      .useNum = needZelvoMoney,
                      .isPay = false},
                     confirmed.Setter());
    // A flow that ends without giving a result counts as a cancel, so nothing is paid unless
    // Success was reported.
    const EResultState state = confirmed ? confirmed->state : EResultState::Cancel;
    if (state == EResultState::Success)
        step = EStep::ReleaseParamGrid_ZelvoMoney_Ready;
    else if (state == EResultState::Contact_Error)
        step = EStep::ReturnTitle_Ready;
    else
        step = EStep::OpenWindow_ReleaseParamGrid_Ready;
}

MenuReinforceUnitGridReleaseWindow::Settings
MenuReinforceUnitCtrl::_createGridReleaseWindowSettings(const SReleaseGridRequests& requests) const
{
    const UserData& player = GameManager::GetUserData();
    MenuReinforceUnitGridReleaseWindow::Settings settings;
    settings.levelUpNum = requests.CalcAddLevel();
    // The type must be set before the next line, which sums the raise of that type alone.
    settings.upParamType = requests.GetUpUnitParamaterType();
    settings.upParamValue = requests.CalcAddParameter(settings.upParamType);
    settings.haveZelvoMoney = player.ZelvoMoney();
    settings.haveGameMoney = player.GameMoney();
    settings.needGameMoney = requests.CalcGameMoney();
    settings.needZelvoMoney = requests.CalcZelvoMoney();
    settings.isNotUseZelvoMoney = requests.isNotUseZelvoMoney;
    for (int index = 0; index < requests.RequestNum(); ++index) {
        // Walks the requests and then their cost slots, passing over requests without an option
        // and slots without an item. A route of two grids thus offers the materials of both to the
        // same list.
        const auto option = requests.GetRequest(index).GetSelectParameter();
        if (!option)
            continue;
        for (int slot = 0; slot < GrowthCost::CostSlotCount; ++slot) {
            const auto& item = option->expCostItemMaster[slot];
            if (item)
                settings.AddItem(item, option->CostItemNum(slot), OwnedCount(item->ItemMasterID()));
        }
    }
    return settings;
}

Task MenuReinforceUnitCtrl::_procOpenWindowSelectReleaseParamFreeGrid()
{
    step = EStep::OpenWindow_SelectReleaseParamFreeGrid_Main;
    // Without a chosen grid there is nothing to offer, and the board returns to the selection.
    if (!selectFreeGrid) {
        step = EStep::Select_Ready;
        co_return;
    }
    // Keeps the grid alive through the awaits below, whatever happens to the member in the
    // meantime.
    const std::shared_ptr<UnitBoardNormalGridData> grid = selectFreeGrid;
    SetIsVisibleUI(true);
    boardMapUI->SelectGrid(*grid);
    MoveViewTo(grid.get(), 0);
    co_await EnsureWindow(REINFORCE_UNIT_FREE_RELEASE_WINDOW_SCENE_NAME, &freeReleaseWindow);
    if (!freeReleaseWindow)
        co_return;
    MenuReinforceUnitFreeReleaseWindow::Settings settings = _createFreeSelectReleaseWindowSettings(*grid);
    // The settings stay empty when the grid lacks one of its two options or its group has no pair.
    // The window would then have nothing to show, so it is not opened.
    if (settings.selectInfoList.empty()) {
        step = EStep::Select_Ready;
        co_return;
    }
    // Only a released grid shows a change on the panel here, since it would switch from one
    // parameter to the other. The description differs for the same reason.
    if (grid->IsReleased())
        mainUI->SetUnitUpParameter_ByFreeReleaseReqs(settings);
    OpenDescription(grid->IsReleased() ? "REINFORCE_UNIT_DESC_006" : "REINFORCE_UNIT_DESC_005");
    const Ref<MenuReinforceUnitFreeReleaseWindow> window = freeReleaseWindow;
    co_await ShowWindow(window, std::move(settings));

    const MenuReinforceUnitFreeReleaseWindow::Result result = window->GetResult();
    if (result.isCancel) {
        step = EStep::Select_Ready;
        co_return;
    }
    // The selection set-up has emptied the requests, so this grid is the single one. The index is
    // the option's place in the grid, as the window stored it for the chosen side.
    releaseRequests.AddRequest(grid, result.selectIndex);
    releaseRequests.isFreeGrid = true;
    // A free grid is paid with game money alone: there is no choice of currency and no further
    // confirmation.
    step = EStep::ReleaseParamGrid_GameMoney_Ready;
}

MenuReinforceUnitFreeReleaseWindow::Settings
MenuReinforceUnitCtrl::_createFreeSelectReleaseWindowSettings(const UnitBoardNormalGridData& grid) const
{
    MenuReinforceUnitFreeReleaseWindow::Settings settings;
    const auto option0 = grid.GetParamMaster_ByIndex(0);
    const auto option1 = grid.GetParamMaster_ByIndex(1);
    if (!grid.IsFreeGrid() || !option0 || !option1)
        return settings;
    settings.haveMoney = GameManager::GetUserData().GameMoney();
    const auto pair = FreeGridPairOf(grid.GroupID());
    if (!pair)
        return settings;
    const auto pick = [&](Param type) { return option0->ParamType() == type ? option0 : option1; };
    // The pair decides the sides, not the grid's own order. In group 4, left is PRM_MEN and right
    // PRM_PHY; if the grid lists PRM_PHY at 0 and PRM_MEN at 1, the left entry carries index 1 and
    // the right one index 0.
    for (const Param type : {pair->first, pair->second}) {
        const auto option = pick(type);
        MenuReinforceUnitFreeReleaseWindow::Settings::SelectInfo info;
        info.paramMaster = option;
        // An option that is not found gives a negative index, which is raised to 0 so that the
        // request still names an option.
        info.paramIndex = std::max(0, grid.GetParamIndex_ByID(option->BoardParameterMasterID()));
        for (int slot = 0; slot < GrowthCost::CostSlotCount; ++slot) {
            if (const auto& item = option->expCostItemMaster[slot])
                info.items[slot] = {item, option->CostItemNum(slot), OwnedCount(item->ItemMasterID())};
        }
        // Compares the parameter ids, so on a released grid the option held now is marked, and its
        // button is disabled by IsCondition.
        info.isLearning = grid.ReleasedParamMasterID() == option->BoardParameterMasterID();
        settings.selectInfoList.push_back(std::move(info));
    }
    return settings;
}

Task MenuReinforceUnitCtrl::_procOpenWindowAwake()
{
    step = EStep::OpenWindow_Awake_Main;
    SetIsVisibleUI(true);
    MoveViewTo(mapData ? mapData->GetAwakeGrid().get() : nullptr, 0);
    // Awakening shows no parameter raise on the panel, so one left there must be removed.
    mainUI->ClearUnitUpParameter();
    OpenDescription("REINFORCE_UNIT_DESC_003");
    co_await OfferStep(REINFORCE_UNIT_AWAKE_WINDOW_SCENE_NAME, &awakeWindow, _createAwakeWindowSettings(),
                       EStep::AwakeGrid_Ready);
}

MenuReinforceUnitAwakeWindow::Settings MenuReinforceUnitCtrl::_createAwakeWindowSettings() const
{
    MenuReinforceUnitAwakeWindow::Settings settings;
    const auto& cost = targetUnit->readMasterUnitCard->exp_unit_board_awakening_master_data;
    // Without a cost row the window gets an empty list of materials.
    if (!cost)
        return settings;
    AddCostItems(settings, *cost);
    return settings;
}

// The materials are spent, so the item list is fetched again before the board is shown awakened.
Task MenuReinforceUnitCtrl::_procAwakeGrid()
{
    step = EStep::AwakeGrid_Main;
    RequestUserUnitCardBoardAwakening request;
    request.userCardId = targetUnit->UserCardID();
    co_await SendStep(&GameManager::UnitCardBoardAwakening, request, &ResponseUserUnitBoardAwakening::awakening,
                      "card board awakening");
    // The send result must be checked here, because ReloadItems replaces it with its own.
    if (RoutedByError())
        co_return;
    // The card is awakened whether the items come or not.
    co_await ReloadItems();
    co_await _awake();
    // This tests the reload of the items, after the presentation: a failed reload does not hide an
    // awakening that the server has accepted.
    if (RoutedByError())
        co_return;
    step = EStep::Select_Ready;
}

// The window offers the materials; the dialog asks once more with the parameters after the step.
Task MenuReinforceUnitCtrl::_procOpenWindowBaseUp()
{
    step = EStep::OpenWindow_BaseUp_Main;
    SetIsVisibleUI(true);
    mainUI->SetUnitUpParameter_ByBaseUpReqs(*targetUnit);
    OpenDescription("REINFORCE_UNIT_DESC_001");

    co_await EnsureWindow(REINFORCE_UNIT_BASEUP_WINDOW_SCENE_NAME, &baseUpWindow);
    const Ref<MenuReinforceUnitBaseUpWindow> window = baseUpWindow;
    if (!window)
        co_return;
    co_await ShowWindow(window, _createBaseUpWindowSettings());
    const MenuReinforceUnitBaseUpWindow::Result chosen = window->GetResult();
    if (chosen.isCancel) {
        step = EStep::Select_Ready;
        co_return;
    }

    co_await EnsureWindow(REINFORCE_UNIT_BASEUP_DIALOG_SCENE_NAME, &baseUpDialog);
    const Ref<MenuReinforceUnitBaseUpDialog> dialog = baseUpDialog;
    if (!dialog)
        co_return;
    // The dialog starts only after the window gave a choice, and a cancel in either ends without a
    // request.
    co_await ConfirmMaterial(dialog, chosen.selectItemMasterID, chosen.num, {});
    if (dialog->GetResult().isCancel) {
        step = EStep::Select_Ready;
        co_return;
    }
    // The choice is stored in a member because this coroutine ends here, and _procBaseUp is
    // started afresh by OnUpdate.
    FillMaterialRequest(baseUpWebApiRequest, chosen.selectItemMasterID, chosen.num);
    step = EStep::BaseUp_Ready;
}

// Each material pays for the next step alone, with its own count.
MenuReinforceUnitBaseUpWindow::Settings MenuReinforceUnitCtrl::_createBaseUpWindowSettings() const
{
    MenuReinforceUnitBaseUpWindow::Settings settings;
    settings.unitData = targetUnit;
    const auto& cost = targetUnit->readMasterUnitCard->exp_unit_board_baseUp_master_data;
    if (!cost)
        return settings;
    for (int slot = 0; slot < GrowthCost::CostSlotCount; ++slot) {
        // Counts are looked up for the step after the current one: a unit with 1 base-up is asked
        // for the count of step 2.
        if (const auto& item = cost->expCostItemMaster[slot])
            settings.AddItem(item, cost->GetItemNum_ByMasterID(item->ItemMasterID(), targetUnit->BaseUpCount() + 1),
                             OwnedCount(item->ItemMasterID()));
    }
    return settings;
}

Task MenuReinforceUnitCtrl::_procBaseUp()
{
    step = EStep::BaseUp_Main;
    co_await SendStepAndReloadItems(&GameManager::UnitCardBoardBaseUp, baseUpWebApiRequest,
                                    &ResponseUserUnitBoardBaseUp::baseup, "base-up");
    // One test covers both calls, as the items are fetched only after a successful send. If only
    // the reload fails, the effect is skipped although the unit's record is already new.
    if (RoutedByError())
        co_return;
    SoundManager::PlaySound(SE_BANK_NAME, BASE_UP_CUE_ID, EffectCueChannel);
    co_await PlayScreenEffect(baseUpScreen, SCREEN_BASEUP_ANIM_HASH);
    // The reply has replaced the unit's record, so this is the count after the step: going from 1
    // to 2 speaks the line for 2.
    _PlayVoiceBaseUp(targetUnit->BaseUpCount());
    step = EStep::Select_Ready;
}

// The window shows what one more limit break brings; the dialog asks once more with the material.
Task MenuReinforceUnitCtrl::_procOpenWindowLimitBreak()
{
    step = EStep::OpenWindow_LimitBreak_Main;
    SetIsVisibleUI(true);
    mainUI->SetUnitUpParameter_ByLimitBreakReqs(*targetUnit);
    OpenDescription(LIMIT_BREAK_DESC);

    co_await EnsureWindow(REINFORCE_UNIT_LIMIT_BREAK_WINDOW_SCENE_NAME, &limitBreakWindow);
    const Ref<MenuReinforceUnitLimitBreakWindow> window = limitBreakWindow;
    if (!window)
        co_return;
    MenuReinforceUnitLimitBreakWindow::Settings windowSettings = _createLimitBreakWindowSettings();
    // Copied before the settings are moved into the window, because the dialog needs the same
    // material and count afterwards.
    const ReinforceItemInfo material = windowSettings.itemInfo;
    const Ref<MenuReinforceUnitCtrl> self(this);
    // The description closes as soon as the window reports a cancel. The callback holds a Ref and
    // tests it, because it runs later, when the screen may be gone.
    windowSettings.endCallback = [self](const MenuReinforceUnitLimitBreakWindow::Result& result) {
        if (self && result.isCancel)
            self->descriptionCtrl->Close();
    };
    co_await ShowWindow(window, std::move(windowSettings));
    const MenuReinforceUnitLimitBreakWindow::Result chosen = window->GetResult();
    if (chosen.isCancel) {
        step = EStep::Select_Ready;
        co_return;
    }

    co_await EnsureWindow(REINFORCE_UNIT_LIMIT_BREAK_DIALOG_SCENE_NAME, &limitBreakDialog);
    const Ref<MenuReinforceUnitLimitBreakDialog> dialog = limitBreakDialog;
    if (!dialog)
        co_return;
    const std::string itemID = material.itemMaster ? material.itemMaster->ItemMasterID() : std::string();
    // Once the dialog is through, the description closes whichever way the player chose, since
    // both ways leave this explanation behind.
    co_await ConfirmMaterial(dialog, itemID, material.needNum, [self](const MenuReinforceUnitMaterialDialog::Result&) {
        if (self)
            self->descriptionCtrl->Close();
    });
    if (dialog->GetResult().isCancel) {
        step = EStep::Select_Ready;
        co_return;
    }
    // The window's result names no material: the request names the unit alone.
    FillMaterialRequest(limitBreakWebApiRequest, chosen.selectItemMasterID, chosen.num);
    step = EStep::LimitBreak_Ready;
}

// The one limit-break material of the player, when the player data names one that exists.
MenuReinforceUnitLimitBreakWindow::Settings MenuReinforceUnitCtrl::_createLimitBreakWindowSettings() const
{
    MenuReinforceUnitLimitBreakWindow::Settings settings;
    settings.unitData = targetUnit;
    const LimitBreakItemData& material = GameManager::GetUserData().GetLimitBreakItemData();
    // With no material named, the settings keep an empty item. The dialog's item id is then empty
    // too.
    if (material.item_id.empty())
        return settings;
    if (const auto item = GameManager::GetMasterData_Item(material.item_id))
        settings.AddItem(item, material.need_num, OwnedCount(material.item_id));
    return settings;
}

// The presentation reads the new count from the unit's record, which the reply has already replaced.
Task MenuReinforceUnitCtrl::_procLimitBreak()
{
    step = EStep::LimitBreak_Main;
    co_await SendStepAndReloadItems(&GameManager::UnitCardBoardLimitBreak, limitBreakWebApiRequest,
                                    &ResponseUserUnitBoardLimitBreak::limitbreak, "limit break");
    if (RoutedByError())
        co_return;
    using namespace Flow::FlowLimitBreakUnit;
    // The flow plays over this screen and is awaited, with the step still at LimitBreak_Main, so
    // the board does not start anything else meanwhile. One break is shown per request.
    co_await Execute({.unitLimitBreakInfoList = {{.unitMasterID = targetUnit->MasterCardID(), .limitBreakAddCount = 1}},
                      .parentMenu = Ref<MenuScene>(this),
                      .isGachaMode = false},
                     {});
    _PlayVoiceLimitBreak();
    step = EStep::Select_Ready;
}

// Only this dialog goes back to the selection as it was: nothing on the board changed.
Task MenuReinforceUnitCtrl::_procOpenDialogMaterialList()
{
    step = EStep::OpenDialog_MaterialList_Main;
    co_await EnsureWindow(REINFORCE_UNIT_ITEM_LIST_WINDOW_SCENE_NAME, &materialListDialog);
    const Ref<MenuReinforceMaterialListDialog> dialog = materialListDialog;
    if (!dialog)
        co_return;
    dialog->Open();
    // The dialog returns no result, so this waits on IsOpen directly instead of going through
    // ShowWindow.
    while (dialog->IsOpen())
        co_await NextFrame();
    step = EStep::Select_Main;
}

Task MenuReinforceUnitCtrl::_procOpenWindowOhgiLevelUp()
{
    step = EStep::OpenWindow_OhgiLevelUp_Main;
    SetIsVisibleUI(true);
    OpenDescription("REINFORCE_UNIT_DESC_000");
    // The settings are built before the window is loaded, from the level and stock at this moment.
    co_await OfferStep(REINFORCE_UNIT_OHGI_WINDOW_SCENE_NAME, &ohgiLevelUpWindow, _createOhgiLevelUpWindowSettings(),
                       EStep::OhgiLevelUp_Ready);
}

// The costs of the level the special move reaches next.
MenuReinforceUnitOhgiLevelUpWindow::Settings MenuReinforceUnitCtrl::_createOhgiLevelUpWindowSettings() const
{
    MenuReinforceUnitOhgiLevelUpWindow::Settings settings;
    settings.unitData = targetUnit;
    // Looks up the row of the next level: a move at level 3 takes the costs of level 4. Without
    // such a row the list stays empty, and the window then disables its button.
    const auto cost = GameManager::GetMasterData_OhgiReinforce(targetUnit->readMasterUnitCard->OhgiReinforceMasterID(),
                                                               targetUnit->OhgiLevel() + 1);
    if (!cost)
        return settings;
    AddCostItems(settings, *cost);
    return settings;
}

Task MenuReinforceUnitCtrl::_procOhgiLevelUp()
{
    step = EStep::OhgiLevelUp_Main;
    RequestUserUnitCardOhgiLevelUp request;
    request.userCardId = targetUnit->UserCardID();
    co_await SendStepAndReloadItems(&GameManager::UnitCardOhgiLevelUp, request, &ResponseUserUnitOhgiLevelUp::ohgiup,
                                    "special move level-up");
    if (RoutedByError())
        co_return;
    SoundManager::PlaySound(SE_BANK_NAME, OHGI_UP_CUE_ID, EffectCueChannel);
    co_await PlayScreenEffect(ohgiScreen, SCREEN_OHGI_ANIM_HASH);
    // Like the base-up, this reads the level after the reply has replaced the record.
    _PlayVoiceOhgi(targetUnit->OhgiLevel());
    step = EStep::Select_Ready;
}

// The awakening grid first; the grids locked until now after the effect.
Task MenuReinforceUnitCtrl::_awake()
{
    const std::shared_ptr<UnitBoardAwakeGridData> awakeGrid = mapData ? mapData->GetAwakeGrid() : nullptr;
    // Without a model or an awakening grid there is nothing to draw, so the effect and the voice
    // are left out too.
    if (!awakeGrid)
        co_return;
    _release(awakeGrid->GridID());
    std::vector<std::string> unlocked;
    for (int index = 0; index < mapData->GridDataNum(); ++index) {
        const auto grid = std::dynamic_pointer_cast<UnitBoardNormalGridData>(mapData->GetGridData_ByIndex(index));
        // Which grids are locked must be asked before the update below, because that takes the new
        // state from the awakened unit. The ids are kept so the redraw can wait until the effect
        // has ended.
        if (grid && grid->IsLockGrid()) {
            mapData->UpdateGrid(grid->GridID(), *targetUnit);
            unlocked.push_back(grid->GridID());
        }
    }
    SoundManager::PlaySound(SE_BANK_NAME, AWAKE_CUE_ID, EffectCueChannel);
    co_await PlayScreenEffect(awakeScreen, SCREEN_ANIM_HASH);
    _PlayVoiceAwake();
    for (const std::string& gridID : unlocked)
        RedrawWithNeighbours(gridID);
}

Task MenuReinforceUnitCtrl::_procReleaseParamGrid_GameMoney()
{
    step = EStep::ReleaseParamGrid_GameMoney_Main;
    // Kept after the send, which works on its own copy: the price and the opened grids are read
    // from this request below, not from the reply.
    const RequestUserUnitCardBoardOpenNormal request = releaseRequests.CreateGameMoneyRequest(*targetUnit);

    co_await SendStep(&GameManager::UnitCardBoardOpenNormal, request, &ResponseUserUnitBoardGridOpen::open_landmas,
                      "card board open");
    if (RoutedByError())
        co_return;

    UserData& player = GameManager::GetUserData();
    // Runs only after the server has accepted the release. With 5000 held and 1200 paid, 3800
    // remain.
    player.SetGameMoney(player.GameMoney() - request.pay_money);
    // The paid grids are redrawn even when the item list fails to come, so they are not offered again.
    ReleaseOpened(request.open_landmas_list);
    co_await ReloadItems();
    // A failed reload skips the presentation, but the money and the grids already show the
    // release.
    if (RoutedByError())
        co_return;
    co_await ReleasePresentation();
    step = EStep::Select_Ready;
}

// The stones stand in for the money and the beads: the game money stays as it is and the items are not fetched again.
Task MenuReinforceUnitCtrl::_procReleaseParamGrid_ZelvoMoney()
{
    step = EStep::ReleaseParamGrid_ZelvoMoney_Main;
    const RequestUserUnitCardBoardOpenZelvoMoney request = releaseRequests.CreateZelvoMoneyRequest(*targetUnit);

    co_await SendStep(&GameManager::UnitCardBoardOpenZelvoMoney, request, &ResponseUserUnitBoardGridOpen::open_landmas,
                      "card board open (premium)");
    if (RoutedByError())
        co_return;
    // The server has taken the stones and its reply names no balance: the panel's 灯石 and the next release's check
    // follow it here, as the game money does after a paid release.
    GameManager::GetUserData().UseZelvoMoneyLocal(request.pay_virtual_money, false);
    // The list comes from the request, as in the game money step. The unit's record was replaced
    // during the send, so the grids take their new state from it.
    ReleaseOpened(request.open_landmas_list);
    co_await ReleasePresentation();
    step = EStep::Select_Ready;
}

// Every growth step's reply carries the unit's whole record in one field, which replaces the board's.
template <class Reply>
void MenuReinforceUnitCtrl::TakeStepCard(Nested<ResponseUserCardData_Shallow> Reply::* card, std::string_view what,
                                         const ContactResult& result)
{
    // Stored before the error test, since the caller finds out about a failure by reading this
    // member once the send is over.
    contactResult = result;
    if (result.IsError()) {
        Log::Warning("{} failed: {}", what, result.resultStr);
        return;
    }
    Reply reply;
    Json::Read(result.resultStr, reply);
    // The field may be missing from a reply, in which case the unit keeps its old record. When
    // present, the board's unit is updated first and the stored goods get the same record.
    if (reply.*card) {
        targetUnit->SetData_Shallow(*(reply.*card));
        HeldGoods::KeepUnitCard(*(reply.*card));
    }
}

template <class Request, class Reply>
Task MenuReinforceUnitCtrl::SendStep(Task (*call)(Request, DelegateContactEnd), Request request,
                                     Nested<ResponseUserCardData_Shallow> Reply::* card, std::string_view what)
{
    // Cleared so that an error of an earlier call is not read as the outcome of this one.
    contactResult = {};
    const Ref<MenuReinforceUnitCtrl> self(this);
    // The reply may come after the screen is gone, so the callback holds a Ref and tests it. The
    // member pointer tells TakeStepCard which field of this reply type holds the unit.
    co_await call(std::move(request), [self, card, what](const ContactResult& result) {
        if (self)
            self->TakeStepCard(card, what, result);
    });
}

Task MenuReinforceUnitCtrl::ReloadItems()
{
    const auto items = GameManager::UpdateItemSack();
    co_await items;
    // Overwrites the result of the call before it, with an empty one on success. A caller that
    // cares about the earlier outcome must test it first.
    contactResult = items->IsError() ? items->Result() : ContactResult{};
}

template <class Request, class Reply>
Task MenuReinforceUnitCtrl::SendStepAndReloadItems(Task (*call)(Request, DelegateContactEnd), Request request,
                                                   Nested<ResponseUserCardData_Shallow> Reply::* card,
                                                   std::string_view what)
{
    co_await SendStep(call, std::move(request), card, what);
    // A failed send must skip the reload, or a successful one would wipe the error and the caller
    // would play the effect of a step that did not happen.
    if (!contactResult.IsError())
        co_await ReloadItems();
}

void MenuReinforceUnitCtrl::ReleaseOpened(const std::vector<CardBoardGridInfo>& opened)
{
    for (const auto& grid : opened)
        _release(grid.card_board_landmas_master_id);
}

Task MenuReinforceUnitCtrl::ReleasePresentation()
{
    SoundManager::PlaySound(SE_BANK_NAME, LEVEL_UP_CUE_ID, EffectCueChannel);
    // The requests must survive until this point, since the flag chooses between the two effects.
    // They are cleared when the selection is set up again.
    if (releaseRequests.isFreeGrid) {
        co_await PlayScreenEffect(freeReleaseScreen, SCREEN_SHUTOKU_ANIM_HASH);
        _PlayVoiceShutoku();
    } else {
        co_await PlayScreenEffect(levelUpScreen, SCREEN_LVUP_ANIM_HASH);
        _PlayVoiceLevelUp();
    }
}

Task MenuReinforceUnitCtrl::PlayScreenEffect(Ref<GameObject> overlay, const char* state)
{
    // The overlay must be active before its animator is triggered. The await lasts for the named
    // state, and only then is the overlay switched off, so the voice line that follows plays over
    // the bare board.
    overlay->SetActive(true);
    co_await TriggerAndWait(overlay->GetComponent<Animator>(), state);
    overlay->SetActive(false);
}

void MenuReinforceUnitCtrl::_release(const std::string& gridID)
{
    // The model takes the new state from the unit first, and the view is redrawn only if
    // UpdateGrid returns true. The unit's record must therefore be current before this is called.
    if (mapData->UpdateGrid(gridID, *targetUnit))
        RedrawWithNeighbours(gridID);
}

void MenuReinforceUnitCtrl::RedrawWithNeighbours(const std::string& gridID)
{
    if (const std::shared_ptr<UnitBoardGridData> grid = mapData->GetGridData_ByID(gridID))
        boardMapUI->UpdateGrid(*grid, true);
}

bool MenuReinforceUnitCtrl::RoutedByError()
{
    if (!contactResult.IsError())
        return false;
    // Sets the next step itself, so a coroutine that gets true must end without changing step
    // again.
    RouteByContactError(contactResult);
    return true;
}

void MenuReinforceUnitCtrl::RouteByContactError(const ContactResult& result)
{
    // Only an error that asks for the title leaves the board. After any other the selection is set
    // up again, which drops the pending requests, and the player can try once more.
    step =
        result.errorAction == GameDefine::VQXErrorAction::ReturnTitle ? EStep::ReturnTitle_Ready : EStep::Select_Ready;
}

} // namespace VQX::Menu
