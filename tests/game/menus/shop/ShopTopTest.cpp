#include "game/menus/shop/ShopTop.h"
#include "game/menus/exchange/MenuExchangeSceneCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <string>
#include <vector>

namespace VQX::Menu {
namespace {

constexpr const char* Rows = "Scroll View_Main/Viewport/Content";

class ShopTopTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        LogIn();
        Testing::ServerTest::OpenSession();
    }

    std::vector<std::string> ShownRows()
    {
        std::vector<std::string> names;
        for (const Ref<GameObject>& row : Wait(Rows)->Children())
            if (row->IsActiveSelf())
                names.push_back(row->Name());
        return names;
    }
};

// The shop's groups stand between premium currency and the room for supports, in the server's order.
TEST_F(ShopTopTest, TheGroupsStandBetweenPremiumCurrencyAndTheFixedRows)
{
    OpenMenu(EMenuType::Shop);
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"Button_GameMoney", "Button_SHOP_0001", "Button_SHOP_0002",
                                        "Button_SupportMember", "Button_Weapon", "Button_QuestKey", "Button_Amulet"}));
}

// A group opens the exchange on its own list, as a shop.
TEST_F(ShopTopTest, ALiveGroupOpensItsList)
{
    OpenMenu(EMenuType::Shop);
    Tap(std::string(Rows) + "/Button_SHOP_0002");
    WaitForMenu(EMenuType::Exchange);
    const ExchangeSettings& settings = MenuExchangeSceneCtrl::Instance()->NowSettings();
    EXPECT_EQ(settings.startHierarchy, ExchangeSettings::EHierarchy::List);
    EXPECT_EQ(settings.exchangeGroupMasterID, "SHOP_0002");
    EXPECT_EQ(settings.exchangeGroupType, ExchangeSettings::EExchangeGroupType::ShopMenu);
    WaitUntil("the group", [this] { return !Server().CallsTo("api/v1/exchange/group/SHOP_0002").empty(); });
}

// The premium-currency purchase of this edition ends at once, and the shop takes touches again.
TEST_F(ShopTopTest, ThePremiumCurrencyRowReturnsToIdle)
{
    OpenMenu(EMenuType::Shop);
    Tap(std::string(Rows) + "/Button_GameMoney");
    WaitUntil("idle", [] {
        const auto shop = Root().NowMenuScene().As<ShopTop>();
        return shop && shop->mainState() == ShopTop::EMainState::Max && Root().IsRaycaterEnable();
    });
}

// A group that the server still lists but that has ended by the time it is tapped leads home, after saying so.
TEST_F(ShopTopTest, AnEndedGroupGoesHome)
{
    Server().SetReply("api/v1/exchange", R"({"return_status": 0, "mail_attachment_list": [], "item_exchange_list": [{
        "item_exchange_group_master_id": "SHOP_0001", "item_exchange_group_type": 2,
        "start_date": "2020-01-01 00:00:00", "end_date": "2020-01-02 00:00:00", "user_item_exchange_list": []}]})");
    OpenMenu(EMenuType::Shop);
    Tap(std::string(Rows) + "/Button_SHOP_0001");
    Expect("Canvas_Cmn_Dialog_000_SelectVariable", "ホーム");
    Tap("Canvas_Cmn_Dialog_000_SelectVariable/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Home");
    WaitForMenu(EMenuType::Home);
}

// A start-up refused with a way home: the root is still opening the shop, so the shop waits until it may leave.
TEST_F(ShopTopTest, AStartUpRefusedWithAWayHomeLeavesOnceTheRootTakesIt)
{
    Server().SetReply("api/v1/exchange", R"({"return_status": 430, "error_data": {"title": "エラー",
        "body": "ショップを開けません。", "buttonBitFlag": 32}})");
    OpenMenu(EMenuType::Home);
    Root().RequestChangeMenu(EMenuType::Shop, true, {}, true);
    Expect("Canvas_Cmn_Dialog_000_SelectVariable", "ショップを開けません。");
    Tap("ButtonView/Button_ReturnHome");
    WaitForMenu(EMenuType::Home);
    WaitUntil("input back on", [] { return Root().IsRaycaterEnable(); });
}

} // namespace
} // namespace VQX::Menu
