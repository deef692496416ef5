/*
 * Checks how a list of mailed presents is split into those the player has room for and those over
 * a limit, and which buttons and message the limit dialog builds from that split. Mails pass
 * through the reply builder and a mail sack, CheckGetOverItem sorts them, and
 * OverItemDialog::Build reads the outcome. The limits are compared with the global player data, so
 * a test sets money and frames before it checks. The static helpers share one sack, which each
 * check refills.
 */
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/presents/ChackOverItemParam.h"
#include "game/menus/presents/OverItemDialog.h"
#include "tests/game/menus/presents/Mails.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using Testing::Mails::Mail;

class LimitCheckTest : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    static RecordList<UserRecvMailData> MailsOf(const std::vector<Mail>& mails)
    {
        sack.CreateRecvMailData(Testing::Mails::Reply(mails));
        return sack.GetRecvMailList(UserMailSack::ERecvMailFilter::None);
    }

    // Ids follow the order of the test's list from 1, so {3} means the third present.
    static std::vector<int> Ids(const RecordList<UserRecvMailData>& mails)
    {
        std::vector<int> ids;
        for (const auto& mail : mails)
            ids.push_back(mail->mailID);
        return ids;
    }

    static ChackOverItemParam Check(const std::vector<Mail>& mails, bool isGetOne = false)
    {
        ChackOverItemParam check;
        CheckGetOverItem(MailsOf(mails), check, isGetOne);
        return check;
    }

    static std::vector<std::string> Labels(const ChackOverItemParam& check)
    {
        std::vector<std::string> labels;
        for (const auto& button : OverItemDialog::Build(check).buttonInfoList)
            labels.push_back(button.label);
        return labels;
    }

    static inline UserMailSack sack;
};

TEST_F(LimitCheckTest, EachPresentCountsWithThoseBeforeIt)
{
    UserData& player = GameManager::GetUserData();
    UserWeaponSack& swords = player.WeaponSack();
    // Two free frames: swords 1 and 2 fit, and the third is over because the check counts the
    // earlier ones as already received.
    swords.SetFrameLevel(1, swords.Num() + 2);
    const Mail sword{.type = "weapon", .content = "SWD_0004"};
    ChackOverItemParam check = Check({sword, sword, sword});
    EXPECT_EQ(Ids(check.canRecvMailList), (std::vector{1, 2}));
    EXPECT_EQ(Ids(check.overMailList), (std::vector{3}));
    EXPECT_TRUE(check.IsOverExtensionItem());

    const std::string fresh = "OITEM_GC_0002";
    // With none held, 60,000 fit alone, but 60,000 + 60,000 = 120,000 do not, so only the second
    // mail is over.
    ASSERT_EQ(player.GetItemHaveNum_ByMasterID(fresh), 0);
    check =
        Check({{.type = "item", .content = fresh, .num = 60'000}, {.type = "item", .content = fresh, .num = 60'000}});
    EXPECT_EQ(Ids(check.overMailList), (std::vector{2}));
    EXPECT_TRUE(check.isOverItem);

    // 1,999,999,990 + 20 = 2,000,000,010 is over, while + 5 + 5 lands exactly on 2,000,000,000,
    // which is still allowed.
    player.SetGameMoney(1'999'999'990);
    EXPECT_TRUE(Check({{.type = "game_money", .num = 20}}).isOverGameMoney);
    EXPECT_FALSE(Check({{.type = "game_money", .num = 5}, {.type = "game_money", .num = 5}}).isOverGameMoney);
    // No sum wraps round, however large the amounts.
    EXPECT_TRUE(Check(Testing::Mails::Repeat({.type = "game_money", .num = 2'000'000'000}, 3)).isOverGameMoney);

    // Cards meet no limit in this check, so 500 of the same one all fit.
    check = Check(Testing::Mails::Repeat({.type = "unit_card", .content = "CARD_0001_01"}, 500));
    EXPECT_TRUE(check.overMailList.empty());
    EXPECT_FALSE(check.IsOverExtensionItem() || check.IsOverNonExtensionItem());
}

TEST_F(LimitCheckTest, AnItemWithoutIdEndsTheCheckWithWhatItHasFound)
{
    GameManager::GetUserData().SetGameMoney(1'999'999'990);
    // The second mail has no content, which ends the check there. The third has the same 20 coins
    // as the first, so it would be over as well, but it stays unexamined and is listed as
    // receivable.
    const ChackOverItemParam check =
        Check({{.type = "game_money", .num = 20}, {.type = "item"}, {.type = "game_money", .num = 20}});
    EXPECT_EQ(Ids(check.overMailList), (std::vector{1}));
    EXPECT_EQ(Ids(check.canRecvMailList), (std::vector{2, 3}));
}

TEST_F(LimitCheckTest, TheDialogNamesTheKindThatIsOver)
{
    UserWeaponSack& swords = GameManager::GetUserData().WeaponSack();
    swords.SetFrameLevel(1, swords.Num());
    GameManager::GetUserData().SetGameMoney(2'000'000'000);
    const Mail sword{.type = "weapon", .content = "SWD_0004"};
    const Mail coin{.type = "game_money", .num = 1};
    const Mail stone{.type = "item", .content = "OITEM_SB_0000", .num = 99'999};

    EXPECT_EQ(Labels(Check({sword}, true)), (std::vector<std::string>{"SellWeapon", "Close", "Shop"}));
    EXPECT_EQ(Labels(Check({stone}, true)), (std::vector<std::string>{"Close", "SellItem"}));
    EXPECT_EQ(Labels(Check({coin}, true)), (std::vector<std::string>{"Close"}));
    // Both kinds at once: the first present decides, and for all of them its kind gives the message.
    const ChackOverItemParam both = Check({coin, sword});
    // The coin comes first, so the sell and shop buttons for the full sword frames are not
    // offered; with the sword first they are.
    EXPECT_EQ(Labels(both), (std::vector<std::string>{"Close"}));
    EXPECT_EQ(OverItemDialog::Build(both).msgText, MenuText("PRESENT_OVER_EXTENSION_ITEM_COIN"));
    EXPECT_EQ(Labels(Check({sword, coin})), (std::vector<std::string>{"SellWeapon", "Close", "Shop"}));

    EXPECT_EQ(OverItemDialog::SellTabOf("SellAmulet"), SellMenuSettings::TabType::Amulet);
    EXPECT_EQ(OverItemDialog::SellTabOf("SellSupport"), SellMenuSettings::TabType::Support);
    EXPECT_EQ(OverItemDialog::SellTabOf("Shop"), std::nullopt);
}

} // namespace
} // namespace VQX::Menu
