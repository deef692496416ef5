/*
 * Plays pointer, touch and wheel input to the scrolling and zooming parts of the toolkit and
 * checks what ends up on screen. The list tests watch a small set of row objects being moved and
 * filled again as the content scrolls, first with rows of the list's own and then with rows rented
 * from a pool, whose kept pictures are compared with a full drawing. The paging tests swipe
 * between pages named by letters. The gesture tests move and scale a map under an area that takes
 * the input. Input takes effect as frames are stepped, so the order of injecting and stepping
 * matters throughout.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/KeptDrawing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/device/Input.h"
#include "engine/graphics/Graphics.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gestures/MultiTap.h"
#include "game/ui/toolkit/gestures/PinchTouchScaleController.h"
#include "game/ui/toolkit/layout/Resolution.h"
#include "game/ui/toolkit/scroll/PageScrollRect.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "tests/support/PointerTest.h"

#include <map>

namespace VQX {
namespace {

// Keeps the index that each row object was last filled with, so a test can tell a row that was
// filled for its place from one that was merely moved there.
class RecycledListTest : public Engine::Testing::PointerTest {
protected:
    // The item width sets the columns: 100 gives three in the 300 wide view, 300 gives one. A
    // second call adds another list and points the members at it.
    void Build(float itemWidth, int count)
    {
        const Ref<RectTransform> view = AddImage(screen, "List", {0, 0, 300, 700});
        const Ref<RectTransform> content = AddRect(AddRect(view, "Viewport", {0, 0, 300, 700}), "Content", {});
        const Ref<GameObject> pattern = AddRect(content, "Row", {0, 0, itemWidth, 100})->GetGameObject();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        list = view->GetGameObject()->AddComponent<UIScrollSet>();
        list->SetBaseObject<ButtonController>(pattern, count, [this](int, Ref<GameObject> row) {
            // Takes whatever arguments the button passes, as just the number of pushes matters.
            row->GetComponent<ButtonController>()->SetPushCallback([this](auto&&...) { ++clicks; });
        });
        // Set before ResetObject, so that the first filling of the rows is noted too.
        list->callBackMoveObj = [this](int index, Ref<GameObject> row) { filled[row.Get()] = index; };
        list->ResetObject();
        StepUntil([this] { return list->IsReady(); });
    }

    // True when the list has an object for the index and that object's last filling was for this
    // same index.
    bool Shows(int index)
    {
        const Ref<GameObject> row = list->GetContentObjectByIndex(index);
        return row && filled[row.Get()] == index;
    }

    Ref<ScrollRect> scroll;
    Ref<UIScrollSet> list;
    std::map<GameObject*, int> filled;
    int clicks = 0;
};

TEST_F(RecycledListTest, MakesOnlyTheObjectsThatItNeeds)
{
    Build(100, 5000);
    // Three columns and eleven rows: the seven that fit in 700 and four to spare. The 5000 items
    // do not come into it.
    EXPECT_EQ(list->ChildList().size(), 33u);
    Build(100, 10);
    // Ten items in three columns take four rows, hence 12 objects and a content height of 400.
    EXPECT_EQ(list->ChildList().size(), 12u);
    EXPECT_EQ(scroll->Content()->Size().y, 400);
    list->SetContentArea(100);
    // Raising the item count afterwards lays out a larger content but makes no further objects.
    EXPECT_EQ(list->ChildList().size(), 12u);
}

TEST_F(RecycledListTest, DragOnARowScrollsWithoutAClick)
{
    Build(300, 100);
    Drag({150, 20}, {150, 680}, 20);
    // The view starts on rows 0 to 6. The drag moves the content by up to 660, so the view ends
    // near 1360 and row 12, from 1200 to 1300, comes into it.
    EXPECT_TRUE(Shows(12));
    Release();
    // Time for the scroll to run out after the release, so that the tap below meets a list at
    // rest.
    StepSeconds(5);
    EXPECT_EQ(clicks, 0);
    Tap({150, 350});
    // The tap shows that the rows do count pushes, so the zero above is due to the drag.
    EXPECT_EQ(clicks, 1);
}

TEST_F(RecycledListTest, JumpsLeaveEveryRowInViewFilled)
{
    Build(300, 100);
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    // From 92 to 102 are eleven rows, as many as the list makes for this view. Just after the jump
    // they reach past the last item, 99, so the filling callback must expect indexes beyond the
    // count.
    EXPECT_TRUE(Shows(92) && Shows(102));
    Step(2);
    // Two frames later the rows have settled two places further up.
    EXPECT_TRUE(Shows(90) && Shows(100));

    list->SetContentArea(100);
    // Looked at without a step: setting the item count has the rows placed and filled at once.
    EXPECT_TRUE(Shows(99));
    scroll->SetVerticalNormalizedPosition(1);
    Step();
    // Position 1 is the top. Row 7 is the first below the seven in view, and must be filled as
    // well.
    EXPECT_TRUE(Shows(0) && Shows(7));
}

// Rows for a list, made when it runs out and hidden beneath it while they wait.
class RowShelf : public ScrollItemPool {
public:
    static constexpr Vector2 RowSize{300, 100};

    // The type is ignored, as the shelf holds one kind of row. The row returned last goes out
    // first, still with its old number until the list's callback sets a new one.
    Ref<GameObject> RentItem(ItemType /*type*/) override
    {
        if (idle.empty())
            return MakeRow();
        const Ref<GameObject> row = idle.back();
        idle.pop_back();
        row->SetActive(true);
        return row;
    }

    // The row is kept whole and merely switched off; RentItem switches it on again.
    void ReturnItem(ItemType /*type*/, Ref<GameObject> item) override
    {
        item->SetActive(false);
        idle.push_back(item);
    }

    const std::vector<Ref<GameObject>>& Idle() const { return idle; }

protected:
    // Makes this the pool that lists rent from. InitListByObjPool is not given a pool, so the
    // shelf has to be created before the list.
    void OnCreate() override { MakeCurrent(); }

private:
    Ref<GameObject> MakeRow() const
    {
        const Ref<GameObject> row = GameObject::Create("Row", GetGameObject());
        row->AddComponent<RectTransform>()->SetSizeDelta(RowSize);
        // Partly clear on purpose: blending it is where a kept picture and the separate layers may
        // differ by rounding.
        row->AddComponent<Image>()->SetColor(Color{0.3f, 0.4f, 0.9f, 0.8f});
        const Ref<GameObject> label = GameObject::Create("Label", row);
        label->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
        label->AddComponent<Text>()->SetFontSize(28);
        return row;
    }

    std::vector<Ref<GameObject>> idle;
};
VQX_COMPONENT(RowShelf, "VQX.Testing.RowShelf");

// A list of rented rows, each showing its index, drawn as the screen draws it.
class KeptRowsTest : public Engine::Testing::PointerTest {
protected:
    static constexpr int RowCount = 100;

    KeptRowsTest()
    {
        // Ahead of the list, which looks for the current pool.
        shelf = AddRect(screen, "Shelf", {})->GetGameObject()->AddComponent<RowShelf>();
        // Rows wait on screen, a row's height above and below the view, where they are filled again.
        const Ref<RectTransform> view = AddImage(screen, "List", {0, 110, 300, 500});
        view->GetGameObject()->GetComponent<Image>()->SetColor(Color{0.1f, 0.1f, 0.1f});
        const Ref<RectTransform> content = AddRect(AddRect(view, "Viewport", {0, 0, 300, 500}), "Content", {});
        const Ref<GameObject> pattern = AddRect(content, "Row", {0, 0, 300, 100})->GetGameObject();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        list = view->GetGameObject()->AddComponent<UIScrollSet>();
        // The pattern is a bare rectangle; what is seen comes from the shelf's rows.
        list->InitListByObjPool(ScrollItemPool::ItemType::UnitIcon, pattern, RowCount);
        list->callBackMoveObj = [](int index, Ref<GameObject> row) {
            row->GetComponentInChildren<Text>()->SetText(std::to_string(index));
        };
        list->ResetObject();
        StepUntil([this] { return list->IsReady(); });
        // The content's place at rest, from which ScrollFrames measures its offsets.
        top = scroll->Content()->AnchoredPosition().y;
    }

    // The screen in each frame of a scroll down by that many pixels a frame, from the top.
    std::vector<Bitmap> ScrollFrames(float pixelsPerFrame, int frames)
    {
        std::vector<Bitmap> pictures;
        for (int frame = 0; frame < frames; ++frame) {
            // Set from the top rather than added to the last place, so a second call starts over
            // and goes through the very same places.
            scroll->Content()->SetAnchoredPosition({0, top + pixelsPerFrame * static_cast<float>(frame)});
            // The list moves and fills its rows in this step, so the capture has to come after it.
            Step();
            pictures.push_back(Graphics::Capture());
        }
        return pictures;
    }

    // The greatest difference in red, green or blue at one pixel, clear or not. Both pictures must
    // be of one size, as the second is read at the first's indexes.
    static int MostApart(const Bitmap& first, const Bitmap& second)
    {
        int most = 0;
        for (std::size_t index = 0; index < first.pixels.size(); ++index) {
            const Color32 one = first.pixels[index];
            const Color32 other = second.pixels[index];
            most = std::max({most, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        }
        return most;
    }

    Ref<RowShelf> shelf;
    Ref<ScrollRect> scroll;
    Ref<UIScrollSet> list;
    float top = 0;
};

// Rows that scroll out at the top come in at the bottom showing another index in the same frame: every frame of the
// scroll shows what the rows drawn as their layers show, but for the rounding of half-clear layers.
TEST_F(KeptRowsTest, ARecycledRowShowsItsNewIndexInTheFrameThatItComesIn)
{
    constexpr float PixelsPerFrame = 30;
    // The last frame is 19 times 30, or 570 pixels, down, so five rows of 100 leave at the top on
    // the way.
    constexpr int Frames = 20;
    constexpr int Rounding = 2;
    const std::vector<Bitmap> kept = ScrollFrames(PixelsPerFrame, Frames);
    // Without this the test could pass by comparing layers with layers.
    EXPECT_GT(KeptDrawing::PictureCount(), 0);
    // With the component gone the rows are drawn layer by layer in the second run.
    for (const Ref<RectTransform>& row : list->ChildList())
        row->GetGameObject()->GetComponent<KeptDrawing>()->DestroyComponentNow();
    const std::vector<Bitmap> layers = ScrollFrames(PixelsPerFrame, Frames);
    for (int frame = 0; frame < Frames; ++frame)
        EXPECT_LE(MostApart(kept[frame], layers[frame]), Rounding) << frame;
}

TEST_F(KeptRowsTest, ARowHandedBackToThePoolTakesNoPictureWithIt)
{
    // The first drawing puts the numbers' glyphs into their atlas; the next two show the same.
    constexpr int FramesUntilKept = 3;
    for (int frame = 0; frame < FramesUntilKept; ++frame) {
        Step();
        // Called for the drawing that it causes; the picture is not used.
        Graphics::Capture();
    }
    EXPECT_GT(KeptDrawing::PictureCount(), 0);
    list->AllClearItem();
    // No frame is stepped: the pictures go as the rows are handed back.
    EXPECT_EQ(KeptDrawing::PictureCount(), 0);
    for (const Ref<GameObject>& row : shelf->Idle())
        EXPECT_FALSE(row->GetComponent<KeptDrawing>());
}

// Pages have one-letter names, so a run of swipes can be checked as one text.
class PagingTest : public Engine::Testing::PointerTest {
protected:
    void Build(std::string_view names, bool loops)
    {
        const Ref<RectTransform> view = AddImage(screen, "Pages", {0, 0, 400, 200});
        // As wide as its pages together: three make 1200, and the 400 wide view shows one at a
        // time.
        content = AddRect(view, "Content", {0, 0, 400.0f * names.size(), 200})->GetGameObject();
        content->AddComponent<GridLayout>()->SetCellSize({400, 200});
        for (const char name : names)
            AddRect(content->GetComponent<RectTransform>(), {name}, {})
                ->GetGameObject()
                ->AddComponent<ButtonController>();
        pages = view->GetGameObject()->AddComponent<PageScrollRect>();
        pages->SetLoopPage(loops);
        Step();
    }

    // Asks what a pointer in the middle of the view would hit, so it tells the page really there
    // and not the one that the component believes in.
    std::string Shown() const { return EventSystem::HitAt({200, 100})->Name(); }

    // A negative distance drags left, towards the next page. Half a second must be enough for the
    // turn to end.
    std::string Swipe(float distance)
    {
        Drag({200, 100}, {200 + distance, 100});
        Release();
        StepSeconds(0.5);
        EXPECT_FALSE(pages->IsMoving());
        return Shown();
    }

    Ref<GameObject> content;
    Ref<PageScrollRect> pages;
};

TEST_F(PagingTest, OnlyALongDragTurnsThePageAndTheEndsHold)
{
    Build("ABC", false);
    std::string seen;
    for (const float distance : {-40, 150, -150, -150, -150, 150})
        seen += Swipe(distance);
    // 40 is too short to turn, 150 to the right holds at A, three to the left give B, C and C
    // again at the end, and the last goes back to B.
    EXPECT_EQ(seen, "AABCCB");
}

TEST_F(PagingTest, LoopsBothWays)
{
    Build("ABC", true);
    std::string seen = Shown();
    for (const float distance : {150, 150, -150, -150, -150})
        seen += Swipe(distance);
    // Starts with the page first shown: back from A comes C, then B; forward again C, then past
    // the end A and B.
    EXPECT_EQ(seen, "ACBCAB");
}

// Here 25 turns the page, though 40 does not in a row of three without a loop. Both neighbours of
// a page are the other one, so a second turn brings back the first.
TEST_F(PagingTest, OfTwoLoopingPagesEvenAShortDragTurns)
{
    Build("AB", true);
    const std::string before = Shown();
    EXPECT_NE(Swipe(-25), before);
    EXPECT_EQ(Swipe(-150), before);
}

TEST_F(PagingTest, TurnsByItselfAfterARest)
{
    Build("ABC", false);
    pages->isAutoScroll = true;
    // Just short of the rest; the further 0.6 seconds cover its end and the turn.
    StepSeconds(4.9);
    EXPECT_EQ(Shown(), "A");
    StepSeconds(0.6);
    EXPECT_EQ(Shown(), "B");
}

class GestureTest : public Engine::Testing::PointerTest {
protected:
    GestureTest()
    {
        area->SetContentTrans(map);
        Input::SetMultiTouchEnabled(true);
    }

    // Two fingers start 100 apart and each moves out by half of the distance. Both moves go in
    // before one step, so the frame sees the middle between them stay where it was.
    void Spread(float pixels)
    {
        Input::Inject::Press({500, 300}, 1);
        Input::Inject::Press({600, 300}, 2);
        Step(3);
        Input::Inject::Move({500 - pixels / 2, 300}, 1);
        Input::Inject::Move({600 + pixels / 2, 300}, 2);
        Step();
    }

    Ref<RectTransform> map = AddRect(screen, "Map", {});
    Ref<PinchTouchScaleController> area =
        AddRect(screen, "Area", {0, 0, 1280, 720})->GetGameObject()->AddComponent<PinchTouchScaleController>();
};

TEST_F(GestureTest, SpreadingTwoFingersZooms)
{
    const Ref<MultiTap> taps = area->GetGameObject()->AddComponent<MultiTap>();
    Spread(50);
    // The gap goes from 100 to 150, which scales by 1.5. The pinch is the change against the first
    // gap with its sign turned, so spreading gives -0.5, and the unmoved middle gives no swipe.
    EXPECT_FLOAT_EQ(map->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(taps->GetPinch(), -0.5f);
    EXPECT_EQ(taps->GetSwipe2(), Vector3{});
}

TEST_F(GestureTest, DragStopsAtTheEdgeAndCentresAnAxisThatIsTooSmall)
{
    map->SetLocalPosition({});
    // 200 wider than the screen leaves 100 to either side, where the drag of 500 stops. 100 lower
    // than the screen leaves no room, so that axis stays at 0.
    area->SetMoveRectSizeMax({GameManager::SetupScreenWidth() + 200, GameManager::SetupScreenHeight() - 100});
    Drag({300, 200}, {800, 600});
    EXPECT_EQ(map->LocalPosition(), Vector3(100, 0, 0));
}

// Ten notches up, with the pointer 100 to the right of and above the middle, double the scale; the content moves so
// that the point under the pointer stays under it.
TEST_F(GestureTest, TheWheelZoomsAboutThePointer)
{
    area->IsWheelZoom = true;
    // Large enough that the limits do not hold back the move being tested.
    area->SetMoveRectSizeMax({4000, 4000});
    map->SetLocalPosition({});
    const Vector2 middle = Screen::Size() / 2.0f;
    // The offset of 100 is in the units of the set-up screen, so it is turned into the pixels of
    // the real one.
    Input::Inject::Move(middle + Vector2(100, 100) * Screen::Size() /
                                     Vector2(GameManager::SetupScreenWidth(), GameManager::SetupScreenHeight()));
    Step();
    Input::Inject::Wheel(10);
    Step();
    EXPECT_FLOAT_EQ(map->LocalScale().x, 2.0f);
    // The point 100 from the middle would land at 200 when doubled, so the content moves back by
    // 100.
    EXPECT_NEAR(map->LocalPosition().x, -100, 0.01);
    EXPECT_NEAR(map->LocalPosition().y, -100, 0.01);
}

TEST_F(GestureTest, SecondOfThreeQuickTapsIsTheDoubleTap)
{
    const Ref<MultiTap> taps = area->GetGameObject()->AddComponent<MultiTap>();
    std::vector<bool> doubles;
    for (int tap = 0; tap < 3; ++tap) {
        Press({100, 100});
        Release();
        doubles.push_back(taps->IsDoubleTap());
        Step();
    }
    // The second tap uses up the first, so the third begins a new pair instead of making another
    // double with the second.
    EXPECT_EQ(doubles, (std::vector{false, true, false}));
}

} // namespace
} // namespace VQX
