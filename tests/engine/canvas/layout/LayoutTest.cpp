/*
 * Runs the layout groups and the size fitter through real frames on a group 400 wide and 200 high.
 * Each test adds a layout to that shared group, fills it with members that start at 100 by 40, and
 * steps before it reads where they went. Results are read as screen bounds, as bounds in the group
 * or as the group's own size.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LineLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "tests/support/PointerTest.h"

namespace Engine::Testing {
namespace {

using Fit = SizeFitter::Fit;

class LayoutTest : public PointerTest {
protected:
    Ref<RectTransform> AddMember() { return AddRect(group, "Member", {0, 0, 100, 40}); }

    // Only widths are given real sizes, since the row that uses these members controls their width
    // alone.
    Ref<RectTransform> AddMember(float min, float preferred, float flexible)
    {
        const auto member = AddMember();
        const auto element = member->GetGameObject()->AddComponent<LayoutElement>();
        element->SetMin({min, -1});
        element->SetPreferred({preferred, -1});
        element->SetFlexible({flexible, -1});
        return member;
    }

    Ref<RectTransform> group = AddRect(screen, "Group", {0, 0, 400, 200});
    Ref<GameObject> object = group->GetGameObject();
};

TEST_F(LayoutTest, ARowClosesUpWhenAMemberGoesAndIsOtherwiseLeftAlone)
{
    const auto row = object->AddComponent<HorizontalLayout>();
    row->SetSpacing(10);
    row->SetAlignment(LayoutGroup::Alignment::Center);
    const std::array members{AddMember(), AddMember(), AddMember()};
    Step();
    // Three members and two gaps take 320 of the 400, so the row starts at 40 and its third member
    // at 40 + 2 * 110 = 260.
    EXPECT_EQ(members[2]->ScreenBounds(nullptr), (Rect{260, 80, 100, 40}));

    const int rebuilds = Layout::RebuildCount();
    group->SetAnchoredPosition(group->AnchoredPosition() + Vector2(0, 20));
    Step(3);
    // A move of the whole group changes no size, so it must not cost a rebuild.
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);

    members[0]->SetActive(false);
    Step();
    // Two members and one gap take 210, so the row now starts at 95 and its second member at 205.
    EXPECT_EQ(members[2]->ScreenBounds(nullptr).x, 205);

    members[2]->GetGameObject()->SetSiblingIndex(0);
    Step();
    EXPECT_EQ(members[2]->ScreenBounds(nullptr).x, 95);

    members[1]->GetGameObject()->Destroy();
    Step(2);
    EXPECT_EQ(members[2]->ScreenBounds(nullptr).x, 150);
}

TEST_F(LayoutTest, RoomGoesToMinimumThenPreferredThenFlexibleSizes)
{
    object->AddComponent<HorizontalLayout>()->SetControl(true, false);
    const auto fixed = AddMember(50, 150, 0);
    const auto flexible = AddMember(50, 50, 1);

    // The group's width, then the two widths expected. At 60 the minimums no longer fit, and both
    // members stay at 50. At 150 the 50 left over goes towards the first one's preferred size. At
    // 500 both preferred sizes are met, and the remaining 300 goes to the flexible member.
    const Vector3 cases[] = {{60, 50, 50}, {150, 100, 50}, {500, 150, 350}};
    for (const Vector3 widths : cases) {
        group->SetSize(AxisX, widths[0]);
        Step();
        EXPECT_EQ(Vector3(widths[0], fixed->Size().x, flexible->Size().x), widths);
    }
}

TEST_F(LayoutTest, AGridWrapsAndItsFitterFollows)
{
    const auto grid = object->AddComponent<GridLayout>();
    grid->SetCellSize({120, 50});
    grid->SetSpacing({20, 10});
    object->AddComponent<SizeFitter>()->SetFit(Fit::None, Fit::Preferred);
    const std::array members{AddMember(), AddMember(), AddMember(), AddMember(), AddMember()};
    Step();

    EXPECT_EQ(group->Size().y, 110);
    // Three cells and two gaps fill the 400 exactly, so the fifth member is second in the second
    // row: -200 + 140 = -60 from the group's centre.
    EXPECT_EQ(members[4]->BoundsIn(*group), (Rect{-60, -55, 120, 50}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextInOneFrame)
{
    const auto column = object->AddComponent<VerticalLayout>();
    column->SetControl(true, true);
    column->SetPadding({10, 5, 10, 5});
    object->AddComponent<SizeFitter>()->SetFit(Fit::None, Fit::Preferred);
    const auto text = AddMember()->GetGameObject()->AddComponent<Text>();
    text->SetText("一行");
    Step();
    // The padding above and below, 5 each, is taken off so that only the text's height is doubled.
    const float oneLine = group->Size().y - 10;

    text->SetText("この文は一行には収まらないので、折り返されて二行になる。");
    Step();

    EXPECT_NEAR(group->Size().y - 10, 2 * oneLine, 1);
}

// A marker that scrolls with a list's rows but stands where it is told, over them.
TEST_F(LayoutTest, AnIgnoredMemberKeepsItsPlaceAndTakesNoRoomInTheFittedSize)
{
    const auto column = object->AddComponent<VerticalLayout>();
    column->SetSpacing(10);
    object->AddComponent<SizeFitter>()->SetFit(Fit::None, Fit::Preferred);
    const std::array members{AddMember(), AddMember()};
    const auto marker = AddRect(screen, "Marker", {0, 0, 30, 30});
    marker->GetGameObject()->AddComponent<LayoutElement>()->SetIgnored(true);
    // It is ignored before it joins the column, so it never counts as a row there.
    marker->GetGameObject()->SetParent(object);
    marker->SetAnchoredPosition({7, 9});
    Step();

    EXPECT_EQ(group->Size().y, 90) << "two rows and one spacing";
    EXPECT_EQ(members[1]->BoundsIn(*group).y, members[0]->BoundsIn(*group).y - 50);
    EXPECT_EQ(marker->AnchoredPosition(), Vector2(7, 9));

    marker->GetGameObject()->GetComponent<LayoutElement>()->SetIgnored(false);
    Step();
    EXPECT_EQ(group->Size().y, 130) << "once it counts, it is a third row";
}

} // namespace
} // namespace Engine::Testing
