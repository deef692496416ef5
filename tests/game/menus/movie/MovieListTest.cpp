/*
 * Checks how the movie list words and refreshes the viewing period of a title, and how its rows
 * and quality choices behave. The two period tests call the screen's static functions with times
 * built by Now and Span and need only a blank menu. The others start the server, log in and open
 * the list from its button; one of them first replaces the server's reply, which has to happen
 * before the list is opened.
 */
#include "engine/base/WallClock.h"
#include "engine/canvas/Image.h"
#include "game/data/player/UserData.h"
#include "game/menus/movie/MenuMovieList.h"
#include "game/menus/movie/MovieListTitleItem.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

constexpr const char* ListCall = "api/v1/movie/list";
constexpr const char* WindowPath = "anchor_main/anim_main/Asset_QuestBase/Img_Window001/";
constexpr const char* Titles = "Title_BG/Mask/Scroll View/Viewport/Content/";

DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

// Works in doubles so that parts of a second survive. Span(2, 23, 10, 0) is ((2 × 24 + 23) × 60 +
// 10) × 60 = 256200 seconds, and Span(-1, 0, 0, 0) is one day in the past.
TimeSpan Span(int days, int hours, int minutes, double seconds)
{
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

class MovieListTest : public Testing::MenuTest {
protected:
    void OpenList()
    {
        Tap("Button_Menu_MovieList");
        WaitForMenu(EMenuType::MovieList);
    }

    static Ref<MenuMovieList> List() { return Root().NowMenuScene().As<MenuMovieList>(); }

    // A reply of `count` titles with no episodes, each ending `endsIn` after the server's now.
    std::string TitlesEndingIn(int count, TimeSpan endsIn, const std::string& thumbnail = "")
    {
        std::string titles;
        for (int index = 0; index < count; ++index) {
            // Doubled braces come out as single ones in the JSON, and the comma goes before every
            // title but the first, so that none trails.
            titles += fmt::format(R"({}{{"name": "作品{}", "thumbnail_img": "{}", "end_date": "{}"}})",
                                  index ? "," : "", index, thumbnail, (WallClock::Now() + endsIn).ToString());
        }
        return fmt::format(R"({{"movie_info": {{"movie_title": [{}]}}}})", titles);
    }
};

// The largest unit that is not zero is shown and the rest cut off: 59 minutes 59 seconds reads 59
// minutes, 0.4 seconds reads 0. An end in the past also reads 0 seconds, never a negative time.
TEST_F(MovieListTest, APeriodShowsItsLargestWholeUnitLeft)
{
    OpenBlankMenu();
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {Span(2, 23, 10, 0), "視聴期間 あと2日"},  {Span(0, 23, 59, 0), "視聴期間 あと23時間"},
        {Span(0, 0, 59, 59), "視聴期間 あと59分"}, {Span(0, 0, 0, 1), "視聴期間 あと1秒"},
        {Span(0, 0, 0, 0.4), "視聴期間 あと0秒"},  {Span(-1, 0, 0, 0), "視聴期間 あと0秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuMovieList::CreateMovieViewingPeriod((Now() + c.left).ToString()), c.text);
    // Text that is no date gives the same wording as a title that has ended.
    EXPECT_EQ(MenuMovieList::CreateMovieViewingPeriod("いつか"), "視聴期間 あと0秒");
}

TEST_F(MovieListTest, APeriodIsRecomputedOnceAWholeUnitOfItsOwnHasPassed)
{
    OpenBlankMenu();
    // `left` is the time until the end, `elapsed` the time since the period was last worked out.
    // The unit comes from what is left: with 30 minutes to go, one minute is enough, while with
    // days to go it takes a full day.
    const struct {
        TimeSpan left;
        TimeSpan elapsed;
        bool isDue;
    } cases[] = {
        {Span(2, 23, 0, 0), Span(0, 6, 0, 0), false}, // three days shown, not a full day since
        {Span(2, 23, 0, 0), Span(1, 0, 0, 0), true},
        {Span(0, 5, 0, 0), Span(1, 0, 20, 0), false}, // components, not totals: 0 hours have passed
        {Span(0, 0, 30, 0), Span(0, 0, 1, 0), true},
        {Span(0, 0, 0, -1), Span(0, 5, 0, 0), false}, // over
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuMovieList::IsEnableUpdatePeriod(Now() + c.left, Now() - c.elapsed), c.isDue)
            << c.left.TotalSeconds() << " s left, " << c.elapsed.TotalSeconds() << " s since";
    }
}

// A row that scrolls in after its title has ended shows the end, not the time it had before.
TEST_F(MovieListTest, ATitleThatEndsOffScreenShowsItsEndWhenItComesBack)
{
    StartServer();
    Play("login");
    // All eight titles end 20 seconds from here, so the reply is made just before the list opens.
    Server().SetReply(ListCall, TitlesEndingIn(8, Span(0, 0, 0, 20)));
    OpenList();
    Expect(std::string(Titles) + "0", "視聴期間 あと");
    // Longer than the 20 seconds, so the last title runs out while its row is still out of view.
    Sleep(25);
    Drag("Title_BG/Mask/Scroll View", {0, 900});
    Expect(std::string(Titles) + "7", "視聴期間 あと0秒");
}

// The rows are recycled: one filled for an item without a picture must not keep its last one.
TEST_F(MovieListTest, ARowOfATitleWithoutAPictureShowsNone)
{
    StartServer();
    Play("login");
    OpenList();
    const Ref<MovieListTitleItem> row =
        List()->GetGameObject()->Find<MovieListTitleItem>(std::string(WindowPath) + Titles + "0");
    const Ref<Image> picture = row->GetGameObject()->Find<Image>("gfx/Img_Title_Widget/Image_Thumbnail");
    // Without this wait the check below could pass merely because no picture had loaded yet.
    WaitUntil("the title's picture", [picture] { return bool(picture->GetSprite()); });

    // Fills the same row again, as recycling does, with data that names no thumbnail.
    row->SetData({.titleName = "絵のない作品"});
    EXPECT_FALSE(picture->GetSprite());
}

TEST_F(MovieListTest, EveryQualityStartsAtMiddleAndIsKeptPerEpisode)
{
    StartServer();
    Play("login");
    OpenList();
    // −1 means that no title has been picked yet.
    EXPECT_EQ(List()->SelectingTitleIndex(), -1);
    for (const auto& episodes : List()->Qualities())
        EXPECT_EQ(std::ranges::count(episodes, 1), static_cast<long>(episodes.size()));
    Tap(std::string(Titles) + "0");
    // The choice is made twice, first left with cancel and then confirmed, so the dialog must open
    // again after a cancel.
    Tap("Episode_BG/Scroll View/Viewport/Content/0/gfx/Img_Episode_Widget/Button_Quality");
    Tap("Button_Quality_Low");
    Tap("Button_Cancel");
    Tap("Episode_BG/Scroll View/Viewport/Content/0/gfx/Img_Episode_Widget/Button_Quality");
    Tap("Button_Quality_Low");
    Tap("Button_Decision");
    WaitUntil("the choice", [] { return List()->Qualities()[0][0] == 0; });
    // The second episode of the same title keeps middle (1) while the first went to low (0).
    EXPECT_EQ(List()->Qualities()[0][1], 1);
}

} // namespace
} // namespace VQX::Menu
