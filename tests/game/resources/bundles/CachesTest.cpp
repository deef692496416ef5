/*
 * Checks what is downloaded, what is kept and when the kept copy is used, for bundles through
 * CacheManager and for web pictures through WWWCache. The bundle tests steer a download with JSON
 * lists written before Initialize, then compare requests, sizes and progress with the manifest.
 * The picture tests change the served or the cached file between fetches, and the request count
 * shows which copy was used.
 */
#include "engine/base/Strings.h"
#include "engine/graphics/Texture.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/cache/CacheManager.h"
#include "game/resources/cache/WWWCache.h"
#include "game/title/FlowCacheDownloads.h"
#include "tests/game/resources/bundles/BundleFixture.h"

#include <unordered_map>

namespace VQX {
namespace {

using Cache::CacheManager;
using Group = CacheManager::Group;
namespace Downloads = Flow::FlowCacheDownloads;

class CachesTest : public BundleFixture {
protected:
    // The lists lie beside the bundles and are read during Initialize, so they have to be written
    // before it.
    void WriteList(const std::string& name, std::string_view json)
    {
        ASSERT_TRUE(Files::Write(options.out + "/StreamingAssets/AssetBundles/" + name + ".json", json));
    }

    // Confirmation and display are switched off, so the flow ends without a tap on any button.
    Downloads::EResultState Download(Downloads::EDownloadType type, bool checksMinimum = false)
    {
        const Outcome<Downloads::Result> result;
        Finish(Downloads::Execute({.downloadType = type,
                                   .isWithoutStartConfirm = true,
                                   .isWithoutDispUI = true,
                                   .isCheckMinimumDownload = checksMinimum},
                                  result.Setter()));
        return result->state;
    }

    // Needs the manifest, and a name that is in it.
    static int SizeOf(const char* bundleName) { return Manager::GetManifestNode(bundleName)->fileBytes; }

    // Bound after the base constructor has run, which is where the bundle managers are added.
    CacheManager& cache = *CacheManager::Instance();
};

TEST_F(CachesTest, AGroupIsFetchedOnceWithItsDependenciesAndWithoutWhatIsBlocked)
{
    WriteList("DOWNLOAD_LIST", R"([{"bundleName": "menu"}, {"bundleName": "shop", "group_id": -3},
        {"bundleName": "pages/0", "group_id": 10}, {"bundleName": "pages/1"}])");
    WriteList("DOWNLOAD_BLOCK_LIST", R"([{"bundleName": "pages/1"}, {"bundleName": "adventure/script/ss_test"}])");
    Initialize();
    UseServer();
    // "menu" has no group_id and counts, together with "shared", which it depends on. "pages/1"
    // has none either but is blocked, while "shop" and "pages/0" name other groups.
    EXPECT_EQ(cache.GetExpectationDownloadSize(Group::NeedOnly), SizeOf("menu") + SizeOf("shared"));

    EXPECT_EQ(Download(Downloads::EDownloadType::Small), Downloads::EResultState::Success);
    EXPECT_EQ(requestCount, 3);
    // With the minimum check nothing more is required, although the same type without it still
    // finds bundles to fetch on the next line.
    EXPECT_EQ(Download(Downloads::EDownloadType::All, true), Downloads::EResultState::NoRequired);
    EXPECT_EQ(Download(Downloads::EDownloadType::All), Downloads::EResultState::Success);
    // The count includes the three requests of the small download, so the sum fits only if no
    // bundle is fetched twice.
    EXPECT_EQ(requestCount, std::ssize(Manager::AssetBundleManifest()->infoList) - 3); // two blocked, and "stage.low"
    EXPECT_EQ(ListedCount(), 0);

    // With the server gone, "menu" can only come from the cache.
    server.reset();
    EXPECT_TRUE(Finished(Manager::LoadAssetBundle("menu"))->IsDone());
    // Clearing is refused while a bundle is loaded and works once it is unloaded.
    EXPECT_FALSE(cache.ClearCacheAll());
    Manager::UnloadAssetBundle("menu");
    EXPECT_TRUE(cache.ClearCacheAll());
    EXPECT_FALSE(Manager::GetManifestNode("menu")->isCached);
}

TEST_F(CachesTest, RequestsAreSpreadOverFramesAndTheProgressNeverFalls)
{
    Initialize();
    cache.RequestDownload(Group::All);
    Step();
    // The pages alone are twelve bundles, so eleven after one step shows that the rest wait for
    // later frames.
    EXPECT_EQ(ListedCount(), 11);
    float progress = 0;
    // std::exchange stores the new progress and returns the previous one, so each step is compared
    // with the step before. Standing still is allowed, falling is not.
    StepUntil([&] {
        const float before = std::exchange(progress, cache.GetDownloadingProgress());
        EXPECT_GE(progress, before);
        return !cache.IsDownloading();
    });
    EXPECT_EQ(progress, 1);
}

TEST_F(CachesTest, AMalformedListIsAnError)
{
    WriteList("DOWNLOAD_LIST", "[{");
    EXPECT_EQ(Initialize().errorCode, GameDefine::VQXErrorCode::Error_AssetBundle_Manifest);
}

// One WWWCache object makes all the fetches, so a failure must not spoil the next attempt.
TEST_F(CachesTest, OnlyPicturesFromTheWebAreFetchedAndKept)
{
    const std::string path = options.out + "/banner.png";
    const std::string png = Bitmap(3, 2).EncodePng();
    UseServer();
    Cache::WWWCache picture;
    const auto fetch = [&](const std::string& url) {
        Finish(picture.SendRequest(url));
        // Either there is an error or there is a texture, never both and never neither.
        EXPECT_NE(picture.WWWError().empty(), !picture.GetTexture());
        return picture.WWWError().empty();
    };
    const std::string url = server->Url() + "/banner.png";

    // The server does deliver this file, but it can't be decoded, so the first request ends in an
    // error and nothing is kept.
    ASSERT_TRUE(Files::Write(path, "no picture"));
    EXPECT_FALSE(fetch(url));
    ASSERT_TRUE(Files::Write(path, png));
    // The path now holds a good picture, yet a file address is refused, and the server sees no
    // request.
    EXPECT_FALSE(fetch("file://" + path));
    EXPECT_TRUE(fetch(url));
    EXPECT_TRUE(fetch(url));
    // One request for the undecodable file and one for the picture; the second good fetch came
    // from the cache.
    EXPECT_EQ(requestCount, 2);

    const std::string folder = Cache::WWWCache::CacheDirectory();
    // Forty bytes leave the cached picture cut short, so it has to be fetched again as request
    // three. Clearing the cache then leads to request four.
    ASSERT_TRUE(Files::Write(folder + "/" + Files::List(folder).at(0), png.substr(0, 40)));
    EXPECT_TRUE(fetch(url));
    Cache::WWWCache::ClearCache();
    EXPECT_TRUE(fetch(url));
    EXPECT_EQ(requestCount, 4);
}

// Two addresses whose 32-bit FNV-1a hashes are the same, found by trying numbered names.
std::pair<std::string, std::string> CollidingAddresses(const std::string& prefix)
{
    // Keeps the first address seen for each hash. With 32-bit hashes a pair turns up after some
    // eighty thousand names on average, so the endless loop ends soon.
    std::unordered_map<int, std::string> seen;
    for (int number = 0;; ++number) {
        std::string url = fmt::format("{}/p{}.png", prefix, number);
        const auto [found, isNew] = seen.try_emplace(Strings::Hash(url), url);
        if (!isNew)
            return {found->second, url};
    }
}

// The widths tell the pictures apart: a cache keyed by the short hash alone would answer the
// second address with the picture of width 3.
TEST_F(CachesTest, EachAddressKeepsItsOwnPictureEvenWhereTheirShortHashesMeet)
{
    UseServer();
    const auto [first, second] = CollidingAddresses(server->Url());
    // Takes the address from its last slash on, so ".../p12.png" becomes "/p12.png" in the folder
    // that is served.
    const auto fileOf = [this](const std::string& url) { return options.out + url.substr(url.rfind('/')); };
    ASSERT_TRUE(Files::Write(fileOf(first), Bitmap(3, 2).EncodePng()));
    ASSERT_TRUE(Files::Write(fileOf(second), Bitmap(5, 4).EncodePng()));

    for (const auto& [url, width] : {std::pair(first, 3), std::pair(second, 5)}) {
        Cache::WWWCache picture;
        Finish(picture.SendRequest(url));
        ASSERT_TRUE(picture.GetTexture()) << url;
        EXPECT_EQ(picture.GetTexture()->Width(), width) << url;
    }
}

} // namespace
} // namespace VQX
