/*
 * Plays through failing loads as a player meets them: a load is started, the error dialog is
 * tapped, and the answer is read from the load's result. Each test starts with a good manifest and
 * a source address that leads nowhere, and MendSource makes later attempts succeed. The tests
 * cover single bundles, the login steps, loader queues and the download flow, with attention to
 * how many dialogs appear and what stays loaded afterwards.
 */
#include "engine/base/Outcome.h"
#include "game/core/run/Hosting.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/ResourceLoader.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/Utility.h"
#include "game/resources/cache/CacheManager.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/resources/sound/SoundSets.h"
#include "game/title/FlowCacheDownloads.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/scenes/SceneLoading.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/HubTest.h"

namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorAction;
using GameDefine::VQXErrorCode;
namespace Downloads = Flow::FlowCacheDownloads;

// Begins with the manifest loaded and every bundle file out of reach.
class LoadFailuresTest : public Testing::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        Journey::Run(*this, "the manifest", InitializeAssetBundle(EInitializeAsestBundle::Local));
        // Set only after the manifest is in, because loading a manifest from here would fail as
        // well.
        AssetBundleManager::SetSourceAssetBundleURL("/nowhere");
    }

    // The address is read anew at each attempt, so calling this while a dialog is open lets the
    // next retry succeed.
    static void MendSource()
    {
        AssetBundleManager::SetSourceAssetBundleURL(AssetBundles::Utility::StreaminAssetBundlePath_BundlesInRom());
    }

    // Serves load operations and Outcome alike, since both answer IsDone.
    template <class Load>
    void Await(const Load& load)
    {
        WaitUntil("the load to end", [&load] { return load.IsDone(); });
    }

    // The reset at the end lets the next step of a test use the same outcome; without it Await
    // would return at once with the previous answer.
    void ExpectEnd(VQXErrorCode code, VQXErrorAction action)
    {
        Await(result);
        EXPECT_EQ(result->errorCode, code);
        EXPECT_EQ(result->errorAction, action);
        result.Reset();
    }

    Outcome<ContactResult> result;
};

TEST_F(LoadFailuresTest, ARetryCanSucceedAndLeavesTheInputAlive)
{
    const auto load = LoadAssetBundleWithUI("cmn_icon");
    Expect("Text_Dialog_Title", "読み込みエラー");
    Sleep(0.5f);
    Shot("bundle-error.png");
    Tap("Button_Retry");
    // The button has to vanish before it is waited for again, or the first dialog would pass for
    // the second.
    Gone("Button_Retry");
    Wait("Button_Retry");
    MendSource();
    Tap("Button_Retry");

    Await(*load);
    EXPECT_FALSE(load->IsError());
    // Two failed attempts leave no extra references behind.
    EXPECT_EQ(load->Result().resultLoadBundleOperation->ResourceRefCount(), 1);
    EXPECT_FALSE(IsLoadingScene());
}

TEST_F(LoadFailuresTest, InTheGameGivingUpLeadsToTheTitle)
{
    EnterPlainRoot("menu");
    // Set beforehand to show that the dialog leaves the flag as it found it; the check is at the
    // end.
    SetIsLoadingScene(true);
    // No bundle has this name, so the dialog speaks of a data error, not of a loading error as it
    // does for a known bundle out of reach.
    const auto load = LoadAssetBundleWithUI("absent");
    Expect("Text_Dialog_Title", "データエラー");
    Tap("Button_ReturnTitle");

    Await(*load);
    EXPECT_EQ(load->Result().errorAction, VQXErrorAction::ReturnTitle);
    EXPECT_EQ(load->Result().uniqueErrorCode, static_cast<int>(EAssetBundleState::Error_AssetBundleLoad_NotFound));
    EXPECT_TRUE(IsLoadingScene());
}

// Each login step fails with a code of its own: the resident resources with the bundle code, the
// sounds with the asset code and the manifest with the manifest code. The player's choice to quit
// comes back from all three.
TEST_F(LoadFailuresTest, EachStepOfTheLoginHandsOnThePlayersAnswer)
{
    StartTask(LoadAssetBundleResidentResource(result.Setter()));
    Tap("Button_ApplicationQuit");
    ExpectEnd(VQXErrorCode::Error_AssetBundle_Bundle, VQXErrorAction::ApplicationQuit);
    EXPECT_FALSE(IsLoadResidentResourceAssetBandle());

    StartTask(ChangeSoundReference(false, result.Setter()));
    Tap("Button_ApplicationQuit");
    ExpectEnd(VQXErrorCode::Error_AssetBundle_Asset, VQXErrorAction::ApplicationQuit);

    StartTask(InitializeAssetBundle(EInitializeAsestBundle::Server, result.Setter()));
    Tap("Button_ApplicationQuit");
    ExpectEnd(VQXErrorCode::Error_AssetBundle_Manifest, VQXErrorAction::ApplicationQuit);

    // The failures before must not keep a later login from going through.
    Journey::OpenBundles(*this);
    EXPECT_TRUE(IsLoadResidentResourceAssetBandle());
}

// Loads side by side that fail together ask one at a time; giving up on one answers those that waited for it.
TEST_F(LoadFailuresTest, LoadsThatFailSideBySideAskOneAtATime)
{
    const auto first = LoadAssetBundleWithUI("absent");
    const auto second = LoadAssetBundleWithUI("absent_too");
    Wait("Button_Retry");
    // Gives a second dialog time to appear, so that the count below means something.
    Sleep(0.5f);
    EXPECT_EQ(Journey::FindActive("Button_Retry").size(), 1u) << "one dialog";

    // The retried load fails again and waits behind the other, whose dialog comes next.
    Tap("Button_Retry");
    Gone("Button_Retry");
    Wait("Button_Retry");
    // This answers the second load's dialog, and the first load, waiting behind it, ends with the
    // same action.
    Tap("Button_ApplicationQuit");
    Await(*first);
    Await(*second);
    EXPECT_EQ(first->Result().errorAction, VQXErrorAction::ApplicationQuit);
    EXPECT_EQ(second->Result().errorAction, VQXErrorAction::ApplicationQuit);
    Sleep(0.5f);
    EXPECT_TRUE(Journey::FindActive("Button_Retry").empty()) << "no dialog asks again";
}

// The source is mended, so the empty asset name is the only thing wrong. The load ends without a
// button being tapped.
TEST_F(LoadFailuresTest, ARequestForNothingEndsWithTheErrorOfItsKind)
{
    MendSource();
    const auto asset = LoadAssetBundleAssetWithUI("cmn_icon", "", AssetType::Of<ResourceImage>());
    Await(*asset);
    EXPECT_EQ(asset->ErrorCode(), VQXErrorCode::Error_AssetBundle_Asset);
    EXPECT_FALSE(asset->GetAsset());
}

TEST_F(LoadFailuresTest, ASecondPassLoadsTheElementThatFailed)
{
    ResourceLoader loader;
    loader.RequestLoadElem(ResourceLoader::EElemType::ImageAsset, "exp", "cmn_icon", "ICN_04_EXP");
    StartTask(loader.LoadResource(ResourceLoader::EElemType::Invalid, result.Setter()));
    Tap("Button_ApplicationQuit");
    ExpectEnd(VQXErrorCode::Error_AssetBundle_Bundle, VQXErrorAction::ApplicationQuit);

    MendSource();
    // The failed element is still queued, so the second pass needs no new request.
    Journey::Run(*this, "the second pass", loader.LoadResource());
    EXPECT_TRUE(loader.GetImageAsset("exp"));
}

// A queue's bundles are all requested at once, yet only the first that fails is asked about, and those after it
// are not kept.
TEST_F(LoadFailuresTest, AQueuesBundlesAreRequestedAtOnceAndOnlyTheFirstFailureIsAskedAbout)
{
    // With a good source only "absent" can fail, and it stands between two bundles that can load.
    MendSource();
    ResourceLoader loader;
    loader.RequestLoadElem(ResourceLoader::EElemType::ImageAsset, "exp", "cmn_icon", "ICN_04_EXP");
    loader.RequestLoadElem(ResourceLoader::EElemType::ImageAsset, "lost", "absent", "ICN_04_EXP");
    loader.RequestLoadElem(ResourceLoader::EElemType::ImageAsset, "joy", "mini_char/ovra_0001", "LCI_OVRA_0001_001");
    StartTask(loader.PrefetchAndLoadAssetBundle(result.Setter()));
    // Checked right after the start, before any frame is awaited, so the last bundle can't have
    // been held back until the others were done.
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleOperation("mini_char/ovra_0001")) << "asked for with the first";

    Expect("Text_Dialog_Title", "データエラー");
    Tap("Button_ApplicationQuit");
    ExpectEnd(VQXErrorCode::Error_AssetBundle_Bundle, VQXErrorAction::ApplicationQuit);
    Sleep(0.5f);
    EXPECT_TRUE(Journey::FindActive("Button_ApplicationQuit").empty()) << "one dialog";
    // The bundle ahead of the failure is kept with one reference.
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundleOperation("cmn_icon")->ResourceRefCount(), 1);
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleOperation("mini_char/ovra_0001")) << "the bundle after is let go";
    // Prefetching holds bundles only; an element is registered by LoadResource, which isn't called
    // here.
    EXPECT_FALSE(loader.ExistsImageAsset("exp"));
}

TEST_F(LoadFailuresTest, AFailedDownloadIsReportedAndCanBeStartedAgain)
{
    EnterPlainRoot("menu");
    const Outcome<Downloads::Result> download;
    // Without a download type the flow first lets the player choose one, and declining afterwards
    // counts as a cancel, not as an error.
    StartTask(Downloads::Execute({}, download.Setter()));
    Tap("Button_all");
    Tap("Button_No");
    Await(download);
    EXPECT_EQ(download->state, Downloads::EResultState::Cancel);

    download.Reset();
    // The type is given, so the flow goes straight to the confirmation. The source is still out of
    // reach, so the retry fails too and the dialog returns.
    StartTask(Downloads::Execute({.downloadType = Downloads::EDownloadType::All}, download.Setter()));
    Tap("Button_Yes");
    Tap("Button_Retry");
    Tap("Button_ReturnTitle");
    Await(download);
    EXPECT_EQ(download->state, Downloads::EResultState::Error_Contact);
    EXPECT_EQ(download->contactResult.errorAction, VQXErrorAction::ReturnTitle);
    // The overlay may still be closing when the result arrives.
    WaitUntil("the overlay to close", [] { return !IsDispDownLoadingUI(); });

    // A failed download must not leave the manager unable to begin another.
    Cache::CacheManager::Instance()->RequestDownload(GameDefine::ECacheDownloadGroup::All);
    EXPECT_TRUE(Cache::CacheManager::Instance()->IsDownloading());
}

} // namespace
} // namespace VQX::GameManager
