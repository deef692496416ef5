/*
 * Runs the engine's loading on content that the packer has just made: scenes, assets, the bundle
 * cache, and bundles from files, memory and a local HTTPS server. The constructor packs one set of
 * sources and keeps the bytes of the notes bundle, which the tests then fetch, cut short or
 * damage. A test asks for something, lets a frame run with Step and then looks at the outcome.
 * Refusals show as a null request, an error text or a recorded fault.
 */
#include "tests/tools/packer/PackerFixture.h"

#include "engine/assets/BundleRequest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Gzip.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Scene.h"
#include "tests/server/HttpsServer.h"
#include "tests/support/ExpectedFaults.h"
#include "tools/packer/Zip.h"

namespace Packer {
namespace {

using namespace Engine;
using testing::HasSubstr;

class LoadingTest : public PackerFixture {
protected:
    LoadingTest()
    {
        Write("all.xml", R"(<content>
          <file name="held">1</file>
          <file name="note" bundle="notes">text</file>
          <scene name="First"><object name="A"/></scene>
          <scene name="Second" bundle="notes"><object name="B"/></scene>
        </content>)");
        PackCleanly();
        bytes = Files::Read(BundlePath("notes")).value();
    }

    // Takes a request that was just made: it must still be pending before the frame and be done
    // after that one frame. It is handed back so that a test can go on to its bundle or its error.
    std::shared_ptr<BundleRequest> Finished(std::shared_ptr<BundleRequest> request)
    {
        EXPECT_FALSE(request->IsDone());
        Step();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    // Gives the CRC of the intact bytes, so a file changed on disk since the constructor ran no
    // longer matches.
    std::shared_ptr<BundleRequest> FetchCached(const CachedBundle& version)
    {
        return Finished(BundleRequest::Fetch("file://" + BundlePath("notes"), version, Gzip::Crc32(bytes)));
    }

    std::string bytes;
    const CachedBundle version{"../../notes", {{1, 2, 3, 4}}};
};

TEST_F(LoadingTest, ScenesComeAndGoInTheNextFrame)
{
    EXPECT_EQ(SceneLoader::LoadAsync("Second", SceneLoader::Mode::Additive), nullptr) << "its bundle is not open";
    OpenBundle("notes");
    SceneLoader::LoadAsync("First", SceneLoader::Mode::Additive);
    const auto load = SceneLoader::LoadAsync("Second", SceneLoader::Mode::Additive);
    EXPECT_FALSE(Scenes::FindObject("B"));
    Step();
    EXPECT_TRUE(load->IsDone() && Scenes::FindObject("A") && Scenes::FindObject("B"));

    const auto unload = SceneLoader::UnloadAsync("Second");
    Step();
    EXPECT_TRUE(unload->IsDone() && Scenes::FindObject("A") && !Scenes::FindObject("B"));
    EXPECT_EQ(SceneLoader::UnloadAsync("Second"), nullptr);

    // Single mode drops the scenes that were there, here First with its object A, and does so
    // without waiting for a frame.
    SceneLoader::Load("Second", SceneLoader::Mode::Single);
    EXPECT_FALSE(Scenes::FindObject("A"));
}

TEST_F(LoadingTest, OnlyAnExplicitUnloadTakesAHeldAsset)
{
    const Asset<TextAsset> held = Resources::Load<TextAsset>("held");
    // A weak pointer keeps nothing alive, so the asset is still there because the engine holds it,
    // until ReleaseUnused and a frame.
    const std::weak_ptr<Resource> unheld = Resources::Load("scenes.json", {});
    EXPECT_FALSE(unheld.expired());
    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(Resources::Load<TextAsset>("held"), held);

    Resources::Unload(held);
    EXPECT_FALSE(held);
    EXPECT_TRUE(Resources::Load<TextAsset>("held"));

    for (const bool unloadAssets : {false, true}) {
        const std::shared_ptr<Bundle> bundle = OpenBundle("notes");
        const Asset<TextAsset> note = bundle->Load<TextAsset>("note");
        // Asked for before the unload but not finished, so it must end without an asset in both
        // rounds, even when loaded assets are kept.
        const auto late = bundle->LoadAsync("note", {});
        bundle->Unload(unloadAssets);
        Step();
        EXPECT_EQ(static_cast<bool>(note), !unloadAssets);
        EXPECT_TRUE(late->IsDone() && !late->Get());
        EXPECT_EQ(bundle->LoadAsync("note", {}), nullptr);
    }
}

TEST_F(LoadingTest, TheCacheServesAVersionAndMendsItself)
{
    EXPECT_TRUE(FetchCached(version)->GetBundle());
    BundleCache::Store(version, "rubbish");
    EXPECT_TRUE(FetchCached(version)->GetBundle());

    // With the source file gone the bundle can come from the cache alone, which proves that the
    // fetch before it replaced the rubbish.
    Files::Remove(BundlePath("notes"));
    EXPECT_TRUE(FetchCached(version)->GetBundle());
    const CachedBundle newer{version.name, {{5}}};
    EXPECT_THAT(FetchCached(newer)->Error(), HasSubstr("Linux/notes: cannot be read"));

    BundleCache::ClearOtherVersions(newer);
    EXPECT_FALSE(BundleCache::IsVersionCached(version));

    // Each entry has 6 bytes; two would make 12, over the limit of 10, so storing the second
    // pushes out the first.
    BundleCache::SetMaximumSize(10);
    BundleCache::Store(version, "123456");
    BundleCache::Store(newer, "123456");
    EXPECT_FALSE(BundleCache::IsVersionCached(version));
    EXPECT_TRUE(BundleCache::IsVersionCached(newer));
}

TEST_F(LoadingTest, BundlesAlsoComeFromAServer)
{
    // The 404 reply carries the same good body, so the second request has to fail by its status.
    const Engine::Testing::HttpsServer server([this](const Engine::Testing::HttpRequest& request) {
        return Engine::Testing::HttpReply{.status = request.target == "/notes" ? 200 : 404, .body = bytes};
    });
    Net::SetExtraRoots(server.CaFile());
    const auto found = BundleRequest::Fetch(server.Url() + "/notes", version, Gzip::Crc32(bytes));
    const auto missing = BundleRequest::Fetch(server.Url() + "/other");
    ASSERT_TRUE(StepUntil([&] {
        Net::WaitForActivity(std::chrono::milliseconds(20));
        return found->IsDone() && missing->IsDone();
    }));
    EXPECT_TRUE(found->GetBundle()->Contains("note"));
    EXPECT_TRUE(BundleCache::IsVersionCached(version));
    EXPECT_THAT(missing->Error(), HasSubstr("404"));
}

TEST_F(LoadingTest, ATruncatedBundleIsAnErrorThatNamesIt)
{
    ASSERT_TRUE(Files::Write(BundlePath("notes"), bytes.substr(0, bytes.size() / 2)));
    // With a CRC given, the cut file fails that check; without one, as in the next line, reading
    // the bundle itself has to notice.
    EXPECT_THAT(FetchCached(version)->Error(), HasSubstr("Linux/notes: CRC mismatch"));
    EXPECT_THAT(Finished(BundleRequest::Fetch(BundlePath("notes")))->Error(), HasSubstr("Linux/notes: bad bundle"));
    EXPECT_FALSE(BundleCache::IsVersionCached(version));
}

TEST_F(LoadingTest, NoDamagedByteGivesAWrongAsset)
{
    const Engine::Testing::ExpectedFaults faults;
    // Changes one byte at a time, at every position. A damaged bundle may fail to open or to give
    // the note, but a note that does load must have the right text.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] ^= 0x55;
        const std::shared_ptr<Bundle> bundle = Finished(BundleRequest::FromMemory(damaged))->GetBundle();
        if (!bundle)
            continue;
        if (const Asset<TextAsset> note = bundle->Load<TextAsset>("note"))
            EXPECT_EQ(note->Text(), "text") << at;
        bundle->Unload(true);
    }
}

TEST_F(LoadingTest, AHostileSceneIsAFaultAndLeavesNothingBehind)
{
    // The first scene opens 100,000 objects and closes none, 800,000 characters, so a reader that
    // recurses for each level could run out of stack. Moving the string lets it grow in place
    // instead of being copied in each round.
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth)
        nested = std::move(nested) + "<object>";
    const std::string scenes[] = {
        "<scene>" + nested,
        R"(<scene><object name="X"><Nothing/></object></scene>)",
        R"(<scene><object name="X"><Transform/><RectTransform/></object></scene>)",
    };
    for (const std::string& scene : scenes) {
        const Engine::Testing::ExpectedFaults faults;
        const ZipEntry entries[] = {
            {"index.xml", R"(<bundle name="b"><asset name="Bad" kind="scene"/></bundle>)"},
            {"0", scene},
            {"../escape", "x"},
        };
        const std::shared_ptr<Bundle> bundle = Bundle::Open(WriteZip(entries), "hostile");
        EXPECT_FALSE(SceneLoader::Load("Bad", SceneLoader::Mode::Additive));
        EXPECT_THAT(faults.Messages(), testing::ElementsAre(HasSubstr("Bad")));
        EXPECT_FALSE(Scenes::FindObject("X"));
        bundle->Unload(true);
    }
}

} // namespace
} // namespace Packer
