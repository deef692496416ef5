/*
 * Runs a ResourceLoader through its whole cycle of request, prefetch, load and unload on the
 * packed bundles, and checks how a touch mask is indexed. Elements are queued first, then their
 * bundles are fetched, and only then are they registered under their ids.
 */
#include "game/resources/ResourceLoader.h"

#include "tests/game/resources/bundles/BundleFixture.h"

namespace VQX {
namespace {

using Kind = ResourceLoader::EElemType;
using ResourceLoaderTest = BundleFixture;

TEST_F(ResourceLoaderTest, ItRegistersWhatItLoadsAndLetsGoOfAllOfIt)
{
    Initialize();
    ResourceLoader loader;
    loader.RequestLoadElem(Kind::ResourceSet, "set", "shop", "ShopSet");
    // "WORDS" is a text bank, so as a sprite it stays unregistered without an error reaching the
    // callback.
    loader.RequestLoadElem(Kind::Sprite, "mistyped", "shop", "WORDS");
    loader.RequestLoadElem(Kind::Text, "note", "", "note");
    // The id "note" is already queued above, and the earlier request, for the built-in text, wins.
    loader.RequestLoadElem(Kind::Text, "note", "pages/0", "page0");
    const Outcome<ContactResult> failure;
    Finish(loader.PrefetchAndLoadAssetBundle(failure.Setter()));
    Finish(loader.LoadResource());

    EXPECT_FALSE(failure);
    EXPECT_EQ(loader.GetTextBank("WORDS")->GetText("HELLO"), "やあ");
    EXPECT_TRUE(loader.GetImageAsset("dot")->mainSprite);
    EXPECT_EQ(loader.GetText("set"), "first");
    EXPECT_EQ(loader.GetText("note"), "built in");
    EXPECT_FALSE(loader.ExistsSprite("mistyped"));
    // Two requests name this bundle, yet the loader holds a single reference.
    EXPECT_EQ(Manager::GetAssetBundleOperation("shop")->ResourceRefCount(), 1);
    EXPECT_EQ(Application::TargetFrameRate(), GameManager::targetFrameRate);

    Finish(loader.UnLoadAll());
    EXPECT_FALSE(loader.GetImageAsset("dot"));
    EXPECT_EQ(loader.GetText("note"), "");
    EXPECT_EQ(ListedCount(), 0);
}

TEST(ResourceImageTest, TheTouchMaskIsReadBitByBitWithinItsBytes)
{
    // Bits 1 and 4 are set, and a pixel's index is x + y * width, so (4, 0) reads the same bit as
    // (0, 1).
    const ResourceImage::AlphaBitMap mask{.bytes = {0b0001'0010}, .width = 4, .height = 2};
    EXPECT_TRUE(mask.IsFlag(1, 0));
    EXPECT_TRUE(mask.IsFlag(4, 0));
    // 0.2 * 4 = 0.8 and 0.9 * 2 = 1.8 fall in pixel (0, 1), which is bit 4.
    EXPECT_TRUE(mask.IsFlagBilinear(0.2f, 0.9f));
    EXPECT_FALSE(mask.IsFlag(0, 0));
    // Index 8 lies past the single byte and -1 before it; both read as not set.
    EXPECT_FALSE(mask.IsFlag(0, 2));
    EXPECT_FALSE(mask.IsFlag(-1, 0));
}

} // namespace
} // namespace VQX
