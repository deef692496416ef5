#include "game/menus/nest/NestInvSceneCtrl.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/data/wire/quests/NestInvasionRecords.h"
#include "game/menus/nest/NestInvMapFigures.h"
#include "game/menus/nest/NestInvRoute.h"
#include "game/menus/nest/NestInvSceneMap.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/overlays/Fade.h"

namespace VQX {

VQX_COMPONENT(NestInvSceneCtrl, "VQX.NestInvSceneCtrl");

namespace {

constexpr float FadeInSeconds = 0.3f;
constexpr const char* RetireTitle = "撤退";
constexpr const char* RetireQuestion = "巣の探索をやめて撤退しますか？";

NestInvSceneCtrl::Route RouteTo(const NestInvMapData& map, int column, int row)
{
    const NestInvSceneCtrl::RouteGrid grid{
        .width = map.MapWidth(), .height = map.MapHeight(), .isProcessed = [&map](int index) {
            const auto panel = map.GetPanelData(index);
            return panel && panel->IsProcessed();
        }};
    return NestInvSceneCtrl::GetAutoRoute(grid, {column, row}, {map.NowX(), map.NowY()});
}

} // namespace

Task NestInvSceneCtrl::StartUp(SceneArgs inArg)
{
#ifdef VANTRELL_DEV
    FillDebugNestMap();
#endif
    co_await SceneNode::StartUp(std::move(inArg));
    Outcome<ContactResult> failure;
    co_await LoadMap(failure);
    if (failure || !sceneMap) {
        EndToTitle();
        co_return;
    }
    sceneMap->SetCallbacks([this](int column, int row) { OnPanel(column, row); }, [this] { OnOption(); });
    sceneMap->Setup(GameManager::NestInvMap());
    sceneMap->SetPanelTouchActive(GameManager::NestInvMap(), true);
    step = EStep::Choose;
    co_await GameManager::FadeIn(FadeInSeconds);
}

Task NestInvSceneCtrl::LoadMap(Outcome<ContactResult> failure)
{
    co_await LoadChildScene<NestInvSceneMap>(
        {.assetName = MapSceneName,
         .bundleName = MapSceneBundle,
         .addComponentObjectName = MapRootObjectName,
         .loadedChildSceneCallback =
             Bind(this, [](NestInvSceneCtrl& ctrl, const std::string&, const std::string&,
                           Ref<SceneNode> node) { ctrl.sceneMap = node.As<NestInvSceneMap>(); })},
        false, failure.Setter());
}

void NestInvSceneCtrl::OnPanel(int column, int row)
{
    if (step != EStep::Choose)
        return;
    const NestInvMapData& map = GameManager::NestInvMap();
    const Route route = RouteTo(map, column, row);
    if (route.StepNum() == 0)
        return;
    step = EStep::Walk;
    sceneMap->SetPanelTouchActive(map, false);
    EndToTitle();
}

void NestInvSceneCtrl::OnOption()
{
    if (step != EStep::Choose)
        return;
    step = EStep::Retire;
    Start(AskRetire());
}

Task NestInvSceneCtrl::AskRetire()
{
    Outcome<Menu::SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow(
        {.title = RetireTitle, .text = RetireQuestion, .endCallback = answer.Setter()});
    if (!Menu::IsYes(answer)) {
        step = EStep::Choose;
        co_return;
    }
    EndToTitle();
}

void NestInvSceneCtrl::EndToTitle()
{
    step = EStep::End;
    RequestChangeRoot({.rootTag = RootTag::Title});
}

#ifdef VANTRELL_DEV
bool FillDebugNestMap()
{
    NestInvData& data = GameManager::GetNestInvData();
    if (data.MapData().PanelNum() > 0)
        return true;
    const Asset<TextAsset> fixture = Resources::Load<TextAsset>(NestInvSceneCtrl::DebugMapResource);
    ResponseNestInvasionMapData map;
    if (!fixture || !Json::Read(fixture->Text(), map))
        return false;
    data.SetMapData(map);
    return true;
}
#endif

} // namespace VQX
