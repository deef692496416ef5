#include "engine/web/WebView.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/graphics/Graphics.h"
#include "engine/web/PageFetch.h"
#include "engine/web/WebPage.h"
#include "tests/server/HttpsServer.h"
#include "tests/support/PointerTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;

constexpr int TopMargin = 80;
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 128, 0, 255};

// The link is the first 60 pixels of the page, the picture the next 40; the green footer is far below.
constexpr const char* FrontPage = R"(<link rel="stylesheet" href="style/site.css">
    <a href="next.html">次のページ</a><img src="red.png"><script>document.write("run")</script>
    <h1>お知らせ</h1><p>いつも<b>ご利用</b>ありがとうございます。<a class="plain" href="#end">末尾へ</a></p>
    <ul><li>一つ目</li><li>Second <i>item</i></li></ul><ol><li>手順</li></ol>
    <table><tr><th>品名</th><td>砥石</td></tr></table><div class="gap"></div><footer id="end"></footer>)";

constexpr const char* Styles = R"(@import url("site.css");
    body { margin: 0 } a { display: block; height: 60px } a.plain { display: inline } img { display: block }
    td, th { border: 1px solid #999 } h1 { background: #dde; border-radius: 12px }
    .gap { height: 500px } footer { height: 100px; background: green })";

// A red block, which the page's style sheet turns green; the sheet of the late page comes only once the test lets it.
constexpr const char* LatePage = R"(<html><head><link rel="stylesheet" href="late.css"></head>
    <body><div style="height: 200px; background: red">遅れる装い</div></body></html>)";
constexpr const char* BrokenPage = R"(<html><head><link rel="stylesheet" href="missing.css"></head>
    <body><div style="height: 200px; background: red">装いのないページ</div></body></html>)";
constexpr const char* LateStyles = "div { background: green !important }";
constexpr Color32 White{255, 255, 255, 255};

// Hold back the slow page until the test has seen it given up, and the late sheet until the test has seen the page
// wait for it.
std::atomic<bool> isSlowPageReleased = false;
std::atomic<bool> isLateSheetAsked = false;
std::atomic<bool> isLateSheetReleased = false;

HttpReply ServeWhen(const std::atomic<bool>& isReleased, std::string body)
{
    for (int waits = 0; waits < 1000 && !isReleased; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return {.body = std::move(body)};
}

HttpReply ServeLateSheet()
{
    isLateSheetAsked = true;
    return ServeWhen(isLateSheetReleased, LateStyles);
}

std::string Repeated(std::string_view part, int count)
{
    std::string text;
    for (int index = 0; index < count; ++index)
        text += part;
    return text;
}

// Nested far deeper than any page needs: laid out, it would take seconds and hundreds of megabytes.
std::string NestedPage()
{
    constexpr int Depth = 5000;
    std::string page;
    for (int level = 0; level < Depth; ++level)
        page += "<div>";
    return page + "奥の一行";
}

HttpReply Serve(const HttpRequest& request)
{
    if (request.target == "/huge.html")
        return {.body = "<p>" + std::string(PageFetch::MaxSize, 'x') + "</p>"};
    if (request.target == "/nested.html")
        return {.body = NestedPage()};
    if (request.target == "/slow.html")
        return ServeWhen(isSlowPageReleased, "<p>遅いページ</p>");
    if (request.target == "/help/late.html")
        return {.body = LatePage};
    if (request.target == "/help/late.css")
        return ServeLateSheet();
    if (request.target == "/help/broken.html")
        return {.body = BrokenPage};
    if (request.target == "/")
        return {.status = 302, .headers = {{"Location", "/help/front.html"}}};
    if (request.target == "/help/front.html")
        return {.body = FrontPage};
    if (request.target == "/help/style/site.css")
        return {.body = Styles};
    if (request.target == "/help/red.png")
        return {.body = Bitmap(40, 40, Red).EncodePng()};
    if (request.target == "/help/next.html")
        return {.body = "<p>二ページ目</p>"};
    return {.status = 404};
}

// A content folder of the test's own, with the application's pages in it.
class OwnPages {
public:
    OwnPages()
    {
        std::filesystem::create_directories(Folder());
        ContentFolder::Use(content.string());
    }
    ~OwnPages() { std::filesystem::remove_all(content); }

    const std::filesystem::path& Content() const { return content; }
    std::filesystem::path Folder() const { return content / ContentFolder::StreamingAssetsName / "Web"; }

    std::string Add(const std::string& name, const std::string& body) const
    {
        EXPECT_TRUE(Files::Write((Folder() / name).string(), body));
        return "file://" + (Folder() / name).string();
    }

private:
    std::filesystem::path content = std::filesystem::temp_directory_path() / fmt::format("web-{}", getpid());
};

// Hundreds of kilobytes, which take a good part of a second to lay out; the green end is named "end".
std::string LongPage()
{
    constexpr int Lines = 6000;
    std::string page;
    for (int line = 0; line < Lines; ++line)
        page += "<p>長いお知らせの一行です。</p>";
    return page + R"(<footer id="end" style="height: 2000px; background: green">終わり</footer>)";
}

class WebViewTest : public PointerTest {
protected:
    WebViewTest()
    {
        Net::SetExtraRoots(server.CaFile());
        view->SetMargins(0, TopMargin, 0, 0);
        view->SetVisible(true);
    }

    void Open(const std::string& url)
    {
        view->LoadUrl(url);
        FinishLoading();
    }

    void FinishLoading()
    {
        while (view->IsLoading()) {
            Net::WaitForActivity(std::chrono::milliseconds(10));
            Step();
        }
    }

    HttpsServer server{Serve};
    Ref<WebView> view = GameObject::Create("Viewer")->AddComponent<WebView>();
};

TEST_F(WebViewTest, ShowsAStyledPageWithItsPictureAndScrollsByADragThatFollowsNoLink)
{
    Open(server.Url());
    EXPECT_EQ(Graphics::Capture().At(20, TopMargin + 80), Red);

    Drag({600, 610}, {600, 1610});
    Release();
    EXPECT_FALSE(view->CanGoBack());
    EXPECT_EQ(Graphics::Capture().At(20, 700), Green);
}

TEST_F(WebViewTest, ShowsNothingOfAPageBeforeItsStyleSheetHasArrivedOrFailed)
{
    const ScopeExit released([] { isLateSheetReleased = true; });
    const auto blockColor = [] { return Graphics::Capture().At(40, TopMargin + 100); };
    view->LoadUrl(server.Url() + "/help/late.html");
    // The sheet is asked for once the page's first layout is back: the page's fetch and its layout take real time,
    // which steps alone, some microseconds each, run out of on a loaded machine.
    ASSERT_TRUE(StepUntil([] {
        Net::WaitForActivity(std::chrono::milliseconds(10));
        return isLateSheetAsked.load();
    }));
    Step(3);
    EXPECT_EQ(blockColor(), White);
    EXPECT_EQ(view->PageText(), "");

    isLateSheetReleased = true;
    FinishLoading();
    EXPECT_EQ(blockColor(), Green);

    Open(server.Url() + "/help/broken.html");
    EXPECT_EQ(blockColor(), Red);
    EXPECT_EQ(view->PageText(), "装いのないページ");
}

TEST_F(WebViewTest, FollowsALinkAndGoesBack)
{
    Open(server.Url());
    Tap({40, 625});
    FinishLoading();
    EXPECT_EQ(view->PageText(), "二ページ目");

    view->GoBack();
    FinishLoading();
    EXPECT_THAT(view->PageText(), HasSubstr("お知らせ"));
    EXPECT_FALSE(view->CanGoBack());
}

TEST_F(WebViewTest, ShowsTheApplicationsOwnPagesAndNoOtherFiles)
{
    const OwnPages pages;
    const std::string notice = pages.Add("notice.html", "<p>同梱のお知らせ</p>");
    ASSERT_TRUE(Files::Write((pages.Content() / "secret.html").string(), "<p>秘密</p>"));

    Open(notice + "#top");
    EXPECT_EQ(view->PageText(), "同梱のお知らせ");
    Open("file://" + (pages.Folder() / ".." / ".." / "secret.html").string());
    EXPECT_THAT(view->PageText(), HasSubstr("表示できません"));
}

TEST_F(WebViewTest, LaysALongPageOutWhileTheFramesGoOnAndThenGoesToItsPlace)
{
    const OwnPages pages;
    view->LoadUrl(pages.Add("long.html", LongPage()) + "#end");
    int frames = 0;
    while (view->IsLoading()) {
        Step();
        ++frames;
    }
    // The page arrives with the first frame; laying it out in that frame would end the loading there.
    EXPECT_GT(frames, 2);
    EXPECT_THAT(view->PageText(), HasSubstr("終わり"));
    EXPECT_EQ(Graphics::Capture().At(20, TopMargin + 40), Green);
}

TEST_F(WebViewTest, FreesNothingThatALayoutStillUsesWhenItsPageCloses)
{
    const OwnPages pages;
    const std::string longPage = pages.Add("long.html", LongPage());
    view->LoadUrl(longPage);
    Step(2);
    ASSERT_GT(WebPage::RunningLayouts(), 0);
    Open(pages.Add("short.html", "<p>短いページ</p>"));
    EXPECT_EQ(view->PageText(), "短いページ");

    view->LoadUrl(longPage);
    Step(2);
    view->GetGameObject()->Destroy();
    Step(2);
    while (WebPage::RunningLayouts() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST_F(WebViewTest, GivesUpOnAPageThatIsTooLargeOrTooSlow)
{
    Open(server.Url() + "/huge.html");
    EXPECT_THAT(view->PageText(), HasSubstr("表示できません"));

    view->LoadUrl(server.Url() + "/slow.html");
    StepSeconds(PageFetch::TimeLimit - 1);
    EXPECT_TRUE(view->IsLoading());
    StepSeconds(2);
    // Only the notice's own layout is left: the page itself would take seconds more.
    FinishLoading();
    EXPECT_THAT(view->PageText(), HasSubstr("表示できません"));
    isSlowPageReleased = true;
}

TEST_F(WebViewTest, GivesUpOnAPageNestedPastWhatALayoutCanBear)
{
    Open(server.Url() + "/nested.html");
    EXPECT_THAT(view->PageText(), HasSubstr("表示できません"));
}

// Short pages whose layout the library would not end for minutes or hours: a selector's descendants tried against
// every ancestor, tables laid out again within each table around them, floats each placed past all before it; and a
// table whose grid of 10 million cells would take 670 MB, and ten times its rows ten times that.
TEST_F(WebViewTest, GivesUpOnAPageWhoseLayoutWouldTakeTooLong)
{
    const std::string nested = Repeated("<div>", 30) + "奥の一行";
    const std::pair<std::string, std::string> pages[] = {
        {"descendants.html", "<style>p div div div div div div div div div div { color: red }</style>" + nested},
        {"tables.html", "<style>div { display: table }</style>" + nested},
        {"floats.html", Repeated(R"(<div style="float: left; width: 10px; height: 10px"></div>)", 20000)},
        {"wide.html",
         "<table><tr>" + Repeated("<td colspan=1000>広い", 100) + Repeated("<tr><td>行", 100) + "</table>"},
    };
    const OwnPages own;
    for (const auto& [name, page] : pages) {
        Open(own.Add(name, page));
        EXPECT_THAT(view->PageText(), HasSubstr("表示できません")) << name;
    }
}

TEST_F(WebViewTest, SaysSoWhenAPageFailsAndGoesWithItsObject)
{
    for (const std::string& url : {server.Url() + "/missing", std::string("file:///etc/hostname")}) {
        Open(url);
        EXPECT_THAT(view->PageText(), HasSubstr("表示できません"));
    }

    view->GetGameObject()->Destroy();
    Step(2);
    EXPECT_FALSE(EventSystem::HitAt({600, 300}));
}

} // namespace
} // namespace Engine::Testing
