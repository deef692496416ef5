#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/game/menus/growth/GrowthSteps.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"

#include <string>
#include <vector>

namespace VQX::Testing {
namespace {

constexpr int Herbalist = 1006;
// The bead that the HP group's cells take.
constexpr const char* HpBead = "OITEM_SB_0020";

// What a growth step may change on the game's side.
struct Held {
    int boardLevel = 0;
    int gameMoney = 0;
    int beads = 0;

    bool operator==(const Held&) const = default;
};

Held HeldNow()
{
    const UserData& player = GameManager::GetUserData();
    const auto unit = player.UnitCardSack().GetDataByID(Herbalist);
    return {.boardLevel = unit ? unit->BoardLevel() : -1,
            .gameMoney = player.GameMoney(),
            .beads = player.GetItemHaveNum_ByMasterID(HpBead)};
}

class GrowthBoardSteps : public GameTest {
protected:
    bool IsOnOffer(const std::string& path)
    {
        const Ref<ButtonController> button = Wait(path)->GetComponent<ButtonController>();
        return button && button->IsEnable();
    }
};

// Cell 6 of the HP group, paid with game money.
constexpr const char* PayForCell6 = R"steps(
tap LAN_02_06
expect Asset_necessaryMoney/Text_necessary 800
tap Button_levelup
)steps";

// The server refuses the step (it holds less money than the game shows), then its reply comes spoiled: neither
// leaves the card, the money or the beads changed, and the cells stay on offer.
TEST_F(GrowthBoardSteps, ARefusedOrSpoiledStepChangesNoCardMoneyOrItem)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + GrowthSteps::OpenBoardOf1006);
    const Held before = HeldNow();
    ASSERT_EQ(before, (Held{.boardLevel = 11, .gameMoney = 1680, .beads = 120}));

    Play(std::string("server merge 1 user_mixed_data \"{\\\"game_money\\\": 100}\"\n") + PayForCell6 + R"steps(
server called api/v1/card_board/open/1006 1
expect Canvas_Cmn_Dialog_000_SelectVariable 銭が足りません。
tap ButtonView/Button_Close
gone Canvas_Cmn_Dialog_000_SelectVariable
sleep 0.5
)steps");
    EXPECT_EQ(HeldNow(), before) << "after a refusal";
    EXPECT_TRUE(IsOnOffer("LAN_02_06"));

    Play(std::string("server merge 1 user_mixed_data \"{\\\"game_money\\\": 1680}\"\n"
                     "server spoil api/v1/card_board/open/1006 garbage\n") +
         PayForCell6 + R"steps(
server called api/v1/card_board/open/1006 2
expect Canvas_Cmn_Dialog_000_Select 通信エラー
tap ButtonView/Button_No
gone Canvas_Cmn_Dialog_000_Select
sleep 0.5
)steps");
    EXPECT_EQ(HeldNow(), before) << "after a spoiled reply";
    EXPECT_TRUE(IsOnOffer("LAN_02_06"));
    EXPECT_TRUE(IsOnOffer("LAN_02_03"));
}

// With no game money the money button is off; with no 灯石 their button runs the shortage flow, after which the
// window is offered again.
TEST_F(GrowthBoardSteps, ShortOfMoneyTheButtonIsOffAndShortOfPremiumTheShortageFlowLeadsBackToTheWindow)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::OpenBoardOf1006 + R"steps(
tap LAN_02_06
expect Asset_necessaryMoney/Text_necessary 800
expect Asset_possessionMoney/Text_possession 0
sleep 0.5
)steps");
    EXPECT_FALSE(IsOnOffer("Asset_learning/ButtonView/Button_levelup"));

    Play(R"steps(
tap Asset_learning/ButtonView/Button_levelup_sp
expect Canvas_Cmn_Dialog_000_Consumption 灯石を4個使って
expect Canvas_Cmn_Dialog_000_Consumption 強化します。
sleep 0.5
shot growth-premium-confirm.png
tap Canvas_Cmn_Dialog_000_Consumption/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes
expect Canvas_Cmn_Dialog_000_Compare 灯石の不足
sleep 0.5
shot growth-premium-shortage.png
tap Canvas_Cmn_Dialog_000_Compare/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No
gone Canvas_Cmn_Dialog_000_Compare
expect Asset_learningData/Text_lv 2
expect Asset_necessaryMoney/Text_necessary 800
)steps");
}

// Cell 6 of the HP group is paid with cell 3 before it, in the route's order, for the sum of both; the tables come
// once, with the groups asked for.
TEST_F(GrowthBoardSteps, ARouteIsSentInOneStepWithItsPriceAndItsCellsInOrder)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + GrowthSteps::OpenBoardOf1006 + PayForCell6 +
         "server called api/v1/card_board/open/1006 1\nexpect ValueObj_level/leftValue 13\n");
    const auto opens = Server().CallsTo("api/v1/card_board/open/1006");
    ASSERT_EQ(opens.size(), 1U);
    const JsonValue& sent = opens.front().json;
    EXPECT_EQ(sent["pay_money"], JsonValue(800));
    std::vector<std::string> cells;
    for (const JsonValue& cell : sent["open_landmas_list"].Items())
        cells.push_back(cell["card_board_landmas_master_id"].AsText());
    EXPECT_EQ(cells, (std::vector<std::string>{"LAN_02_03", "LAN_02_06"}));
    EXPECT_EQ(Server().CallsTo("api/v1/my/item").size(), 1U);
    EXPECT_EQ(HeldNow(), (Held{.boardLevel = 13, .gameMoney = 880, .beads = 116}));

    const auto tables = Server().CallsTo("api/v1/masterdata/all");
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_NE(tables.front().target.find("&i="), std::string::npos);
    EXPECT_EQ(tables.front().json["table_list"].Items().size(), 3U);
}

// Paid with 灯石, the route takes them from the balance the panel shows, as the server takes them; the stones stand in
// for the money and the beads, which stay.
TEST_F(GrowthBoardSteps, ARoutePaidWithPremiumCurrencyTakesItFromTheBalanceShown)
{
    Play(std::string("server start\nlogin\n") +
         R"(server merge 1 virtual_money "{\"free_virtual_money\": 200, \"paid_virtual_money\": 0}")" +
         "\nrestart\nlogin\n" + GrowthSteps::OpenBoardOf1006 + R"steps(
expect Asset_parameter/Text_ZelvoMoney 200
tap LAN_02_06
tap Asset_learning/ButtonView/Button_levelup_sp
tap Canvas_Cmn_Dialog_000_Consumption/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes
server called api/v1/card_board/open/vm/1006 1
expect ValueObj_level/leftValue 13
server has 1 virtual_money free_virtual_money 196
expect Asset_parameter/Text_ZelvoMoney 196
)steps");
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 196);
    EXPECT_EQ(HeldNow(), (Held{.boardLevel = 13, .gameMoney = 0, .beads = 120}));
}

// A limit break names no material: the server spends the one limit-break item itself.
TEST_F(GrowthBoardSteps, ALimitBreakSendsNoMaterialAndTheItemComesFromTheReply)
{
    Play(R"steps(
server start
login
menu Reinforce_Unit 1007
tap BUTTON_limitBreak/BUTTON_CMN_03_0
expect Asset_Items_00/ReSize_ItemIcon_Item/Text_possession 3
tap Asset_Items_00/BUTTON_CMN_01_0
tap Button_Yes
server called api/v1/card_board/limitbreak/1007 1
server called api/v1/my/item 1
)steps");
    const auto sent = Server().CallsTo("api/v1/card_board/limitbreak/1007");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().json["item_master_id"], JsonValue(""));
    EXPECT_EQ(sent.front().json["num"], JsonValue(0));
    // 0 before: the new count's digit, and no badge of the count before.
    const Ref<ImageAssetController> digit = Wait("Icon_Overlimit/Image_Number")->GetComponent<ImageAssetController>();
    ASSERT_TRUE(digit);
    EXPECT_EQ(digit->UseImageAssetIndex(), 1);
    Gone("Icon_Overlimit_Before");
    WaitUntil("the item reload",
              [] { return GameManager::GetUserData().GetItemHaveNum_ByMasterID("OITEM_LB_0000") == 2; });
}

// Two real fingers on the board, below its groups: spreading them by 100 pixels zooms by the pinch factor 0.5; far
// apart they stop at the largest zoom. The wheel of a desktop stands in for this same path.
TEST_F(GrowthBoardSteps, TwoFingersPinchTheBoardWithinItsLimits)
{
    using Engine::Input::Inject::Move;
    using Engine::Input::Inject::Press;
    using Engine::Input::Inject::Release;
    Play(std::string("server start\nlogin\n") + GrowthSteps::OpenBoardOf1006);
    const Ref<Transform> board = Wait("Canvas_Board/anchor_main/anim_main/reSize_main")->GetTransform();
    ASSERT_FLOAT_EQ(board->LocalScale().x, 1.0f);

    // Screen pixels, y up: beneath the groups, left of the panel.
    const auto at = [](float x) { return Vector2(x, 0.06f) * Screen::Size(); };
    const float pixel = 1.0f / Screen::Size().x;
    constexpr Engine::Input::Inject::Source Left = 1;
    constexpr Engine::Input::Inject::Source Right = 2;
    Press(at(0.40f), Left);
    Press(at(0.40f + 100 * pixel), Right);
    Step();
    Step();
    Move(at(0.40f - 50 * pixel), Left);
    Move(at(0.40f + 150 * pixel), Right);
    Step();
    Step();
    EXPECT_NEAR(board->LocalScale().x, 1.5f, 0.01f);

    Move(at(0.40f - 300 * pixel), Left);
    Move(at(0.40f + 400 * pixel), Right);
    Step();
    Step();
    EXPECT_FLOAT_EQ(board->LocalScale().x, 1.8f);
    Release(at(0.40f - 300 * pixel), Left);
    Release(at(0.40f + 400 * pixel), Right);
    Play("sleep 0.5\ngone Asset_learning\n");
}

// The board's tables come from the server at the first board of a run; when they fail to come, the player is sent
// to the title.
TEST_F(GrowthBoardSteps, AFailedTableFetchEndsAtTheTitle)
{
    Play(R"steps(
server start
login
server spoil api/v1/masterdata/all 500
tap Button_Menu_Member
screen Member
tap Button_Reinforcement
screen Strengthening
drag "Scroll View_Main" 0 300
sleep 0.5
tap "Scroll View_Main/Viewport/Content/22"
expect Img_Cmn_Window_White_000/Asset_Base 通信エラー
tap Img_Cmn_Window_White_000/ButtonView/Button_Yes
reach title
)steps");
}

} // namespace
} // namespace VQX::Testing
