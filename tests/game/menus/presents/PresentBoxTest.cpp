/*
 * Plays the present box, its history window and the detail window against made-up mail lists. The
 * common fixture logs in to a test server and opens the box; tests that need mails replace those
 * in its sack through Fill and then change tab or open the history, since the rows on screen do
 * not follow by themselves. Two fixtures start differently: one takes a bundle out of the
 * catalogue before the box opens, the other loads the detail window alone into a blank menu. The
 * checks read texts and objects by path, and the box's main state where the screen alone does not
 * tell enough.
 */
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/presents/MenuPresent.h"
#include "game/menus/presents/MenuPresentDetailWindow.h"
#include "game/menus/presents/PresentTexts.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/driver/SceneBundles.h"
#include "tests/game/menus/presents/Mails.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/PageStrength.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Menu {
namespace {

using EMainState = MenuPresent::EMainState;
using Testing::Mails::Mail;

const Mail Sword{.type = "weapon", .content = "SWD_0004"};
const Mail Stone{.type = "item", .content = "OITEM_SB_0000", .num = 5};
const Mail RareSupport{.type = "support_chara", .content = "SUP_0006_03"};
const Mail CommonSupport{.type = "support_chara", .content = "SUP_0006_01"};
const Mail Letter{.body = "ごあいさつ"};
const Mail Expired{.type = "item", .content = "OITEM_SB_0000", .effective = "2026-01-01 00:00:00"};
const Mail Received{.type = "item", .content = "OITEM_SB_0000", .receipted = "2026-01-10 08:00:00"};

constexpr const char* Tabs = "Asset_CMNButtonTab/Content/";

class PresentBoxTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        Connect();
        OpenMenu(EMenuType::Mail);
    }

    // Kept apart from SetUp so that the history fixture can log in without opening the box yet.
    void Connect()
    {
        StartServer();
        LogIn();
        Testing::ServerTest::OpenSession();
    }

    // Valid only while the box is the current screen: for another one the cast gives null, which
    // must not be dereferenced. Waits that may outlast the box do the cast themselves and test it.
    static MenuPresent& Box() { return *Root().NowMenuScene().As<MenuPresent>(); }

    // The box shows them from the next change of tab on.
    static void Fill(const std::vector<Mail>& mails)
    {
        Box().MailSack().CreateRecvMailData(Testing::Mails::Reply(mails));
    }

    void ShowTab(int tab)
    {
        // Through another tab, since the current one does nothing.
        const int other = tab == 0 ? 1 : 0;
        if (Box().NowTab() == static_cast<MenuPresent::ETabType>(tab))
            Tap(fmt::format("{}BUTTON_TAB{}", Tabs, other));
        Tap(fmt::format("{}BUTTON_TAB{}", Tabs, tab));
    }

    // A badge object that is switched off reads as empty text, whatever text it still holds.
    std::string Badge(int tab)
    {
        const Ref<GameObject> badge = Wait(fmt::format("{}BUTTON_TAB{}", Tabs, tab))->Find("gfx/Asset_Updata");
        return badge->IsActiveSelf() ? badge->Find<TextController>("Image_Base/Text")->GetText() : "";
    }

    Ref<UIScrollSet> List() { return Wait("GroupSet_list/Scroll View")->GetComponent<UIScrollSet>(); }
    bool BulkEnabled() { return Wait("BUTTON_Bulk/BUTTON_Bulk")->GetComponent<ButtonController>()->IsEnable(); }
};

// The box's panels come in from nothing as the screen fades in, and never go out of sight on their way in: the screen
// faded in over the panels at rest, which then vanished and came in.
TEST_F(PresentBoxTest, ThePanelsComeIntoSightOnlyWithTheirEntrance)
{
    OpenMenu(EMenuType::Mission);
    EXPECT_TRUE(Testing::ComesIntoSightSteadily(*this, "tap BUTTON_PresentBox", "Canvas_Present"));
}

TEST_F(PresentBoxTest, AnEmptyBoxOpensWithTheBlankMessageOnEveryTab)
{
    EXPECT_FALSE(Server().Calls().empty());
    EXPECT_EQ(Server().Calls().back().target, "/api/v1/my/item");
    Expect("Scroll View/Text_Blank", "届いているプレゼントはありません");
    Expect("ValueObj_WithImage_Owned/leftValue", "0");
    Expect("ValueObj_WithImage_Owned/rightValue", "200");
    EXPECT_FALSE(BulkEnabled());
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(Badge(tab), "");

    Tap(std::string(Tabs) + "BUTTON_TAB2");
    Expect("Scroll View/Text_Blank", "届いているプレゼントはありません");
    // The second tap lands on the tab already shown and has to change neither the tab nor the
    // state.
    Tap(std::string(Tabs) + "BUTTON_TAB2");
    EXPECT_EQ(Box().NowTab(), MenuPresent::ETabType::CardRare);
    EXPECT_EQ(Box().MainState(), EMainState::SelectList);
}

TEST_F(PresentBoxTest, TabsSortTheWaitingMailsAndAFullerTabLaterStillHasRows)
{
    // Of these 103 mails, the expired and the received one count nowhere. Tab 0 has 98 stones, two
    // supports and the letter, 101 in all, which its badge caps at 99+. Tab 1 has the supports and
    // the letter, 3; tab 2 the rare support and the letter, 2; tab 3 the stones and the letter,
    // 99, still written out.
    std::vector<Mail> mails = Testing::Mails::Repeat(Stone, 98);
    for (const Mail& mail : {RareSupport, CommonSupport, Letter, Expired, Received})
        mails.push_back(mail);
    Fill(mails);

    // A mail without attachment passes every test of cards.
    ShowTab(2);
    Expect("ValueObj_WithImage_Owned/leftValue", "2");
    Expect("Scroll View/Viewport/Content/0/Text_Name", "風より速く");
    EXPECT_EQ(Badge(0), "99+");
    EXPECT_EQ(Badge(1), "3");
    EXPECT_EQ(Badge(2), "2");
    EXPECT_EQ(Badge(3), "99");
    EXPECT_TRUE(BulkEnabled());

    // The first tab built had two mails; the one with 99 must still fill its view.
    ShowTab(3);
    Expect("ValueObj_WithImage_Owned/leftValue", "99");
    Expect("Scroll View/Viewport/Content/0/Text_Name", "紅の勾玉×5");
    Expect("Scroll View/Viewport/Content/5/Text_Comment", "いつもありがとう");
    EXPECT_GT(List()->ChildList().size(), 6u);
    Sleep(1);
    Shot("present-box-rows.png");
}

TEST_F(PresentBoxTest, AtMostTwoHundredMailsAreListed)
{
    Fill(Testing::Mails::Repeat(Sword, 250));
    ShowTab(0);
    Expect("ValueObj_WithImage_Owned/leftValue", "200");
    EXPECT_EQ(List()->ContentItemNum(), 200);
}

TEST_F(PresentBoxTest, AMailWithoutAttachmentShowsNoIconAndNoName)
{
    // The letter comes second, so its row is number 1. Its name text stays in place but empty, and
    // its icon loader exists without having created an icon.
    Fill({Stone, Letter});
    ShowTab(0);
    const Ref<GameObject> row = Wait("Scroll View/Viewport/Content/1");
    Expect("Scroll View/Viewport/Content/1/Text_Comment", "ごあいさつ");
    EXPECT_EQ(row->Find<TextController>("Text_Name")->GetText(), "");
    EXPECT_FALSE(row->GetComponentInChildren<UIIconLoader>()->IsCreated());
}

TEST_F(PresentBoxTest, TheTimeLeftIsTheLargestWholeUnit)
{
    // Units are cut, not rounded: 23 hours 59 minutes reads as 23 hours, and 30 seconds as 0
    // minutes. Exactly one day already counts in days. 1000 days and 5 hours still shows 1000, but
    // 1001 days gives a dash instead of a number.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromDays(1000) + TimeSpan::FromHours(5), "残り1000日"},
        {TimeSpan::FromDays(1001), "-"},
        {TimeSpan::FromDays(1), "残り1日"},
        {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "残り23時間"},
        {TimeSpan::FromSeconds(30), "残り0分"},
    };
    for (const auto& [rest, text] : cases)
        EXPECT_EQ(PresentTexts::KeepTimeLimit(rest), text) << rest.TotalMinutes();
}

TEST_F(PresentBoxTest, ASwordWithoutRoomOffersTheSellScreenOrTheShop)
{
    UserWeaponSack& swords = GameManager::GetUserData().WeaponSack();
    // With as many frames as swords held there is no room left, so even one more sword is over the
    // limit.
    swords.SetFrameLevel(1, swords.Num());
    Fill({Sword});
    ShowTab(0);

    Tap("Scroll View/Viewport/Content/0");
    Expect("Canvas_Cmn_Dialog_000_SelectVariable", "御刀の所持数が上限に達しています");
    Expect("Canvas_Cmn_Dialog_000_SelectVariable", fmt::format("{0}／{0}", swords.Num()));
    Sleep(1);
    Shot("present-box-over.png");
    Expect("ButtonView/Button_Shop", "ショップ");
    Expect("ButtonView/Button_Close", "閉じる");
    Tap("ButtonView/Button_SellWeapon");
    // The box asks for the sell screen; a menu type without a row of this edition's content returns to the title.
    WaitUntil("the sell screen's request", [] {
        return !Root().NowMenuScene().As<MenuPresent>() || Box().MainState() == EMainState::ChengeSellMenu_Main;
    });
}

TEST_F(PresentBoxTest, ClosingTheLimitDialogReturnsToTheListWithTheCheckCleared)
{
    GameManager::GetUserData().SetGameMoney(1'999'999'990);
    Fill({{.type = "game_money", .num = 20}});
    ShowTab(0);

    Tap("Scroll View/Viewport/Content/0");
    Expect("Canvas_Cmn_Dialog_000_SelectVariable", "銭の所持数が上限を超える");
    Tap("ButtonView/Button_Close");
    WaitUntil("the list", [] { return Box().MainState() == EMainState::SelectList; });
    // The refused request must not stay behind: the list is emptied and the action type goes back
    // to Max, which here marks no action.
    EXPECT_TRUE(Box().LastCheck().requestGetMailList.empty());
    EXPECT_EQ(Box().LastCheck().actionType, ChackOverItemParam::EActionType::Max);
}

TEST_F(PresentBoxTest, ReceivingEndsAtTheTitleInThisEdition)
{
    Fill({Stone, Letter});
    ShowTab(0);
    Tap("BUTTON_Bulk/BUTTON_Bulk");
    Play("reach title");
}

TEST_F(PresentBoxTest, TheHistoryPagesTheReceivedMailsNewestFirst)
{
    // The mails are added with the oldest day first, so the order shown can only come from the
    // date of receipt.
    std::vector<Mail> mails;
    for (int day = 1; day <= 25; ++day)
        mails.push_back({.type = "item",
                         .content = "OITEM_SB_0000",
                         .receipted = fmt::format("2026-01-{:02} 08:00:00", day),
                         .body = fmt::format("{}日の品", day)});
    // The newest holds nothing; its row on the last page is the reused one of a stone.
    mails.push_back({.receipted = "2025-12-01 08:00:00", .body = "空の便り"});
    Fill(mails);

    Tap("BUTTON_Reset/BUTTON_Reset");
    // 25 stones and the empty mail make 26, and at ten rows a page that is 10 + 10 + 6, so 3
    // pages.
    Expect("Asset_Page/ValueObj_WithImage/rightValue", "3");
    Expect("Asset_Page/ValueObj_WithImage/leftValue", "1");
    Expect("Dialog_Present_History", "25日の品");
    Expect("Dialog_Present_History", "2026/01/25 08:00");
    Sleep(1);
    Shot("present-history-rows.png");

    // Paging stops at both ends: left on page 1 stays there, and three steps right from page 1 end
    // on 3 without wrapping round.
    Tap("Asset_Page/Button_Arrow_L");
    Expect("Asset_Page/ValueObj_WithImage/leftValue", "1");
    Tap("Asset_Page/Button_Arrow_R");
    Tap("Asset_Page/Button_Arrow_R");
    Tap("Asset_Page/Button_Arrow_R");
    Expect("Asset_Page/ValueObj_WithImage/leftValue", "3");
    const auto rows = Wait("Dialog_Present_History/Scroll View/Viewport/Content")->Children();
    int shown = 0;
    for (const Ref<GameObject>& row : rows)
        shown += row->IsActiveSelf();
    // Page 3 holds the last six mails, days 5 to 1 and the empty one. The empty one is last yet
    // sits at index 6, not 5, since an inactive child comes before it.
    EXPECT_EQ(shown, 6);
    const Ref<GameObject> empty = rows[6];
    EXPECT_EQ(empty->Find<TextController>("Text_Comment")->GetText(), "空の便り");
    EXPECT_EQ(empty->Find<TextController>("Text_Name")->GetText(), "");
    const Ref<GameObject> icon = empty->GetComponentInChildren<UIIconLoader>()->IconObject();
    // A reused row may still own an icon from the stone it showed before; both no icon and a
    // hidden one are right.
    EXPECT_TRUE(!icon || !icon->IsActiveSelf());

    Tap("Button_Close");
    WaitUntil("the list", [] { return Box().MainState() == EMainState::SelectList; });
    Tap("BUTTON_Reset/BUTTON_Reset");
    Expect("Asset_Page/ValueObj_WithImage/leftValue", "1");
}

// No step of this edition receives; the chain that follows a receipt is driven here by hand.
TEST_F(PresentBoxTest, AfterAReceiptTheBoxShowsWhatCameAndWhatItBecame)
{
    ResponseRecvMailGetPresentsResult receipt;
    ResponseRewardConversionDataBase stones;
    stones.mail_attachment_type = "item";
    stones.mail_attachment_content = "OITEM_SB_0000";
    stones.mail_attachment_num = 5;
    // Copying stones only fills the common fields; the type, content and number are then replaced.
    // The conversion fields make this a card that became one OITEM_LB_0000, and that conversion
    // brings up the second window.
    ResponseRewardConversionDataBase card = stones;
    card.mail_attachment_type = "unit_card";
    card.mail_attachment_content = "CARD_0001_01";
    card.mail_attachment_num = 1;
    card.conversion_attachment_type = "item";
    card.conversion_attachment_context = "OITEM_LB_0000";
    card.conversion_attachment_num = 1;
    receipt.mail_attachment_result = {stones, stones, card};
    // Everything has to be in place before the state changes, as the windows that follow show it.
    // They come in a fixed order: the received goods, the converted card, then the costumes from
    // MasterDataList, and after the last is closed the list.
    Box().MailSack().CreateRecvPresentData(receipt);
    Box().MasterDataList() = {"ACS_0001_01", "CST_0001_01"};
    Box().ChangeMainState(EMainState::ShowGetItem_Rady);

    Expect("Canvas_Cmn_Dialog_000_Bulk_Comment", "受け取った品");
    Expect("Canvas_Cmn_Dialog_000_Bulk_Comment", "紅の勾玉");
    Tap("Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Img_Cmn_Window_White_000/Button_Close");
    Wait("Canvas_Cmn_Dialog_000_Overlapping/anchor_main");
    Tap("Canvas_Cmn_Dialog_000_Overlapping/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Close");
    Expect("Canvas_Cmn_Dialog_000_Bulk_Comment", "衣装を入手");
    Expect("Canvas_Cmn_Dialog_000_Bulk_Comment", "花かんざし");
    Tap("Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Img_Cmn_Window_White_000/Button_Close");
    WaitUntil("the list", [] { return Box().MainState() == EMainState::SelectList; });
}

TEST_F(PresentBoxTest, LeavingTheBoxClearsTheMarksOfItsMails)
{
    Fill({Stone, Letter});
    // Reply numbers the mails from 1, so marks 1 and 2 belong to these two.
    GameManager::AddNewItem(1);
    GameManager::AddNewItem(2);
    OpenMenu(EMenuType::Home);
    EXPECT_FALSE(GameManager::IsNewItem(1));
    EXPECT_FALSE(GameManager::IsNewItem(2));
}

// The box's scene comes from its bundle opened beside the bundle manager, whose catalogue then loses the bundle: of
// the box's loads, only the history window's fails.
class PresentHistoryLoadTest : public PresentBoxTest {
protected:
    static constexpr std::string_view Bundle = "menu/present/scene-ui-present";

    void SetUp() override
    {
        // The base SetUp is not called, since it would open the box while the catalogue still has
        // the bundle. The scene's bundles are opened first and the entry is dropped last.
        Connect();
        ASSERT_TRUE(Journey::OpenBundlesOfScene("Present"));
        Journey::ListMenu(*this, {.menuType = EMenuType::Mail,
                                  .sceneName = "Present",
                                  .codeTypeString = "MenuPresent",
                                  .rootObjectName = "Canvas_Present"});
        ForgetBundle();
    }

    // Builds a second manifest with all entries but Bundle's and hands it to the manager, leaving
    // the known one unchanged. Date and variants are copied so that only the missing entry
    // differs.
    static void ForgetBundle()
    {
        using AssetBundles::AssetBundleManifestEx;
        const Asset<AssetBundleManifestEx> known = AssetBundleManager::AssetBundleManifest();
        const auto rest = MakeAsset<AssetBundleManifestEx>();
        rest->date = known->date;
        rest->variants = known->variants;
        std::ranges::copy_if(known->infoList, std::back_inserter(rest->infoList),
                             [](const auto& entry) { return entry.assetBundleName != Bundle; });
        AssetBundleManager::CreateAssetBundleNodeList(rest);
    }
};

TEST_F(PresentHistoryLoadTest, AFailedHistoryLoadEndsTheStartUpAtTheTitle)
{
    GameManager::GotoMenuPart({.startMenuType = EMenuType::Mail}, 0);
    Expect("Text_Dialog_Title", "データエラー");
    // Taken before the dialog is answered, so the loop at the end looks only at requests made
    // after the failure was reported.
    const std::size_t callsBefore = Server().Calls().size();
    Tap("Button_ReturnTitle");

    // Ending in the list would offer the history button without a window behind it.
    WaitUntil("the start-up to end", [] {
        // No box also counts as the end, because the return to the title may already have removed
        // it; this case has to be tested before its state is read.
        const Ref<MenuPresent> box = Root().NowMenuScene().As<MenuPresent>();
        return !box || box->MainState() != EMainState::StartUp;
    });
    if (const Ref<MenuPresent> box = Root().NowMenuScene().As<MenuPresent>())
        EXPECT_NE(box->MainState(), EMainState::SelectList);
    Play("reach title");
    // The rest of the start-up is skipped, though the item refresh would have succeeded.
    for (std::size_t call = callsBefore; call < Server().Calls().size(); ++call)
        EXPECT_NE(Server().Calls()[call].target, "/api/v1/my/item");
}

class PresentDetailTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        // The window is loaded by itself into a blank menu, and the load has to end before
        // ChildMenu is asked for it.
        WaitForEnd(Root().NowMenuScene()->LoadChildMenu<MenuPresentDetailWindow>(
            {.assetName = "PresentDetail", .bundleName = "menu/present/scene-ui-present"}));
        window = Root().NowMenuScene()->ChildMenu<MenuPresentDetailWindow>();
        ASSERT_TRUE(window);
    }

    std::shared_ptr<UserRecvMailData> MailWith(const Mail& mail)
    {
        sack.CreateRecvMailData(Testing::Mails::Reply({mail}));
        return sack.GetRecvMail_ByIndex(0);
    }

    UserMailSack sack;
    Ref<MenuPresentDetailWindow> window;
};

TEST_F(PresentDetailTest, TheDetailTellsTheTimeLeftAndKeepsTheChoice)
{
    // The rest is measured from the reply's fixed date, 2026-01-15 12:00. To the 17th at 17:00 it
    // is 2 days and 5 hours, shown as 2 days; 11:00 lies an hour back and counts as expired.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-17 17:00:00", "あと2日"},
        {"2026-01-15 15:00:00", "あと3時間"},
        {"2026-01-15 12:40:00", "あと40分"},
        {"2026-01-15 11:00:00", "期限切れ"},
    };
    for (const auto& [effective, text] : cases) {
        window->Open(MenuPresentDetailWindow::EWindowType::DetailOnly,
                     MailWith({.type = "item", .content = "OITEM_SB_0000", .num = 5, .effective = effective}));
        Expect("anim_PresentData/text_Info", text);
    }
    Expect("anim_PresentData/text_Number", "x5");
    Expect("anim_PresentData/ButtonCMNconfirm2", "閉じる");
    EXPECT_FALSE(Wait("anim_PresentData/ButtonCMNconfirm1")->GetComponent<ButtonController>()->IsVisible());
    // A mail not yet received shows the day it was created, 01-01; a received one shows the day of
    // receipt, as in 01-10 below.
    Expect("anim_PresentData/text_day", "2026年01月01日");
    Sleep(0.5);
    Shot("present-detail.png");
    Tap("anim_PresentData/ButtonCMNconfirm2");
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(window->ResultType(), MenuPresentDetailWindow::EResultType::Close);

    window->Open(MenuPresentDetailWindow::EWindowType::WithOperation,
                 MailWith({.receipted = "2026-01-10 08:00:00", .body = "受け取り済みの便り"}));
    // Open resets the result, so the earlier Close is not mistaken for an answer to this mail.
    EXPECT_EQ(window->ResultType(), MenuPresentDetailWindow::EResultType::None);
    Expect("anim_PresentData/text_day", "2026年01月10日");
    Gone("anim_PresentData/text_Info");
    Gone("anim_PresentData/text_Number");
    Tap("anim_PresentData/ButtonCMNconfirm1");
    EXPECT_EQ(window->ResultType(), MenuPresentDetailWindow::EResultType::Delete);
}

} // namespace
} // namespace VQX::Menu
