/*
 * Checks the web view wherever the game shows one: in a window of its own, in a framed screen,
 * from the home bar, from the error window and from the buttons of several game screens. The pages
 * come from a test server that SetUp starts, and a test waits for words of a page before it goes
 * on. Results are read from the view's text and address, from the page's rectangle, or from the
 * addresses that Desktop has passed to the browser. The last fixture plays scripts from login
 * instead of opening a blank menu.
 */
#include "engine/web/WebView.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Desktop.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/Session.h"
#include "game/network/Contact.h"
#include "game/network/HttpDefine.h"
#include "game/network/OstrelWebApiError.h"
#include "game/ui/calls/WebApiErrorWindow.h"
#include "game/ui/menu/MenuCmnButtonGroupBar.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/web/MenuWebView.h"
#include "game/ui/menu/web/UrlButtonController.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

class WebViews : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
    }

    Ref<WebView> View() { return Wait("WebViewObject")->GetComponent<WebView>(); }

    void WaitForPage(const std::string& text)
    {
        // The view is looked up anew at each poll. The words are needed besides the loading flag,
        // because the page before may still be up just after an address is loaded or the back
        // button is tapped.
        WaitUntil(text, [&] { return !View()->IsLoading() && View()->PageText().find(text) != std::string::npos; });
    }

    template <class Screen>
    Ref<Screen> LoadChild(const std::string& scene, const std::string& bundle, SceneArgs arguments = {})
    {
        // The child can be asked for only after the loading task has ended. The component goes on
        // the object named after the scene, so MenuWebView gives Canvas_MenuWebView.
        const Ref<MenuScene> screen = Root().NowMenuScene();
        WaitForEnd(screen->LoadChildMenu<Screen>({.assetName = scene,
                                                  .bundleName = bundle,
                                                  .startUpArg = arguments,
                                                  .addComponentObjectName = "Canvas_" + scene}));
        return screen->ChildMenu<Screen>();
    }

    Ref<MenuCmnButtonGroupBar> OpenBar()
    {
        const auto bar = LoadChild<MenuCmnButtonGroupBar>("Cmn_ButtonGroupBar", "menu/common/scene-button-group-bar");
        bar->Open();
        // Open only starts the bar's opening, so a test that went on at once would meet a bar that
        // is not open yet.
        EXPECT_FALSE(bar->IsOpen());
        WaitUntil("the open bar", [&] { return bar->IsOpen(); });
        return bar;
    }
};

TEST_F(WebViews, TheWindowShowsAPageGoesBackAndCloses)
{
    const Outcome<bool> closed;
    const TaskHandle run =
        GameManager::CreateWebViewWindow(Server().Url() + "/html/help.html", false, closed.SetterOf(true));
    WaitForPage("もっと詳しく");
    Shot("window-web.png");
    EXPECT_EQ(Wait("WebView/Page")->GetComponent<RectTransform>()->OffsetMax(), Vector2(0, -64));

    // Gives the view a second page, so that the back button has somewhere to return to.
    View()->LoadUrl(Server().Url() + "/html/sword_refining.html");
    WaitForPage("精錬とは");
    Tap("Button_back");
    WaitForPage("もっと詳しく");
    Answer(run, "Button_close");
    EXPECT_TRUE(closed);
    Gone("WebView/Page");
}

TEST_F(WebViews, OnlyTheGameServerGetsTheToken)
{
    // The plus sign is there to be encoded: in a query a bare + can be read as a space, so it must
    // arrive as %2B.
    GameManager::SetRestfulAPIToken("a+b");
    const std::string page = Server().Url() + "/html/help.html";
    const std::string inquiry = Network::HttpDefine::OSTREL_OFFLINE_INQUIRY_URL();
    // The token is added only for isAPIURL on the game server's own address. It joins an existing
    // query with & and goes in before the fragment, so ?a=1#top becomes ?a=1&X-APIToken=a%2Bb#top.
    // The inquiry page, another port and an empty address stay as they are even with the flag set.
    const struct {
        std::string url;
        bool isAPIURL;
        std::string loaded;
    } cases[] = {
        {page, true, page + "?X-APIToken=a%2Bb"},
        {page + "?a=1#top", true, page + "?a=1&X-APIToken=a%2Bb#top"},
        {page, false, page},
        {inquiry, true, inquiry},
        {"https://localhost:1/help", true, "https://localhost:1/help"},
        {"", true, ""},
    };
    for (const auto& [url, isAPIURL, loaded] : cases) {
        const TaskHandle run =
            GameManager::CreateWebViewWindow({.url = url, .isAPIURL = isAPIURL, .hideBackButton = true});
        Wait("WebView/Page");
        Gone("Button_back");
        // Only the address is compared, without waiting for a page, so the cases do not depend on
        // their hosts answering.
        EXPECT_EQ(View()->CurrentUrl(), loaded);
        Answer(run, "Button_close");
    }
}

TEST_F(WebViews, TheErrorWindowLeadsToTheOfficialSiteAndComesBack)
{
    const int buttons = Network::OstrelWebApiError::BTN_BIT_FLAG_OFFICIAL;
    GameManager::StartTask(GameManager::CreateWebApiErrorWindow(0, "お知らせ", "保守中です。", buttons, true, {}));
    Tap("Button_Official");
    WaitForPage("灯をつなぐ物語");
    Tap("Button_close");
    // The official site opens over the error window without answering it, so the message must be
    // there again once the page is closed.
    Expect("Dialog_Widget", "保守中です。");
}

TEST_F(WebViews, TheScreenShowsItsPageInTheFrame)
{
    LoadChild<MenuWebView>("MenuWebView", "menu/common/scene-webview",
                           {Server().Url() + "/html/official.html", std::string("公式サイト")});
    Expect("text_title", "公式サイト");
    WaitForPage("灯をつなぐ物語");
    Shot("screen-web.png");
    EXPECT_EQ(Wait("WebView/Page")->GetComponent<RectTransform>()->OffsetMin(), Vector2(48, 48));
}

TEST_F(WebViews, TheBarOpensPagesAndClosesOnItsBackground)
{
    const Ref<MenuCmnButtonGroupBar> bar = OpenBar();
    Shot("home-bar.png");
    Gone("Button_menu004");

    // An address that is missing must leave the bar usable.
    bar->Start(bar->OpenWebView("", false, {}, false));
    Tap("Button_menu006");
    EXPECT_TRUE(View()->CurrentUrl().ends_with("/html/help.html"));
    bar->OpenWebBrowser("https://example.com/");
    EXPECT_TRUE(Desktop::OpenedUrls().empty());
    Tap("Button_close");
    // The bar keeps its buttons locked for a while after the page closes. The press on the
    // background waits for the release, so that it is not swallowed by the lock.
    WaitUntil("the lock's release", [&] { return !bar->IsButtonLock(); });

    PressAt({640, 540}, 0.1f);
    Gone("anchor_HomeMenu");
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(WebViews, TheBarLeadsToAScreen)
{
    OpenBar();
    Tap("Button_menu008");
    WaitForMenu(EMenuType::Other);
}

TEST_F(WebViews, ALinkButtonOpensTheBrowser)
{
    ShowScene("UrlButtons");
    // This button has no address. The list below must hold the second button's address alone,
    // which shows that the first tap opened nothing.
    Tap("Button_Empty");
    Tap("Button_Link");
    WaitUntil("the browser", [] { return !Desktop::OpenedUrls().empty(); });
    EXPECT_EQ(Desktop::OpenedUrls(), std::vector<std::string>{"https://example.com/b"});
}

// The pages that the league, the raid and the event open from their buttons are their own, where each opened the
// general help, a page about home.
class SamplePages : public Testing::GameTest {};

TEST_F(SamplePages, TheLeagueTheRaidAndTheEventOpenPagesOfTheirOwn)
{
    StartServer();
    const std::string league = "tap Button_Menu_PvEMatchMenu\nscreen PvEMatchMenu\n";
    // The raid is reached through an adventure, which has to be skipped and confirmed before the
    // menu comes back.
    const std::string raid = "tap Button_Menu_MultiRaid\nreach adventure\ntap SkipButton\nwait Button_Yes\n"
                             "tap Button_Yes\nreach menu\nexpect Info/Image/TextTitle 大虚を選んで\n";
    const std::string event = "tap Button_Menu_QuestEvent\nexpect Canvas_Quest_Event_Top あと\n"
                              "tap Content/Button_Event/gfx/image00\nexpect Event_BG イベントポイント\n";
    const struct {
        std::string way;
        const char* heading;
    } cases[] = {
        {league + "tap PvE_Rule/Button_Rule", "灯守演武のルール"},
        {league + "tap Button_Season", "灯守演武の報酬"},
        {raid + "tap Info/BtnRule", "大虚討伐のルール"},
        {event + "tap Event_BG/Button_Confirm", "祭の提灯を守りながら"},
        {event + "tap Image_Ranking/Button_Confirm", "宵祭りの提灯集め 順位の報酬"},
    };
    Play("login\nscreen Home");
    // Each way starts from Home, so each round has to end there. A case that stopped elsewhere
    // would make the next one fail at its first tap.
    for (const auto& [way, heading] : cases) {
        Play(way);
        const Ref<WebView> view = Wait("WebViewObject")->GetComponent<WebView>();
        // Waits for any text, not for the heading itself, so that a wrong page fails the check
        // below and reports its address instead of running into a timeout.
        WaitUntil(heading, [&view] { return !view->IsLoading() && !view->PageText().empty(); });
        EXPECT_NE(view->PageText().find(heading), std::string::npos) << view->CurrentUrl();
        Play("tap Button_close\ngone Canvas_webview\ntap Button_home\ntap Button_Jump_Home\nscreen Home");
    }
}

} // namespace
} // namespace VQX::Menu
