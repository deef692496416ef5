/*
 * Plays the story quest selection against a test server and compares what the screen shows with
 * the player data and the calls the server received. The fixture stops after the login; a test
 * then opens the screen for a kind, taps rows by their label and waits for the list step before it
 * goes on. The cases cover the content of rows, quests with and without battle, stamina shortage,
 * an expired quest, a chapter opened with a key and a failed fetch. Time passes by moving the
 * player's local clock, and the stamina meter is set directly.
 */
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/menus/quests/MenuQuestStorySelect.h"
#include "game/menus/quests/MenuQuestStorySelectDetailItem.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"
#include "game/ui/toolkit/text/TextExGroup.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VQX::Menu {
namespace {

// Window starts with the canvas's own name, which full paths for taps need but screen->Find does
// not take. Code that searches from the screen therefore cuts the text up to and including the
// first slash.
constexpr const char* Window = "Canvas_Quest_StoryDetailSelect/anchor_main/anim_main/Asset_QuestBase/Img_Window001/";
constexpr const char* Chapters = "Chapter_BG/Mask/Scroll View/Viewport/Content/";
constexpr const char* Quests = "Quest_BG/Scroll View/Viewport/Content/";

// The quest selection against the test server's quest trees, as the fixed player.
class QuestStorySelectTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        // The selection isn't opened here, so that a test can choose the kind or replace a server
        // reply before the tree is fetched.
        StartServer();
        OpenBlankMenu();
        Testing::ServerTest::LogInAsTheFixedPlayer();
    }

    // Returns when the list accepts a choice, so it can't be used where the fetch fails. The scene
    // is taken anew on a call, because a test that leaves the menu and comes back must not go on
    // with the earlier scene.
    void Open(std::string kind, QuestStorySelectSettings::MenuType type)
    {
        Root().RequestChangeMenu_QuestStoryDetailSelect({.kindID = std::move(kind), .menuType = type});
        WaitForMenu(EMenuType::QuestStoryDetailSelect);
        screen = Root().NowMenuScene().As<MenuQuestStorySelect>();
        WaitUntil("the list", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    }

    void TapChapter(int index) { TapLabelled(std::string(Window) + Chapters, index); }
    void TapQuest(int index) { TapLabelled(std::string(Window) + Quests, index); }

    // Taps the row whose button carries that index.
    void TapLabelled(const std::string& content, int index)
    {
        const Ref<GameObject> list = screen->Find(content.substr(content.find('/') + 1));
        // A fatal assertion in a helper ends the helper, not the test that called it; the test
        // runs on and is marked as failed.
        ASSERT_TRUE(list);
        for (const auto& row : list->Children()) {
            const auto button = row->GetComponent<ButtonController>();
            // The label decides, not the object's name or its place among the children. Inactive
            // rows are passed over even if their label matches.
            if (row->IsActiveSelf() && button && button->Label() == std::to_string(index)) {
                Tap(row->Path());
                return;
            }
        }
        FAIL() << "no row " << index << " in " << content;
    }

    Ref<MenuQuestStorySelect> screen;
};

TEST_F(QuestStorySelectTest, AChapterShowsItsTabsAndQuests)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    Sleep(0.5);
    Shot("quest-story-chapters.png");
    TapChapter(0);
    Sleep(0.5);
    Shot("quest-story-quests.png");

    // No tab was tapped: choosing the chapter alone also selects a group, here the one named ふつう
    // with its six quests.
    EXPECT_EQ(screen->ClassSelectIndex(), 0);
    EXPECT_EQ(screen->SelectGroupData()->GroupName(), "ふつう");
    EXPECT_EQ(screen->SelectGroupData()->DetailDataNum(), 6);
}

// A quest's row as the list shows it: its time rows' labels, which of its three mission marks stand and are lit (the
// leftmost first), and its key count.
struct ShownQuest {
    std::vector<std::string> timeRows;
    std::string marks; // per mark: '-' not there, 'o' there, '*' lit
    // The keys needed, then the keys held: "5/3" is a quest that asks for five of a player who has
    // three. It stays empty, and keyShort false, when the row shows no key block.
    std::string keyCount;
    bool keyShort = false;
};

ShownQuest ShownRow(const Ref<GameObject>& row)
{
    ShownQuest shown;
    const Ref<GameObject> widget = row->Find("gfx/Img_Chapter_Widget");
    // Several children share the name Asset_Held, so the children are walked instead of searched
    // by name. Their order is kept, as the tests compare the labels in sequence.
    for (const auto& child : widget->Children()) {
        if (child->Name() == "Asset_Held" && child->IsActiveSelf())
            shown.timeRows.push_back(child->Find<TextController>("Text_Label")->GetText());
    }
    for (int i = 0; i < MenuQuestStorySelectDetailItem::MISSION_ICON_MAX; ++i) {
        // The names carry three digits, from 000 on. The background is checked first, because the
        // symbol inside it has an active flag of its own that says nothing about whether the mark
        // stands.
        const Ref<GameObject> mark = widget->Find(fmt::format("Image_MissionSymbol/Image_MissionSymbolBG_{:03}", i));
        shown.marks += !mark->IsActiveSelf() ? '-' : mark->Find("Image_MissionSymbol")->IsActiveSelf() ? '*' : 'o';
    }
    const Ref<GameObject> key = widget->Find("Image_StaminaBG2");
    if (key->IsActiveSelf()) {
        const auto values = key->Find<TextExGroup>("ValueObj");
        shown.keyCount = values->GetTextEx("leftValue")->BodyText() + "/" + values->GetTextEx("rightValue")->BodyText();
        // The shortage shows in the colour of the held count alone, so the colour is compared with
        // the shared constant.
        shown.keyShort = values->GetTextEx("rightValue")->BodyTextColor() == UIDefine::SHORTAGE_FONT_COLOR;
    }
    return shown;
}

// The first chapter's first group runs three campaigns; the player holds three keys.
TEST_F(QuestStorySelectTest, AQuestShowsAtMostThreeTimeRowsItsMissionsFromTheRightAndItsKeysShortInRed)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(0);
    // The expected labels come from the row class's own function, so this test pins which
    // campaigns appear and in what order, not their wording.
    const std::string coins = MenuQuestStorySelectDetailItem::mongon("BST_RES_0002", "", 50);
    const std::string rank = MenuQuestStorySelectDetailItem::mongon("BST_RES_0003", "", 30);
    const std::string stamina = MenuQuestStorySelectDetailItem::mongon("BST_QST_0000", "", 50);
    const std::string period = "クエスト開催期間";
    struct Case {
        int index;
        std::vector<std::string> timeRows;
        const char* marks;
        const char* keyCount;
        bool keyShort;
    };
    // With three time rows at most, quest 0 shows all three campaigns, while the period of quests
    // 2 and 3 pushes the stamina campaign out. With three keys held, a need of 1 is covered and a
    // need of 5 is marked short.
    const Case cases[] = {
        {0, {coins, rank, stamina}, "oo*", "", false},   // three missions, the first complete: the rightmost mark lit
        {1, {}, "---", "", false},                       // no battle: no time rows, no marks
        {2, {period, coins, rank}, "---", "1/3", false}, // its own period first; the third campaign has no row left
        {3, {period, coins, rank}, "---", "5/3", true},
    };
    const Ref<GameObject> list = screen->Find(std::string(Window).substr(std::string(Window).find('/') + 1) + Quests);
    for (const Case& test : cases) {
        Ref<GameObject> row;
        for (const auto& child : list->Children()) {
            const auto button = child->GetComponent<ButtonController>();
            if (child->IsActiveSelf() && button && button->Label() == std::to_string(test.index))
                row = child;
        }
        // Stops the test at once, since ShownRow would otherwise search in an empty reference.
        ASSERT_TRUE(row) << test.index;
        const ShownQuest shown = ShownRow(row);
        EXPECT_EQ(shown.timeRows, test.timeRows) << "quest " << test.index;
        EXPECT_EQ(shown.marks, test.marks) << "quest " << test.index;
        EXPECT_EQ(shown.keyCount, test.keyCount) << "quest " << test.index;
        EXPECT_EQ(shown.keyShort, test.keyShort) << "quest " << test.index;
    }
    int tabs = 0;
    for (const auto& tab :
         screen->Find(std::string(Window).substr(std::string(Window).find('/') + 1) + "Quest_BG/Difficulty_Content")
             ->Children())
        tabs += tab->IsActiveSelf() ? 1 : 0;
    // The data keeps all four groups; the limit applies to the tabs alone, which is why both
    // numbers are checked.
    EXPECT_EQ(screen->SelectClassData()->GroupDataNum(), 4);
    EXPECT_EQ(tabs, MenuQuestStorySelect::GROUP_BUTTON_MAX) << "a fourth group has no tab";
}

TEST_F(QuestStorySelectTest, AQuestWithoutBattleFadesOutAndTheListComesBack)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(0);
    TapQuest(1);

    // The step can be back at the list while the fade is still running, so the fade gets a wait of
    // its own before its colour is read.
    WaitUntil("the list again", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    WaitUntil("the fade's end", [] { return !GameManager::IsFadeRunning(); });
    // An alpha of 0 means that nothing of the overlay covers the list.
    EXPECT_EQ(GameManager::Fade()->FadeColor().a, 0.0f) << "not left dark";
    EXPECT_EQ(GameManager::GetUserData().SelectQuestTemp().QuestDetailID(), "QST_0102");
    // A second tap shows that the list takes input again. This quest has a battle, so it leads on
    // to the next menu, and the kind to return to must be stored by then.
    TapQuest(0);
    WaitUntil("the friend selection's request",
              [this] { return screen->Step() == MenuQuestStorySelect::EStep::ChangeMenu_Main; });
    EXPECT_EQ(GameManager::GetUserData().ReturnMenuQuestKindID(), "KND_0001");
    EXPECT_EQ(GameManager::GetUserData().ReturnMenuQuestKindType(), GameDefine::EQuestKindType::Story);
    EXPECT_EQ(GameManager::GetUserData().SelectQuestTemp().QuestDetailID(), "QST_0101");
}

// After a login no reply has told the quest meter anything (its 0 of 0 is no figure of the server's), so a quest that
// costs stamina goes on and leaves the check to the quest's start; once a reply has filled it, a shortage is offered.
TEST_F(QuestStorySelectTest, AQuestIsShortOfStaminaOnlyAgainstAMeterAReplyHasFilled)
{
    constexpr int BigLantern = 4; // 大灯籠の影, 8 stamina less January's campaign's half
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(0);
    // Brings the fifth row into reach of a tap; the pause lets the scrolling end first, so that
    // the tap doesn't land on a moving list.
    Drag("Quest_BG/Scroll View", {0, 400});
    Sleep(0.8);
    UserStaminaData& meter = GameManager::GetUserData().QuestStaminaData();
    // The quest needs 4, half of 8, and the meter holds 3, so the comparison dialog must open with
    // these two numbers.
    meter.RefreshFromServer(3, 50, {}, {}, true);
    TapQuest(BigLantern);
    Expect("Current/Text_Curren_Num", "3");
    Expect("Necessary/Text_Curren_Num", "4");
    Tap("Button_No");
    WaitUntil("the list again", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });

    // Back to the state in which no reply has arrived. The same tap on the same quest must now
    // pass, although the meter reads less than before.
    meter.Init();
    TapQuest(BigLantern);
    WaitUntil("the friend selection's request",
              [this] { return screen->Step() == MenuQuestStorySelect::EStep::ChangeMenu_Main; });
    EXPECT_TRUE(Journey::FindActive("Canvas_Cmn_Dialog_000_Compare").empty());
    EXPECT_EQ(GameManager::GetUserData().SelectQuestTemp().QuestDetailID(), "QST_0105");
    // Covers both halves of the test: neither the refused dialog nor the passed quest may have
    // sent a stamina request.
    EXPECT_TRUE(Server().CallsTo("api/v1/my/stamina/use").empty());
}

TEST_F(QuestStorySelectTest, AnExpiredQuestSaysSoAndTheTreeIsFetchedAgainKeepingTheSelection)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(0);
    // The clock passes the end of quest 2's own period while the list still holds the tree fetched
    // earlier. The tap is what brings the expiry to light.
    GameManager::GetUserData().SetLocalNowTime(GameManager::GetUserData().LocalNowTime().AddMinutes(131));
    TapQuest(2);
    Expect("Canvas_Cmn_Dialog_000_Decide", GameManager::GetResidentText("QUEST_OVER_TIME"));
    Sleep(0.5);
    Shot("quest-story-over-time.png");
    Tap("Button_No");

    WaitUntil("the list again", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    // One call from opening the screen and one after the notice was closed. The chapter and the
    // quest must then be found again in the new tree, so the selection is checked by chapter index
    // and quest ID.
    EXPECT_EQ(Server().CallsTo("api/v1/quest/kind/KND_0001").size(), 2u);
    EXPECT_EQ(screen->ClassSelectIndex(), 0);
    EXPECT_EQ(screen->SelectDetailData()->DetailMasterID(), "QST_0103");
}

TEST_F(QuestStorySelectTest, ALapsedKeyChapterIsOpenedWithAKeyAndStaysOpen)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    // Tapping a chapter whose key has run out opens the key dialog straight away, while its quests
    // stand behind it for show.
    TapChapter(1);
    Wait("Canvas_Cmn_Dialog_000_Consumption");
    const std::string banner =
        "anchor_main/anim_main/Asset_QuestBase/Img_Window001/Quest_BG/Scroll View/Viewport/Content/0/"
        "gfx/Img_Chapter_Widget/Asset_Notrelease/Text";
    EXPECT_EQ(screen->Find<TextController>(banner)->GetText(), "No Data") << "shown only, with no condition to name";
    Sleep(0.5);
    Shot("quest-story-key.png");
    Tap("Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Decide", "60分間");
    Tap("Button_No");

    WaitUntil("the list again", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    // Exactly one request may go out for the one confirmation; a second could cost the player
    // another key.
    EXPECT_EQ(Server().CallsTo("api/v1/quest/classification/item/CLS_0002").size(), 1u);
    Sleep(0.5);
    Shot("quest-story-unlocked.png");
    EXPECT_EQ(screen->SelectClassData()->ClassMasterID(), "CLS_0002");
    EXPECT_FALSE(screen->SelectGroupData()->GetDetailData_ByIndex(0)->IsOnlyShow());
    // The quest has no end of its own: its period row counts to the key's end, which lay all of the key's minutes
    // ahead, or a moment less, as the list came back (the row shows the time left as it was drawn).
    const Ref<GameObject> widget = screen->Find(std::string(Window).substr(std::string(Window).find('/') + 1) + Quests +
                                                "0/gfx/Img_Chapter_Widget");
    ASSERT_TRUE(widget);
    std::vector<std::string> periods;
    for (const auto& row : widget->Children()) {
        if (row->Name() == "Asset_Held" && row->IsActiveSelf())
            periods.push_back(row->Find<TextController>("Text_Text")->GetText());
    }
    // The length comes from the chapter's data instead of a fixed number. With a key of 60
    // minutes, the text for 60:00 or for 59:59 is accepted, as a second may pass before the row is
    // drawn. ElementsAre also demands that there is exactly one period row.
    const TimeSpan keyLength = TimeSpan::FromMinutes(screen->SelectClassData()->ConditionItemMinute());
    EXPECT_THAT(periods, testing::ElementsAre(testing::AnyOf(
                             GameManager::GetRemainingTimeStrByTimeSpan(keyLength, true),
                             GameManager::GetRemainingTimeStrByTimeSpan(keyLength - TimeSpan::FromSeconds(1), true))));

    // Leaving to the home menu and opening the selection again shows that the unlocked state
    // doesn't hang on the first scene.
    Root().BackMenu();
    WaitForMenu(EMenuType::Home);
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(1);
    EXPECT_FALSE(screen->SelectGroupData()->GetDetailData_ByIndex(0)->IsOnlyShow()) << "still open";
    EXPECT_FALSE(GameManager::IsOpenWindow());
}

// Whatever the player answers the failure's window with, the list cannot be shown without its tree.
TEST_F(QuestStorySelectTest, AFailedTreeFetchEndsAtTheTitle)
{
    // The reply must be replaced before the menu is requested, as the request fetches the tree.
    // The fixture's Open would wait for a list that never comes.
    Server().SetReply("api/v1/quest/kind/KND_0001",
                      R"({"return_status": 422, "error_data": {"title": "エラー", "body": "少し待ってください。",
                          "buttonBitFlag": 8}})");
    Root().RequestChangeMenu_QuestStoryDetailSelect(
        {.kindID = "KND_0001", .menuType = QuestStorySelectSettings::MenuType::MainStory});
    Tap("ButtonView/Button_Close");
    Play("reach title");
}

} // namespace
} // namespace VQX::Menu
