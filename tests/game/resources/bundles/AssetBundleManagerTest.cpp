/*
 * Loads the fixture's small bundles through the manager and checks how loads are counted, shared,
 * retried, timed out and dropped. A load returns a handle and goes on only while the test steps
 * frames, which Finished and the Step helpers do. The manager's functions are static, so a test's
 * loads, variants and source address are state that its later steps share. Many tests end by
 * checking that nothing is listed any more, which shows that the references taken were given back.
 */
#include "engine/assets/TextAsset.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/bundles/WrappedBundles.h"
#include "tests/game/resources/bundles/BundleFixture.h"

#include <future>

namespace VQX {
namespace {

using enum EAssetBundleState;
using testing::ElementsAre;

class AssetBundleManagerTest : public BundleFixture {
protected:
    // The manifest has to be loaded before bundles can be. If this fails, GoogleTest does not run
    // the test's body.
    void SetUp() override { ASSERT_TRUE(Initialize().IsSuccess()); }

    // For assets that are known to load, since the asset is used without a check. It does not
    // unload the bundle; a test that needs it gone does that itself.
    std::string TextOf(const std::string& bundleName, const std::string& assetName)
    {
        return Finished(Manager::LoadAssetAsync<TextAsset>(bundleName, assetName))->GetAsset<TextAsset>()->Text();
    }
};

TEST_F(AssetBundleManagerTest, ASharedDependencyGoesWithItsLastUser)
{
    // The names must start out sorted, because next_permutation ends when it comes back to the
    // sorted order. With "shop" twice there are 4!/2! = 12 different orders, and all of them are
    // tried.
    std::vector<std::string> users{"menu", "shared", "shop", "shop"};
    do {
        for (const std::string& name : users)
            Manager::LoadAssetBundle(name);
        Manager::UnloadAssetBundle("menu"); // not found while it is loading
        StepUntil([] { return !Manager::IsAnyLoading(); });
        // Four loads were asked for but three bundles are held: the second "shop" adds a reference
        // and not a bundle.
        EXPECT_EQ(Manager::GetAssetBundleCount().loaded, 3);
        for (const std::string& name : users) {
            // Looked at before each unload, the last included. Whichever user is left, be it
            // "menu", "shop" or the direct load, it alone must keep "shared" in place.
            EXPECT_TRUE(Manager::GetLoadedAssetBundleOperation("shared"));
            Manager::UnloadAssetBundle(name);
        }
        EXPECT_EQ(ListedCount(), 0);
    } while (std::ranges::next_permutation(users).found);
}

TEST_F(AssetBundleManagerTest, AForcedReleaseDropsEveryReferenceAndCanTakeTheAssets)
{
    Manager::LoadAssetBundle("shared");
    // A second use of the bundle on top of the plain load, so that the one forced unload below has
    // more than one reference to drop.
    const auto sprite = Finished(Manager::LoadAssetAsync<Sprite>("shared", "dot", "asset"))->GetAsset<Sprite>();
    ASSERT_TRUE(sprite);
    Manager::UnloadAssetBundle("shared", true, true);
    EXPECT_EQ(ListedCount(), 0);
    // The handle is still held here, but it tests false once its asset has been destroyed.
    EXPECT_FALSE(sprite);
}

TEST_F(AssetBundleManagerTest, WrappedBundlesAndVariantsLoadByTheirPlainNames)
{
    EXPECT_EQ(TextOf("adventure/script/ss_test", "script"), "secret");
    EXPECT_EQ(TextOf("stage", "quality"), "high");
    // Unloaded first, so that the next request has to load again and choose a variant anew. The
    // active variant then wins even over the one named: "stage.high" yields the text of "low".
    Manager::UnloadAssetBundle("stage");
    Manager::SetActiveVariants({"low"});
    EXPECT_EQ(TextOf("stage.high", "quality"), "low");
}

TEST_F(AssetBundleManagerTest, AWrappedFileWithoutItsContainerFailsAtOnce)
{
    const std::string name = "adventure/script/ss_test";
    // Puts a sound but unwrapped bundle where the wrapped one is looked for, under the scrambled
    // file name.
    ASSERT_TRUE(Files::Write(BundlePath(WrappedBundles::ScrambledName(name)), *Files::Read(BundlePath("shared"))));
    Manager::GetManifestNode(name)->crc = 0;
    EXPECT_EQ(Finished(Manager::LoadAssetBundle(name))->State(), Error_AssetBundleLoad_Decrypt);
    // Less than a second rules out even one of the three-second waits between tries that a corrupt
    // download gets.
    EXPECT_LT(Time::UnscaledElapsed(), 1);
}

// The ways to miss differ in what comes back: an unknown bundle gives a handle that has already
// failed, an empty asset name gives no handle, and an absent scene fails only after its bundle has
// been loaded.
TEST_F(AssetBundleManagerTest, WhatIsMissingEndsTheLoad)
{
    EXPECT_EQ(Manager::LoadAssetAsync<Sprite>("absent", "dot")->State(), Error_AssetBundleLoad_NotFound);
    EXPECT_FALSE(Manager::LoadAssetAsync<Sprite>("shared", ""));
    EXPECT_EQ(Finished(Manager::LoadLevelAsync("menu", "Absent", true, true))->State(),
              Error_AssetBundleLevelLoad_NotFound);
    EXPECT_EQ(ListedCount(), 0);

    // The asset exists but is a sprite. Asking for it as text ends the load normally with no
    // asset, so a caller has to check the asset as well as the state.
    const auto mistyped = Finished(Manager::LoadAssetAsync<TextAsset>("shared", "dot"));
    EXPECT_TRUE(mistyped->IsDone());
    EXPECT_FALSE(mistyped->GetAsset());

    // Through GameManager an empty name does give a handle, finished at once and carrying an error
    // code, where the manager itself returns null.
    const auto nameless = GameManager::LoadAssetBundleAssetWithUI("shared", "", {});
    EXPECT_TRUE(nameless->IsDone());
    EXPECT_EQ(nameless->ErrorCode(), GameDefine::VQXErrorCode::Error_AssetBundle_Asset);
}

TEST_F(AssetBundleManagerTest, AFileWithoutAManifestIsNoManifest)
{
    // The replacement is a good bundle that merely holds no manifest. After the failed second
    // Initialize, a load of "menu" ends at once with the same error.
    ASSERT_TRUE(Files::Write(BundlePath("linuxex"), *Files::Read(BundlePath("shared"))));
    EXPECT_EQ(Finished(Manager::Initialize())->State(), Error_AssetBundleManifestLoad_NotFound);
    EXPECT_EQ(Manager::LoadAssetBundle("menu")->State(), Error_AssetBundleManifestLoad_NotFound);
}

TEST_F(AssetBundleManagerTest, ASceneLoadsWithWhatItUsesAndTellsItsCallback)
{
    const Outcome<std::string> bundleName;
    EXPECT_TRUE(Finished(Manager::LoadLevelAsync("menu", "Menu", true, true, bundleName.Setter()))->IsDone());
    EXPECT_TRUE(Scenes::Find("Menu"));
    EXPECT_EQ(*bundleName, "menu");
}

TEST_F(AssetBundleManagerTest, ACorruptFileIsTriedFourTimesThreeSecondsApart)
{
    const std::string sound = *Files::Read(BundlePath("shared"));
    ASSERT_TRUE(Files::Write(BundlePath("shared"), "corrupt"));
    UseServer();
    const double start = Time::UnscaledElapsed();
    const auto menu = Finished(Manager::LoadAssetBundle("menu", true));
    EXPECT_EQ(menu->State(), Error_AssetBundleLoad_Other);
    EXPECT_EQ(requestCount, 4);
    // Four tries have three waits of three seconds between them, which makes nine seconds at
    // least.
    EXPECT_GE(Time::UnscaledElapsed() - start, 9);
    EXPECT_EQ(ListedCount(), 0);

    Step();
    const auto again = Manager::LoadAssetBundle("menu", true);
    // The four requests of the first load and three of this one make 7. The file is mended only
    // when the network is idle, so that the third reply is still the corrupt one and the fourth
    // try is what succeeds.
    StepWithServerUntil([this] { return requestCount == 7; });
    StepWithServerUntil([] { return !Net::IsBusy(); });
    ASSERT_TRUE(Files::Write(BundlePath("shared"), sound));
    EXPECT_TRUE(Finished(again)->IsDone());
}

TEST_F(AssetBundleManagerTest, AFailedDependencyIsForgottenWithItsDependent)
{
    Files::Remove(BundlePath("shared"));
    EXPECT_TRUE(Finished(Manager::LoadAssetBundle("menu"))->IsDone());
    // The dependent finished although its dependency failed. Asking for the dependency itself
    // gives the kept error at once, and unloading "menu" alone clears both from the list.
    EXPECT_TRUE(Manager::LoadAssetBundle("shared")->IsError());
    Manager::UnloadAssetBundle("menu");
    EXPECT_EQ(ListedCount(), 0);
}

TEST_F(AssetBundleManagerTest, FiveRunAtOnceAndOneTimeOutEndsThemAll)
{
    std::promise<void> release;
    // The server holds back its replies until the promise is set. Several requests may wait at the
    // same time, hence the shared future.
    server.emplace([released = release.get_future().share()](const auto&) {
        released.wait();
        return Engine::Testing::HttpReply{};
    });
    Net::SetExtraRoots(server->CaFile());
    Manager::SetSourceAssetBundleURL(server->Url());

    // The first page starts 30 seconds ahead of the others. After 29 more it is 59 seconds old,
    // pages 0 to 4 are loading, and page 5 waits for a slot.
    std::vector<Manager::BundleLoad> loads{Manager::LoadAssetBundle("pages/0", true)};
    StepSeconds(30);
    for (int page = 1; page < 6; ++page)
        loads.push_back(Manager::LoadAssetBundle(fmt::format("pages/{}", page), true));
    StepSeconds(29);
    EXPECT_EQ(loads[4]->State(), AssetBundleLoad_WebLoading);
    EXPECT_EQ(loads[5]->State(), AssetBundleLoad_WebLoadWait);

    StepSeconds(2);
    // Only the first page is old enough for the time-out, at 61 seconds. Page 4 is 31 seconds old
    // and is ended with the same error, while page 5, which had never begun, gets the general one.
    EXPECT_EQ(loads[0]->State(), Error_AssetBundleLoad_Timeout);
    EXPECT_EQ(loads[4]->State(), Error_AssetBundleLoad_Timeout);
    EXPECT_EQ(loads[5]->State(), Error_AssetBundleLoad_Other);
    EXPECT_FALSE(Manager::IsProcessError());
    // Lets the handlers that are still waiting in the server return.
    release.set_value();
}

TEST_F(AssetBundleManagerTest, ALoadThatWasForgottenEndsAndFreesItsSlot)
{
    // Twice as many rounds as there are slots: if a forgotten load kept its slot, they would run
    // out halfway and the last load could not finish.
    for (int round = 0; round < 2 * Manager::PARALLEL_DOWNLOADING_NUM; ++round) {
        const auto load = Manager::LoadAssetAsync<Sprite>("menu", "dot");
        Manager::UnloadAssetBundleAll(true);
        EXPECT_TRUE(Finished(load)->IsError());
    }
    EXPECT_EQ(TextOf("pages/0", "page0"), "page");
}

// A task that starts the load itself, as a long flow does, is older than the load's own tasks and is looked at before
// them in each frame.
template <class StartLoad>
Task LoadAndNoteFrame(StartLoad startLoad, bool isAwaitedAsItEnds, Outcome<std::int64_t> frame)
{
    // The load is started inside the task, which makes the task the older of the two. The frames
    // that the test expects depend on that order.
    const auto load = startLoad();
    if (isAwaitedAsItEnds)
        co_await GameManager::AwaitAsItEnds(load);
    else
        co_await load;
    frame.Set(Time::FrameCount());
}

// Awaited as it ends, a load lets such a task go on in the frame that it ends, where awaiting the load itself takes
// one frame more; a load that has ended already does not wait at all.
TEST_F(AssetBundleManagerTest, ALoadAwaitedAsItEndsGoesOnInTheFrameThatItEnds)
{
    const auto raw = [] { return Manager::LoadAssetAsync<TextAsset>("pages/0", "page0"); };
    const auto supervised = [] {
        return GameManager::LoadAssetBundleAssetWithUI("pages/0", "page0", AssetType::Of<TextAsset>());
    };
    for (const bool isSupervised : {false, true}) {
        SCOPED_TRACE(isSupervised ? "supervised" : "raw");
        const Outcome<std::int64_t> asItEnds;
        const Outcome<std::int64_t> itself;
        const auto start = [&](bool isAwaitedAsItEnds, const Outcome<std::int64_t>& frame) {
            GameManager::StartTask(isSupervised ? LoadAndNoteFrame(supervised, isAwaitedAsItEnds, frame)
                                                : LoadAndNoteFrame(raw, isAwaitedAsItEnds, frame));
        };
        start(true, asItEnds);
        start(false, itself);
        // A third load of the same asset that no task awaits, used to see from outside in which
        // frame loading ends.
        const auto watched = raw();
        std::int64_t endFrame = 0;
        StepWithServerUntil([&] {
            // Zero stands for not seen yet, so the first frame in which the load is finished is
            // kept while the loop goes on until the slower task is done.
            if (!endFrame && watched->IsFinished())
                endFrame = Time::FrameCount();
            return itself.IsDone();
        });
        EXPECT_EQ(*asItEnds, endFrame);
        EXPECT_EQ(*itself, endFrame + 1);

        const Outcome<std::int64_t> ended;
        const std::int64_t before = Time::FrameCount();
        GameManager::StartTask(LoadAndNoteFrame([&watched] { return watched; }, true, ended));
        // No step has been made since the start, so the task must have run to its end within
        // StartTask. The -1 would show that it was still waiting.
        EXPECT_EQ(ended.ValueOr(-1), before);
        // Drops all the references of this round together, so that the supervised round has to
        // load afresh.
        Manager::UnloadAssetBundle("pages/0", true);
    }
}

TEST_F(AssetBundleManagerTest, TheManifestLinksChainsAndCyclesAndSkipsUnknownNames)
{
    AssetBundles::AssetBundleManifestEx manifest;
    manifest.infoList = {{.assetBundleName = "a", .dependencies = {"b", "absent"}},
                         {.assetBundleName = "b", .dependencies = {"c"}},
                         {.assetBundleName = "c", .dependencies = {"a"}},
                         {.assetBundleName = "d", .dependencies = {"c"}}};
    manifest.UpdateDependancies();
    const auto entry = [&manifest](const char* name) { return manifest.GetInfo(name); };
    // From "a" the chain runs through "b" to "c", whose link back to "a" is left out of its own
    // list. The unknown "absent" is passed over.
    EXPECT_THAT(entry("a")->expandDep, ElementsAre(entry("b"), entry("c")));
    // "b" brings "c" and "a" with it. "d" needs "c" too, but that is already listed, so "d"
    // follows alone and no entry appears twice.
    EXPECT_THAT(manifest.GetManifestInfoWithDep(std::vector<std::string>{"b", "absent", "d"}),
                ElementsAre(entry("b"), entry("c"), entry("a"), entry("d")));
}

} // namespace
} // namespace VQX
