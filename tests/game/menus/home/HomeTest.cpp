/*
 * Runs the home menu in the started game and checks what the player sees and hears and what the
 * server is told. Home acts on pending stories, the favourite, the date and lessons while it
 * opens, so the tests put that state in place first and open the menu afterwards. They then judge
 * by the widgets, the voice channel, the registered sound banks and the calls the server received.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/player/home/UserHomeAdventure.h"
#include "game/data/wire/menus/StoryRecords.h"
#include "game/menus/home/HomeReports.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/scenes/RootSwitches.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using testing::HasSubstr;

class HomeTest : public MenuTest {
protected:
    static bool IsSpeaking() { return SoundManager::IsPlayCh(SoundManager::CH_VOICE); }
    static float StatusBarAlpha() { return CanvasGroup::CombinedAlpha(*Root().StatusBar()->GetGameObject()); }

    // Waits until the opening has finished, so that no check meets a half-open menu. Tests in
    // which the opening is held up or leads elsewhere open the menu themselves, as this wait would
    // not end there.
    void ArriveHome()
    {
        OpenMenu(EMenuType::Home);
        WaitUntil("the arrival", [] { return !Root().NowMenuScene()->IsOpenProcess(); });
    }

    // The server has to run before the login, which goes to it.
    void LogInOnline()
    {
        StartServer();
        LogIn();
    }

    // Gives the body only for exactly one call. A missing report and one sent twice both fail the
    // callers' HasSubstr checks.
    std::string OnlyBodySentTo(std::string_view endpoint)
    {
        const std::vector<ServerCall> calls = Server().CallsTo(endpoint);
        return calls.size() == 1 ? calls.front().body : "";
    }
};

TEST_F(HomeTest, TheFavouriteGreetsAndSpeaksAgainAfterAQuietMinute)
{
    ArriveHome();
    EXPECT_TRUE(IsSpeaking());
    WaitUntil("silence", [] { return !IsSpeaking(); });
    // The words outlast the voice: they are still found 4.5 seconds into the silence and go some
    // time later.
    Sleep(4.5f);
    Wait("Text_lines");
    Gone("Text_lines");

    // Together with the time above this stays short of a minute, so the favourite must still be
    // quiet; the Wait below covers the rest.
    Sleep(45);
    EXPECT_FALSE(IsSpeaking());
    Wait("Text_lines");
    EXPECT_TRUE(IsSpeaking());
}

TEST_F(HomeTest, TheTouchThatBringsTheInterfaceBackGetsNoAnswer)
{
    ArriveHome();
    Sleep(11);
    EXPECT_EQ(StatusBarAlpha(), 0);

    // Held long enough for the interface to fade in fully. The touch lands on the favourite, yet
    // it only brings the interface back; the same button answers the tap that follows.
    Hold("Asset_chara/Button", 0.4f);
    EXPECT_EQ(StatusBarAlpha(), 1);
    EXPECT_FALSE(IsSpeaking());
    Tap("Asset_chara/Button");
    EXPECT_TRUE(IsSpeaking());
}

TEST_F(HomeTest, LeavingWhileHiddenBringsTheStatusBarBackAndReleasesTheVoices)
{
    // Fixed before the arrival, so that the voices registered do not depend on the day of the run.
    GetOptions().now = "2026-12-15 12:00:00";
    ArriveHome();
    EXPECT_TRUE(SoundManager::IsRegisteredBank("OVRA_0001_HOME_COMMENT_MONTH_01"));
    Sleep(11);

    OpenMenu(EMenuType::Other);
    // The status bar belongs to the root and not to home, so it would stay invisible in the next
    // menu if leaving did not restore it.
    EXPECT_EQ(StatusBarAlpha(), 1);
    EXPECT_FALSE(SoundManager::IsRegisteredBank("OVRA_0001_HOME_COMMENT_MONTH_01"));
}

TEST_F(HomeTest, TheChosenBackgroundShowsBehindAnOrdinaryFavourite)
{
    constexpr int OrdinaryCardID = 1004;
    LogIn();
    PrefsData::DATA_USER player = *PlayerFiles::LoadTempUserData();
    // Clears the mark on the other cards too, so that exactly one favourite is left.
    for (ResponseUserCardData_Shallow& card : player.card_list)
        card.is_favorite = card.user_card_id == OrdinaryCardID ? 1 : 0;
    PrefsData::SaveTempUserData(player);
    // The restart makes the game load the saved player again, so the favourite has to be saved
    // before it.
    Play("menu HomeBgChange\ntap ILT_BG_M_0002_01\ntap BUTTON_DECIDE\ntap Button_No\nrestart");

    ArriveHome();
    Expect("Text_lines", "お帰りなさいませ");
    EXPECT_EQ(Root().GetComponentInChildren<Image>()->GetSprite()->Name(), "ILT_BG_M_0002_01");
    Sleep(2);
    Shot("home-background.png");
}

TEST_F(HomeTest, TheFavouritesFullScreenArtIsKeptDecodedForTheReturn)
{
    const auto shownArt = [this] { return Wait("ICN_03_CARD_BG")->GetComponent<Image>()->GetSprite().Shared(); };
    ArriveHome();
    // A weak pointer does not keep the art alive itself, so the check after leaving shows that
    // something else still holds it.
    const std::weak_ptr<Resource> art = shownArt();
    OpenMenu(EMenuType::Other);
    EXPECT_FALSE(art.expired());
    ArriveHome();
    // The same object as before, and not a second one loaded from the same art.
    EXPECT_EQ(shownArt(), art.lock());
}

TEST_F(HomeTest, PlayedStoriesAreReportedAndForgotten)
{
    LogInOnline();
    UserData& player = GameManager::GetUserData();
    player.PlayHomeAdv = std::make_shared<UserHomeAdventureData>();
    player.PlayHomeAdv->userHomeAdventureId = 77;
    player.PlayForcedAdvData = std::make_shared<ResponseAdventureScriptData>();
    player.PlayForcedAdvData->adventure_script_master_id = "ADV_FORCED";
    // Pointing at the pending story marks it as played, so home reports it. Left unset, as in
    // APendingStoryTakesTheScreen, the story is still to be played.
    player.PlayForcedAdv = player.PlayForcedAdvData;
    // Both replies must be ready before the arrival, because opening home sends the reports.
    Server().SetReply("api/v1/home_adventure", "{}");
    Server().SetReply("api/v1/adventure_script/force/report", "{}");

    ArriveHome();
    EXPECT_THAT(OnlyBodySentTo("api/v1/home_adventure"), HasSubstr("[77]"));
    EXPECT_THAT(OnlyBodySentTo("api/v1/adventure_script/force/report"), HasSubstr("ADV_FORCED"));
    EXPECT_FALSE(player.PlayHomeAdv || player.PlayForcedAdv || player.PlayForcedAdvData);
}

TEST_F(HomeTest, AReportThatThePlayerGivesUpOnLeadsToTheTitle)
{
    LogInOnline();
    GameManager::GetUserData().PlayHomeAdv = std::make_shared<UserHomeAdventureData>();
    Play("server spoil api/v1/home_adventure 500");
    GameManager::GotoMenuPart({.startMenuType = EMenuType::Home}, 0);

    Tap("Button_Yes");
    Play("reach title");
    // The story is forgotten although its report failed, so it does not come up again after the
    // title.
    EXPECT_FALSE(GameManager::GetUserData().PlayHomeAdv);
}

TEST_F(HomeTest, APendingStoryTakesTheScreen)
{
    LogIn();
    UserData& player = GameManager::GetUserData();
    player.PlayForcedAdvData = std::make_shared<ResponseAdventureScriptData>();
    player.PlayForcedAdvData->adventure_script_id01 = "ADV_MAIN_00_01";
    GameManager::GotoMenuPart({.startMenuType = EMenuType::Home}, 0);

    Play("reach adventure");
    // Starting the story sets the mark by which the next visit to home knows that it was played.
    EXPECT_EQ(player.PlayForcedAdv, player.PlayForcedAdvData);
}

TEST_F(HomeTest, TheGreetingWaitsForALesson)
{
    LogIn();
    TutorialTable table;
    table.singleList = {{.sceneTrigger = SceneTrigger::HOME, .scriptName = "ADV_MAIN_00_01", .notEnd = true}};
    TutorialManager::Instance()->UseTable(table);
    OpenMenu(EMenuType::Home);
    Sleep(3);
    // The lesson holds the opening itself, not just the greeting, so three seconds later the menu
    // still counts as opening.
    EXPECT_TRUE(Root().NowMenuScene()->IsOpenProcess());

    TutorialManager::Instance()->CloseScene();
    Wait("Text_lines");
    EXPECT_FALSE(Root().NowMenuScene()->IsOpenProcess());
}

TEST_F(HomeTest, AReviewIsReportedBeforeItIsAskedFor)
{
    LogInOnline();
    OpenBlankMenu();
    Server().SetReply("api/v1/my/review_induction", "{}");
    const Outcome<ContactResult> result;
    // Runs beside the test, which can then look at the server's calls while the question is still
    // open.
    const TaskHandle prompt = GameManager::StartTask(Menu::HomeReports::AskForReview(result.Setter()));

    Wait("Button_No");
    // Checked before the answer is given, which shows that the report does not wait for it.
    EXPECT_THAT(OnlyBodySentTo("api/v1/my/review_induction"), HasSubstr("\"review_induction\":2"));
    Answer(prompt, "Button_No");
    // Declining still ends in success.
    EXPECT_TRUE(result->IsSuccess());
}

} // namespace
} // namespace VQX::Testing
