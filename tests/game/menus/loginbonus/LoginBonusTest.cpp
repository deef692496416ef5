/*
 * Drives the login bonus menu through its layouts with made-up campaigns, from the first dialog to
 * the callback that ends the show. The fixture loads the menu as a child of a blank one; Show then
 * hands it campaigns and opens it, the tap helpers clear what it puts up, and `ends` counts how
 * often the callback has run. Most layouts are checked by the amounts they name, which the
 * campaign builder derives from the day number. The last test opens no campaign and checks how a
 * server reply is filtered and sorted.
 */
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/menus/loginbonus/BonusLayouts.h"
#include "game/menus/loginbonus/MenuBonusCtrl.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using BonusType = MenuBonusCtrl::BonusType;

constexpr const char* PresentDialog = "Canvas_Cmn_Dialog_000_PresentSingle";

// `days` is the day reached and `rewards` the number of day entries, so a day beyond the entries
// can be built on purpose. The id comes from the type alone: two campaigns of one type share it.
// The received count of 1 matters, since a campaign with 0 is not shown.
UserBonusData Campaign(BonusType type, int days, int rewards, bool isLoop = false)
{
    UserBonusData campaign{.bonusMasterId = fmt::format("BONUS_{}", static_cast<int>(type)),
                           .bonusName = "宵祭りログインボーナス",
                           .directionType = static_cast<int>(type),
                           .isLoop = isLoop,
                           .days = days,
                           .recvBonusCount = 1};
    for (int day = 1; day <= rewards; ++day) {
        // Days 5, 10, 15 and so on get frame type 1, the others 0.
        UserBonusDetail detail{.days = day, .frameType = day % 5 == 0 ? 1 : 0};
        // Odd days give money and even days an item, each worth 100 times the day. Day 7 is
        // therefore 700 money and day 30 is 3000 of the item, which lets a test tell from the
        // amount which day a dialog stands for.
        detail.presentData->SetData(day % 2 ? GameDefine::EPresentType::GameMoney : GameDefine::EPresentType::Item,
                                    day % 2 ? "" : "OITEM_SB_0000", "", day * 100);
        campaign.bonusDetailList.push_back(detail);
    }
    return campaign;
}

class LoginBonusTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        const auto favourite = GameManager::GetUserData().UnitCardSack().GetFavoriteData();
        // The load takes time, so the child menu is looked up only after it has ended.
        WaitForEnd(
            Root().NowMenuScene()->LoadChildMenu<MenuBonusCtrl>({.assetName = "LoginBonus",
                                                                 .bundleName = "menu/loginbonus/scene-ui-loginbonus",
                                                                 .startUpArg = {favourite}}));
        screen = Root().NowMenuScene()->ChildMenu<MenuBonusCtrl>();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null
        // screen.
        ASSERT_TRUE(screen);
    }

    void Show(std::vector<UserBonusData> campaigns)
    {
        // The callback holds its own share of the counter instead of `this`, so a late call still
        // has a live counter to raise.
        screen->SetData({.bonusDataList = std::move(campaigns)}, [ends = ends] { ++*ends; });
        screen->Open();
    }

    // Taps the day's dialog away, once it says `title`.
    void TapDialog(std::string_view title)
    {
        Expect(PresentDialog, title);
        Tap("Img_Cmn_Window_White_000/ButtonTap");
        // Today's dialog and the next day's share one path. The first has to be gone before
        // another call looks for its title there, or that call could meet the old dialog.
        Gone(std::string(PresentDialog) + "/anchor_main");
    }

    // Once the hint shows that it takes a tap.
    void TapList()
    {
        Wait("anchor_LoginBonus/anim_main/Asset_DiaLogBG/anim_brink");
        Tap("anchor_LoginBonus/anim_main/Asset_DiaLogBG");
    }

    // Returns after the first callback and would not notice a second one; tests that need exactly
    // one check `*ends` themselves.
    void WaitForBonusEnd()
    {
        WaitUntil("the end of the bonuses", [this] { return *ends > 0; });
    }

    MenuBonusCtrl::BonusList& List() { return Layout<MenuBonusCtrl::BonusList>(BonusType::List); }

    template <class Page>
    Page& Layout(BonusType type)
    {
        // A cast to a reference throws std::bad_cast on the wrong layout type, so a mismatch fails
        // the test here instead of handing out a bad page.
        return dynamic_cast<Page&>(*screen->LayoutOf(type));
    }

    Ref<MenuBonusCtrl> screen;
    std::shared_ptr<int> ends = std::make_shared<int>(0);
};

// Day 7 of 7 is odd and gives 700 money. Because the campaign loops, the next reward is that of
// day 1, so the second dialog says 100.
TEST_F(LoginBonusTest, ALoopingListOnItsLastDayOffersTheFirstDayNext)
{
    Show({Campaign(BonusType::List, 7, 7, true)});
    EXPECT_TRUE(screen->VoiceBankName().ends_with("_LOGIN_BONUS"));
    Expect("anchor_LoginBonus/anim_main", "7日目");
    Wait("anchor_LoginBonus/anim_main/Asset_DiaLogBG/anim_brink");
    Sleep(0.5);
    Shot("login-bonus-list.png");
    TapList();
    Expect(PresentDialog, "700");
    Sleep(0.5);
    Shot("login-bonus-today.png");
    TapDialog("今日のボーナス");
    Expect(PresentDialog, "100");
    TapDialog("明日のボーナス");
    // Items count from 0, so index 0 is day 1, marked as next although day 7 was just received.
    EXPECT_EQ(List().Items()[0].State(), MenuBonusCtrl::BonusList::BonusItem::IconState::Next);
    WaitForBonusEnd();
    EXPECT_FALSE(Wait("Canvas_LoginBonus")->Find("anchor_black")->IsActiveSelf());
}

// The same day 7 of 7 as in the looping test, but without the loop there is no second dialog: one
// tap on today's leads to the end.
TEST_F(LoginBonusTest, AListThatDoesNotRepeatEndsOnItsLastDay)
{
    Show({Campaign(BonusType::List, 7, 7)});
    TapList();
    TapDialog("今日のボーナス");
    WaitForBonusEnd();
    EXPECT_EQ(*ends, 1);
    // Gives a second callback half a second to show itself before the count is checked again.
    Sleep(0.5);
    EXPECT_EQ(*ends, 1);
}

// The first campaign has a single entry and its text names no day; the second has five and says it
// is day 3. Both use the same layout path, so the text is what tells them apart.
TEST_F(LoginBonusTest, ASingleRewardSaysWhichDayItIsWhenThereAreSeveral)
{
    Show({Campaign(BonusType::Single, 1, 1), Campaign(BonusType::Single, 3, 5)});
    Expect("anchor_SpecialLoginBonus/anim_main/Asset_DiaLogBG/Text_Description", "報酬を獲得しました！");
    Expect("anchor_SpecialLoginBonus/anim_main/Asset_DiaLogBG/Dialog_Widget", "銭 ×100個");
    Sleep(1.2);
    Tap("anchor_SpecialLoginBonus/anim_main/Asset_DiaLogBG");
    Expect("anchor_SpecialLoginBonus/anim_main/Asset_DiaLogBG/Text_Description", "3日目の報酬を獲得しました！");
    Sleep(1.2);
    Shot("login-bonus-single.png");
    Tap("anchor_SpecialLoginBonus/anim_main/Asset_DiaLogBG");
    WaitForBonusEnd();
}

// Day 25 lies past the twenty stamped days, so there is no item for today and the card goes on to
// wait for its close button. The line about day 21 onwards takes its reward from the last entry:
// day 30 is even, so it is the item, 30 × 100 = 3000 of them.
TEST_F(LoginBonusTest, AMonthPastItsTwentiethDayHasNoStampAndNamesItsLastReward)
{
    Show({Campaign(BonusType::Monthly, 25, 30)});
    TapDialog("今日のボーナス");
    TapDialog("次のボーナス");
    Expect("anchor_MonthlyLoginBonus", "21日目からは毎日「紅の勾玉」を3000個お届けします");
    auto& month = Layout<MenuBonusCtrl::BonusMonthly>(BonusType::Monthly);
    EXPECT_EQ(month.TodayItem(), nullptr);
    EXPECT_EQ(month.CurrentStep(), MenuBonusCtrl::BonusStampCard::Step::Wait);
    Tap("anchor_MonthlyLoginBonus/anim_Login_Buttonset/ButtonClose");
    WaitForBonusEnd();
}

TEST_F(LoginBonusTest, AStampCardStampsTodayAndWaitsForItsCloseButton)
{
    UserBonusData monthly = Campaign(BonusType::Monthly, 5, 20);
    // Index 6 is day 7, which would otherwise be 700 money.
    monthly.bonusDetailList[6].presentData->SetData(GameDefine::EPresentType::Accessory, "ACS_0001_01", "", 1);
    Show({monthly, Campaign(BonusType::Comeback, 7, 7)});
    auto& month = Layout<MenuBonusCtrl::BonusMonthly>(BonusType::Monthly);
    // The item states below are those of the moment when the stamp is down and today's dialog is
    // due, so the test waits for that step first.
    WaitUntil("the stamp", [&] { return month.CurrentStep() == MenuBonusCtrl::BonusStampCard::Step::ToDay_Dialog; });
    // With day 5 reached, index 3 (day 4) is already received, index 4 is today's, and the days
    // after it count as next right up to index 19, the last one.
    EXPECT_EQ(month.Items()[3].State(), MenuBonusCtrl::BonusItem::IconState::Get);
    EXPECT_EQ(month.Items()[4].State(), MenuBonusCtrl::BonusItem::IconState::NowGet);
    EXPECT_EQ(month.Items()[5].State(), MenuBonusCtrl::BonusItem::IconState::Next);
    EXPECT_EQ(month.Items()[19].State(), MenuBonusCtrl::BonusItem::IconState::Next);
    Gone("anchor_MonthlyLoginBonus/anim_Login_Buttonset/Login_Text");
    // An accessory shows whose it is.
    Wait("Contents/Asset_LoginBonusItem (6)/Image_MiniChara");
    // Index 5 is day 6, an ordinary item, so its cell has no character.
    Gone("Contents/Asset_LoginBonusItem (5)/Image_MiniChara");
    TapDialog("今日のボーナス");
    TapDialog("次のボーナス");
    Sleep(0.5);
    Shot("login-bonus-monthly.png");
    Tap("anchor_MonthlyLoginBonus/anim_Login_Buttonset/ButtonClose");

    // On the last day of coming back there is no next reward.
    TapDialog("今日のボーナス");
    auto& comeback = Layout<MenuBonusCtrl::BonusComeback>(BonusType::Comeback);
    // Day 7 of 7 brings just the one dialog; after it the card rests in its waiting step, where
    // the close button ends it.
    WaitUntil("the close button", [&] { return comeback.CurrentStep() == MenuBonusCtrl::BonusStampCard::Step::Wait; });
    Sleep(0.5);
    Shot("login-bonus-comeback.png");
    Tap("anchor_ComebackLoginBonus/anim_Login_Buttonset/ButtonClose");
    WaitForBonusEnd();
}

TEST_F(LoginBonusTest, OnlyTheCampaignsThatGaveSomethingAreShown)
{
    UserBonusData later = Campaign(BonusType::Single, 1, 1);
    later.recvBonusCount = 0;
    Show({Campaign(BonusType::Single, 1, 1), Campaign(BonusType::Single, 2, 2), later});
    for (int shown = 0; shown < 2; ++shown) {
        // Both campaigns use the same path, so the index is what shows that the tap will meet the
        // next one and not the one just closed.
        WaitUntil("the next campaign", [&] { return screen->ShowIndex() == shown; });
        Sleep(1.2);
        Tap("anchor_SpecialLoginBonus/anim_main/Asset_DiaLogBG");
    }
    WaitForBonusEnd();
    EXPECT_EQ(screen->ShowIndex(), 1);
}

// Five campaigns are skipped before one is shown: an unknown direction type, a list of 5 entries
// and a comeback card of 9 where the other tests use 7, a month at day 20 with 12 entries, and a
// single reward at day 4 with 3.
TEST_F(LoginBonusTest, ACampaignThatDoesNotFitItsLayoutIsPassedOver)
{
    UserBonusData unknownLayout = Campaign(BonusType::Single, 1, 1);
    unknownLayout.directionType = 7;
    Show({unknownLayout, Campaign(BonusType::List, 3, 5), Campaign(BonusType::Monthly, 20, 12),
          Campaign(BonusType::Comeback, 9, 9), Campaign(BonusType::Single, 4, 3), Campaign(BonusType::Single, 2, 2)});
    // The index counts the skipped campaigns too: the one that fits is sixth in the list, hence 5.
    WaitUntil("the one that fits", [&] { return screen->ShowIndex() == 5; });
    Sleep(1.2);
    Tap("anchor_SpecialLoginBonus/anim_main/Asset_DiaLogBG");
    WaitForBonusEnd();
}

// An empty list must still run the callback, once, or whoever waits for the end would wait
// forever.
TEST_F(LoginBonusTest, NothingToShowEndsAtOnce)
{
    Show({});
    WaitForBonusEnd();
    EXPECT_EQ(*ends, 1);
}

TEST_F(LoginBonusTest, TheReplyKeepsTheCampaignsWithDaysInTheirOrderOfDisplay)
{
    ResponseBonus reply;
    // The first element spells out the tuple type, which the bare braces after it take on.
    for (const auto& [id, type, days] :
         {std::tuple{"A", 0, 3}, {"B", 1, 1}, {"C", 2, 0}, {"D", 3, 2}, {"E", 2, 5}, {"F", 9, 1}, {"G", 0, 1}})
        reply.bonus_list.push_back({.bonus_master_id = id, .direction_type = type, .days = days});
    reply.bonus_list[0].bonus_detail_list.push_back({});
    reply.bonus_list[0].bonus_detail_list[0].mail_attachment_type = "game_money";
    reply.bonus_list[0].bonus_detail_list[0].mail_attachment_num = 300;

    UserBonus bonus;
    bonus.SetData(reply);
    std::string order;
    for (const UserBonusData& campaign : bonus.bonusDataList)
        order += campaign.bonusMasterId;
    // C has no days and is dropped. The rest go by direction type in the order 2, 3, 0, 1, with
    // the unknown 9 last: E, D, A and G, B, F. A and G share type 0 and stand as they did in the
    // reply.
    EXPECT_EQ(order, "EDAGBF");
    // Index 2 is A, the campaign that was given the 300 money above, so the details have moved
    // along with their campaign.
    EXPECT_EQ(bonus.bonusDataList[2].bonusDetailList.at(0).presentData->PresentNum(), 300);
}

} // namespace
} // namespace VQX::Menu
