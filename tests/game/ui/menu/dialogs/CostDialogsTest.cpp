/*
 * Checks the dialogs that set a cost against the player's holdings, or that just show a holding.
 * SetUp fixes the amounts of money before each test, so that the numbers shown and the state of
 * the buttons can be predicted, while the item counts such as 10 and 250 come from the player data
 * as it stands. Most dialogs here are created through GameManager and answered by their run
 * handle. The coin shortage is loaded as a child of the current screen and driven by a script.
 */
#include "game/data/player/UserData.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/costs/SysCmnConsumptionDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnGameMoneyShortageDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnPossessionConfirmDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnShortageDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using Consumption = SysCmnConsumptionDialogWindow;
using Shortage = SysCmnShortageDialogWindow;

class CostDialogs : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        // The total is 120, of which 20 are paid, so 100 remain as the other part. The expected
        // texts below use all three numbers, and changing one amount here means changing them too.
        GameManager::GetUserData().SetZelvoMoney(120);
        GameManager::GetUserData().SetZelvoMoney_Pay(20);
        // More than the 1,500,000,000 spent below, yet still under 2,147,483,647, the largest
        // signed 32-bit value.
        GameManager::GetUserData().SetGameMoney(2'000'000'000);
    }
};

TEST_F(CostDialogs, SpendingIsRefusedOnlyWhenTheRightHoldingIsShort)
{
    using enum Consumption::UseType;
    // The expected text comes from GameMoney_Disp, because the amount displayed need not equal the
    // 2,000,000,000 stored.
    const std::string cappedMoney = std::to_string(GameManager::GetUserData().GameMoney_Disp());
    // A row names the kind of cost, the amount, whether Yes is enabled, the start of the message,
    // and the node that shows the holding with its text. A cost of 120 against 120 is still
    // affordable, so equality is enough. ZelvoMoney_Pay counts only the paid 20, so 50 is refused
    // although the total would cover it. Item and Ticket use the same holding of 10 and differ in
    // the counting word of the message.
    const struct {
        Consumption::UseType type;
        int cost;
        bool isAffordable;
        std::string message;
        std::string shownAt;
        std::string shown;
    } cases[] = {
        {ZelvoMoney_All, 120, true, "灯石を120個使って", "Asset_Simple/Text_Num00", "120"},
        {ZelvoMoney_ShowAll, 50, true, "灯石を50個使って", "Asset_Full/Text_Num01", "100"},
        {ZelvoMoney_Pay, 50, false, "有償の灯石を50個使って", "Asset_Full/Text_Num00", "20"},
        {GameMoney, 1'500'000'000, true, "1500000000銭を使って", "Asset_Simple/Text_Num00", cappedMoney},
        {Item, 11, false, "招集札を11個使って", "Asset_Simple/Text_Num00", "10"},
        {Ticket, 1, true, "招集札を1枚使って", "Asset_Simple/Text_Num00", "10"},
    };
    for (const auto& [type, cost, isAffordable, message, shownAt, shown] : cases) {
        const Outcome<Consumption::Result> answer;
        // The item ID is passed in every case. The money rows show that it does not leak into
        // their message or their amount.
        const TaskHandle run = GameManager::CreateCmnConsumptionWindow({.strTitle = "確認",
                                                                        .strAction = "所持枠を拡張しますか？",
                                                                        .strOption = "所持枠 50 → 55",
                                                                        .useNum = cost,
                                                                        .useType = type,
                                                                        .userItemMasterID = "OITEM_GC_0000",
                                                                        .isNotEnoughButtonDisableMode = true,
                                                                        .endCallBack = answer.Setter()});
        // The message, the action and the option are joined with line breaks in this order. The
        // option is matched only up to 所持枠 50.
        Expect("Dialog_Consumption_000", message + "\n所持枠を拡張しますか？\n所持枠 50");
        Expect(shownAt, shown);
        // With isNotEnoughButtonDisableMode set, a shortage disables Yes, so a row that is not
        // affordable can only be answered with No. That answer is reported as a cancel.
        EXPECT_EQ(Wait("Button_Yes")->GetComponent<ButtonController>()->IsEnable(), isAffordable);
        // The number of the type goes into the name, so that no row overwrites the picture of
        // another.
        Answer(run, isAffordable ? "Button_Yes" : "Button_No",
               "window-spend-" + std::to_string(static_cast<int>(type)) + ".png");
        EXPECT_EQ(answer->isCancel, !isAffordable);
    }
}

TEST_F(CostDialogs, AShortageComparesTheCostWithTheHolding)
{
    const Outcome<Shortage::Result> answer;
    TaskHandle run = GameManager::CreateCmnShortageWindow({.strTitle = "灯石不足",
                                                           .strMsg = "有償の灯石が足りません。\n購入しますか？",
                                                           .costNum = 50,
                                                           .costType = Shortage::CostType::ZelvoMoney_Pay,
                                                           .endCallBack = answer.Setter()});
    // The current amount is the paid 20 and not the total of 120, and its label says so with 有償.
    Play("expect Cost/Text_Num00 50\n expect Current/Text_Num00 20\n expect Current/Text_Label00 有償");
    Answer(run, "Button_No", "window-shortage.png");
    EXPECT_TRUE(answer->isPushLeft);

    // The form with one button: the left one is hidden and the right one carries its own text. The
    // outcome is used again, so the true from the first answer has to be overwritten for the last
    // check to hold.
    run = GameManager::CreateCmnShortageWindow({.strRightButton = "閉じる",
                                                .costNum = 12,
                                                .costType = Shortage::CostType::Item,
                                                .userItemMasterID = "OITEM_GC_0000",
                                                .isLeftButtonInvisible = true,
                                                .endCallBack = answer.Setter()});
    Play("expect Current/Text_Num00 10\n expect Button_Yes 閉じる\n gone Button_No");
    Answer(run, "Button_Yes");
    EXPECT_FALSE(answer->isPushLeft);
}

TEST_F(CostDialogs, APossessionIsShownUntilItIsClosed)
{
    const TaskHandle run =
        GameManager::CreateCmnPossessionConfirmWindow({.strTitle = "所持数の確認",
                                                       .strComment = "交換に使える祭の提灯の数です。",
                                                       .itemType = SysCmnPossessionConfirmDialogWindow::ItemType::Item,
                                                       .itemMasterID = "OITEM_EV_0000"});
    // No amount is passed in. The dialog looks up the holding of 250 by the item's ID.
    Expect("Text_totalCost", "250");
    Answer(run, "Button_Close", "window-possession.png");
}

TEST_F(CostDialogs, TheCoinShortageReportsOnceItHasClosed)
{
    using Dialog = SysCmnGameMoneyShortageDialogWindow;
    const Ref<MenuScene> screen = Root().NowMenuScene();
    // The scene, bundle and root object names come from the dialog's class. It is loaded inactive
    // and appears only with the call to Open below.
    WaitForEnd(screen->LoadChildMenu<Dialog>({.assetName = Dialog::SceneName,
                                              .bundleName = Dialog::BundleName,
                                              .addComponentObjectName = Dialog::RootObjectName,
                                              .sortOrder = 4000,
                                              .isLoadedNonActive = true}));
    const Ref<Dialog> dialog = screen->ChildMenu<Dialog>();

    const Outcome<bool> wasOpen;
    // The callback asks the dialog for its state at the moment of the report. A false value
    // therefore proves that it no longer counted as open when the callback ran.
    dialog->Open({.endCallback = [dialog, report = wasOpen.Setter()] { report(dialog->IsOpen()); },
                  .title_text = "限界突破",
                  .description_text = "銭が足りません。",
                  .nowMoney = 300,
                  .needMoney = 5000});
    EXPECT_TRUE(dialog->IsOpen());
    // Details_02 shows needMoney, not nowMoney. The script waits for it to vanish before the
    // outcome is read, as the outcome might still be empty right after the tap.
    Play("expect Details_02 5000\n sleep 0.5\n shot window-coin-shortage.png\n tap Button_Close\n gone Details_02");
    EXPECT_FALSE(*wasOpen);
}

} // namespace
} // namespace VQX::Menu
