/*
 * Checks searches through a scene's object tree and the delayed centring of a list item. Both must
 * cope with objects that are gone: an unloaded scene yields nothing, and a list may be destroyed
 * before its scroll is applied.
 */
#include "game/core/util/SceneUtil.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/ScrollUtil.h"
#include "tests/support/EngineTest.h"

namespace VQX::Util {
namespace {

using SceneUtil = Engine::Testing::EngineTest;

TEST_F(SceneUtil, SearchesGoRootByRootAndSkipWhatIsInactive)
{
    const Ref<Scene> scene = Scenes::Create("Battle");
    // The hidden root comes first, so a search that includes inactive objects meets its Target
    // before the visible one.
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

TEST_F(SceneUtil, ScrollingCentresTheNextItemAFrameLater)
{
    const Ref<GameObject> list = GameObject::Create("List");
    list->AddComponent<RectTransform>()->SetSizeDelta({100, 200});
    GameObject::Create("Content", list)->AddComponent<RectTransform>()->SetSizeDelta({100, 1000});
    const Ref<ScrollRect> view = list->AddComponent<ScrollRect>();
    view->SetVerticalNormalizedPosition(1);

    // Ten items share 1000 units, so item 3 is centred at 350. Half the 200-unit view above it
    // leaves an offset of 250 out of 800, and 1 - 250/800 is 0.6875.
    SetScrollPosition(2, view, 10);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
    Step(2);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.6875f, 1e-4f);

    SetScrollPosition(9, view, 10);
    list->DestroyNow();
    Step(2);
}

} // namespace
} // namespace VQX::Util
