/*
 * Checks the gacha list page by page: its buttons and prices, paging, boxes, panel sheets, draws
 * and the ways out to the title. The fixture puts a sample sack and a first group into the probe's
 * static members and opens the list, which copies them during its start-up. From there a test
 * either presses buttons like a player, or records a draw and sets the list's step to enter the
 * sequence after a draw directly. SelectList is the step in which the list rests, so tests wait
 * for it before they read what a press has recorded.
 */
#include "engine/scene/Transform.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/flows/FlowGachaPanel.h"
#include "game/menus/gacha/GachaCosts.h"
#include "game/menus/gacha/MenuGachaListCtrl.h"
#include "game/menus/gacha/UIGachaBoxWindow.h"
#include "game/menus/gacha/UIGachaButtonItem.h"
#include "game/menus/gacha/UIGachaGroupItem.h"
#include "game/menus/gacha/panel/MenuGachaPanelResultAnimation.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/driver/Roots.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GachaSamples.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using EStep = MenuGachaListCtrl::EStep;
using EButtonImageType = UIGachaButtonItem::EButtonImageType;
using GameDefine::EPresentType;
namespace Samples = Testing::GachaSamples;

// The list as it would be with banners, behind this edition's cut: filled from the samples, on the page asked for.
class ProbeGachaList : public MenuGachaListCtrl {
public:
    // The list is created by its type name, so what it should show is laid down here before it
    // opens. Open writes both values each time, so none is carried over from the test before.
    static inline UserGachaSack sample;
    static inline std::string firstGroup;

    Task StartUp(SceneArgs arguments) override
    {
        // Starts from MenuScene and thereby passes over the start-up of MenuGachaListCtrl, whose
        // work the next lines do from the sample. The sack goes in first, then the group, then the
        // drawing; SelectList comes last because it tells a waiting test that the page is ready.
        co_await MenuScene::StartUp(std::move(arguments));
        gachaSack = sample;
        ShowGroup(firstGroup);
        _refreshAll();
        SetStep(EStep::SelectList);
    }

    // As a draw's reply would leave the sack: the pressed gacha and what it gave.
    void RecordDraw(int innerID, RecordList<UserRewardData> rewards)
    {
        // Has to be called before SetStep starts a draw's sequence, since the steps after a draw
        // find the gacha and its rewards in the sack.
        gachaSack.gachaExecInnerID = innerID;
        gachaSack.gachaExecRewardList = std::move(rewards);
    }
    void Refill(UserGachaSack sack)
    {
        gachaSack = std::move(sack);
        // Back to the first page, as the new sack may hold fewer groups than the old one. A test
        // that wants another group has to page to it again.
        nowIndex = 0;
        _refreshAll();
    }
};
VQX_COMPONENT(ProbeGachaList, "VQX.Menu.ProbeGachaList");

class GachaListTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        UserData& player = GameManager::GetUserData();
        // The paid amount is part of the total: 120 with 20 paid leaves 100 free, and these are
        // the two numbers the list shows.
        player.SetZelvoMoney(120);
        player.SetZelvoMoney_Pay(20);
    }

    Ref<ProbeGachaList> Open(const char* group, UserGachaSack sack = Samples::Sack())
    {
        // Both values must be in place before OpenMenu, as the probe reads them while it starts.
        // The ref kept in the fixture belongs to the screen opened last; opening another replaces
        // it.
        ProbeGachaList::sample = std::move(sack);
        ProbeGachaList::firstGroup = group;
        Journey::ListMenu(*this, {.menuType = EMenuType::Gacha,
                                  .sceneName = "Gacha_Top",
                                  .bundleName = "menu/gacha/scene-ui-gacha",
                                  .codeTypeString = "ProbeGachaList",
                                  .rootObjectName = "Canvas_Gacha_Top",
                                  .isVisibleStatusBarInfo = true,
                                  .isVisibleStatusBarReturnButton = true});
        OpenMenu(EMenuType::Gacha);
        list = Root().NowMenuScene().As<ProbeGachaList>();
        return list;
    }

    // The page in the middle of the strip, which shows the group at `NowIndex`.
    Ref<UIGachaGroupItem> Shown()
    {
        // Searched anew on each call, because after paging the page in the middle is another one.
        // During a slide the answer may not be the final one, so tests sleep before they ask.
        // Without a middle page the result is null, which the callers don't check.
        for (const Ref<UIGachaGroupItem>& page : list->GetComponentsInChildren<UIGachaGroupItem>())
            if (page->GetSiblingIndex() == 1)
                return page;
        return nullptr;
    }

    struct ButtonLook {
        std::string label;
        int face = 0;
        int title = 0; // -1 when the count shows instead
        bool isEnabled = false;
    };

    // Reads the buttons as a player would see them. Hidden ones are left out, so a position in the
    // result is not the button's index on the page: in the ticket group the object numbered 03
    // comes out second.
    std::vector<ButtonLook> Buttons(bool isBox = false)
    {
        std::vector<ButtonLook> looks;
        const Ref<UIGachaGroupItem> page = Shown();
        const int count = isBox ? page->BoxButtonNum() : page->ButtonNum();
        for (int index = 0; index < count; ++index) {
            const auto button = isBox ? page->GetButtonboxItem(index) : page->GetButtonItem(index);
            if (!button->GetGameObject()->IsActiveInHierarchy())
                continue;
            const auto title = button->Find<ImageAssetController>("Button_GachaButton/gfx/image_SpecialText");
            looks.push_back({button->Button()->Label(),
                             button->Find<ImageAssetController>("Button_GachaButton/gfx/image00")->UseImageAssetIndex(),
                             title->GetGameObject()->IsActiveSelf() ? title->UseImageAssetIndex() : -1,
                             button->Button()->IsEnable()});
        }
        return looks;
    }

    int ShownCells()
    {
        // Counts the cells switched on, not those that exist, since a page may keep unused cells
        // as inactive objects.
        return static_cast<int>(
            std::ranges::count_if(Shown()->Find("Asset_Panel/Contents")->Children(),
                                  [](const Ref<GameObject>& cell) { return cell->IsActiveSelf(); }));
    }

    Ref<ProbeGachaList> list;
};

TEST_F(GachaListTest, TheListLeavesForTheTitleAsItStarts)
{
    Root().RequestChangeMenu(EMenuType::Gacha);
    Journey::WaitForRoot(*this, "title");
    // A second request for the title would show up within this second, either as another change or
    // as a menu controller that is back.
    Sleep(1);
    EXPECT_FALSE(Menu::MenuSceneCtrl::Instance()) << "the title was asked for once, and stayed";
}

TEST_F(GachaListTest, ANormalGroupShowsTheFirstThreeThatQualify)
{
    Open(Samples::Normal);
    const std::vector<ButtonLook> buttons = Buttons();
    // ASSERT, because the lines below index three entries and must not run on a shorter list.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].label, "1") << "the spent one takes no button";
    EXPECT_EQ(buttons[0].title, static_cast<int>(EButtonImageType::Once));
    EXPECT_EQ(buttons[1].title, static_cast<int>(EButtonImageType::Eleven));
    EXPECT_EQ(buttons[2].title, static_cast<int>(EButtonImageType::Once_Limited));
    EXPECT_EQ(buttons[2].face, 1) << "paid currency only";
    EXPECT_TRUE(buttons[1].isEnabled) << "a premium shortage leaves it usable";
    const auto paid = Shown()->GetButtonItem(2);
    EXPECT_TRUE(paid->Find("Button_GachaButton/gfx/Asset_Money/Text_Label00")->IsActiveSelf());
    // For paid currency the money icon moves aside to make room for the extra label, so the
    // position is compared with the constant the button itself uses.
    EXPECT_EQ(paid->Find("Button_GachaButton/gfx/Asset_Money/ICN_04_CHARGEMONEY_S")->GetTransform()->LocalPosition(),
              UIGachaButtonItem::ZelvoMoney_Pay_Pos[0]);
    // Paid currency first, then free: 20, and 120 - 20 = 100.
    Expect("Asset_ZelvoMoney/Text_Num00", "20");
    Expect("Asset_ZelvoMoney/Text_Num01", "100");
    Sleep(0.5f);
    Shot("gacha-list-normal.png");
}

TEST_F(GachaListTest, TicketGachasShareOneButtonThatAHeldTicketEnables)
{
    Open(Samples::Ticket);
    const std::vector<ButtonLook> buttons = Buttons();
    // Several ticket gachas are in this group, but they take one button between them; the other
    // one is the game-money gacha. Game money that is lacking turns a button off, unlike premium
    // currency in the normal group.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].label, "7") << "the game-money gacha";
    EXPECT_FALSE(buttons[0].isEnabled) << "nobody has that much game money";
    EXPECT_EQ(buttons[1].title, static_cast<int>(EButtonImageType::Select_Ticket));
    EXPECT_TRUE(buttons[1].isEnabled) << "ten plain tickets are held";
    Expect("Asset_Item/Text_Num00", "0");
    Sleep(0.5f);
    Shot("gacha-list-tickets.png");

    // Takes away all ten tickets. The buttons already drawn don't follow by themselves here, so
    // the list is filled again; that leads back to the first page, and one step to the right
    // reaches the tickets.
    GameManager::GetUserData().ItemSack().AddNumByMasterID("OITEM_GC_0000", -10);
    list->Refill(Samples::Sack());
    Tap("Asset_arrow/anim_arrow/Right");
    // Lets the slide end, so that the ticket page is the middle one when the buttons are read.
    Sleep(0.6f);
    EXPECT_FALSE(Buttons().back().isEnabled) << "without a ticket";
}

TEST_F(GachaListTest, PagingWrapsBothWaysAndAPanelHidesTheRightArrow)
{
    Open(Samples::Normal);
    Tap("Asset_arrow/anim_arrow/Left");
    Sleep(0.6f);
    // Left from index 0 wraps to the last of six groups, index 5. The pager counts from one and
    // shows 6 of 6.
    EXPECT_EQ(list->NowIndex(), 5);
    EXPECT_EQ(list->SelectGroupData()->GachaGroupMasterId(), Samples::Panel);
    EXPECT_TRUE(Journey::FindActive("Asset_arrow/anim_arrow/Right").empty());
    Expect("Asset_Pager/ValueObj_WithImage/leftValue", "6");
    Expect("Asset_Pager/ValueObj_WithImage/rightValue", "6");
    Sleep(0.3f);
    Shot("gacha-list-panel.png");

    // With the right arrow hidden on a panel page, a drag to the left is the way forward. From
    // index 5 it must wrap to 0.
    Drag("Scroll View", {-600, 0});
    Sleep(0.6f);
    EXPECT_EQ(list->NowIndex(), 0) << "on from the last to the first";

    // Two steps from index 0 lead over the tickets to the step-up group at index 2, which stands
    // at step 2 of 5.
    Tap("Asset_arrow/anim_arrow/Right");
    Sleep(0.6f);
    Tap("Asset_arrow/anim_arrow/Right");
    Sleep(0.6f);
    EXPECT_EQ(list->SelectGroupData()->GachaGroupMasterId(), Samples::StepUp);
    Expect("Button_StepUP/gfx/ValueObj/leftValue", "2");
    Expect("Button_StepUP/gfx/ValueObj/rightValue", "5");
    Shot("gacha-list-step-up.png");
}

TEST_F(GachaListTest, ABoxShowsItsNumberCountsAndEmptiedPrizes)
{
    Open(Samples::Box);
    // Each digit of the box number is an image of its own whose asset index is the digit. The page
    // is looked up on every call, so the same helper also serves the event box after paging.
    const auto digit = [this](const char* name) {
        return Shown()->Find<ImageAssetController>(
            std::string("BoxGacha_base/Contents_Itemlist/Image_head/Image_numberbox/") + name);
    };
    EXPECT_EQ(digit("Image_Text_02")->UseImageAssetIndex(), 4);
    EXPECT_EQ(digit("Image_Text_01")->UseImageAssetIndex(), 3);
    Expect("ValueObj_WithImage_Owned/ValueObj/leftValue", "46");
    Expect("ValueObj_WithImage_Owned/ValueObj/rightValue", "62");
    const auto rows = Shown()->Find("BoxGacha_base/Contents_Itemlist/Scroll View/Viewport/Content");
    EXPECT_TRUE(rows->Find("1/Dark")->IsActiveSelf()) << "none left";
    EXPECT_FALSE(rows->Find("0/Dark")->IsActiveSelf());
    // Each button shows the price of drawing as often as it allows, not of a single draw: 4 times
    // 80 is 320, and 3 times 300 is 900.
    Expect("BoxGacha_base/Contents_Buttons/Asset_GachaButtons_00/Button_GachaButton/gfx/Asset_Money/Text_Num00", "320");
    Expect("BoxGacha_base/Contents_Buttons/Asset_GachaButtons_01/Button_GachaButton/gfx/Asset_Money/Text_Num00", "900");
    Sleep(0.5f);
    Shot("gacha-list-box.png");

    Tap("Asset_arrow/anim_arrow/Right");
    Sleep(0.6f);
    // Keeping the last two digits of 150 would give 50, so a zero in both images tells the two
    // ways apart.
    EXPECT_EQ(digit("Image_Text_02")->UseImageAssetIndex(), 0) << "150 is shown as 00";
    EXPECT_EQ(digit("Image_Text_01")->UseImageAssetIndex(), 0);
    Expect("Contents_RightDecoration/EventEndImage/Text", "本イベントは終了しています");
    Shot("gacha-list-event-box.png");
}

TEST_F(GachaListTest, BoxButtonAndConfirmationAskTheSameForAllDraws)
{
    struct Case {
        int draws, need, maxDraws, cost;
    };
    // The price is the need for one batch times the batches that fit: 6 / 2 = 3 batches at 300
    // make 900, and 4 / 1 = 4 at 80 make 320. With zero draws there is nothing to divide by, and
    // the plain need of 80 remains.
    for (const Case& box : {Case{2, 300, 6, 900}, Case{1, 80, 4, 320}, Case{0, 80, 4, 80}}) {
        UserGachaData gacha;
        gacha.GachaType = UserGachaData::EGachaType::Box;
        gacha.LottryNum = box.draws;
        gacha.NeedNum = box.need;
        gacha.MaxLotteryNum = box.maxDraws;
        EXPECT_EQ(GachaCosts::PressCost(gacha), box.cost) << box.draws << " for " << box.need;
    }

    Open(Samples::Box);
    Tap("BoxGacha_base/Contents_Buttons/Asset_GachaButtons_01/Button_GachaButton");
    // The same 900 as on the button, here next to the six draws it pays for; the two places must
    // agree.
    Expect("Canvas_Cmn_Dialog_000_Consumption", "900");
    Expect("Canvas_Cmn_Dialog_000_Consumption", "6回招集します。");
    Sleep(0.5f);
    Shot("gacha-box-confirmation.png");
    Tap("ButtonView/Button_Yes");
    WaitUntil("the list at rest", [this] { return list->step() == EStep::SelectList; });
    // What a yes will spend is kept in UsedUserData, so it can be read after the window has gone.
    // A box is paid with an item, hence the item's ID.
    EXPECT_EQ(list->UsedUserData().useNum, 900);
    EXPECT_EQ(list->UsedUserData().itemMasterID, "OITEM_EV_0000");

    // Asks for another price, 320, on purpose: after the cancel a recorded 900 can only come from
    // the earlier yes.
    Tap("BoxGacha_base/Contents_Buttons/Asset_GachaButtons_00/Button_GachaButton");
    Expect("Canvas_Cmn_Dialog_000_Consumption", "320");
    Tap("ButtonView/Button_No");
    WaitUntil("the list at rest", [this] { return list->step() == EStep::SelectList; });
    EXPECT_EQ(list->UsedUserData().useNum, 900) << "a cancel keeps the cost recorded before";
}

TEST_F(GachaListTest, APaidOnlyGachaSpendsPaidCurrencyAndATicketGachaATicket)
{
    Open(Samples::Normal);
    // The third button of the normal group, the one for paid currency alone. Its cost of 10 is
    // within the 20 paid that the player holds.
    Tap("Image_base/Contents_Buttons/Asset_GachaButtons_02/Button_GachaButton");
    Tap("ButtonView/Button_Yes");
    WaitUntil("the list at rest", [this] { return list->step() == EStep::SelectList; });
    EXPECT_TRUE(list->UsedUserData().isPay);
    EXPECT_EQ(list->UsedUserData().useNum, 10);

    Tap("Asset_arrow/anim_arrow/Right");
    Sleep(0.6f);
    // The shared ticket button doesn't stand for one gacha, so a window for the choice of a ticket
    // comes before the usual confirmation.
    Tap("Image_base/Contents_Buttons/Asset_GachaButtons_03/Button_GachaButton");
    Wait("Button_shosyu");
    Sleep(0.5f);
    Shot("gacha-ticket-choice.png");
    Tap("Button_shosyu");
    Wait("Canvas_Cmn_Dialog_000_Consumption");
    // Checked while the confirmation is still open, since the gacha has to be settled by the
    // choice and not by the yes.
    EXPECT_EQ(list->SelectExecuteGachaInnerID(), 5) << "the ticket chosen leads to its gacha";
    Tap("ButtonView/Button_Yes");
    WaitUntil("the list at rest", [this] { return list->step() == EStep::SelectList; });
    EXPECT_EQ(list->UsedUserData().payType, UserGachaData::EPayType::Item);
    EXPECT_EQ(list->UsedUserData().itemMasterID, "OITEM_GC_0000");
    EXPECT_TRUE(MenuGachaListCtrl::ItemTicketCheck("OITEM_GC_0000"));
    // This item pays for a box gacha and is still no ticket, so being a means of payment is not
    // enough.
    EXPECT_FALSE(MenuGachaListCtrl::ItemTicketCheck("OITEM_EV_0000"));
}

TEST_F(GachaListTest, TheBoxWindowOpensThePrizesOneAfterAnother)
{
    Open(Samples::Box);
    RecordList<UserRewardData> rewards;
    for (const auto& [type, content, num] :
         std::vector<std::tuple<EPresentType, std::string, int>>{{EPresentType::Item, "OITEM_WM_0001", 3},
                                                                 {EPresentType::UnitCard, "CARD_0005_03", 1},
                                                                 {EPresentType::GameMoney, "", 5000},
                                                                 {EPresentType::ZelvoMoney, "", 100},
                                                                 {EPresentType::Item, "OITEM_SB_2000", 2}})
        rewards.push_back(Samples::Reward(type, content, num));
    // The rewards must be recorded before the step is set, because the window is built from them.
    // The order counts too: the card at index 1 is the featured prize checked below.
    list->RecordDraw(9, std::move(rewards));
    // Setting the step enters the sequence where a draw's reply would lead, without a press, a
    // confirmation or a server.
    list->SetStep(EStep::GachaBox_Ready);
    const Ref<GameObject> box = Wait("Canvas_GachaBox");
    const auto window = box->GetComponent<UIGachaBoxWindow>();
    const auto opened = [&window] {
        return std::ranges::count_if(window->Items(), [](const auto& item) { return item.Icon_GO->IsActiveSelf(); });
    };
    ASSERT_EQ(window->Items().size(), 5u);
    // The prizes open on a clock. None is open after 1.1 seconds, one after 1.3 and two after 1.5,
    // so these sleeps have to change along with the window's delays.
    Sleep(1.1f);
    EXPECT_EQ(opened(), 0);
    Sleep(0.2f);
    EXPECT_EQ(opened(), 1);
    EXPECT_TRUE(window->Items()[1].IsSpecial);
    Sleep(0.2f);
    EXPECT_EQ(opened(), 2);
    EXPECT_TRUE(SoundManager::IsPlay("SE_OUI_GACHA_0011")) << "the featured prize's own cue";
    Tap("Img_back_Window/Button_Skip");
    // Too short for three more prizes at the pace above, so five open ones can only come from the
    // skip.
    Sleep(0.1f);
    EXPECT_EQ(opened(), 5) << "a skip opens the rest";
    Wait("Img_back_Window/Button_Close");
    Sleep(0.4f);
    Shot("gacha-box-window.png");
    Tap("Img_back_Window/Button_Close");
    Journey::WaitForRoot(*this, "title");
}

TEST_F(GachaListTest, ThePanelDetailReportsCloseAsStayingAndNextAsTheNextSheet)
{
    UserGachaSack sack = Samples::Sack();
    // With its special cell taken, the sheet may be changed.
    sack.GetGroupData_ByInnerID(5)->PanelData()->GetItemData_ByPanelIndex(8)->NowNum = 0;
    Open(Samples::Panel, std::move(sack));
    EXPECT_TRUE(Shown()->Find<ButtonController>("Asset_Panel/Button_Next")->IsEnable());
    Tap("Asset_Panel/Button_Panel");
    Wait("Gacha_PanelDetails/anchor_Main/anim_Main/Button_Close");
    Sleep(0.5f);
    Shot("gacha-panel-detail.png");
    // Close and next leave the same window by different ways: after a close the list rests again
    // and can open the detail once more, after next the screen goes to the title.
    Tap("anim_Main/Button_Close");
    WaitUntil("the list at rest", [this] { return list->step() == EStep::SelectList; });

    Tap("Asset_Panel/Button_Panel");
    Tap("anim_Main/Button_Next");
    Journey::WaitForRoot(*this, "title");
}

TEST_F(GachaListTest, ASheetShowsItsOwnCellsAndNoMoreThanNine)
{
    // The larger sheet has to come first. Its eleven cells are held to nine, and only after a full
    // sheet can a sheet of four show whether cells left over are switched off.
    Open(Samples::Panel, Samples::PanelSack(11));
    EXPECT_EQ(ShownCells(), 9);
    list->Refill(Samples::PanelSack(4));
    EXPECT_EQ(ShownCells(), 4) << "the last sheet's cells are gone";
}

TEST_F(GachaListTest, APanelDrawRunsTheRouletteOverTheOpenCellsThenThePrize)
{
    const Ref<ProbeGachaList> screen = Open(Samples::Panel);
    const auto sheet = screen->SelectGroupData()->PanelData();
    // Filled through its setter when the flow ends, so it is read after WaitForEnd.
    const Outcome<Flow::FlowGachaPanel::Result> result;
    const TaskHandle flow =
        GameManager::StartTask(Flow::FlowGachaPanel::Execute({.panelData = sheet,
                                                              .getPanelItemData = sheet->GetItemData_ByPanelIndex(0),
                                                              .parentMenu = screen,
                                                              .isNextSheet = true},
                                                             result.Setter()));
    // The board is a child menu that the flow creates, so it has to be there before ChildMenu can
    // find it.
    Wait("Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Asset_PanelBoard");
    const auto board = screen->ChildMenu<MenuGachaPanelResultAnimation>();
    WaitUntil("the roulette",
              [&board] { return board->Step() == MenuGachaPanelResultAnimation::EStep::OpenDialog_Main; });
    // The roulette is left to run to its end here: 3 open cells times 6 steps make 18. The second
    // draw below is measured against this number.
    EXPECT_EQ(board->RouletteTicks(), 18) << "six steps for each of the three open cells";
    Sleep(0.3f);
    Shot("gacha-panel-board.png");
    Tap("Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Button_Skip");
    Wait("Canvas_Cmn_Dialog_000_PresentSingle");
    EXPECT_TRUE(SoundManager::IsPlay("SE_PANEL_0003"));
    Sleep(0.5f);
    Shot("gacha-panel-prize.png");
    Tap("Img_Cmn_Window_White_000/ButtonTap");
    // This notice comes from isNextSheet; the second draw leaves that flag out. Its button is
    // called Button_No, yet pressing it only closes the notice, and the result is still Success.
    Expect("Canvas_Cmn_Dialog_000_Decide", "次のシートへ進みます");
    Tap("ButtonView/Button_No");
    WaitForEnd(flow);
    EXPECT_EQ(result->state, Flow::FlowGachaPanel::EResultState::Success);

    // A second draw uses the board already there; a tap stops its roulette at once.
    const TaskHandle again = GameManager::StartTask(Flow::FlowGachaPanel::Execute(
        {.panelData = sheet, .getPanelItemData = sheet->GetItemData_ByPanelIndex(0), .parentMenu = screen}, {}));
    // The tap has to fall while the roulette runs, so the test waits for that step instead of the
    // end. Fewer than 18 ticks then show both that the tap cut it short and that the count began
    // anew for this draw.
    WaitUntil("the roulette",
              [&board] { return board->Step() == MenuGachaPanelResultAnimation::EStep::SelectAnimation_Main; });
    Tap("Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Button_Skip");
    WaitUntil("the prize", [&board] { return board->Step() == MenuGachaPanelResultAnimation::EStep::OpenDialog_Main; });
    EXPECT_LT(board->RouletteTicks(), 18);
    // The flow still stands at the prize window, which this test leaves open, so it is stopped by
    // hand.
    again.Stop();
}

TEST_F(GachaListTest, AnItemDrawShowsItsEffectItemsAndDuplicatesThenLeavesForTheTitle)
{
    Open(Samples::Ticket);
    // A card the player already has, turned into an item: the reward keeps the card and carries
    // the item as its converted present. This makes the window for duplicates follow the list of
    // items.
    const auto duplicate = Samples::Reward(EPresentType::UnitCard, "CARD_0001_01", 1);
    duplicate->ConvPresentData()->SetData(EPresentType::Item, "OITEM_LB_0000", "", 1);
    list->RecordDraw(5, {Samples::Reward(EPresentType::Item, "OITEM_WM_0001", 3), duplicate});
    list->SetStep(EStep::GachaNormal_Ready);
    Sleep(0.6f);
    Shot("gacha-item-draw-effect.png");
    Wait("Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Img_Cmn_Window_White_000/Button_Close");
    Sleep(0.5f);
    Shot("gacha-item-draw.png");
    Tap("Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Img_Cmn_Window_White_000/Button_Close");
    // Looked for after the first window is closed, since the two come one after the other. Closing
    // this second one ends the sequence at the title.
    Wait("Canvas_Cmn_Dialog_000_Overlapping/anchor_main");
    Sleep(0.5f);
    Shot("gacha-item-draw-duplicates.png");
    Tap("ButtonView/Button_Close");
    Journey::WaitForRoot(*this, "title");
}

TEST_F(GachaListTest, TheBoxResetNoticeAndTheDrawHandOverLeaveTheList)
{
    Open(Samples::Box);
    // Entered by its step alone; the notice needs no recorded draw.
    list->SetStep(EStep::BoxGachaUpdateWindow_Ready);
    Expect("Canvas_Cmn_Dialog_000_Decide", "次の箱へ進みました");
    Tap("ButtonView/Button_No");
    Journey::WaitForRoot(*this, "title");

    // The notice has left for the title, so the menus have to be set up again before the list can
    // open a second time.
    OpenBlankMenu();
    Open(Samples::Normal);
    list->RecordDraw(2, {Samples::Reward(EPresentType::UnitCard, "CARD_0005_03", 1)});
    // A draw of cards is handed over to a screen of its own. Only the change of menu type is
    // checked, not what that screen does.
    list->SetStep(EStep::GachaEffect_Ready);
    WaitUntil("the draw screen", [] { return Root().NowMenuType() == EMenuType::GachaEffect; });
}

// The age registration asks the payment service first; a failed call leaves for the title.
TEST_F(GachaListTest, AFailedContactOfTheAgeCheckEndsAtTheTitle)
{
    // The one test here with a server. It has to run before the login, and the failure is arranged
    // after the login and before the press, so that it meets the call made by the yes.
    StartServer();
    Open(Samples::Normal);
    Testing::ServerTest::LogInAsTheFixedPlayer();
    Play("server spoil api/v1/zelvo/people 500");
    Tap("Button_modulus");
    Tap("ButtonView/Button_Yes");
    Journey::WaitForRoot(*this, "title");
}

} // namespace
} // namespace VQX::Menu
