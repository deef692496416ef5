/*
 * Plays sales through the sell screen against a test server and compares three things: what the
 * dialogs show, which sell calls arrive, and what the player owns afterwards. A test opens one
 * tab, waits for the selection step, taps a row and confirms. Sales that the screen itself turns
 * down must leave the server without a call, while a sale that the server refuses must leave money
 * and stock as they were. Player data is prepared before the tab is opened, so the list is built
 * from it.
 */
#include "game/core/define/Limits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/inventory/MenuSellList.h"
#include "game/ui/icons/items/UIItemListItem2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

#include <map>

namespace VQX::Menu {
namespace {

using TabType = SellMenuSettings::TabType;

constexpr const char* Lantern = "OITEM_EV_0000"; // 250 owned, sold for 10 each
constexpr const char* SellCall = "api/v1/itemshop/sell";
constexpr const char* ItemRows = "Scroll View_Item/Viewport/Content";
constexpr const char* CountButtons = "Dialog_Sale03/Asset_Kaisu/";
constexpr const char* ItemDialog = "Canvas_Sale03/anchor_main/anim_main/Img_Cmn_Window_White_000/";

class SellListTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        LogIn();
        // Sales are server calls, so the tests need an open session besides a logged-in player.
        Testing::ServerTest::OpenSession();
    }

    void OpenTab(TabType tab) { OpenMenu(EMenuType::SellItem, {SellMenuSettings{.tabType = tab}}); }
    // Dereferences the result of the cast, so it may be called only while the sell screen is the
    // current one.
    static MenuSellList& Screen() { return *Root().NowMenuScene().As<MenuSellList>(); }
    static UserData& Player() { return GameManager::GetUserData(); }
    // The sack must hold a record of the item, as it does for the lantern.
    static int Owned(const char* item) { return Player().ItemSack().GetDataByMasterID(item)->Num(); }

    void WaitForSelection()
    {
        // In this step the list takes taps. The tests wait for it after opening a tab and again
        // after a dialog has closed.
        WaitUntil("the selection", [] { return Screen().Step() == MenuSellList::EStep::SelectItem_Main; });
    }

    // Rows are recycled: the one that shows the item is found by its record.
    void TapItem(const char* masterId)
    {
        const Ref<GameObject> rows = Wait(ItemRows);
        for (const Ref<GameObject>& row : rows->Children()) {
            const auto view = row->GetComponent<UIItemListItem2>();
            // Rows that are switched off or have no record are passed over, since a recycled row
            // may still exist while it shows nothing.
            if (row->IsActiveSelf() && view && view->ItemData() && view->ItemData()->MasterItemID() == masterId) {
                Tap(fmt::format("{}/{}", ItemRows, row->Name()));
                return;
            }
        }
        ADD_FAILURE() << masterId << " is not listed";
    }

    // The dialog opens with a count of 1, so n presses choose n + 1: 6 presses give 7.
    void ChooseCount(int pressesOfPlus)
    {
        for (int i = 0; i < pressesOfPlus; ++i)
            Tap(std::string(CountButtons) + "Button_plus");
    }
};

TEST_F(SellListTest, AnItemSaleBeyondTheCapIsRefusedUnsentAndACountOfSevenIsSoldOnce)
{
    // Leaves room for 1000. All 250 lanterns at 10 each come to 2500 and break the cap, while 7 of
    // them come to 70 and fit.
    Player().SetGameMoney(GameDefine::GAME_MONEY_LIMIT - 1000);
    OpenTab(TabType::Item);
    WaitForSelection();
    const int owned = Owned(Lantern);

    TapItem(Lantern);
    Tap(std::string(CountButtons) + "Button_max");
    Expect(std::string(ItemDialog) + "Asset_saleTotalData", std::to_string(owned * 10));
    Tap("Canvas_Sale03/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Decide", "銭の所持数が上限を超える");
    Sleep(0.5);
    Shot("sell-over-limit.png");
    Tap("Canvas_Cmn_Dialog_000_Decide/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No");
    WaitForSelection();
    EXPECT_TRUE(Server().CallsTo(SellCall).empty());
    EXPECT_EQ(Player().GameMoney(), GameDefine::GAME_MONEY_LIMIT - 1000);

    // The refusal ended the first dialog, so the item is tapped again. The count starts from 1
    // once more, not from the maximum chosen before.
    TapItem(Lantern);
    ChooseCount(6);
    Sleep(0.5);
    Shot("sell-item-count.png");
    // The count is shown with three digits, hence the leading zeros.
    Expect(std::string(ItemDialog) + "Dialog_Widget/Dialog_Sale03/Asset_SelectNum", "007");
    Tap(std::string(ItemDialog) + "ButtonView/Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_PossessionResource", "売却しました");
    const auto calls = Server().CallsTo(SellCall);
    // An assertion and not an expectation, because the lines below read the first call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].json["sell_user_item_list"][0]["num"].AsInt(), 7);
    EXPECT_EQ(calls[0].json["sell_price"].AsInt(), 70);
    EXPECT_EQ(calls[0].json["sell_user_amulet_ids"].Items().size(), 0u) << "empty lists are sent";
    EXPECT_EQ(Owned(Lantern), owned - 7);
    EXPECT_EQ(Player().GameMoney(), GameDefine::GAME_MONEY_LIMIT - 1000 + 70);
}

// A sum that 32 bits would wrap below zero must still meet the cap, and the dialog shows it whole.
TEST_F(SellListTest, ATotalBeyondThirtyTwoBitsIsShownWholeAndRefusedAtAnyMoney)
{
    // 900 lanterns at this price come to 2'250'000'000, above the largest signed 32-bit value of
    // 2'147'483'647. Wrapped, the sum would be -2'044'967'296 and would slip under the cap.
    GameManager::GetMasterData_Item(Lantern)->SellPrice = 2'500'000;
    // Adds only the difference, so that exactly 900 are owned whatever the sample holds: with 250
    // there, 650 are added.
    Player().ItemSack().AddNumByMasterID(Lantern, 900 - Owned(Lantern));
    // With no money at all, the price alone has to break the cap.
    Player().SetGameMoney(0);
    OpenTab(TabType::Item);
    WaitForSelection();

    TapItem(Lantern);
    Tap(std::string(CountButtons) + "Button_max");
    Expect(std::string(ItemDialog) + "Asset_saleTotalData", "2250000000");
    Tap(std::string(ItemDialog) + "ButtonView/Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Decide", "銭の所持数が上限を超える");
    EXPECT_TRUE(Server().CallsTo(SellCall).empty());
    EXPECT_EQ(Owned(Lantern), 900);
    EXPECT_EQ(Player().GameMoney(), 0);
}

TEST_F(SellListTest, ARefusedSaleKeepsTheSelectionAndChangesNothing)
{
    // Set before the sale, so that the sell call is answered with this error. The dialog is
    // expected to show the body text of the reply.
    Server().SetReply(
        SellCall,
        R"({"return_status": 422, "error_data": {"title": "エラー", "body": "売却額が違います。", "buttonBitFlag": 8}})");
    OpenTab(TabType::Amulet);
    WaitForSelection();
    const int amulets = Player().AmuletSack().DataNum();
    Tap("Scroll View_Gohu/Viewport/Content/4");
    Tap("Button_Decide");
    Tap("Canvas_Sale02/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes");
    Server().CallsTo(SellCall);
    Expect("Canvas_Cmn_Dialog_000_SelectVariable", "売却額が違います");
    Tap("ButtonView/Button_Close");
    WaitForSelection();
    EXPECT_EQ(Screen().Selection(TabType::Amulet).size(), 1u);
    EXPECT_EQ(Player().AmuletSack().DataNum(), amulets);
    // The player starts this test without money, so 0 means that nothing was paid out.
    EXPECT_EQ(Player().GameMoney(), 0);
}

} // namespace
} // namespace VQX::Menu

namespace VQX::Menu {
namespace {

// The sale is sent again after the failed attempt, and the player data follows the one that the server took.
TEST_F(SellListTest, ASaleWhoseFirstAttemptFailsIsAppliedOnceAfterTheRetry)
{
    OpenTab(TabType::Amulet);
    WaitForSelection();
    const int amulets = Player().AmuletSack().DataNum();
    // Spoils one sell call only, so the second attempt gets a normal answer.
    Server().SpoilNext(SellCall, {.status = 503});
    Tap("Scroll View_Gohu/Viewport/Content/4");
    // The total is worked out from the current selection, so it has to be read before the sale.
    const std::int64_t price = Screen()._getSelectItemTotalMoney(TabType::Amulet);
    Tap("Button_Decide");
    Tap(std::string("Canvas_Sale02/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes"));
    Tap("Button_No"); // the retry
    Expect("Canvas_Cmn_Dialog_000_PossessionResource", "売却しました");
    // Two calls but one effect: the checks below allow for one price gained and one amulet gone.
    EXPECT_EQ(Server().CallsTo(SellCall).size(), 2u);
    EXPECT_EQ(Player().GameMoney(), price);
    EXPECT_EQ(Player().AmuletSack().DataNum(), amulets - 1);
    // The server's own record is checked too. A sale counted at both attempts would show there as
    // twice the price.
    Play(fmt::format("server has 1 user_mixed_data game_money {}", price));
}

} // namespace
} // namespace VQX::Menu

namespace VQX::Menu {
namespace {

// True when none of the four ties holds the card: a lock, a party preset, or an expedition under
// way or waiting. KeepEightMasters prefers such cards, because the test needs one that can be
// sold.
bool IsFree(const UserSupportCardData& card)
{
    return !card.IsLock() && !card.IsPartyPreset() && !card.IsExpedition_Doing() && !card.IsExpedition_Wait();
}

// Leaves the player one card of each of eight masters, and gives one of them that can be sold.
int KeepEightMasters()
{
    UserSupportCardSack& sack = GameManager::GetUserData().SupCardSack();
    // Ordered by master id, so the same sack gives the same eight masters on each run.
    std::map<std::string, std::shared_ptr<UserSupportCardData>> kept;
    for (const auto& card : sack.DataList()) {
        // Material cards get no slot here, so the second loop finds no match for them and drops
        // them all.
        if (card->IsMaterialCard_FromMaster())
            continue;
        auto& slot = kept[card->MasterCardID()];
        // The first card of a master takes the slot and gives it up only if it is tied and the
        // newcomer is free. Of a locked card followed by two free ones, the second card is kept.
        if (!slot || (!IsFree(*slot) && IsFree(*card)))
            slot = card;
    }
    // Cuts masters from the end of the order. If the sack has no more than the limit, nothing is
    // cut.
    while (kept.size() > GameDefine::PARTY_SUPPORT_MAX)
        kept.erase(std::prev(kept.end()));
    // The ids are gathered first and removed afterwards, because removing a card changes the list
    // that the loop walks.
    std::vector<int> dropped;
    for (const auto& card : sack.DataList()) {
        const auto found = kept.find(card->MasterCardID());
        // The second condition compares the records themselves, so further copies of a kept master
        // go as well.
        if (found == kept.end() || found->second != card)
            dropped.push_back(card->UserCardID());
    }
    for (const int id : dropped)
        sack.RemoveDataByID(id);
    for (const auto& [master, card] : kept) {
        if (IsFree(*card))
            return card->UserCardID();
    }
    // No kept card is free to be sold. The test asserts against this value.
    return 0;
}

TEST_F(SellListTest, SupportsThatWouldLeaveSevenMastersMeetTheLackOfMembersWindow)
{
    // The sack is reduced before the screen opens, so the list already shows the eight cards.
    // Selling one of them leaves seven masters.
    const int sold = KeepEightMasters();
    ASSERT_NE(sold, 0);
    OpenTab(TabType::Support);
    WaitForSelection();

    const Ref<GameObject> rows = Wait("Scroll View_Support/Viewport/Content");
    for (const Ref<GameObject>& row : rows->Children()) {
        const auto icon = row->GetComponentInChildren<UISupIcon2>();
        if (row->IsActiveSelf() && icon && icon->SupportData() && icon->SupportData()->UserCardID() == sold)
            Tap(fmt::format("Scroll View_Support/Viewport/Content/{}", row->Name()));
    }
    // Also fails if the card had no row in view, in which case the loop above tapped nothing.
    ASSERT_EQ(Screen().Selection(TabType::Support).size(), 1u);
    Tap("Button_Decide");
    Expect("Canvas_Cmn_Dialog_000_Decide", "8種類のサポート");
    Sleep(0.5);
    Shot("sell-lack-of-supports.png");
    Tap("Canvas_Cmn_Dialog_000_Decide/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No");
    WaitForSelection();
    EXPECT_EQ(Screen().Selection(TabType::Support).size(), 1u) << "the selection stays";
    EXPECT_TRUE(Server().CallsTo(SellCall).empty());
}

} // namespace
} // namespace VQX::Menu

namespace VQX::Menu {
namespace {

// The sword's detail window has no lock of its own in this edition; a sword that is locked meanwhile still leaves the
// selection once the window has closed.
TEST_F(SellListTest, ASwordLockedWhileItsDetailIsOpenLeavesTheSelection)
{
    OpenTab(TabType::Weapon);
    WaitForSelection();
    Tap("Scroll View_Okatana/Viewport/Content/1");
    ASSERT_EQ(Screen().Selection(TabType::Weapon).size(), 1u);
    const int id = Screen().Selection(TabType::Weapon).front().id;

    // A tap selected this row above; holding the same row opens its detail window.
    Hold("Scroll View_Okatana/Viewport/Content/1", 1);
    Wait("Canvas_Floating_okatana");
    // The lock is put on the record in the sack and not on the selection, so the screen has to
    // notice it by itself.
    Player().WeaponSack().GetDataByID(id)->SetIsLock(true);
    Tap("Button_Close");
    WaitUntil("the locked sword to leave the selection", [] { return Screen().Selection(TabType::Weapon).empty(); });
}

} // namespace
} // namespace VQX::Menu
