/*
 * Drives the dialogs that list items, results, duplicates, stamina offers and tickets, and the one
 * that shows a single present. Some tests load a window once, open it with their own data and
 * dismiss it, which lets them open the same window twice. The others start a task through
 * GameManager and answer it with a tap; the window's callback then fills an Outcome that the test
 * reads. The lists are checked by counting the active children of the scroll content, so a test
 * must let the window settle before it counts.
 */
#include "engine/canvas/RectTransform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/gacha/UserGachaGroupData.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/ui/menu/dialogs/costs/SysCmnSelectTicketWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnStaminaRecoveryWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnGetPresentSingleWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnOverlapItemDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnResultDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/game/ui/menu/dialogs/KeptWindowTest.h"

namespace VQX::Menu {
namespace {

using GameDefine::EPresentType;
using ItemList = SysCmnItemListWithCommentDialogWindow;

class ListDialogs : public Testing::KeptWindowTest {
protected:
    std::vector<RectTransform*> Rows()
    {
        return Wait("Viewport/Content")->GetComponent<RectTransform>()->ActiveChildRects();
    }

    std::size_t RowsAfter(std::string_view button)
    {
        Tap(button);
        // Rows() counts at once and waits for no number, so the page gets time to turn first.
        Sleep(0.2f);
        return Rows().size();
    }

    Ref<ButtonController> Arrow(std::string_view button) { return Wait(button)->GetComponent<ButtonController>(); }
};

TEST_F(ListDialogs, ItemsAreShownFiveToAPage)
{
    const auto dialog = Load<ItemList>(ESysWindowType::ItemList_WithComment);
    std::vector<ItemList::ItemParam> items = {{EPresentType::Weapon, 1, "SWD_0013"},
                                              {EPresentType::ZelvoMoney, 50, ""},
                                              {EPresentType::GameMoney, 12000, ""}};
    // Keeps the three items above and appends nine copies of this one. Twelve items at five to a
    // page make pages of 5, 5 and 2, the numbers checked below.
    items.resize(12, {EPresentType::Item, 2, "OITEM_ST_0000"});
    dialog->Open(items, {ItemList::EDialogType::PresentItem, "受け取り完了", "次の品を受け取りました。"});
    Picture("window-items.png");
    Gone("Button_Kigae");
    // The first row is the weapon, whose count is 1.
    EXPECT_FALSE(Rows()[0]->Find("Text_Name/Text_Batsu")->IsActiveSelf());
    EXPECT_EQ(Rows().size(), 5u);
    EXPECT_FALSE(Arrow("Button_Arrow_L")->IsEnable()) << "no page before the first";
    EXPECT_EQ(RowsAfter("Button_Arrow_R"), 5u);
    EXPECT_TRUE(Arrow("Button_Arrow_L")->IsEnable());
    EXPECT_EQ(RowsAfter("Button_Arrow_R"), 2u);
    EXPECT_FALSE(Arrow("Button_Arrow_R")->IsEnable()) << "no page after the last";
    EXPECT_EQ(RowsAfter("Button_Arrow_L"), 5u);
    Dismiss(dialog, "Button_Close");

    // The same window opens again with nothing in it. Its one page is both the first and the last,
    // so both arrows must be off, and no row of the earlier list may remain.
    dialog->Open({}, {});
    EXPECT_EQ(Rows().size(), 0u);
    EXPECT_FALSE(Arrow("Button_Arrow_L")->IsEnable());
    EXPECT_FALSE(Arrow("Button_Arrow_R")->IsEnable()) << "one empty page";
}

TEST_F(ListDialogs, CostumesComeWithAButtonThatLeavesTheScreen)
{
    const auto dialog = Load<ItemList>(ESysWindowType::ItemList_WithComment);
    dialog->Open({{EPresentType::Costume, 1, "CST_0001_01"},
                  {EPresentType::Accessory, 1, "ACS_0001_03"},
                  {EPresentType::PoseItem, 1, "POSE_ITEM_01"}},
                 {ItemList::EDialogType::Costume, "衣装の獲得", "新しい衣装を手に入れました。"});
    Picture("window-costumes.png");
    // Has to be set before the tap, which leaves for a screen that may not be built.
    SetNotBuiltTolerated(true);
    Tap("Button_Kigae");
    Gone("Canvas_Blank");
}

TEST_F(ListDialogs, AResultShowsItsLastRowsOnly)
{
    const auto dialog = Load<SysCmnResultDialogWindow>(ESysWindowType::CmnResult);
    const Outcome<bool> closed;
    // The next Set replaces this row instead of adding to it: three rows are counted below, not
    // four.
    dialog->Set({.itemList = {{"古い行", 1, 2}}});
    dialog->Set({.strTitle = "ランクアップ",
                 .strText = "隊長ランクが上がりました！",
                 .itemList = {{"ランク", 12, 13}, {"スタミナ上限", 50, 52}, {"フレンド上限", 20, 21}},
                 .endCallBack = closed.SetterOf(true)});
    // Set only stores what to show. The window stays closed until OpenWindow, so it can be filled
    // in several calls.
    EXPECT_FALSE(dialog->IsOpen());
    dialog->OpenWindow();
    Picture("window-result.png");
    EXPECT_EQ(Rows().size(), 3u);
    Dismiss(dialog, "Button_Next");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(ListDialogs, DuplicatesShowWhatTheyBecame)
{
    // The three rewards turn into the same item and differ in what was received and in the
    // converted count, which may be 0.
    const auto rewardOf = [](const std::string& type, const std::string& content, int convertedCount) {
        ResponseRewardConversionDataBase row;
        row.mail_attachment_type = type;
        row.mail_attachment_content = content;
        row.mail_attachment_num = 1;
        row.conversion_attachment_type = "item";
        row.conversion_attachment_context = "OITEM_LB_0000";
        row.conversion_attachment_num = convertedCount;
        return UserRewardData::Create(GameDefine::ERewardType::None, row);
    };
    const std::string unit = GameManager::GetMasterDataIdList_UnitCard().at(0);
    SysCmnOverlapItemDialogWindow::Settings settings;
    // Three rewards go in, the second with a converted count of 0, and two rows are expected
    // below: a reward does not always get a row of its own.
    for (const auto& reward :
         {rewardOf("unit_card", unit, 1), rewardOf("unit_card", unit, 0), rewardOf("weapon", "SWD_0001", 1)})
        settings.AddData(reward);

    const auto dialog = Load<SysCmnOverlapItemDialogWindow>(ESysWindowType::OverlapItem);
    dialog->DialogOpen(settings.rewardList);
    Picture("window-duplicates.png");
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(Rows()[0]->FindDeep("Asset_mainIcon2")->IsActiveSelf());
    EXPECT_FALSE(Rows()[1]->FindDeep("Asset_mainIcon2")->IsActiveSelf());
    // Each item that a duplicate became shows its count.
    for (RectTransform* row : Rows())
        EXPECT_TRUE(row->FindDeep("ItemIcon_Item2")->FindDeep("TextImage")->IsActiveSelf());
    Dismiss(dialog, "Button_Close");
}

TEST_F(ListDialogs, APresentGoesWithATap)
{
    const Outcome<bool> tapped;
    const TaskHandle run = GameManager::CreateCmnGetPresentSingleWindow(
        {.strTitle = "ログインボーナス",
         .presentData = UserPresentData::Create(EPresentType::Item, "OITEM_GC_0001", "", 1),
         .onBtnTapCallBack = tapped.SetterOf(true)});
    Expect("Text_Name", "銀の招集札 ×1個");
    Answer(run, "ButtonTap", "window-present.png");
    EXPECT_TRUE(tapped);
}

TEST_F(ListDialogs, StaminaOffersRoundUpAndNeedTheirItem)
{
    // Clone gives the test copies of its own, so the percentage set below stays out of the master
    // data that other code reads.
    const auto offer = [](const char* id) { return GameManager::GetMasterData_StaminaRecoverItem(id)->Clone(); };
    const Outcome<SysCmnStaminaRecoveryWindow::Result> answer;
    SysCmnStaminaRecoveryWindow::Settings settings = {
        .recoverItemList = {offer("RECOVER_01"), offer("RECOVER_02"), offer("RECOVER_04"), offer("RECOVER_03")},
        .endCallBack = answer.Setter()};
    settings.recoverItemList[0]->IsParsent = true;
    // With the maximum of 50 set below, 30 percent is exactly 15, while the text must read 16: the
    // expectation follows the window's own rounding.
    settings.recoverItemList[0]->RecoverPercent = 30;
    GameManager::GetUserData().QuestStaminaData().RefreshFromServer(0, 50, {}, {}, true);
    GameManager::GetUserData().PvEStaminaData().RefreshFromServer(0, 5, {}, {}, true);

    const TaskHandle run = GameManager::CreateStaminaRecovaryWindow(settings);
    Expect("Viewport/Content", "三色団子 1個を使うと\nスタミナが16回復");
    Picture("window-stamina.png");
    // An offer whose item is not held keeps its row, but its button is off.
    EXPECT_FALSE(Rows()[2]->GetComponent<ButtonController>()->IsEnable());
    // The row is itself the button, so it is tapped by its object's name. The recoveryID below
    // proves that the tap reached the first offer.
    Answer(run, Rows()[0]->GetGameObject()->Name());
    EXPECT_EQ(answer->recoveryID, "RECOVER_01");

    // The settings still carry the setter of the same answer. The empty recoveryID shows that a
    // cancel replaces the whole result and leaves nothing of the earlier choice.
    Answer(GameManager::CreateStaminaRecovaryWindow(settings), "Button_Close");
    EXPECT_TRUE(answer->isCancel);
    EXPECT_EQ(answer->recoveryID, "");
}

TEST_F(ListDialogs, OnlyHeldTicketsAreListed)
{
    using enum UserGachaData::EPayType;
    const auto gacha = [](int id, UserGachaData::EPayType payType, const std::string& ticket) {
        const auto data = std::make_shared<UserGachaData>();
        data->InnerID = id;
        data->PayType = payType;
        data->PayItemMasterID = ticket;
        return data;
    };
    const Outcome<SysCmnSelectTicketWindow::Result> answer;
    const TaskHandle run = GameManager::CreateCmnSelectTicketWindow(
        {.gachaDatas = {gacha(1, Money, "OITEM_GC_0000"), gacha(2, Item, "OITEM_GC_0002"),
                        gacha(3, Item, "OITEM_GC_0000"), gacha(4, Item, "OITEM_GC_0000")},
         .endCallBack = answer.Setter()});
    Expect("Asset_HaveNum", "10");
    EXPECT_EQ(Rows().size(), 2u);
    Answer(run, "Button_shosyu", "window-tickets.png");
    EXPECT_EQ(answer->selectGachaInnerID, 3);
    EXPECT_FALSE(answer->isCancel);
}

} // namespace
} // namespace VQX::Menu
