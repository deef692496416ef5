/*
 * Walks through the story library and the quest screen that leads to it, by opening menus and
 * tapping their buttons as a player would. The library has a top page and list pages for chapters
 * and episodes, and what it opens on is decided by values set beforehand: a chosen part, a
 * replayed episode's id or the refinement bits. Tests therefore set these first and open the page
 * afterwards. The helpers wait until a list page takes presses before they read its rows, because
 * a page that is still opening may not show its final state.
 */
#include "engine/device/Preferences.h"
#include "game/core/run/HubValues.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/records/sorting/ListSlots.h"
#include "game/menus/quests/MenuQuestKindPartSelectWindow.h"
#include "game/menus/quests/MenuQuestKindSelect.h"
#include "game/story/library/EpisodePages.h"
#include "game/story/library/MenuEpisodeCtrl.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/PageStrength.h"

#include <gmock/gmock.h>

namespace VQX::Menu {
namespace {

using MenuDefine::EMenuType;
using testing::ElementsAreArray;

constexpr int Koharu = 7; // appears only in the first part's first episode

class LibraryTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        LogIn();
        // These values are static and outlive a menu, so a part chosen in an earlier test would
        // otherwise decide what this one lists.
        MenuDefine::SetRecordTransition(false);
        MenuDefine::SetSelectEpisode({});
    }

    Ref<MenuEpisodeList> Page()
    {
        const Ref<MenuHierarchyCtrl> host = MenuHierarchyCtrl::Instance();
        // Gives null while there is no menu host and also while the current scene is something
        // other than a list page, such as the top.
        return host ? host->NowScene().As<MenuEpisodeList>() : nullptr;
    }

    // Until a list page is shown and takes presses.
    MenuEpisodeList& WaitForPage()
    {
        // The page is looked up again on each try, since the scene may change while the wait runs.
        // The reference returned is to the page of this moment, so callers ask again after moving
        // on.
        WaitUntil("a list page that takes presses", [this] { return Page() && Page()->CheckInput(); });
        return *Page();
    }

    std::vector<std::string> ShownChapters()
    {
        std::vector<std::string> names;
        for (const auto& item : WaitForPage().ChapterItems())
            names.push_back(item.textTitle->GetText());
        return names;
    }

    std::vector<bool> ShownEpisodes()
    {
        std::vector<bool> shown;
        // Hidden rows stay in the list, so a result such as {true, false, false} keeps each
        // episode at its own position.
        for (const auto& item : WaitForPage().EpisodeItems())
            shown.push_back(item.topGO->IsActiveSelf());
        return shown;
    }
};

TEST_F(LibraryTest, APartChosenOnTheQuestScreenListsOnlyItsChaptersUnderItsTitle)
{
    struct Case {
        const char* part;
        std::vector<std::string> chapters;
        const char* title;
    };
    // An unknown part and no part at all both list nothing, though the transition flag is set, and
    // leave the title as the scene has it.
    const Case cases[] = {
        {"KND_0001", {"序章", "第１部　第一章　消えゆく灯"}, "第１部　長い夜のはじまり"},
        {"KND_0012", {"第２部　第一章　雨の早鐘"}, "第２部　常夜の底へ"},
        {"KND_0099", {}, "メインストーリー"}, // the scene's own text
        {"", {}, "メインストーリー"},
    };
    for (const Case& entry : cases) {
        // Passing through Home makes the library open anew for every case. The flag and the part
        // have to be set before that, as the page picks its content when it opens.
        OpenMenu(EMenuType::Home);
        MenuDefine::SetRecordTransition(true);
        MenuDefine::SetSelectEpisode(entry.part);
        OpenMenu(EMenuType::Episode);
        EXPECT_THAT(ShownChapters(), ElementsAreArray(entry.chapters)) << entry.part;
        Expect("Asset_titleLong", entry.title);
    }

    // The library was entered by way of a part, so going back leads to the quest screen and not to
    // the library's top.
    Back();
    WaitForMenu(EMenuType::Quest_Move);
}

TEST_F(LibraryTest, WithoutAPartTheMainStoryListsEveryChapterAndBackShowsTheTop)
{
    OpenMenu(EMenuType::Episode);
    Tap("Asset_Button_mainEpisode");
    EXPECT_THAT(ShownChapters(), ElementsAreArray({"序章", "第１部　第一章　消えゆく灯", "第２部　第一章　雨の早鐘"}));
    Expect("Asset_titleLong", "メインストーリー　暁番の歩み");

    Tap("Item_Chapter_001");
    EXPECT_EQ(ShownEpisodes().size(), 3);
    // Back climbs one level at a time: from episodes to chapters, then to the top page.
    Back();
    EXPECT_EQ(WaitForPage().Category(), MenuEpisodeBase::CategoryType::Chapter);
    Back();
    Wait("Asset_Button_homeEpisode");
}

TEST_F(LibraryTest, TheRefinementHidesEpisodesWithoutTheChosenCharacters)
{
    // A reference into the kept settings. Writing to it sets up a case, and reading it later shows
    // what the dialog has stored.
    int& bits = GameManager::RefinementBitList(GameManager::ESceneUseSort::EpisodeMain)[0];
    struct Case {
        int bits;
        std::vector<bool> shown;
        const char* label;
        bool isBlank;
    };
    // Each character has one bit. 1 << 7 = 128 leaves the one episode in which Koharu appears, 1
    // << 4 = 16 matches none and brings up the blank text, and 0 means no refinement at all.
    const Case cases[] = {
        {0, {true, true, true}, "OFF", false},
        {1 << Koharu, {true, false, false}, "ON", false},
        {1 << 4, {false, false, false}, "ON", true},
    };
    for (const Case& entry : cases) {
        // Set before the page opens, because the rows are chosen from it then.
        bits = entry.bits;
        OpenMenu(EMenuType::Home);
        OpenMenu(EMenuType::Episode);
        Tap("Asset_Button_mainEpisode");
        Tap("Item_Chapter_001");
        EXPECT_EQ(ShownEpisodes(), entry.shown) << entry.bits;
        Expect("Text_Refine", entry.label);
        if (entry.isBlank)
            Expect("Text_Blank", "該当するストーリーがありません。");
        else
            Gone("Text_Blank");
    }

    // A cancelled dialog changes nothing; a decision is kept and shown.
    Tap("Button_Asset_sortRefine");
    // The page still shows the last case, with bits 16 and no episode. Removing every choice and
    // cancelling must leave both as they are, while the same removal followed by a decision sets
    // the bits to 0 and shows all three rows.
    Tap("Button_AllRemove");
    Tap("Button_Cancel");
    EXPECT_EQ(ShownEpisodes(), cases[2].shown);
    EXPECT_EQ(bits, 1 << 4);
    Tap("Button_Asset_sortRefine");
    Tap("Button_AllRemove");
    Tap("Button_Decision");
    EXPECT_EQ(ShownEpisodes(), cases[0].shown);
    Expect("Text_Refine", "OFF");
    EXPECT_EQ(bits, 0);
}

TEST_F(LibraryTest, AfterAReplayTheLibraryOpensTheEpisodesChapterOnce)
{
    struct Case {
        const char* episode;
        const char* row;
        const char* text;
    };
    // Each kind of story finds its way to its own list, where rows count from 0: ADV_MAIN_01_03 is
    // Item_Episode_002. An id without an episode stays on the top page.
    const Case cases[] = {
        {"ADV_MAIN_01_03", "Item_Episode_002", "灯をつなぐ手"},
        {"ADV_CHARA_0007_01", "Item_Episode_000", "まかないの味"},
        {"ADV_EVENT_0001_01", "Item_Episode_000", "祭の前夜"},
        {"ADV_HOME_0001_01", "Item_Episode_000", "雨の日の将棋"},
        {"ADV_NOT_THERE", "Asset_Button_mainEpisode", ""},
    };
    for (const Case& entry : cases) {
        OpenMenu(EMenuType::Home);
        // The id is what a replay leaves behind. It is set after Home and before the library
        // opens, which reads it.
        GameManager::GetHubValues().EpisodeSelectScriptMasterId = entry.episode;
        OpenMenu(EMenuType::Episode);
        Expect(entry.row, entry.text);
    }
    // The top page leaves the id for the next list page.
    EXPECT_EQ(GameManager::GetHubValues().EpisodeSelectScriptMasterId, "ADV_NOT_THERE");
    // The next list page clears the id even though it matches nothing, and shows its chapters as
    // usual. The id therefore cannot steer a later visit.
    Tap("Asset_Button_eventEpisode");
    Wait("Item_Chapter_000");
    EXPECT_TRUE(GameManager::GetHubValues().EpisodeSelectScriptMasterId.empty());
}

TEST_F(LibraryTest, AnEpisodeWithoutAMasterRowLeavesThePageAsItWas)
{
    OpenMenu(EMenuType::Episode);
    Tap("Asset_Button_charaEpisode");
    MenuEpisodeList& page = WaitForPage();
    // No row carries this id, so the handler is called directly. The page must stay in the step
    // that waits for a request and must not note the id as a replay.
    page._OnEpisode("ADV_NOT_THERE");
    EXPECT_EQ(page.CurrentStep(), MenuEpisodeBase::Step::RequestWait);
    EXPECT_TRUE(GameManager::GetHubValues().EpisodeSelectScriptMasterId.empty());
}

TEST_F(LibraryTest, TheTopPageLightsTheKindsOfStoryThatThePlayerHas)
{
    // The stories are removed from the saved file before the library opens. With the list empty
    // only the character stories go dark; the other three kinds stay lit.
    PrefsData::DATA_USER player;
    ASSERT_EQ(PrefsData::LoadUserData(player), PrefsData::EResult::Success);
    player.adv_list.clear();
    ASSERT_EQ(PrefsData::SaveUserData(player), PrefsData::EResult::Success);

    OpenMenu(EMenuType::Episode);
    Wait("Asset_Button_mainEpisode");
    const auto isLit = [this](std::string_view button) {
        return Wait(button)->GetComponent<ButtonController>()->IsEnable();
    };
    EXPECT_TRUE(isLit("Asset_Button_mainEpisode"));
    EXPECT_FALSE(isLit("Asset_Button_charaEpisode"));
    EXPECT_TRUE(isLit("Asset_Button_eventEpisode"));
    EXPECT_TRUE(isLit("Asset_Button_homeEpisode"));
}

// A page of the library comes into sight with its opening, which fades it in from nothing, and never goes out of sight
// on its way in: the main story's chapters stood as an empty panel under their title for a frame and vanished for their
// opening, and the top came in with the screen's fade and vanished for its own.
TEST_F(LibraryTest, APageComesIntoSightOnlyWithItsOpening)
{
    OpenMenu(EMenuType::Episode);
    Wait("Asset_Button_mainEpisode");
    // Lets the top page's own opening finish, so that the first measurement sees only the change
    // to the chapters.
    Sleep(1);
    EXPECT_TRUE(Testing::ComesIntoSightSteadily(*this, "tap Asset_Button_mainEpisode", "Canvas_Episode_main"));
    EXPECT_TRUE(Testing::ComesIntoSightSteadily(*this, "back", "Canvas_Episode_top"));
}

TEST(EpisodeCardTest, ACharactersChapterShowsTheCardOfTheNumberInItsThirdField)
{
    // Fields are parted by underscores. The third is read as a number and padded to four digits,
    // so 12 gives 0012 and whatever follows it is ignored. A missing field or one that is not a
    // number gives no card.
    const std::pair<const char*, const char*> cases[] = {
        {"EP_CHARA_0007", "Episode_CARD_0007"},
        {"EP_CHARA_12_x", "Episode_CARD_0012"},
        {"EP_CHARA", ""},
        {"EP_CHARA_seven", ""},
    };
    for (const auto& [chapter, card] : cases)
        EXPECT_EQ(MenuEpisodeCharacter::CardImageId(chapter), card) << chapter;
}

TEST_F(LibraryTest, TheQuestScreenListsTheNewestPartFirstAndKeepsTheScrollPosition)
{
    using Window = MenuQuestKindPartSelectWindow;
    // A position kept from an earlier run would otherwise decide where the list starts.
    Preferences::DeleteKey(Window::save_scrollBarPos_key);
    OpenMenu(EMenuType::Quest_Move);
    const Ref<Window> window = Root().NowMenuScene().As<MenuQuestKindSelect>()->PartSelectWindow();
    // The window is already open when the quest screen appears, without a tap.
    ASSERT_TRUE(window->IsOpen());
    std::vector<std::string> parts;
    for (const auto& item : window->Items())
        parts.push_back(item.top_Button->Label());
    EXPECT_THAT(parts, ElementsAreArray({"KND_0012", "KND_0001"}));
    EXPECT_EQ(Preferences::GetFloat(Window::save_scrollBarPos_key, Window::init_scrollBarPos), 0);

    // Closing saves nothing; a part opens the library on it.
    Preferences::SetFloat(Window::save_scrollBarPos_key, 0.5f);
    Tap("Button_Close");
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(Preferences::GetFloat(Window::save_scrollBarPos_key), 0.5f);
    Tap("Record");
    Wait("Asset_Button_mainEpisode");
    // Entered this way the library begins at its top page, and the flag that leads straight to a
    // part's chapters is down.
    EXPECT_FALSE(MenuDefine::RecordTransition());
}

} // namespace
} // namespace VQX::Menu
