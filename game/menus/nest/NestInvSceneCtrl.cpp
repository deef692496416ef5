/*
 * Runs a visit to the nest map as a step machine. StartUp loads the cards, assets, map scene and
 * retire window in turn, and its result picks the first step. From then on OnUpdate acts on `step`
 * at each update, while touch callbacks and coroutines ask for work by changing `step` or
 * `optionStep`. A `_Ready` step is a request that OnUpdate picks up, and steps it has no case for
 * simply wait. The map data itself is held by GameManager, not here, and CleanUp clears it.
 */
#include "game/menus/nest/NestInvSceneCtrl.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/data/wire/quests/NestInvasionRecords.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/nest/NestInvMapFigures.h"
#include "game/menus/nest/NestInvSceneMap.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnRetireDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX {

VQX_COMPONENT(NestInvSceneCtrl, "VQX.NestInvSceneCtrl");

namespace {

using Menu::ELetterBoxDir;
using Menu::SysCmnRetireDialogWindow;

constexpr float FadeInSeconds = 0.1f;
constexpr float LeaveFadeSeconds = 0.3f;
constexpr int ParentSortOrder = -1; // the window kind's own

// Set in OnCreate and cleared in OnDestroy; the map scene reaches the resource loader through it.
PerRun<Ref<NestInvSceneCtrl>> instance;

// StartUp switches the side bars on and CleanUp switches them off again, so the two calls belong
// together.
void ShowSideLetterBox(bool isShown)
{
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, isShown);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, isShown);
}

} // namespace

Ref<NestInvSceneCtrl> NestInvSceneCtrl::Instance()
{
    return *instance;
}

void NestInvSceneCtrl::OnCreate()
{
    SceneNode::OnCreate();
    *instance = this;
}

void NestInvSceneCtrl::OnDestroy()
{
    SceneNode::OnDestroy();
    // A newer controller may already have taken the place, and its entry must not be cleared by
    // the older one going away.
    if (*instance == Ref<NestInvSceneCtrl>(this))
        *instance = nullptr;
}

// ---- start-up

Task NestInvSceneCtrl::StartUp(SceneArgs inArg)
{
#ifdef VANTRELL_DEV
    // This has to come before the music, the resource queue and the map, which all read the held
    // map.
    FillDebugNestMap();
#endif
    // Whatever ends the start-up, the step machine takes over from its result.
    auto result = std::make_shared<ContactResult>();
    // The guard runs at every co_return below as well as at the normal end, so an early exit only
    // has to fill in `result`. Its own copy of the shared pointer keeps the result alive until
    // then.
    const ScopeExit decide([this, result] { EndStartUp(*result); });
    // OnUpdate has no case for this step, so the machine stays idle while the awaits below are
    // pending.
    step = EStep::StartUp;

    co_await SceneNode::StartUp(std::move(inArg));
    ShowSideLetterBox(true);

    const auto cards = GameManager::UpdateUnitCardSack_Contact();
    co_await cards;
    if (cards->IsError()) {
        *result = cards->Result();
        co_return;
    }
    PlayMusic();

    Outcome<ContactResult> resources;
    co_await LoadResources(resources);
    if (resources && resources->IsError()) {
        *result = *resources;
        co_return;
    }
    Outcome<ContactResult> map;
    co_await LoadMap(map);
    if (map && map->IsError()) {
        *result = *map;
        co_return;
    }
    // A load that reports no error can still leave `mapCtrl` empty, and PrepareMap uses it
    // unchecked, so the start-up stops here with an error code.
    if (!mapCtrl) {
        result->errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Level;
        co_return;
    }
    PrepareMap();
    // The window is loaded with the map scene as an argument, so it can only follow LoadMap.
    co_await LoadRetireWindow();
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK), SE_BANK, false, false);
    // The fade comes last, so the map is built and its sounds are registered before the screen
    // opens.
    co_await GameManager::FadeIn(FadeInSeconds);
}

void NestInvSceneCtrl::PlayMusic()
{
    const NestInvMapData& map = GameManager::NestInvMap();
    const std::string cue = map.BGM_ID().empty() ? std::string(NestInvDefine::DEFAULT_BGM_ID) : map.BGM_ID();
    // A cue that is already playing runs on instead of starting again from the top.
    if (!SoundManager::IsPlay(cue))
        SoundManager::PlayBGM(cue, SoundManager::CH_BGM);
}

Task NestInvSceneCtrl::LoadResources(Outcome<ContactResult> result)
{
    // The order matters: the requests are queued first, then their bundles are fetched, then the
    // resources are loaded from them. A failed fetch ends the method before the last stage.
    resourceLoader->RequestLoadElemFromNestInvData(GameManager::NestInvMap());
    co_await resourceLoader->PrefetchLoadAssetBundle(result.Setter());
    if (result && result->IsError())
        co_return;
    co_await resourceLoader->LoadResource(ResourceLoader::EElemType::Invalid, result.Setter());
}

Task NestInvSceneCtrl::LoadMap(Outcome<ContactResult> result)
{
    // The callback is what fills `mapCtrl`; StartUp checks it after this call, since the cast may
    // not give a map scene.
    co_await LoadChildScene<NestInvSceneMap>(
        {.assetName = MapSceneName,
         .bundleName = MapSceneBundle,
         .addComponentObjectName = MapRootObjectName,
         .loadedChildSceneCallback =
             Bind(this, [](NestInvSceneCtrl& ctrl, const std::string&, const std::string&,
                           Ref<SceneNode> node) { ctrl.mapCtrl = node.As<NestInvSceneMap>(); })},
        false, result.Setter());
}

void NestInvSceneCtrl::PrepareMap()
{
    mapCtrl->SetTargetCamera(GameManager::UICamera());
    mapCtrl->SetSortOrder(GameDefine::RENDER_SORT_ORDER_NESTINV_MAP);
    mapCtrl->CreateMap(GameManager::NestInvMap());
    mapCtrl->SetPushPanelCallback(Bind(this, &NestInvSceneCtrl::_pushPanel));
    mapCtrl->SetPushOptionCallback(Bind(this, &NestInvSceneCtrl::_pushOptionButton));
    // Panels stay closed to touch until _procGamePanelSelectReady opens the ones that accept it.
    mapCtrl->SetPanelTouchNonActive_All();
}

Task NestInvSceneCtrl::LoadRetireWindow()
{
    const auto load = GameManager::LoadSysWindow(Menu::ESysWindowType::CmnRetire, mapCtrl, ParentSortOrder);
    co_await load;
    retireWindow = load->LoadedWindow().As<SysCmnRetireDialogWindow>();
}

void NestInvSceneCtrl::EndStartUp(const ContactResult& result)
{
    // An error wins over the state of the map. Otherwise a finished map leads straight to the nest
    // list, and a running one to the choice of a panel.
    if (result.IsError())
        step = EStep::ReturnTitle_Ready;
    else
        step = GameManager::NestInvMap().IsEnd() ? EStep::EndInvasion_Ready : EStep::Game_SelectPanel_Ready;
}

// ---- the step machine

void NestInvSceneCtrl::OnUpdate()
{
    // A step set inside a case is acted on at the next update, so a retire passes through
    // Failure_Ready, ReturnTitle_Ready and ReturnTitle_Main on three updates.
    switch (step) {
    case EStep::Game_SelectPanel_Ready:
        _procGamePanelSelectReady();
        break;
    case EStep::Game_SelectPanelMove_Ready:
    case EStep::Failure_Ready:
        // No move is carried out in this edition, and a retired run is over.
        step = EStep::ReturnTitle_Ready;
        break;
    case EStep::ReturnTitle_Ready:
        step = EStep::ReturnTitle_Main;
        break;
    case EStep::ReturnTitle_Main:
        ReturnTitle();
        break;
    case EStep::EndInvasion_Ready:
        _procEndInvasion();
        break;
    default:
        break;
    }
    // The coroutine's first statement moves `optionStep` on to RetireWindow_Main, which keeps
    // later updates from starting a second one.
    if (optionStep == EOptionStep::RetireWindow_Ready)
        Start(_procOptionRetireWindow_Coroutine());
}

void NestInvSceneCtrl::_procGamePanelSelectReady()
{
    const NestInvMapData& map = GameManager::NestInvMap();
    // The opening animation belongs to a run with no processed panel yet. It is started without
    // waiting, so the panels below open for touch meanwhile.
    if (map.ProcessedPanelNum() < 1)
        mapCtrl->Start(mapCtrl->EffScreen_Coroutine(NestInvSceneMap::EUIScreenAnimType::Start));
    for (int index = 0; index < map.PanelNum(); ++index)
        mapCtrl->SetPanelTouchActive(NestInvMapFigures::AcceptsTouch(map, index), index);
    mapCtrl->InitPanelStateAndSiblingIndex(map);
    // During an automatic walk the button stays off even when the machine comes back to this step.
    if (!isAutoRun)
        mapCtrl->SetEnableOptionButton(true);
    step = EStep::Game_SelectPanel_Main;
}

void NestInvSceneCtrl::ReturnTitle()
{
    GameManager::ReturnTitle(LeaveFadeSeconds);
    // OnUpdate has no case for `End`, so the request to leave is made once and not again at each
    // update.
    step = EStep::End;
}

void NestInvSceneCtrl::_procEndInvasion()
{
    step = EStep::EndInvation_Main;
    GameManager::GotoMenuPart({.startMenuType = MenuDefine::EMenuType::NestInvationList}, LeaveFadeSeconds);
    step = EStep::End;
}

// ---- touches

void NestInvSceneCtrl::_pushPanel(int x, int y)
{
    // A touch counts only while the machine waits for a choice and no retire question is pending
    // or open.
    if (optionStep != EOptionStep::None || step != EStep::Game_SelectPanel_Main)
        return;
    // Further input is shut off before the touch is acted on; _procGamePanelSelectReady is what
    // opens it again.
    mapCtrl->SetPanelTouchNonActive_All();
    mapCtrl->SetEnableOptionButton(false);

    const NestInvMapData& map = GameManager::NestInvMap();
    if (map.IsAdjacentPlayer(x, y)) {
        nextX = x;
        nextY = y;
        step = EStep::Game_SelectPanelMove_Ready;
        return;
    }
    const Route route = _getAutoRoute(x, y, map.NowX(), map.NowY());
    // The route is empty only when the grid has no width or height, because otherwise it holds at
    // least the target. Going back to the ready step then reopens the panels and the option
    // button.
    if (route.StepNum() > 0)
        Start(CoroutineAuto(route));
    else
        step = EStep::Game_SelectPanel_Ready;
}

void NestInvSceneCtrl::_pushOptionButton()
{
    if (optionStep == EOptionStep::None)
        optionStep = EOptionStep::RetireWindow_Ready;
}

// For a row of three cells with the player at (0, 0), the target at (2, 0) and (1, 0) processed,
// the flood marks (1, 0) with level 2 and meets the target from there, so the route is (1, 0), (2,
// 0).
NestInvSceneCtrl::Route NestInvSceneCtrl::_getAutoRoute(int targetX, int targetY, int playerX, int playerY)
{
    const NestInvMapData& map = GameManager::NestInvMap();
    const NestInvRoute::RouteGrid grid{
        .width = map.MapWidth(), .height = map.MapHeight(), .isProcessed = [&map](int index) {
            // The index is column plus row times width, so (2, 1) on a map 5 wide is 7. A cell
            // without a panel counts as closed.
            const auto panel = map.GetPanelData(index);
            return panel && panel->IsProcessed();
        }};
    return NestInvRoute::GetAutoRoute(grid, {targetX, targetY}, {playerX, playerY});
}

// The route is taken by value, because the local one in _pushPanel is gone once that method
// returns while this coroutine is still waiting.
Task NestInvSceneCtrl::CoroutineAuto(Route route)
{
    isAutoRun = true;
    mapCtrl->SetEnableOptionButton(false);
    for (const Step& next : route.stepList) {
        // A cell is handed over just as a touch on a neighbouring panel is: the place first, then
        // the step.
        nextX = next.x;
        nextY = next.y;
        step = EStep::Game_SelectPanelMove_Ready;
        co_await WaitUntil([this] { return step == EStep::Game_SelectPanel_Main; });
        co_await NextFrame();
    }
    isAutoRun = false;
    mapCtrl->SetEnableOptionButton(true);
}

// ---- retiring

Task NestInvSceneCtrl::_procOptionRetireWindow_Coroutine()
{
    optionStep = EOptionStep::RetireWindow_Main;
    const Ref<SysCmnRetireDialogWindow> window = retireWindow;
    if (!window) {
        // Without its window the question cannot be asked; the map goes on as before.
        optionStep = EOptionStep::None;
        co_return;
    }
    const ResourceLoader::TextBank bank = resourceLoader->GetTextBank(NestInvDefine::TEXT_BANK_NAME);
    const NestInvMapData& map = GameManager::NestInvMap();
    SysCmnRetireDialogWindow::Settings settings;
    // A missing text bank leaves the title and message empty, and the question is still asked.
    settings.title = bank ? bank->GetText("NEST_RETIRE_WINDOW_TITLE") : std::string();
    settings.text = bank ? bank->GetText("NEST_RETIRE_WINDOW_MSG") : std::string();
    settings.normalDropNum = map.PossessionNormalItemNum();
    settings.rareDropNum = map.PossessionRareItemNum();
    settings.endCallback = Bind(
        this, [](NestInvSceneCtrl& ctrl, Menu::PUSH_BUTTON button) { ctrl.OnRetireAnswer(static_cast<int>(button)); });
    window->Set(std::move(settings));
    // The wait also ends if the window itself goes away. The answer is not read here; it arrives
    // through `endCallback`.
    co_await WaitWhile([window] { return window && !window->IsEnd(); });
}

void NestInvSceneCtrl::OnRetireAnswer(int button)
{
    // RIGHT confirms the retire and LEFT goes back to the map with `step` untouched. Clearing
    // `optionStep` is what lets panels take touches again.
    if (button == static_cast<int>(Menu::PUSH_BUTTON::RIGHT)) {
        step = EStep::Failure_Ready;
        optionStep = EOptionStep::None;
    } else if (button == static_cast<int>(Menu::PUSH_BUTTON::LEFT)) {
        optionStep = EOptionStep::None;
    }
}

// ---- clean-up

Task NestInvSceneCtrl::CleanUp(SceneArgs inArg)
{
    co_await SceneNode::CleanUp(std::move(inArg));
    // The map scene draws with images from this loader, so they are released only after the base
    // clean-up has finished.
    co_await resourceLoader->UnLoadAll();
    SoundManager::UnRegisterBank(SE_BANK);
    ShowSideLetterBox(false);
    GameManager::GetNestInvData().ClearMapData();
}

bool FillDebugNestMap()
{
    NestInvData& data = GameManager::GetNestInvData();
    // A map that already has panels is kept as it is and counts as success.
    if (data.MapData().PanelNum() > 0)
        return true;
    const Asset<TextAsset> fixture = Resources::Load<TextAsset>(NestInvSceneCtrl::DebugMapResource);
    ResponseNestInvasionMapData map;
    // Both failures return before SetMapData, so the held map is not changed by a fixture that
    // cannot be read.
    if (!fixture || !Json::Read(fixture->Text(), map))
        return false;
    data.SetMapData(map);
    // The fixture names the party by the cards in its slots, the first of which leads.
    const std::shared_ptr<UserPartyData>& party = data.MapData().PartyData();
    // The loop stops at the shorter of the two lists: five units on a party of four frames fill
    // slots 0 to 3.
    for (int slot = 0; slot < std::min(data.MapData().UnitNum(), party->UnitFrameNum()); ++slot) {
        const auto unit = party->GetUnitData(slot);
        unit->SetMainUnit(data.MapData().GetUnitData(slot)->UnitCardID());
        // The flag is written for each slot visited, true for slot 0 and false for the rest, so a
        // leader set earlier in one of them does not remain.
        unit->SetLeader(slot == 0);
    }
    return true;
}

} // namespace VQX
