/*
 * Opens the character selection as a player would and checks its pages, names and affinity window,
 * then loads a second host by hand. The fixture logs in, may alter the saved player data, opens
 * the menu and keeps the scene that the host shows, from which the tests reach panels and buttons
 * by object path. Some tests tap through the screen with short scripts, others open the affinity
 * window directly with data of their own.
 */
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/wardrobe/UserFriendlyRate.h"
#include "game/menus/dressup/KigaeFriendlyRateWindow.h"
#include "game/menus/dressup/MenuKigaeTop.h"
#include "game/menus/dressup/MenuKigaeTopCtrl.h"
#include "game/menus/members/MenuMemberCardList.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using Menu::KigaeFriendlyRateWindow;
using Menu::MenuKigaeSelectCtrl;
using Menu::MenuKigaeTop;
using Menu::MenuKigaeTopCtrl;
using Menu::MenuScene;
using PrefsData::DATA_USER;

constexpr const char* Content = "anchor_main/anim_main/Scroll View/Viewport/Content";

class KigaeSelectTest : public MenuTest {
protected:
    // Changes to the player have to be saved before the menu opens, so that the screen is built
    // from them. The ASSERT macros need a function that returns void, so the opened screen is
    // handed over through top.
    void OpenSelect(SceneArgs arguments = {}, const std::function<void(DATA_USER&)>& change = {})
    {
        LogIn();
        if (change) {
            DATA_USER player = PlayerFiles::LoadTempUserData().value();
            change(player);
            ASSERT_EQ(PrefsData::SaveTempUserData(player), PrefsData::EResult::Success);
        }
        OpenMenu(EMenuType::Kigae_Select, std::move(arguments));
        // The menu that opens is only a host; the selection screen itself is the scene shown
        // inside it.
        const Ref<MenuKigaeTopCtrl> host = Root().NowMenuScene().As<MenuKigaeTopCtrl>();
        ASSERT_TRUE(host);
        top = host->NowMenuScene();
        ASSERT_TRUE(top);
    }

    // The panel in the middle of the looping view: the one at sibling index 1.
    Ref<GameObject> MiddlePanel() const
    {
        const Ref<GameObject> content = top->Find(Content);
        return content->Child(1);
    }

    // The panel has to be showing the given page's characters, since the path leads through that
    // page's object and then through the id.
    Ref<ButtonController> CharacterButton(const std::string& page, const std::string& id) const
    {
        return MiddlePanel()->Find<ButtonController>(page + "/Character_" + id + "/Button_Kigae_OVRA");
    }

    std::string Name(const std::string& page, const std::string& id) const
    {
        return MiddlePanel()->Find<TextController>(page + "/NameBase_" + id + "/Text_Name")->GetText();
    }

    Ref<MenuKigaeTop> top;
};

// The player keeps a single character, OVRA_0001. The others still take up their places, with a
// disabled button and a masked name, so the number of pages does not shrink with the outfits
// owned.
TEST_F(KigaeSelectTest, OnlyTheCharactersWithAnOutfitAreEnabled)
{
    OpenSelect({}, [](DATA_USER& player) {
        std::erase_if(player.character_list,
                      [](const auto& entry) { return entry.character_master_id != "OVRA_0001"; });
    });
    EXPECT_EQ(top->GroupNum(), 2); // the sample's characters fill the first two pages
    EXPECT_EQ(top->ShowIndex(), 0);
    EXPECT_TRUE(MiddlePanel()->Find("Page1")->IsActiveSelf());
    for (const std::string id : {"OVRA_0006", "OVRA_0007", "OVRA_0009"}) {
        EXPECT_FALSE(CharacterButton("Page1", id)->IsEnable()) << id;
        EXPECT_EQ(Name("Page1", id), "？？？？？") << id;
    }
    EXPECT_TRUE(CharacterButton("Page2", "OVRA_0001")->IsEnable());
    EXPECT_EQ(Name("Page2", "OVRA_0001"), "朱宮 灯里");
    EXPECT_FALSE(CharacterButton("Page2", "OVRA_0002")->IsEnable());
    EXPECT_FALSE(CharacterButton("Page2", "OVRA_0000")->IsEnable());
}

// The panels hold only the pages that show, so a character's page is counted among those.
TEST_F(KigaeSelectTest, TheWayBackShowsTheChosenCharactersPage)
{
    struct Case {
        const char* id;
        int shown;
        const char* page;
    };
    // The first argument of the scene is the id chosen before. OVRA_0005 is on the second page
    // that shows, so index 1 is expected; OVRA_9999 is on none and falls back to index 0.
    for (const Case& each :
         {Case{"OVRA_0005", 1, "Page2"}, Case{"OVRA_0008", 0, "Page1"}, Case{"OVRA_9999", 0, "Page1"}}) {
        OpenSelect({std::string(each.id)});
        EXPECT_EQ(top->ShowIndex(), each.shown) << each.id;
        EXPECT_TRUE(MiddlePanel()->Find(each.page)->IsActiveSelf()) << each.id;
    }
}

TEST_F(KigaeSelectTest, PagingLoopsBothWays)
{
    // With two pages a step to the right from index 1 returns to 0, and a step to the left from 0
    // goes to 1. The pauses let the paging finish before the index is read.
    OpenSelect();
    Play("tap Right\nsleep 1");
    EXPECT_EQ(top->ShowIndex(), 1);
    EXPECT_TRUE(MiddlePanel()->Find("Page2")->IsActiveSelf());
    Play("tap Right\nsleep 1");
    EXPECT_EQ(top->ShowIndex(), 0);
    Play("tap Left\nsleep 1");
    EXPECT_EQ(top->ShowIndex(), 1);
    EXPECT_TRUE(MiddlePanel()->Find("Page2")->IsActiveSelf());
}

TEST_F(KigaeSelectTest, TheAffinitiesListThePartnersWithALevel)
{
    OpenSelect();
    // OVRA_0001 is on the second page, so the view has to be paged once before her affinity button
    // can be tapped.
    Play("tap Right\nsleep 1\ntap NameBase_OVRA_0001/BtnFriendly");
    const Ref<KigaeFriendlyRateWindow> window = top->FriendlyRateWindow();
    Play("expect Text_Title \"朱宮 灯里の親愛度\"");

    std::vector<std::string> shown;
    // The window also keeps rows that are hidden, so only the active ones count as listed.
    for (const KigaeFriendlyRateWindow::Item& item : window->Items()) {
        if (item.TopGO()->IsActiveSelf())
            shown.push_back(item.CharId());
    }
    // Her own row never shows; 静流 is at the pair's highest level.
    EXPECT_EQ(shown, (std::vector<std::string>{"OVRA_0002", "OVRA_0003", "OVRA_0007"}));
    const Ref<GameObject> shizuru = window->Items()[1].TopGO();
    // At the highest level the MAX picture takes the place of the digits; the two must not show
    // together.
    EXPECT_TRUE(shizuru->Find("ImgRate/Image_MAX")->IsActiveSelf());
    EXPECT_FALSE(shizuru->Find("ImgRate/Contents")->IsActiveSelf());
    Play("tap BtnClose");
    // Closing switches off the window's content while the window object stays. The check covers
    // the parents' state as well as the content's own.
    EXPECT_FALSE(window->GetGameObject()->Find("anchor_main")->IsActiveInHierarchy());
}

TEST_F(KigaeSelectTest, ACharacterWithoutAffinitiesShowsTheBlankText)
{
    OpenSelect();
    // Opening the window directly with an empty map makes the result independent of the affinities
    // in the sample player's data.
    top->FriendlyRateWindow()->Open("OVRA_0006", {});
    Play("expect Text_Blank 親愛度が上がった隊士はいません");
    for (const KigaeFriendlyRateWindow::Item& item : top->FriendlyRateWindow()->Items())
        EXPECT_FALSE(item.TopGO()->IsActiveSelf()) << item.CharId();
}

// A number is drawn most significant digit first, and a shorter number hides the digits left over.
TEST_F(KigaeSelectTest, ALevelIsDrawnDigitByDigit)
{
    OpenSelect();
    const Ref<KigaeFriendlyRateWindow> window = top->FriendlyRateWindow();
    const Ref<GameObject> digits = window->Items()[2].TopGO()->Find("ImgRate/Contents");
    // Reads the number back from the pictures: the active children in sibling order, each with an
    // image index equal to its digit. Level 12 therefore reads as 1, 2.
    const auto shownDigits = [&digits] {
        std::vector<int> shown;
        for (const Ref<GameObject>& child : digits->Children()) {
            if (child->IsActiveSelf())
                shown.push_back(child->GetComponent<ImageAssetController>()->UseImageAssetIndex());
        }
        return shown;
    };
    // Opens the same window again with OVRA_0003 as the sole partner, whose row is the one at
    // index 2. The row keeps its digit objects between calls.
    const auto level = [&window](int value) {
        auto rate = std::make_shared<UserFriendlyRateData>();
        rate->FriendlyRateLevel = value;
        window->Open("OVRA_0001", {{"OVRA_0003", rate}});
    };
    level(0);
    EXPECT_FALSE(window->Items()[2].TopGO()->IsActiveSelf()); // below the first level
    level(1);
    EXPECT_EQ(shownDigits(), (std::vector<int>{1}));
    level(12);
    EXPECT_EQ(shownDigits(), (std::vector<int>{1, 2}));
    // The 7 has to follow the 12: if the second digit stayed on, this would read 7, 2.
    level(7);
    EXPECT_EQ(shownDigits(), (std::vector<int>{7}));
}

// No row of the menu table names the second host, so it is loaded here as a child of a blank screen.
TEST_F(KigaeSelectTest, TheSecondHostLoadsTheCardListWithoutAdoptingIt)
{
    LogIn();
    OpenBlankMenu();
    const Ref<MenuScene> blank = Root().NowMenuScene();
    // The component is added to the named object of the loaded asset, and the load must end before
    // the child can be looked up.
    WaitForEnd(blank->LoadChildMenu<MenuKigaeSelectCtrl>(
        {.assetName = "SubScreenA", .addComponentObjectName = "Canvas_SubA"}));
    const Ref<MenuKigaeSelectCtrl> host = blank->ChildMenu<MenuKigaeSelectCtrl>();
    ASSERT_TRUE(host);
    const Ref<MenuScene> list = host->NowMenuScene();
    ASSERT_TRUE(list.As<Menu::MenuMemberCardList>());
    // The card list is the host's current scene and shares the controller of the scene on top, yet
    // asking the host for it as a child finds nothing.
    EXPECT_EQ(list->Ctrl(), Root().NowMenuScene()->Ctrl());
    EXPECT_FALSE(host->ChildMenu<Menu::MenuMemberCardList>());
}

} // namespace
} // namespace VQX::Testing
