#include "game/menus/growth/MenuReinforceUnitCtrl.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/data/master/MasterClassInfomation.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UnitBoardMapData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/network/Contact.h"
#include "game/network/calls/GrowthCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitCtrl, "VQX.Menu.MenuReinforceUnitCtrl");

namespace {

using Param = GameDefine::EUnitParameterType;
using Status = UnitBoardGridData::EStatus;

constexpr const char* BoardPath = "anchor_main/anim_main/Board";
constexpr const char* PanelPath = "anchor_Reinforcement_main_UI";
constexpr const char* WindowPath = "Window_Release/Img_Cmn_Window_White_000";
// Effect cues of this screen play on the music's channel.
constexpr int EffectCueChannel = 0;

Ref<MenuReinforceUnitCtrl> instance;

struct ShownParameter {
    Param type;
    const char* text;
};

constexpr ShownParameter ShownParameters[] = {
    {Param::PRM_HP, "Text_HP"},   {Param::PRM_OFF, "Text_OFF"}, {Param::PRM_DEF, "Text_DEF"},
    {Param::PRM_PHY, "Text_PHY"}, {Param::PRM_MEN, "Text_MEN"},
};

// A grid shows what it raises; the awakening grid its name.
std::string GridCaption(const UnitBoardGridData& grid)
{
    const auto* normal = dynamic_cast<const UnitBoardNormalGridData*>(&grid);
    if (!normal)
        return MenuText("REINFORCE_UNIT_AWAKE_GRID");
    if (normal->IsFreeGrid() && !normal->IsReleased())
        return MenuText("REINFORCE_UNIT_FREE_GRID");
    return fmt::format("+{}", normal->GridViewParamVelue());
}

} // namespace

Ref<MenuReinforceUnitCtrl> MenuReinforceUnitCtrl::Instance()
{
    return instance;
}

void MenuReinforceUnitCtrl::OnCreate()
{
    MenuScene::OnCreate();
    if (instance) {
        GetGameObject()->Destroy();
        return;
    }
    instance = Ref<MenuReinforceUnitCtrl>(this);
    board = Find(BoardPath);
    releaseWindow = Find(WindowPath);
    releaseLayer = Find("Window_Release");
    payButton = releaseWindow->Find<ButtonController>("ButtonView/BUTTON_gameMoney");
    payButton->SetPushCallback([this](auto&&...) { CloseReleaseWindow(true); });
    releaseWindow->Find<ButtonController>("ButtonView/BUTTON_cancel")->SetPushCallback([this](auto&&...) {
        CloseReleaseWindow(false);
    });
    releaseLayer->SetActive(false);
}

void MenuReinforceUnitCtrl::OnDestroy()
{
    if (instance.Get() == this)
        instance = {};
    MenuScene::OnDestroy();
}

Task MenuReinforceUnitCtrl::StartUp(SceneArgs arguments)
{
    step = EStep::StartUp;
    co_await MenuScene::StartUp(arguments);

    contactResult = {};
    if (!GameManager::GetMasterSack().IsExistMasterDatas(EMasterClassGroup::CardBoard)) {
        co_await GameManager::GetMasterData(EMasterClassGroup::CardBoard,
                                            [this](const ContactResult& result) { contactResult = result; });
        if (contactResult.IsError()) {
            step = EStep::ReturnTitle_Ready;
            co_return;
        }
    }

    const int* userCardID = arguments.empty() ? nullptr : std::any_cast<int>(&arguments.front());
    if (userCardID)
        targetUnit = GameManager::GetUserData().UnitCardSack().GetDataByID(*userCardID);
    if (!targetUnit) {
        SetIsStartUpEndFadeIn(false);
        step = EStep::ReturnTitle_Ready;
        Log::Error("MenuReinforceUnitCtrl: targetUnit Empty!!");
        co_return;
    }

    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK_NAME), SE_BANK_NAME, false,
                                                   false);
    isSoundBankRegistered = true;

    if (LoadBoardTables())
        BindGrids();
    DrawPanel();
    releaseRequests.Clear();
    step = EStep::Select_Ready;
}

Task MenuReinforceUnitCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    if (isSoundBankRegistered)
        SoundManager::UnRegisterBank(SE_BANK_NAME);
}

// The board model of the unit; without one the screen shows no grids and takes no taps on them.
bool MenuReinforceUnitCtrl::LoadBoardTables()
{
    const MASTER_DATA_UNIT_CARD& master = *targetUnit->readMasterUnitCard;
    mapData = UnitBoardMapData::CreateNewMapData(master.BoardMapMasterID(), master.BoardRareMasterID());
    if (!mapData) {
        Log::Error("Error : MenuReinforceUnitCtrl mapData is Null mapId:{} RareId:{}", master.BoardMapMasterID(),
                   master.BoardRareMasterID());
        board->SetActive(false);
        return false;
    }
    mapData->UpdateGridAll(*targetUnit);
    return true;
}

void MenuReinforceUnitCtrl::BindGrids()
{
    for (int index = 0; index < mapData->GridDataNum(); ++index) {
        const std::shared_ptr<UnitBoardGridData> grid = mapData->GetGridData_ByIndex(index);
        const Ref<ButtonController> button = GridButton(grid->GridID());
        if (!button)
            continue;
        button->SetLabel(grid->GridID());
        button->SetPushCallback(
            [this](const std::string& text, const std::string& label) { _normalGridPushCallback(text, label); });
        DrawGrid(*grid);
    }
}

// Released grids glow; the reachable ones are lit; the rest are dim, and a locked one takes no tap.
void MenuReinforceUnitCtrl::DrawGrid(const UnitBoardGridData& grid)
{
    const Ref<ButtonController> button = GridButton(grid.GridID());
    if (!button)
        return;
    button->SetText(GridCaption(grid));
    button->SetSelect(grid.Status() == Status::Released);
    button->SetSurfaceDisable(grid.Status() == Status::Impossible);
    button->SetEnable(grid.Status() != Status::Lock);
}

// Grids lie in their groups' frames, and their ids are unique on the board.
Ref<ButtonController> MenuReinforceUnitCtrl::GridButton(const std::string& gridID) const
{
    const Ref<GameObject> grid = board->FindDeep(gridID);
    return grid ? grid->GetComponent<ButtonController>() : Ref<ButtonController>();
}

void MenuReinforceUnitCtrl::DrawPanel()
{
    const Ref<GameObject> panel = Find(PanelPath);
    panel->Find<TextController>("Text_Name")->SetText(targetUnit->readMasterUnitCard->CardName());
    panel->Find<TextController>("Text_Level")->SetText(std::to_string(targetUnit->BoardLevel()));
    panel->Find<TextController>("Text_Money")->SetText(std::to_string(GameManager::GetUserData().GameMoney()));
    for (const ShownParameter& shown : ShownParameters) {
        const int raise = releaseRequests.CalcAddParameter(shown.type);
        const int value = targetUnit->CalcParameter(shown.type);
        panel->Find<TextController>(shown.text)
            ->SetText(raise > 0 ? fmt::format("{} (+{})", value, raise) : std::to_string(value));
    }
}

void MenuReinforceUnitCtrl::OnUpdate()
{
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
    case EStep::ReturnTitle_Ready:
        ctrl->RequestReturnTitle();
        step = EStep::ReturnTitle_Main;
        break;
    default:
        break;
    }
}

Task MenuReinforceUnitCtrl::_procSelectSetUp()
{
    step = EStep::Select_SetUp;
    releaseRequests.Clear();
    DrawPanel();
    co_await NextFrame();
    step = EStep::Select_Main;
}

void MenuReinforceUnitCtrl::_normalGridPushCallback(const std::string&, const std::string& label)
{
    Log::Info("_normalGridPushCallback : {}", label);
    if (!IsInput() || !mapData)
        return;
    const auto grid = std::dynamic_pointer_cast<UnitBoardNormalGridData>(mapData->GetGridData_ByID(label));
    if (!grid || grid->IsFreeGrid())
        return;
    if (grid->Status() == Status::Possible)
        _requestReleaseNormalGrids({grid});
    else if (grid->Status() == Status::Impossible)
        _requestReleaseNormalGrids(mapData->GetReleaseRouteGridDataList(*grid));
}

void MenuReinforceUnitCtrl::_requestReleaseNormalGrids(const RecordList<UnitBoardGridData>& grids)
{
    if (!IsInput() || grids.empty())
        return;
    releaseRequests.Clear();
    for (const auto& grid : grids)
        releaseRequests.AddRequest(grid, 0);
    releaseRequests.isNotUseZelvoMoney = targetUnit->readMasterUnitCard->IsNoUseVirtualCoin();
    step = EStep::OpenWindow_ReleaseParamGrid_Ready;
}

Task MenuReinforceUnitCtrl::_procOpenWindowReleaseParamGrid()
{
    step = EStep::OpenWindow_ReleaseParamGrid_Main;
    DrawPanel();
    FillReleaseWindow();
    isWindowOpen = true;
    releaseLayer->SetActive(true);
    while (isWindowOpen)
        co_await NextFrame();
    step = isWindowPaid ? EStep::ReleaseParamGrid_GameMoney_Ready : EStep::Select_Ready;
}

// Levels, the first grid's parameter and the money of the route, against what the player holds.
void MenuReinforceUnitCtrl::FillReleaseWindow()
{
    const int money = releaseRequests.CalcGameMoney();
    const int held = GameManager::GetUserData().GameMoney();
    const Param raised = releaseRequests.GetUpUnitParamaterType();
    releaseWindow->Find<TextController>("Dialog_Widget/Text_Levels")
        ->SetText(fmt::format("Lv {} → {}", targetUnit->BoardLevel(),
                              targetUnit->BoardLevel() + releaseRequests.CalcAddLevel()));
    releaseWindow->Find<TextController>("Dialog_Widget/Text_Raise")
        ->SetText(fmt::format("+{}", releaseRequests.CalcAddParameter(raised)));
    releaseWindow->Find<TextController>("Dialog_Widget/Text_Money")->SetText(fmt::format("{} / {}", money, held));
    payButton->SetEnable(money <= held);
}

void MenuReinforceUnitCtrl::CloseReleaseWindow(bool isPaid)
{
    if (!isWindowOpen)
        return;
    isWindowPaid = isPaid;
    isWindowOpen = false;
    releaseLayer->SetActive(false);
}

Task MenuReinforceUnitCtrl::_procReleaseParamGrid_GameMoney()
{
    step = EStep::ReleaseParamGrid_GameMoney_Main;
    const RequestUserUnitCardBoardOpenNormal request = releaseRequests.CreateGameMoneyRequest(*targetUnit);

    contactResult = {};
    co_await GameManager::UnitCardBoardOpenNormal(request, [this](const ContactResult& result) {
        contactResult = result;
        if (result.IsError()) {
            Log::Error("card board open failed: {}", result.resultStr);
            return;
        }
        ResponseUserUnitBoardGridOpen reply;
        Json::Read(result.resultStr, reply);
        targetUnit->SetData_Shallow(*reply.open_landmas);
    });
    if (contactResult.IsError()) {
        RouteByContactError(contactResult);
        co_return;
    }

    UserData& player = GameManager::GetUserData();
    player.SetGameMoney(player.GameMoney() - request.pay_money);
    // The paid grids are redrawn even when the item list fails to come.
    for (const auto& grid : request.open_landmas_list)
        _release(grid.card_board_landmas_master_id);

    const auto items = GameManager::UpdateItemSack();
    co_await items;
    if (items->IsError()) {
        RouteByContactError(items->Result());
        co_return;
    }
    SoundManager::PlaySound(SE_BANK_NAME, LEVEL_UP_CUE_ID, EffectCueChannel);
    step = EStep::Select_Ready;
}

void MenuReinforceUnitCtrl::_release(const std::string& gridID)
{
    const std::shared_ptr<UnitBoardGridData> grid = mapData->UpdateGrid(gridID, *targetUnit);
    if (!grid)
        return;
    DrawGrid(*grid);
    for (int index = 0; index < grid->ChainGridNum(); ++index) {
        if (const auto neighbour = grid->GetChainGrid_ByIndex(index))
            DrawGrid(*neighbour);
    }
}

void MenuReinforceUnitCtrl::RouteByContactError(const ContactResult& result)
{
    step =
        result.errorAction == GameDefine::VQXErrorAction::ReturnTitle ? EStep::ReturnTitle_Ready : EStep::Select_Ready;
}

} // namespace VQX::Menu
