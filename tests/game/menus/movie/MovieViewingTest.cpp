/*
 * Opens an episode from the movie list of a logged-in player and checks what the viewer then does,
 * judging it by the screen and by the calls the test server recorded. SetUp leaves each test on
 * the list, and OpenEpisode goes on from there. Two tests prepare a bad stream or cookie reply
 * before they open the episode and expect the failure dialog. The other two wait for the viewer
 * and press its buttons.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Time.h"
#include "game/core/define/Display.h"
#include "game/menus/movie/MenuMovieViewing.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

constexpr const char* CannotPlay = "動画を再生できませんでした";

class MovieViewingTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        // The server has to run before the login script plays, and the last wait makes sure the
        // first tap of OpenEpisode finds the list.
        StartServer();
        Play("login");
        Tap("Button_Menu_MovieList");
        WaitForMenu(EMenuType::MovieList);
    }

    // The second title's one episode, at the middle quality.
    void OpenEpisode()
    {
        Tap("Title_BG/Mask/Scroll View/Viewport/Content/1");
        Tap("Episode_BG/Scroll View/Viewport/Content/0");
    }
};

// The stream is held back for longer than the viewer waits: it gives up, says so, and the way back works again.
TEST_F(MovieViewingTest, AStreamThatDoesNotComeIsGivenUpAfterFifteenSeconds)
{
    Server().SpoilNext("movies/MOV_0003/middle/index.m3u8", {.delay = std::chrono::seconds(25)});
    OpenEpisode();
    WaitUntil("the playlist's request",
              [this] { return !Server().CallsTo("movies/MOV_0003/middle/index.m3u8").empty(); });
    // Read once the request has reached the server, so the time spent on taps and menu changes
    // does not count towards the fifteen seconds.
    const double asked = Engine::Time::UnscaledElapsed();
    Expect("Canvas_Cmn_Dialog_000_Decide", CannotPlay);
    EXPECT_GE(Engine::Time::UnscaledElapsed() - asked, 15.0);
    Tap("ButtonView/Button_No");
    WaitForMenu(EMenuType::MovieList);
}

// A cookie value that would end its cookie early or start a header of its own is not sent: the stream is not asked for.
TEST_F(MovieViewingTest, ACookieValueThatCannotBeSentOpensNoStream)
{
    // The doubled backslashes leave JSON escapes in the reply, so the client's parser, not the C++
    // compiler, turns them into a line break and a control character.
    for (const char* policy : {"p; CloudFront-Signature=forged", "p\\r\\nHost: elsewhere", "p\\u0001"}) {
        Server().SetReply(
            "api/v1/movie/cookie",
            fmt::format(R"({{"return_status": 0, "Cookie": {{"CloudFront-Policy": "{}", "CloudFront-Signature": "s", )"
                        R"("CloudFront-Key-Pair-Id": "k"}}}})",
                        policy));
        OpenEpisode();
        Expect("Canvas_Cmn_Dialog_000_Decide", CannotPlay);
        for (const auto& call : Server().Calls())
            EXPECT_FALSE(call.endpoint.starts_with("movies/")) << policy << ": " << call.endpoint;
        // Each round has to end on the list again, because OpenEpisode starts there.
        Tap("ButtonView/Button_No");
        WaitForMenu(EMenuType::MovieList);
    }
}

TEST_F(MovieViewingTest, TheStartIsReportedOnceWithTheMovieId)
{
    OpenEpisode();
    WaitForMenu(EMenuType::MovieViewing);
    Tap("ThumbnailButton");
    // front() below needs a recorded call, so the list must be non-empty first.
    WaitUntil("the report", [this] { return !Server().CallsTo("api/v1/movie/start/MOV_0003").empty(); });
    EXPECT_EQ(Server().CallsTo("api/v1/movie/start/MOV_0003").front().json["movie_id"].AsText(), "MOV_0003");
    EXPECT_EQ(Server().CallsTo("api/v1/movie/start/MOV_0003").front().method, "PUT");
}

TEST_F(MovieViewingTest, DefaultPutsTheMaximisedPlayerBackWhereItWas)
{
    OpenEpisode();
    WaitForMenu(EMenuType::MovieViewing);
    const Ref<RectTransform> area = Journey::FindActive("MoviePlayer").at(0)->GetComponent<RectTransform>();
    const Ref<MenuScene> viewer = Root().NowMenuScene();
    // Taken before the first tap, so the last three checks compare with the layout as it was
    // opened.
    const Vector2 position = area->AnchoredPosition();
    const Vector2 size = area->SizeDelta();
    const int order = viewer->SortOrder();

    Tap("ThumbnailButton");
    Tap("MovieButton");
    Tap("MaximumButton");
    EXPECT_EQ(area->SizeDelta(), Vector2(1280, 720));
    // One below the system window's order, so a system window still sorts above the maximised
    // player.
    EXPECT_EQ(viewer->SortOrder(), GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 1);
    Tap("DefaultButton");
    EXPECT_EQ(area->AnchoredPosition(), position);
    EXPECT_EQ(area->SizeDelta(), size);
    EXPECT_EQ(viewer->SortOrder(), order);
}

} // namespace
} // namespace VQX::Menu
