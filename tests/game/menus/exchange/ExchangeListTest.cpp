#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/menus/exchange/MenuExchangeList.h"
#include "game/menus/exchange/MenuExchangeSceneCtrl.h"
#include "game/menus/exchange/MenuExchangeSetItemDialogs.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/driver/ScreenReader.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

#include <optional>

namespace VQX::Menu {
namespace {

constexpr const char* Lantern = "OITEM_EV_0000";  // 250 owned; the festival's first offer takes 6 of them
constexpr const char* Material = "OITEM_WM_0001"; // which each of those exchanges gives
constexpr const char* BuyCall = "api/v1/exchange/buy";
constexpr const char* GroupsCall = "api/v1/exchange";
constexpr const char* CardsCall = "api/v1/my/card";
constexpr const char* CountButtons = "Contents/Asset_Kaisu/";
constexpr const char* CountDialog = "Canvas_Cmn_Dialog_000_Change/anchor_main/anim_main/Img_Cmn_Window_White_000/";

class ExchangeListTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        LogIn();
        Testing::ServerTest::OpenSession();
    }

    void OpenFestival()
    {
        OpenMenu(EMenuType::Exchange, {ExchangeSettings{}});
        Tap("Scroll View/Viewport/Content/EXC_0001");
        WaitForList();
    }

    void WaitForList()
    {
        WaitUntil("the list", [] {
            const auto list = MenuExchangeSceneCtrl::Instance()->NowScene().As<MenuExchangeList>();
            return list && list->Step() == MenuExchangeList::EStep::SelectItem_Main;
        });
    }

    static int Owned(const char* item) { return GameManager::GetUserData().ItemSack().GetDataByMasterID(item)->Num(); }
};

// The cost is the server's once it has taken the exchange: a failed refresh after it still takes it here.
TEST_F(ExchangeListTest, AnExchangeWhoseRefreshFailsStillTakesItsCost)
{
    OpenFestival();
    Server().SpoilNext(GroupsCall, {.kind = Testing::Mishap::Kind::Garbage});
    Tap("Content/0/Button_Change");
    Tap(std::string(CountDialog) + CountButtons + "Button_max");
    Tap(std::string(CountDialog) + "ButtonView/Button_Yes");
    WaitUntil("the exchange", [this] { return Server().CallsTo(BuyCall).size() == 1; });
    WaitUntil("the cost", [] { return Owned(Lantern) == 250 - 6 * 10; });
    const JsonValue line = Server().CallsTo(BuyCall).front().json["user_item_exchange_list"][0];
    EXPECT_EQ(line["user_item_exchange_id"].AsInt(), 1);
    EXPECT_EQ(line["num"].AsInt(), 10);
}

// This edition's present box receives nothing: what the exchange gives is held as its dialog says.
TEST_F(ExchangeListTest, AnExchangesRewardIsHeldOnceTheDialogSaysSo)
{
    OpenFestival();
    const int materials = Owned(Material);
    Tap("Content/0/Button_Change");
    Tap(std::string(CountDialog) + CountButtons + "Button_max");
    Tap(std::string(CountDialog) + "ButtonView/Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Decide", "品物は所持品に加わりました。");
    EXPECT_EQ(Owned(Material), materials + 10);
    EXPECT_EQ(Owned(Lantern), 250 - 6 * 10);
}

// Cost 6, 47 owned and 9 of 10 exchanges left: the most that can be paid for is 7, which is what is sent.
TEST_F(ExchangeListTest, TheCountStopsAtWhatThePlayerCanPayFor)
{
    OpenFestival();
    GameManager::GetUserData().ItemSack().GetDataByMasterID(Lantern)->AddNum(47 - 250);
    GameManager::GetUserData().ExchangeSack().GetGroupData_ByMasterID("EXC_0001")->GetItemData_ByIndex(0)->NowNum = 9;
    Tap("Content/0/Button_Change");
    Tap(std::string(CountDialog) + CountButtons + "Button_max");
    Expect(std::string(CountDialog) + CountButtons + "Asset_SelectNum/ValueObj_WithImage/leftValue", "7");
    Tap(std::string(CountDialog) + "ButtonView/Button_Yes");
    WaitUntil("the exchange", [this] { return Server().CallsTo(BuyCall).size() == 1; });
    EXPECT_EQ(Server().CallsTo(BuyCall).front().json["user_item_exchange_list"][0]["num"].AsInt(), 7);
    WaitUntil("the cost", [] { return Owned(Lantern) == 47 - 6 * 7; });
}

// A list opened on a group that the offers lack has nothing to show: the menus return to the title, which skips its
// logos and waits for a touch.
TEST_F(ExchangeListTest, AListOnAGroupThatIsNotOfferedReturnsToTheTitle)
{
    Server().SetReply("api/v1/exchange/group/EXC_0001", "{}");
    OpenMenu(EMenuType::Exchange, {ExchangeSettings{.startHierarchy = ExchangeSettings::EHierarchy::List,
                                                    .exchangeGroupMasterID = "EXC_0001"}});
    Play("reach title\ntitle without-logos");
}

// A premium cost that the player cannot pay runs the shortage flow in place of the exchange.
TEST_F(ExchangeListTest, APremiumShortageSendsNoExchange)
{
    OpenMenu(EMenuType::Exchange,
             {ExchangeSettings{.startHierarchy = ExchangeSettings::EHierarchy::List,
                               .exchangeGroupMasterID = "SHOP_0001",
                               .exchangeGroupType = ExchangeSettings::EExchangeGroupType::ShopMenu}});
    WaitForList();
    Tap("Content/0/Button_Change");
    Tap(std::string(CountDialog) + "ButtonView/Button_Yes");
    Tap("Canvas_Cmn_Dialog_000_Compare/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No");
    WaitForList();
    EXPECT_TRUE(Server().CallsTo(BuyCall).empty());
}

// No way of the list opens the set item's execute dialog: it is opened here as the list has it loaded.
TEST_F(ExchangeListTest, TheSetItemExecuteDialogShowsTheMembersAndTheCostAndReportsTheChoice)
{
    OpenFestival();
    const auto list = MenuExchangeSceneCtrl::Instance()->NowScene().As<MenuExchangeList>();
    const auto entry = GameManager::GetUserData()
                           .ExchangeSack()
                           .GetGroupData_ByMasterID("EXC_0001")
                           ->GetItemData_ByMasterID("EXC_0001_04");
    ASSERT_TRUE(entry && entry->ExchangeItemData()->IsItemSet());
    const Ref<MenuExchangeSetItemExecuteDialog> dialog = list->SetItemExecuteDialog();

    for (const bool isCancel : {false, true}) {
        std::optional<bool> reported;
        dialog->Open({.exchangeItemData = entry,
                      .endCallback = [&reported](auto result) { reported = result.isCancel; },
                      .groupType = UserItemExchangeGroupData::EExchangeGroupType::ExchangeMenu});
        ASSERT_EQ(dialog->RowCount(), 2) << "the members once, each time the dialog opens";
        EXPECT_EQ(dialog->MessageShown(), "EXCHANGE_EXCHANGE_SET_ITEM_EXEC_MESSAGE") << "nothing of the set is owned";
        Expect("Canvas_Cmn_Dialog_000_Okatana_Check/anchor_main/anim_main/Img_Cmn_Window_White_000/Possess", "30");
        Tap(std::string("Canvas_Cmn_Dialog_000_Okatana_Check/anchor_main/anim_main/Img_Cmn_Window_White_000/") +
            (isCancel ? "ButtonView/Button_No" : "ButtonView/Button_Yes"));
        WaitUntil("the dialog to close", [&] { return !dialog->IsOpen(); });
        EXPECT_EQ(reported, isCancel);
        EXPECT_EQ(dialog->RowCount(), 0);
    }
}

// The sample player owns the unit card of the sixth offer, which comes as its conversion: the player is asked first,
// and a no sends nothing.
TEST_F(ExchangeListTest, AnOwnedUnitAsksFirstAndANoSendsNothing)
{
    OpenFestival();
    GameManager::GetUserData().ItemSack().AddNumByMasterID("OITEM_EV_0001", 3);
    const auto list = MenuExchangeSceneCtrl::Instance()->NowScene().As<MenuExchangeList>();
    list->Find<ScrollRect>("anchor_main/anim_main/GroupSet_list/Scroll View")->SetNormalizedPosition({0, 0});
    Tap("Content/5/Button_Change");
    Tap(std::string(CountDialog) + "ButtonView/Button_Yes");
    Expect("Text_Dialog_Text_000", "すでに仲間にいます");
    Tap("Button_No");
    WaitForList();
    EXPECT_TRUE(Server().CallsTo(BuyCall).empty());
}

// The unit card that an exchange brings is fetched again: where that fails and the player gives up for the title, the
// exchange ends as a failed call does, rather than with the dialog that says the card is among her things.
TEST_F(ExchangeListTest, AFailedFetchOfTheCardAnExchangeBroughtIsNotToldAsReceived)
{
    OpenFestival();
    GameManager::GetUserData().ItemSack().AddNumByMasterID("OITEM_EV_0001", 3);
    Server().Change([](Testing::GameStore& store) {
        Testing::Player(store.GetDatabase(), Testing::ServerTest::PlayerId).AddItems("OITEM_EV_0001", 3);
    });
    const auto list = MenuExchangeSceneCtrl::Instance()->NowScene().As<MenuExchangeList>();
    list->Find<ScrollRect>("anchor_main/anim_main/GroupSet_list/Scroll View")->SetNormalizedPosition({0, 0});
    Server().SpoilNext(CardsCall, {.kind = Testing::Mishap::Kind::Garbage});
    Tap("Content/5/Button_Change");
    Tap(std::string(CountDialog) + "ButtonView/Button_Yes");
    Expect("Text_Dialog_Text_000", "すでに仲間にいます");
    Tap("Button_Yes");
    Expect("Text_Dialog_Title", "通信エラー");
    Tap("Button_Yes"); // タイトルへ
    WaitUntil("the way to the title", [] { return Root().IsRequestReturnTitle(); });
    EXPECT_THAT(Journey::FindActive("Canvas_Cmn_Dialog_000_Decide"), testing::IsEmpty());
}

// A loaded machine's frames, up to a quarter of a second each.
class ExchangeListOnLongFrames : public ExchangeListTest {
protected:
    void SetUp() override
    {
        GetOptions().frameJitter = 0.25;
        ExchangeListTest::SetUp();
    }
};

// On long frames the list's entrance brings it into sight within a frame or two: its rows' icons have their pictures
// by then, where they came two frames into the entrance and the list came in with empty icon frames.
TEST_F(ExchangeListOnLongFrames, NoIconIsSeenWithoutItsPicture)
{
    OpenMenu(EMenuType::Exchange, {ExchangeSettings{}});
    bool hasLeftRest = false;
    int framesSeenLoading = 0;
    WatchSteps([&] {
        const auto list = MenuExchangeSceneCtrl::Instance()->NowScene().As<MenuExchangeList>();
        const Ref<CanvasGroup> panel = list ? list->Find<CanvasGroup>("anchor_main/anim_main") : nullptr;
        if (!panel)
            return;
        // The host keeps the page out of sight until its entrance takes the panel from its rest.
        hasLeftRest |= panel->Alpha() < 1;
        if (hasLeftRest && panel->Alpha() > 0 && UIIconLoader::AnyLoadingUnder(*list->GetGameObject()))
            ++framesSeenLoading;
    });
    Tap("Scroll View/Viewport/Content/EXC_0001");
    WaitForList();
    Sleep(1);
    WatchSteps({});
    EXPECT_TRUE(hasLeftRest);
    EXPECT_EQ(framesSeenLoading, 0);
}

} // namespace
} // namespace VQX::Menu
