/*
 * Drives the windows that stand between the player and a quest: what is lacking, what will be
 * spent, and the shop for keys. A test sets meters, items or money, starts a window as a task
 * through GameManager, checks its texts by their object paths and then answers it with a tap. The
 * window's callback fills an Outcome, which is read after the answer. SetUp gives the three
 * stamina meters known numbers, and many expected texts are those numbers. Meters can also be
 * refreshed while a window waits, and the window must follow.
 */
#include "engine/canvas/RectTransform.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/ui/menu/dialogs/quests/SysCmnQuestConsumptionWindow.h"
#include "game/ui/menu/dialogs/quests/SysCmnQuestKeyProductWindow.h"
#include "game/ui/menu/dialogs/quests/SysCmnQuestShortageWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using Shortage = SysCmnQuestShortageWindow;
using Consumption = SysCmnQuestConsumptionWindow;
using KeyShop = SysCmnQuestKeyProductWindow;

constexpr const char* Lantern = "OITEM_EV_0000";
constexpr const char* Key = "OITEM_KY_0000";
// A button that another's hiding moves is tapped where it has moved to.
constexpr float LaidOutSeconds = 0.1F;

class QuestDialogs : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        UserData& player = GameManager::GetUserData();
        // The meters hold 3, 1 and 2, all different, so the number that a window shows tells which
        // meter it read.
        player.QuestStaminaData().RefreshFromServer(3, 50, {}, {}, true);
        player.PvEStaminaData().RefreshFromServer(1, 5, {}, {}, true);
        player.RaidStaminaData().RefreshFromServer(2, 3, {}, {}, true);
    }

    // The rows share their pattern's name: this gives one a name of its own.
    std::string NameRow(std::size_t index, const std::string& name)
    {
        const auto rows =
            Wait("Dialog_Buy/Scroll View/Viewport/Content")->GetComponent<RectTransform>()->ActiveChildRects();
        // An index past the active rows throws, so the row has to be on screen already. The name
        // comes back so that a caller can build a path from it in one expression.
        rows.at(index)->GetGameObject()->SetName(name);
        return name;
    }

    Color DailyLeftColour() { return Wait("UseNum/ValueObj/leftValue")->GetComponent<TextEx>()->BodyTextColor(); }
};

TEST_F(QuestDialogs, AShortageComparesWhatIsHeldWithWhatIsNeededAndOffersARecoveryWhereThereIsOne)
{
    using enum Shortage::ETarget;
    // The used and maximum columns go into recoveryStaminaCountNow and recoveryStaminaCountMax.
    // For PvEStamina a maximum of -1 means no daily limit, 0 means no recovery at all, 5 of 5 is
    // used up and 3 of 5 leaves two. A body may be just a part of the text shown.
    const struct {
        Shortage::ETarget target;
        int used;
        int maximum;
        const char* held;
        const char* body;
        bool offersRecovery;
        const char* picture;
    } cases[] = {
        {QuestStamina, 0, 0, "3", "スタミナが足りません。\nスタミナを回復しますか？", true, "quest"},
        {RaidStamina, 0, 0, "2", "討伐スタミナが足りません。", true, "raid"},
        {Item, 0, 0, "0", "祭の提灯が足りません。", false, "item"},
        {PvEStamina, 0, -1, "1", "を回復しますか？", true, "pve-unlimited"},
        {PvEStamina, 0, 0, "1", "回復するまでお待ちください。", false, "pve-none"},
        {PvEStamina, 5, 5, "1", "本日はこれ以上回復できません。", false, "pve-used-up"},
        {PvEStamina, 3, 5, "1", "を回復しますか？", true, "pve-two-left"},
    };
    // Takes away as many lanterns as the player holds, so that the Item case can expect 0.
    GameManager::GetUserData().AddNum_Item_ByMasterID(Lantern,
                                                      -GameManager::GetUserData().GetItemHaveNum_ByMasterID(Lantern));
    for (const auto& [target, used, maximum, held, body, offersRecovery, picture] : cases) {
        // A new Outcome for each case keeps the answer of the case before from passing for this
        // one.
        const Outcome<Shortage::Result> answer;
        const TaskHandle run = GameManager::CreateQuestShotageWindow({.compareTarget = target,
                                                                      .itemMasterID = Lantern,
                                                                      .needNum = 12,
                                                                      .recoveryStaminaCountNow = used,
                                                                      .recoveryStaminaCountMax = maximum,
                                                                      .endCallBack = answer.Setter()});
        Expect("Dialog_Compare_000/Text_Dialog_Text_000", body);
        Expect("Current/Text_Curren_Num", held);
        Expect("Necessary/Text_Curren_Num", "12");
        // Only a limited PvEStamina shows a daily count. With 3 of 5 used it reads 2 and 5 in the
        // default colour; with 5 of 5 it reads 0 and 5 in the shortage colour. With a maximum of 0
        // or -1 the whole block is gone.
        const bool countsDays = target == PvEStamina && maximum > 0;
        if (countsDays) {
            Expect("UseNum/ValueObj/leftValue", std::to_string(maximum - used));
            Expect("UseNum/ValueObj/rightValue", std::to_string(maximum));
            EXPECT_EQ(DailyLeftColour(), used < maximum ? UIDefine::DEFAULT_FONT_COLOR : UIDefine::SHORTAGE_FONT_COLOR);
        } else {
            Gone("UseNum");
        }
        // With nothing to offer, the window has a single way out, and its label changes from a
        // refusal to a plain close.
        if (!offersRecovery) {
            Gone("Button_Yes");
            Expect("Button_No", "閉じる");
        }
        Answer(run, offersRecovery ? "Button_Yes" : "Button_No",
               std::string("window-quest-shortage-") + picture + ".png");
        // Only Button_Yes counts as an answer. Closing a window that had nothing to offer is a
        // cancel too.
        EXPECT_EQ(answer->isCancel, !offersRecovery) << picture;
    }
}

TEST_F(QuestDialogs, ClearingAShortageKeepsItsTarget)
{
    Shortage::Settings settings{
        .compareTarget = Shortage::ETarget::PvEStamina, .needNum = 4, .recoveryStaminaCountMax = 3};
    // Clear sets the daily maximum to -1, not 0. The difference matters, because 0 would mean that
    // no recovery is possible.
    settings.Clear();
    EXPECT_EQ(settings.compareTarget, Shortage::ETarget::PvEStamina);
    EXPECT_EQ(settings.recoveryStaminaCountMax, -1);
    EXPECT_EQ(settings.needNum, 0);
}

TEST_F(QuestDialogs, AConsumptionNamesEachLineAndStandsInForALineWithoutATarget)
{
    const Outcome<Consumption::Result> answer;
    // The second line names an item that does not exist. The window must still open, with 0 held
    // and the general word for an item as its label.
    TaskHandle run = GameManager::CreateCmnQuestConsumptionWindow({.Target_00 = Consumption::ETarget::RaidStamina,
                                                                   .ConsumptionValue_00 = 1,
                                                                   .Target_01 = Consumption::ETarget::Item,
                                                                   .ConsumptionValue_01 = 2,
                                                                   .itemMasterID_01 = "OITEM_NO_SUCH",
                                                                   .endCallback = answer.Setter()});
    // The left value is what the quest takes and the right one what is held: 1 of the 2 raid
    // stamina from SetUp.
    Expect("Current/ValueObj/leftValue", "1");
    Expect("Current/ValueObj/rightValue", "2");
    Expect("Current/Text_Current_Text", "必要な討伐スタミナ");
    Expect("Necessary/ValueObj/rightValue", "0");
    Expect("Necessary/Text_Current_Text", "必要なアイテム");
    Answer(run, "Button_Yes", "window-quest-consumption.png");
    EXPECT_FALSE(answer->isCancel);

    // Target_01 is left unset. The question then reads 01 where the second name would stand, and
    // the block for the second line is hidden.
    Consumption::Settings alone{.Target_00 = Consumption::ETarget::QuestStamina, .ConsumptionValue_00 = 12};
    alone.endCallback = answer.Setter();
    run = GameManager::CreateCmnQuestConsumptionWindow(alone);
    Expect("Text_Dialog_Text_000", "スタミナと01を使って");
    Gone("Necessary");
    Answer(run, "Button_No");
    EXPECT_TRUE(answer->isCancel);
}

// After a login no reply has told the quest meter anything: its 0 is not what she holds.
TEST_F(QuestDialogs, AConsumptionShowsOnlyWhatTheQuestTakesOfAMeterThatNoReplyHasFilled)
{
    UserStaminaData& meter = GameManager::GetUserData().QuestStaminaData();
    // Undoes the refresh to 3 of 50 in SetUp, which counts as a reply and would make the window
    // show a held number.
    meter.Init();
    const Consumption::Settings settings{.Target_00 = Consumption::ETarget::QuestStamina,
                                         .ConsumptionValue_00 = 4,
                                         .Target_01 = Consumption::ETarget::Item,
                                         .ConsumptionValue_01 = 1,
                                         .itemMasterID_01 = Key};
    TaskHandle run = GameManager::CreateCmnQuestConsumptionWindow(settings);
    Expect("Current/ValueObj/leftValue", "4");
    Gone("Current/ValueObj/slash");
    EXPECT_EQ(Wait("Current/ValueObj/rightValue")->GetComponent<TextEx>()->BodyText(), "");
    // The item line keeps its slash, since an item's count does not come from the meter.
    Wait("Necessary/ValueObj/slash");
    Answer(run, "Button_No", "window-quest-consumption-unfilled.png");

    // One refresh is enough for the next window to show both numbers. The settings are the same as
    // before, so only the meter's state makes the difference.
    meter.RefreshFromServer(30, 50, {}, {}, true);
    run = GameManager::CreateCmnQuestConsumptionWindow(settings);
    Wait("Current/ValueObj/slash");
    Expect("Current/ValueObj/rightValue", "30");
    Answer(run, "Button_No");
}

// The meters fill while a question waits, the program's time in the background included; one that has filled to
// the need leaves nothing to ask.
TEST_F(QuestDialogs, TheStaminaThatAQuestionSaysIsHeldFollowsItsMeterUntilItIsAnswered)
{
    // This has to be a reference: refreshing a copy would not reach the meter that the window
    // follows.
    UserStaminaData& meter = GameManager::GetUserData().QuestStaminaData();
    const Outcome<Shortage::Result> answer;
    const TaskHandle shortage = GameManager::CreateQuestShotageWindow(
        {.compareTarget = Shortage::ETarget::QuestStamina, .needNum = 12, .endCallBack = answer.Setter()});
    Expect("Current/Text_Curren_Num", "3");
    const auto held = [this] { return Wait("Current/Text_Curren_Num")->GetComponent<TextController>(); };
    // The need is 12, so 11 is the last number that still falls short and 12 the first that covers
    // it. The colour must change exactly between the two.
    meter.RefreshFromServer(11, 50, {}, {}, true);
    Expect("Current/Text_Curren_Num", "11");
    EXPECT_EQ(held()->TextColor(), UIDefine::SHORTAGE_FONT_COLOR);
    meter.RefreshFromServer(12, 50, {}, {}, true);
    Expect("Current/Text_Curren_Num", "12");
    EXPECT_EQ(held()->TextColor(), held()->BaseTextColor());
    // Covered: nothing is left to recover.
    Expect("Dialog_Compare_000/Text_Dialog_Text_000", "スタミナが回復しました。");
    Gone("Button_Yes");
    Expect("Button_No", "閉じる");
    // Falling below the need again brings back the question, the refusing label and the shortage
    // colour, so the window cannot treat being covered as final.
    meter.RefreshFromServer(10, 50, {}, {}, true);
    Expect("Dialog_Compare_000/Text_Dialog_Text_000", "スタミナが足りません。");
    Expect("Button_No", "いいえ");
    EXPECT_EQ(held()->TextColor(), UIDefine::SHORTAGE_FONT_COLOR);
    // Covered once more before the answer: leaving a question that has settled itself still
    // reports a cancel, as there was nothing to agree to.
    meter.RefreshFromServer(12, 50, {}, {}, true);
    Answer(shortage, "Button_No", "window-quest-shortage-covered.png");
    EXPECT_TRUE(answer->isCancel);

    // The league's daily count goes with its question.
    const TaskHandle league = GameManager::CreateQuestShotageWindow(
        {.compareTarget = Shortage::ETarget::PvEStamina, .needNum = 2, .recoveryStaminaCountMax = 3});
    // The count has to be seen first. Otherwise the check that it is gone could pass before the
    // window has shown it at all.
    Wait("UseNum");
    // SetUp left this meter at 1, and the need is 2, so this refresh just covers it.
    GameManager::GetUserData().PvEStaminaData().RefreshFromServer(2, 5, {}, {}, true);
    Gone("UseNum");
    Gone("Button_Yes");
    Sleep(LaidOutSeconds);
    Answer(league, "Button_No");

    const TaskHandle consumption =
        GameManager::CreateCmnQuestConsumptionWindow({.Target_00 = Consumption::ETarget::QuestStamina,
                                                      .ConsumptionValue_00 = 4,
                                                      .Target_01 = Consumption::ETarget::Item,
                                                      .ConsumptionValue_01 = 1,
                                                      .itemMasterID_01 = Key});
    // 12 is what the last refresh in the shortage part above left in the meter.
    Expect("Current/ValueObj/rightValue", "12");
    meter.RefreshFromServer(30, 50, {}, {}, true);
    Expect("Current/ValueObj/rightValue", "30");
    // Only the held number moves with the meter; what the quest takes stays at 4.
    Expect("Current/ValueObj/leftValue", "4");
    Answer(consumption, "Button_No");
}

TEST_F(QuestDialogs, TheKeyShopAnswersWithTheProductTappedOrWithNone)
{
    questKeyShopList products;
    products.quest_key_shop_list = {
        {.quest_key_shop_master_id = "KEY_SHOP_A",
         .quest_key_shop_name = "灯籠の鍵 1本",
         .need_num = 30,
         .item_master_id = Key,
         .item_num = 1},
        {.quest_key_shop_master_id = "KEY_SHOP_B",
         .quest_key_shop_name = "灯籠の鍵 5本",
         .need_num = 120,
         .item_master_id = Key,
         .item_num = 5},
    };
    // Enough for either product, the dearer of which costs 120, so no purchase is held back for
    // want of money.
    GameManager::GetUserData().SetZelvoMoney(150);
    const Outcome<KeyShop::Result> answer;
    TaskHandle run =
        GameManager::CreateCmnQuestKeyShopWindow({.questKeyList = products, .endCallBack = answer.Setter()});
    Expect("Asset_Full/Text_Num00", "150");
    // Both rows contain a Button_Buy. A name of its own for the row makes the path to its button
    // unambiguous.
    NameRow(1, "Second");
    Expect("Second/Asset_BuyNum/Text_Num", "120");
    Play("sleep 0.5\nshot window-quest-key-shop.png");
    Answer(run, "Second/Button_Buy");
    ASSERT_TRUE(answer->shop);
    EXPECT_EQ(answer->shop->quest_key_shop_master_id, "KEY_SHOP_B");

    run = GameManager::CreateCmnQuestKeyShopWindow({.questKeyList = products, .endCallBack = answer.Setter()});
    // A new window builds new rows, so the name given in the earlier window is gone and the row is
    // named again.
    Answer(run, NameRow(0, "First") + "/Button_Buy");
    EXPECT_EQ(answer->shop->quest_key_shop_master_id, "KEY_SHOP_A");

    run = GameManager::CreateCmnQuestKeyShopWindow({.questKeyList = products, .endCallBack = answer.Setter()});
    Answer(run, "Button_Close");
    EXPECT_TRUE(answer->isCancel);
    // The answer still held KEY_SHOP_A from the run before, so closing has to empty the product as
    // well as set isCancel.
    EXPECT_FALSE(answer->shop);
}

} // namespace
} // namespace VQX::Menu
