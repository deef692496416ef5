/*
 * Feeds a scene table in as JSON and checks which rows survive, in which order of preference, and
 * what the lookups by tag and name return.
 */
#include "game/ui/scenes/SceneLoading.h"
#include "tests/support/EngineTest.h"

namespace VQX::GameManager {
namespace {

using SceneTableTest = Engine::Testing::EngineTest;

TEST_F(SceneTableTest, MergesTheUsableRowsWithBundlesFirst)
{
    InitSceneTable(R"({
        "buildInScenes": [{"filePath": ""}, {"rootTag": "menu", "filePath": "Scenes/Menu.scene", "buildIndex": 7}],
        "assetBundleScenes": [{"rootTag": "title", "sceneName": "Lost"},
                              {"rootTag": "menu", "bundleName": "menu", "sceneName": "Menu"}]})");

    ASSERT_EQ(GetRootSceneInfos().size(), 2u);
    // Both arrays have a "menu" row; the lookup finds the one from the bundles.
    EXPECT_EQ(GetSceneInfo_ByRootTag("menu")->bundleName, "menu");
    // The "title" row names no bundle and is dropped, so lookup and loading both give null.
    EXPECT_EQ(GetSceneInfo_ByRootTag("title"), nullptr);
    EXPECT_EQ(LoadScene_ByRootTag("title"), nullptr);

    const auto builtIn = CollectScenes(CollectSceneFunctor_Single("Menu", ""));
    ASSERT_EQ(builtIn.size(), 1u);
    // The 7 in the JSON is not kept. The index is 1, the row's place in its own array and also
    // behind the bundle row in the merged list.
    EXPECT_EQ(builtIn[0].buildIndex, 1);
}

} // namespace
} // namespace VQX::GameManager
