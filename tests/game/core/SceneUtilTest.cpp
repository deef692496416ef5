#include "game/core/util/SceneUtil.h"

#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace VQX::Util {
namespace {

using SceneUtil = Engine::Testing::EngineTest;

TEST_F(SceneUtil, SearchesGoRootByRootAndSkipWhatIsInactive)
{
    const Ref<Scene> scene = Scenes::Create("Battle");
    const Ref<GameObject> hiddenRoot = GameObject::CreateIn(*scene, "Hidden");
    const Ref<GameObject> hidden = GameObject::Create("Target", hiddenRoot);
    const Ref<GameObject> shown = GameObject::Create("Target", GameObject::CreateIn(*scene, "Shown"));
    hiddenRoot->SetActive(false);
    scene->Wake();

    EXPECT_EQ(FindDeepInScene(scene, "Target"), shown);
    EXPECT_EQ(FindDeepInScene(scene, "Target", Inactive::Include), hidden);
    EXPECT_EQ(GetComponentsInScene<Transform>(scene).size(), 2u);
    EXPECT_EQ(GetComponentsInScene<Transform>(scene, Inactive::Include).size(), 4u);

    scene->Unload();
    EXPECT_TRUE(GetComponentsInScene<Transform>(scene).empty());
}

} // namespace
} // namespace VQX::Util
