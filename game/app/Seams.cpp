// The upward seams, all in one place: where a lower floor asks something of a higher one, it declares a small hook and
// the higher floor's answer is installed here. They are set once as the library loads, before any run or test starts,
// and never change after, so they are no state of a run; a test that wants another answer installs its own.
#include "game/battle/calls/BattleReportData.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/end/BattleResultSetting.h"
#include "game/battle/flow/end/ResultPageTitles.h"
#include "game/battle/handover/BattleResident.h"
#include "game/battle/handover/HandOverAssets.h"
#include "game/battle/handover/HandOverSeams.h"
#include "game/battle/hud/QuestDetailHooks.h"
#include "game/battle/presentation/BattleSceneHooks.h"
#include "game/battle/presentation/BattleUnitPresentation.h"
#include "game/battle/presentation/loading/LoadedHandOverAssets.h"
#include "game/battle/presentation/notify/BattleNotify.h"
#include "game/core/run/ContactReaders.h"
#include "game/core/save/Config.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/wire/battle/FinishedBattleAccount.h"
#include "game/flows/FlowBuyZelvoMoney.h"
#include "game/menus/home/MenuHome.h"
#include "game/menus/information/InformationPages.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/party/PartyUnitIcons.h"
#include "game/menus/quests/BattleQuestDetail.h"
#include "game/menus/quests/ReturnFromQuest.h"
#include "game/menus/result/ResultPageTitleTexts.h"
#include "game/network/Contact.h"
#include "game/network/WebApiContactResults.h"
#include "game/resources/bundles/BundleContactResults.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/bundles/WrappedBundles.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/resources/sound/ConfigVolumes.h"
#include "game/story/AdventureDefine.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/calls/BundleErrorWindow.h"
#include "game/ui/calls/ContactDialogs.h"
#include "game/ui/menu/FirstScreen.h"
#include "game/ui/menu/MenuHooks.h"
#include "game/ui/menu/ScreenPrefetch.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/toolkit/WrappedPictures.h"

namespace VQX {
namespace {

// What the run's stores and resources ask of the screens and of the battle.
void InstallStoreSeams()
{
    PrefsData::SetVolumeListener(ApplyConfigVolumes);
    GameManager::SetBattleDataClearer(GameManager::ClearBattleData);
    Battle::InstallHandOverAssets(Battle::MakeLoadedHandOverAssets);
    GameManager::InstallBattleResidentSteps(GameManager::BattleResidentOfHandOver());
    HeldGoods::SetSaveFailureListener([](SaveFailure failure) { Menu::ReportFailedSave(failure); });
}

// How loads and server calls end, the dialogs that they show, and the bundles that each area wraps.
void InstallLoadAndContactSeams()
{
    GameManager::InstallContactReaders({.webApi = Network::WebApiContactResult,
                                        .bundleLoad = AssetBundles::BundleLoadContactResult,
                                        .manifestLoad = AssetBundles::ManifestLoadContactResult,
                                        .assetLoad = AssetBundles::AssetLoadContactResult,
                                        .levelLoad = AssetBundles::LevelLoadContactResult});
    GameManager::InstallBundleErrorScreen(GameManager::ShowBundleErrorDialog);
    GameManager::InstallContactScreens(GameManager::ContactDialogScreens());
    WrappedBundles::AddWrappedTest(UIDefine::IsWrappedPicture);
    WrappedBundles::AddWrappedTest(NestInvDefine::IsAssetBundlePath_MiniChar);
    WrappedBundles::AddWrappedTest(Adv::AdventureDefine::IsAssetBundlePath_Buc);
    WrappedBundles::AddWrappedTest(Adv::AdventureDefine::IsAssetBundlePath_AdventureScript);
    GameManager::InstallLoadedSceneHooks(Battle::LoadedSceneHooks());
}

// What the menu framework and the icons ask of the screens above them.
void InstallMenuSeams()
{
    InstallIconTowerUses(Menu::TowerUsesOnPartyFloor);
    Menu::InstallScreenAssets(MenuDefine::EMenuType::Home, Menu::MenuHome::AssetsToPrefetch);
    Menu::InstalledMenuHooks() = {
        .isPreparingSortie = Menu::IsPreparingSortie,
        .showNotices = Menu::ShowNotices,
        .afterQuest = Menu::AfterQuest,
        .chargeZelvoMoney = Flow::FlowBuyZelvoMoney::ChargeFromMenus,
    };
}

// What the avatar builder asks of the battle, which keeps the resident models; what the battle's report asks of the
// battle; and what the battle asks of its presentation, of the tutorial and of the menus above it.
void InstallBattleSeams()
{
    InstallFinishedBattleAccount(Battle::AccountOfFinishedBattle);
    Menu::InstallResultPageTitleText(Menu::ResultPageTitleTextOf);
    InstalledAvatarResident() = Battle::AvatarResidentOfBattle();
    Battle::InstallBattleObjectPresentation(Battle::UnitPresentation());
    Battle::InstallBattleUnitShow(Battle::UnitShow());
    Battle::BattleNotifyHooks::Install(Battle::BattleNotify::CourseHooks());
    Battle::BattleCtrlNx::InstallTutorialTrigger(TutorialManager::IsBattleTriggerDue);
    Menu::LinkTutorialEndedHook() = TutorialManager::IsLinkTutorialEnded;
    Battle::InstalledQuestDetailHooks() = Menu::QuestDetailOverBattle();
}

[[maybe_unused]] const bool installed = [] {
    InstallStoreSeams();
    InstallLoadAndContactSeams();
    InstallMenuSeams();
    InstallBattleSeams();
    return true;
}();

} // namespace
} // namespace VQX
