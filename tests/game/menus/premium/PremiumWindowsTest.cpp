/*
 * Opens the windows around buying the premium currency and the flow that registers a month of
 * birth, plays them by tapping named buttons, and compares the texts shown and the results handed
 * back with fixed values. The window tests start on a blank menu with set balances and feed
 * products or age bands in from the client side. The age tests log in to a test server and also
 * read what it stored. A result arrives through an outcome's setter, so a test waits for the
 * task's end before it reads one.
 */
#include "engine/base/Json.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/CesaData.h"
#include "game/data/player/profile/UserZelvoPeopleData.h"
#include "game/flows/FlowAgeCheckAndRegist.h"
#include "game/menus/premium/SysCmnZelvoMoneyBuyErrorDialogWindow.h"
#include "game/menus/premium/SysCmnZelvoMoneyBuyResultDialogWindow.h"
#include "game/menus/premium/SysCmnZelvoMoneyProductListDialogWindow.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using ProductList = SysCmnZelvoMoneyProductListDialogWindow;
using ProductData = ProductList::ProductData;

// The age bands as the payment service answers them: up to 15, 16 to 19, and from 20 on without a limit.
constexpr std::string_view Brackets = R"({"entry": [{"limit": 5000, "age": 16}, {"limit": 20000, "age": 20}],
                                          "startIndex": 0, "itemsPerPage": 2, "totalResults": 2})";

ProductData Product(std::string id, std::string name, int price, int paid, int free, std::string description = {})
{
    return {.virtual_money_product_id = std::move(id),
            .virtual_money_name = std::move(name),
            .price = price,
            .paid_virtual_money = paid,
            .free_virtual_money = free,
            .description = std::move(description)};
}

class PremiumWindowsTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        UserData& player = GameManager::GetUserData();
        // The total includes the paid part, so 2,000,000,000 with 1,500,000,000 paid leaves
        // 500,000,000 free. The first two numbers lie above 999,999,999, the most that the product
        // list displays, and the third below it.
        player.SetZelvoMoney(2'000'000'000);
        player.SetZelvoMoney_Pay(1'500'000'000);
    }
};

TEST_F(PremiumWindowsTest, TheProductListShowsCappedBalancesAndEachPack)
{
    const Outcome<ProductList::Result> chosen;
    const TaskHandle run = GameManager::CreateZelvoMoneyProductListWindow(
        {.endCallback = chosen.Setter(),
         .productList = std::make_shared<std::vector<ProductData>>(
             std::vector{Product("vantrell_payment101", "灯石 1200個", 12000, 1200, 0),
                         Product("vantrell_payment206", "灯石 110個", 1200, 100, 10),
                         Product("stone_010", "灯石 10個", 120, 10, 0, "まずはお試しに。")})});
    // Total and paid balance are both cut to 999,999,999 for display, but the free balance comes
    // from the full numbers: 2,000,000,000 - 1,500,000,000 = 500,000,000. A difference of the cut
    // values would show 0.
    Expect("Asset_Full/Text_Num00", "999999999");
    Expect("Asset_Full/Text_Num01", "999999999");
    Expect("Asset_Full/Text_Num02", "500000000");
    Expect("Scroll View/Viewport/Content", "￥12,000");
    Expect("Scroll View/Viewport/Content", "有償1200個");
    Expect("Scroll View/Viewport/Content", "有償100個＋おまけ10個");
    Expect("Scroll View/Viewport/Content", "まずはお試しに。");
    Sleep(0.5f);
    Shot("premium-product-list.png");

    Tap("vantrell_payment206/Button_Buy");
    WaitForEnd(run);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->resultStatus, ProductList::EResultStatus::SelectProduct);
    EXPECT_EQ(chosen->selectProductID, "vantrell_payment206");
    EXPECT_EQ(chosen->selectProductPrice, 1200);
    EXPECT_EQ(chosen->selectProduceFreeVirtualMoney, 10);
}

TEST_F(PremiumWindowsTest, TheProductListsLinksEndItWithoutAProduct)
{
    for (const auto& [button, status] : {std::pair{"Button_modulus", ProductList::EResultStatus::ConfirmAge},
                                         {"Button_restriction", ProductList::EResultStatus::OpenWebView},
                                         {"ButtonView/Button_Close", ProductList::EResultStatus::Cancel}}) {
        const Outcome<ProductList::Result> chosen;
        const TaskHandle run = GameManager::CreateZelvoMoneyProductListWindow({.endCallback = chosen.Setter()});
        Tap(button);
        WaitForEnd(run);
        EXPECT_EQ(chosen->resultStatus, status) << button;
        EXPECT_EQ(chosen->selectProductID, "") << button;
    }
}

TEST_F(PremiumWindowsTest, ThePurchaseResultShowsTheBalancesWhole)
{
    const TaskHandle run = GameManager::CreateZelvoMoneyBuyResultWindow({});
    // This window does not cut its numbers: the paid 1,500,000,000 appears in full, where the
    // product list shows 999,999,999.
    Expect("Asset_Full/Text_Num00", "1500000000");
    Expect("Asset_Full/Text_Num01", "500000000");
    Sleep(0.5f);
    Shot("premium-buy-result.png");
    Tap("ButtonView/Button_No");
    WaitForEnd(run);
}

TEST_F(PremiumWindowsTest, TheLimitWindowShowsThreeBandsAndAsksForTheAge)
{
    // Two entries give three bands. The second runs from the first one's age to a year below its
    // own, 16 to 20 - 1 = 19, and the third starts at the last age, 20, without an entry or a
    // limit of its own.
    GameManager::GetCesaData().SetData(Json::Parse<HttpDefine::ResponseZelvoGetCesa>(Brackets).value());
    const Outcome<SysCmnZelvoMoneyBuyErrorDialogWindow::Result> answer;
    const TaskHandle run = GameManager::CreateZelvoMoneyBuyErrorWindow({.endCallback = answer.Setter()});
    Expect("Deta1/Text_Label", "16歳以下");
    Expect("Deta1/Text_Text", "5,000円");
    Expect("Deta2/Text_Label", "16歳～19歳");
    Expect("Deta3/Text_Label", "20歳以上");
    Expect("Deta3/Text_Text", "上限なし");
    Sleep(0.5f);
    Shot("premium-buy-limits.png");
    Tap("Button_Restriction");
    WaitForEnd(run);
    EXPECT_TRUE(answer->isRequestAgeConfirm);
}

class AgeCheckTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
        Testing::ServerTest::LogInAsTheFixedPlayer();
    }

    // Returns while the flow may still be running: the setter fills the outcome later, so wait for
    // the flow handle before reading the state.
    Outcome<Flow::FlowAgeCheckAndRegist::Result> Begin()
    {
        Outcome<Flow::FlowAgeCheckAndRegist::Result> result;
        flow = GameManager::StartTask(Flow::FlowAgeCheckAndRegist::Execute({}, result.Setter()));
        return result;
    }

    // Reads the server's own database rather than the client's copy. A player without the record
    // gets an empty JSON value, whose missing field reads as empty text; that is how the cancel
    // test sees that nothing was registered.
    std::string StoredBirthMonth()
    {
        const Testing::Player player(Server().Store().GetDatabase(), Testing::GameServer::FixedPlayerId);
        return player.Part("zelvo_people").value_or(JsonValue())["birthYearMonth"].AsText();
    }

    TaskHandle flow;
};

TEST_F(AgeCheckTest, AMonthOfBirthIsAskedForConfirmedAndRegisteredOnce)
{
    const auto result = Begin();
    Wait("Asset_Year/Button_Plus");
    Tap("Asset_Year/Button_Plus");
    // One step to 2001 and eight steps to month 9 mean that the picker opens at January 2000.
    for (int step = 0; step < 8; ++step)
        Tap("Asset_Month/Button_Plus");
    Expect("Asset_Year/Text_Num", "2001");
    Expect("Asset_Month/Text_Num", "9");
    Sleep(0.5f);
    Shot("age-registration.png");
    Tap("ButtonView/Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Select", "2001年9月生まれ");
    Tap("ButtonView/Button_No");
    Expect("Asset_Year/Text_Num", "2001"); // declining asks again
    // The first tap accepts the picker, which kept its month, and the second accepts the
    // confirmation; only then is the month registered.
    Tap("ButtonView/Button_Yes");
    Tap("ButtonView/Button_Yes");
    WaitForEnd(flow);
    EXPECT_EQ(result->state, Flow::FlowAgeCheckAndRegist::EResultState::RegistSuccess);
    EXPECT_EQ(StoredBirthMonth(), "2001-09");
    EXPECT_EQ(GameManager::GetUserData().ZelvoPeopleData().BirthYearMonth(), "2001-09");

    // With a month on record the flow shows it instead of the picker, and closing that window ends
    // with Registed rather than RegistSuccess.
    const auto again = Begin();
    Expect("Asset_Birth/Text_Value", "2001年9月");
    Sleep(0.5f);
    Shot("age-confirmation.png");
    Tap("ButtonView/Button_Close");
    WaitForEnd(flow);
    EXPECT_EQ(again->state, Flow::FlowAgeCheckAndRegist::EResultState::Registed);
}

TEST_F(AgeCheckTest, AFutureMonthIsRefusedAndACancelRegistersNothing)
{
    const auto result = Begin();
    Wait("Asset_Year/Button_Plus");
    // Forty steps up from 2000 go past the present year. The picker allows this; the refusal comes
    // only when the choice is submitted.
    for (int step = 0; step < 40; ++step)
        Tap("Asset_Year/Button_Plus");
    Tap("ButtonView/Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Decide", "その生年月は登録できません");
    // The first tap dismisses the refusal and returns to the picker, the second cancels the picker
    // itself.
    Tap("ButtonView/Button_No");
    Tap("ButtonView/Button_No");
    WaitForEnd(flow);
    EXPECT_EQ(result->state, Flow::FlowAgeCheckAndRegist::EResultState::RegistCancel);
    EXPECT_EQ(StoredBirthMonth(), "");
}

} // namespace
} // namespace VQX::Menu
