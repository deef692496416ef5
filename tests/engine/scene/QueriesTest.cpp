#include "engine/scene/Scene.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine::Testing {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(const std::vector<Ref<GameObject>>& objects)
{
    std::vector<std::string> names;
    for (const Ref<GameObject>& object : objects)
        names.push_back(object->Name());
    return names;
}

// Canvas
//   anchor_main (inactive)
//     Text (a)
//     Button [OK]
//   Row
//   Row
//     Label
class Queries : public EngineTest {
protected:
    Queries()
    {
        anchor->SetActive(false);
        GameObject::Create("Text (a)", anchor)->SetTag("Caption");
        GameObject::Create("Button [OK]", anchor)->AddComponent<Probe>();
        GameObject::Create("Row", canvas);
        const Ref<GameObject> secondRow = GameObject::Create("Row", canvas);
        GameObject::Create("Label", secondRow)->SetTag("Caption");
        Probe::Make("probe", secondRow);
    }

    const Ref<GameObject> canvas = GameObject::Create("Canvas");
    const Ref<GameObject> anchor = GameObject::Create("anchor_main", canvas);
};

TEST_F(Queries, APathFindsInactiveChildrenAndNamesWithBlanksAndBrackets)
{
    for (const auto& [path, expected] : {std::pair{"anchor_main/Text (a)", "/Canvas/anchor_main/Text (a)"},
                                         {"/anchor_main/Button [OK]/", "/Canvas/anchor_main/Button [OK]"},
                                         {"Row/Label", "/Canvas/Row/Label"},
                                         {"anchor_main/../Row", "/Canvas/Row"},
                                         {"", "/Canvas"}}) {
        const Ref<GameObject> found = canvas->Find(path);
        ASSERT_TRUE(found) << path;
        EXPECT_EQ(found->Path(), expected) << path;
    }
    EXPECT_FALSE(canvas->Find("Text (a)"));
    EXPECT_FALSE(canvas->Find("anchor_main/Text"));
    EXPECT_TRUE(canvas->Find<Probe>("anchor_main/Button [OK]"));
}

TEST_F(Queries, SceneSearchesSeeOnlyActiveObjectsUnlessAskedOtherwise)
{
    EXPECT_FALSE(Scenes::FindObject("Text (a)"));
    EXPECT_EQ(Scenes::FindObject("Row/Label")->Path(), "/Canvas/Row/Label");
    EXPECT_FALSE(Scenes::FindObject("/Row/Label"));
    EXPECT_EQ(Scenes::FindObject("/Canvas/Row/Label")->Path(), "/Canvas/Row/Label");
    EXPECT_EQ(canvas->FindDeep("Text (a)")->Path(), "/Canvas/anchor_main/Text (a)");
    EXPECT_FALSE(canvas->FindDeep("Text (a)", Inactive::Skip));

    EXPECT_THAT(NamesOf(Scenes::FindAllWithTag("Caption")), ElementsAre("Label"));
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<Probe>(Inactive::Include).size(), 2u);
    anchor->SetActive(true);
    EXPECT_THAT(NamesOf(Scenes::FindAllWithTag("Caption")), ElementsAre("Text (a)", "Label"));
}

TEST_F(Queries, SiblingsKeepTheOrderTheyAreGivenAndANewParentTakesALastChild)
{
    const Ref<GameObject> label = canvas->Find("Row/Label");
    label->SetParent(canvas);
    EXPECT_THAT(NamesOf(canvas->Children()), ElementsAre("anchor_main", "Row", "Row", "Label"));
    label->SetAsFirstSibling();
    anchor->SetSiblingIndex(3);
    EXPECT_THAT(NamesOf(canvas->Children()), ElementsAre("Label", "Row", "Row", "anchor_main"));
    EXPECT_EQ(anchor->SiblingIndex(), 3);
    EXPECT_EQ(canvas->Find("Label"), label);
}

TEST(Scenes, NewRootsGoToTheActiveSceneUntilItIsGone)
{
    const Application application;
    const Ref<Scene> menu = Scenes::Create("menu");
    const Ref<Scene> dialog = Scenes::Create("dialog");
    menu->Wake();
    dialog->Wake();
    EXPECT_EQ(Scenes::Active(), menu);

    Scenes::SetActive(dialog);
    const Ref<GameObject> window = GameObject::Create("window");
    EXPECT_EQ(window->GetScene(), dialog);
    EXPECT_EQ(Scenes::Find("dialog"), dialog);

    dialog->Unload();
    EXPECT_FALSE(window);
    EXPECT_EQ(Scenes::Active(), menu);
    EXPECT_EQ(Scenes::All().size(), 1u);
}

TEST_F(Queries, DestroyWaitsForTheEndOfTheFrameAndDestroyNowDoesNot)
{
    const Ref<GameObject> later = canvas->Find("Row");
    const Ref<GameObject> now = canvas->Find("Row/Label");
    later->Destroy();
    now->DestroyNow();
    EXPECT_TRUE(later);
    EXPECT_FALSE(now);
    Step();
    EXPECT_FALSE(later);
    EXPECT_THAT(NamesOf(canvas->Children()), ElementsAre("anchor_main", "Row"));
}

} // namespace
} // namespace Engine::Testing
