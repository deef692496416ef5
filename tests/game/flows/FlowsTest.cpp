/*
 * Runs the menu flows that spend currency, keys or recovery items, against a test server and a
 * blank menu. Begin starts a flow as a task, Finish taps one button per window until it ends, and
 * Abandon stops it at its first window. The tests then compare the result with the game's player
 * data, with the server's stored player and with the list of calls the server received. Many
 * checks concern what must not happen: no charge, no item used and no request unless the player
 * confirmed and the cost was covered.
 */
#include "game/core/define/Limits.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/SpendingState.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/flows/FlowBuyUnlockQuestItem.h"
#include "game/flows/FlowFrameLevelUp.h"
#include "game/flows/FlowLockQuest.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Testing {
namespace {

using namespace Flow;

constexpr const char* Key = "OITEM_KY_0000"; // the sample player has three
constexpr const char* Confirm = "Canvas_Cmn_Dialog_000_Consumption";
constexpr const char* Message = "Canvas_Cmn_Dialog_000_Decide";
constexpr const char* FirstOffer = "Prefab_StaminaRecovery";
constexpr const char* HalfRecovery = "OITEM_ST_0000"; // the quest meter's first offer
constexpr int HeldStones = 25;

// Gives each test a running server, a blank menu and a logged-in player, together with one flow at
// a time to steer.
class FlowsTest : public MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
        // The tests compare Server().Calls() with an empty list or a single entry, so logging in
        // must not leave an entry there.
        ServerTest::LogInAsTheFixedPlayer();
    }

    static UserData& Player() { return GameManager::GetUserData(); }

    // The quest meter that the server keeps for the player of the fixed session.
    int ServerQuestStamina()
    {
        // The full name is needed: inside this class, Player alone means the function above, which
        // returns the game's copy and not the server's.
        const VQX::Testing::Player player(Server().Store().GetDatabase(), GameServer::FixedPlayerId);
        // The fallback is -1 and not 0, so that a missing meter cannot pass for an empty one.
        return player.Part("stamina").value_or(JsonValue())["1"]["stamina"].AsInt(-1);
    }
    // Counts the item named by Key in the game's own data, not in the server's.
    static int HeldStonesKeys() { return Player().GetItemHaveNum_ByMasterID(Key); }

    // The same free stones in the game and on the server, which takes them for what is bought with them.
    void HoldStones(int stones)
    {
        // Both sides are needed. The game checks its own balance before it asks, and the server
        // charges the one it stores.
        Player().SetZelvoMoney(stones);
        Server().Change([stones](GameStore& store) {
            // The player has to exist in the store before a part can be set. All stones are free
            // ones, so the paid balance plays no role in these purchases.
            store.EnsurePlayer(GameServer::FixedPlayerId);
            VQX::Testing::Player(store.GetDatabase(), GameServer::FixedPlayerId)
                .SetPart("virtual_money", JsonValue::Object{{"free_virtual_money", stones}, {"paid_virtual_money", 0}});
        });
    }

    // Settings is deduced from the flow's function alone. std::type_identity_t keeps the second
    // parameter out of deduction, which is what lets callers pass a braced list such as {.useNum =
    // 100}.
    template <class Settings, class Result>
    Outcome<Result> Begin(Task (*execute)(Settings, std::function<void(const Result&)>),
                          std::type_identity_t<Settings> settings)
    {
        Outcome<Result> result;
        // The callback fills the outcome later, so the returned object has nothing to read until
        // Finish or Abandon has seen the flow to its end. Starting another flow replaces the
        // handle those two work on.
        flow = GameManager::StartTask(execute(std::move(settings), result.Setter()));
        return result;
    }

    // Taps one button in each window that follows, and waits for the flow's end.
    void Finish(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons)
            Tap(button);
        WaitForEnd(flow);
    }

    // Stops the flow while its first window is open, and closes that.
    void Abandon()
    {
        // Waiting for the button first makes sure that the stop hits a flow with an open window,
        // not one that is still loading it.
        Wait("Button_Yes");
        flow.Stop();
        // The window outlives its flow and still takes a tap. This Yes must only close it: callers
        // expect Cancel afterwards, not Success.
        Tap("Button_Yes");
        WaitUntil("the window's end", [] { return !GameManager::IsOpenWindow(); });
    }

    // The default key is the one the sample player holds three of, so 1 to 3 can be paid and 4 is
    // one too many.
    static LockQuest::Settings ChapterNeeding(int keys, const char* keyId = Key)
    {
        const auto chapter = std::make_shared<UserQuestClassificationData>();
        chapter->ClassMasterID = "CLS_0002"; // a chapter that the server opens with a key
        chapter->ClassName = "灯籠の試練";
        chapter->ConditionItemMasterID = keyId;
        chapter->ConditionItemNum = keys;
        chapter->ConditionItemMinute = 30;
        return {.questData = chapter};
    }

    // The flow begun last; Finish and Abandon act on this one.
    TaskHandle flow;
};

TEST_F(FlowsTest, ASpendSucceedsOnlyWhenConfirmedAndCovered)
{
    using namespace FlowUseZelvoMoneyBasic;
    using Shortage = FlowShortageZelvoMoney::EResultState;
    // An ordinary spend may use 100 and a paid-only spend 40, so the 101 and 41 below are each
    // short by exactly one.
    Player().SetZelvoMoney(100);
    Player().SetZelvoMoney_Pay(40);

    auto result = Begin(Execute, {.useNum = 100});
    // The spending state holds from the start of the flow. It has to be cleared even when the flow
    // is stopped midway, as the last check shows.
    EXPECT_TRUE(IsSpendingZelvoMoney());
    Finish({"Button_Yes"});
    EXPECT_EQ(result->state, EResultState::Success);

    result = Begin(Execute, {.useNum = 100});
    Finish({"Button_No"});
    EXPECT_EQ(result->state, EResultState::Cancel);

    result = Begin(Execute, {.useNum = 41, .isPay = true});
    // The first button confirms the spend and the second answers the shortage window. No there
    // gives Cancel, and Yes in the next run gives BuyResult.
    Finish({"Button_Yes", "Button_No"});
    EXPECT_EQ(result->state, EResultState::ShortageResult);
    EXPECT_EQ(result->shortageFlowResult.state, Shortage::Cancel);

    result = Begin(Execute, {.useNum = 101});
    Finish({"Button_Yes", "Button_Yes"});
    EXPECT_EQ(result->shortageFlowResult.state, Shortage::BuyResult);

    result = Begin(Execute, {.useNum = 1});
    Abandon();
    EXPECT_EQ(result->state, EResultState::Cancel);
    EXPECT_FALSE(IsSpendingZelvoMoney());
    // Even the successful run took nothing: this flow only asks and checks, and the balance is
    // left for others to change.
    EXPECT_EQ(Player().ZelvoMoney(), 100);
}

TEST_F(FlowsTest, AStorageIsOfferedItsNextSizeAndNothingChanges)
{
    using namespace FlowFrameLevelUp;
    // Exactly enough for the first offer; the 9 set later is one less and leads to the shortage
    // window.
    Player().SetZelvoMoney(10);

    auto result = Begin(Execute, {EFrameType::Support});
    Expect(Confirm, "220");
    // The half second lets the window settle before the picture is taken.
    Play("sleep 0.5\nshot flow-frame-level.png");
    Finish({"Button_Yes"});
    EXPECT_EQ(result->state, EResultState::Success);
    EXPECT_EQ(Player().ZelvoMoney(), 10);

    result = Begin(Execute, {EFrameType::Amulet});
    Abandon();
    EXPECT_EQ(result->state, EResultState::Cancel);

    Player().SetZelvoMoney(9);
    result = Begin(Execute, {EFrameType::Weapon});
    Finish({"Button_Yes", "Button_Yes"});
    EXPECT_EQ(result->state, EResultState::ZelvoMoneyShortageResult);

    // A level this high leaves no next size to offer, so a notice appears that is closed with No,
    // and the result is LevelMax.
    Player().WeaponSack().Level = 99;
    result = Begin(Execute, {EFrameType::Weapon});
    Finish({"Button_No"});
    EXPECT_EQ(result->state, EResultState::LevelMax);
}

TEST_F(FlowsTest, KeysAreUsedUpOnlyWhenTheServerOpensTheChapter)
{
    const char* endpoint = "api/v1/quest/classification/item/CLS_0002";
    // Only the next reply is spoilt, so the same request goes through on the second attempt.
    Server().SpoilNext(endpoint, {.status = 503});
    auto result = Begin(FlowLockSpecialQuest::Execute, ChapterNeeding(1));
    // The second Yes answers the error window that follows the failed request.
    Finish({"Button_Yes", "Button_Yes"});
    EXPECT_EQ(result->state, LockQuest::state::Contact_Error);
    EXPECT_EQ(result->contactResult.errorAction, GameDefine::VQXErrorAction::ReturnTitle);

    result = Begin(FlowLockSpecialQuest::Execute, ChapterNeeding(1));
    Finish({"Button_Yes"});
    EXPECT_EQ(result->state, LockQuest::state::Success);

    result = Begin(FlowLockDailyQuest::Execute, ChapterNeeding(2));
    // The daily flow differs from the special one in that a message follows a success. It names
    // the chapter and its 30 minutes, and No closes it.
    Play("wait Button_Yes\nsleep 0.5\nshot flow-quest-key.png\ntap Button_Yes");
    Expect(Message, "「灯籠の試練」を\n30分間");
    Finish({"Button_No"});
    EXPECT_EQ(result->state, LockQuest::state::Success);
    // Three keys were held: the failed attempt cost none, the next run one and the last two. Had
    // the failure cost a key, the last run could not have been paid.
    EXPECT_EQ(HeldStonesKeys(), 0);
}

TEST_F(FlowsTest, WithTooFewKeysOnlyADailyQuestOffersAShopThatHasThem)
{
    auto result = Begin(FlowLockSpecialQuest::Execute, ChapterNeeding(4));
    Tap("Button_Yes");
    Expect(Message, "灯籠の鍵が足りない");
    Finish({"Button_No"});
    EXPECT_EQ(result->state, LockQuest::state::Cancel);
    // The shortage is found from the game's own count, before any request is made.
    EXPECT_THAT(Server().Calls(), testing::IsEmpty());

    result = Begin(FlowLockDailyQuest::Execute, ChapterNeeding(4));
    Tap("Button_Yes");
    Expect("Dialog_Widget", "鍵を購入しますか？");
    Finish({"Button_No"});
    EXPECT_EQ(result->state, LockQuest::state::Cancel);

    // No shop sells this item as a key, so the daily flow falls back to the plain shortage
    // message.
    result = Begin(FlowLockDailyQuest::Execute, ChapterNeeding(99, "OITEM_ST_0000"));
    Tap("Button_Yes");
    Expect(Message, "が足りない");
    Finish({"Button_No"});
    EXPECT_EQ(result->state, LockQuest::state::Cancel);
}

TEST_F(FlowsTest, KeysCanBeBoughtUpToTheHoldingLimitAndTheirStonesLeaveTheBalance)
{
    using namespace FlowBuyUnlockQuestItem;
    HoldStones(30);
    const questKeyShop product = {.quest_key_shop_master_id = "KEY_SHOP_0001",
                                  .need_num = 30,
                                  .item_master_id = Key,
                                  .item_num = GameDefine::ITEM_LIMIT - HeldStonesKeys()};

    auto result = Begin(Buy, product);
    Abandon();
    EXPECT_EQ(result->state, EResultState::Cancel);

    result = Begin(Buy, product);
    Finish({"Button_Yes", "Button_No"});
    EXPECT_EQ(result->state, EResultState::Success);
    EXPECT_EQ(HeldStonesKeys(), GameDefine::ITEM_LIMIT);
    EXPECT_EQ(Player().ZelvoMoney(), 0);

    // One key beyond the limit is refused in the first window.
    result = Begin(Buy, {.item_master_id = Key, .item_num = 1});
    Finish({"Button_No"});
    EXPECT_EQ(result->state, EResultState::Cancel);
    // A single call in all: neither the abandoned purchase nor the refused one reached the server.
    ASSERT_EQ(Server().Calls().size(), 1u);
    EXPECT_EQ(Server().Calls()[0].json["quest_key_shop_master_id"].AsText(), "KEY_SHOP_0001");
}

TEST_F(FlowsTest, StaminaIsRecoveredWithWhatIsOnSaleAndCanBePaid)
{
    using namespace FlowShortageQuest;
    const DateTime now(2026, 1, 15, 12, 0, 0);
    // The clock is set to the moment of the meter's last refresh, so that no time has passed in
    // which stamina could come back by itself.
    Player().SetLocalNowTime(now);
    Player().QuestStaminaData().RefreshFromServer(10, 33, now, now, true);

    const int herbs = Player().GetItemHaveNum_ByMasterID(HalfRecovery);
    ASSERT_GT(herbs, 0);
    auto result = Begin(OfferRecovery, sutaminaKind::quest);
    Tap(FirstOffer);
    // Half of the maximum of 33, rounded down, is 16, and 10 + 16 = 26.
    Expect(Confirm, "10 → 26");
    Play("sleep 0.5\nshot flow-stamina.png");
    Finish({"Button_Yes", "Button_No"});
    EXPECT_EQ(result->state, state::completeRecover);
    // The preview is the game's own sum, but the meter afterwards follows the server's reply. It
    // is therefore compared with the server's value and not with 26.
    EXPECT_EQ(Player().QuestStaminaNowValue(), ServerQuestStamina()) << "the meter as the server filled it";
    EXPECT_GT(Player().QuestStaminaNowValue(), 10);
    EXPECT_EQ(Player().GetItemHaveNum_ByMasterID(HalfRecovery), herbs - 1) << "the item used, as the server took it";

    // With the league's item off sale from this very moment, the premium currency comes first.
    Player().SetLocalNowTime(now);
    // The end time itself already counts as off sale: it equals the clock to the second.
    GameManager::GetMasterData_StaminaRecoverItem("RECOVER_04")->EndDate = "2026-01-15 12:00:00";
    result = Begin(OfferRecovery, sutaminaKind::pv);
    // The second Yes answers the shortage of currency; no recovery follows, so the flow ends as
    // cancelled.
    Finish({FirstOffer, "Button_Yes", "Button_Yes"});
    EXPECT_EQ(result->state, state::cancel);
    ASSERT_EQ(Server().Calls().size(), 1u);
    // The only recorded call is still the one for the item used above.
    EXPECT_EQ(Server().Calls()[0].json["sutamina_recover_item_master_id"].AsText(), "RECOVER_01");
}

// The reply holds only the meter: the currency that paid for it leaves the balance shown, which stays the server's.
TEST_F(FlowsTest, ARecoveryPaidWithThePremiumCurrencyTakesItFromTheBalanceShown)
{
    using namespace FlowShortageQuest;
    const DateTime now(2026, 1, 15, 12, 0, 0);
    Player().SetLocalNowTime(now);
    Player().PvEStaminaData().RefreshFromServer(0, 5, now, now, true);
    // The server has to hold the stones too, since it is the one that takes the price.
    HoldStones(HeldStones);
    // The league's item off sale, so that the currency is the first offer.
    GameManager::GetMasterData_StaminaRecoverItem("RECOVER_04")->EndDate = "2026-01-15 12:00:00";

    auto result = Begin(OfferRecovery, sutaminaKind::pv);
    Finish({FirstOffer, "Button_Yes", "Button_No"});
    ASSERT_EQ(result->state, state::completeRecover);
    // The price is not fixed here: the server's balance must have dropped, and the game must show
    // the same figure.
    const int kept = VQX::Testing::Player(Server().Store().GetDatabase(), GameServer::FixedPlayerId).VirtualMoney();
    EXPECT_LT(kept, HeldStones);
    EXPECT_EQ(Player().ZelvoMoney(), kept);
}

TEST_F(FlowsTest, AShortageOffersTheRecoveryOnlyForStamina)
{
    using namespace FlowShortageQuest;
    Player().QuestStaminaData().RefreshFromServer(0, 50, {}, {}, true);

    auto result = Begin(Execute, {.kind = sutaminaKind::quest, .needStumina = 12});
    Expect("Current/Text_Curren_Num", "0");
    Expect("Necessary/Text_Curren_Num", "12");
    // Accepting leads on to the list of recoveries, and closing that list cancels the whole flow.
    Tap("Button_Yes");
    Wait(FirstOffer);
    Finish({"Button_Close"});
    EXPECT_EQ(result->state, state::cancel);

    // Stamina is short here as well, 0 of 12, but the missing item comes first: 9 keys are needed
    // and 3 held. No recovery is offered for it.
    result = Begin(Execute, {.kind = sutaminaKind::quest, .needStumina = 12, .itemMasterID = Key, .needItemNum = 9});
    Expect("Dialog_Compare_000/Text_Dialog_Text_000", "灯籠の鍵が足りません。");
    Finish({"Button_No"});
    EXPECT_EQ(result->state, state::cancel);
    EXPECT_THAT(Server().Calls(), testing::IsEmpty());
}

TEST_F(FlowsTest, TheKeyShopBuysTheProductChosen)
{
    using namespace FlowBuyUnlockQuestItem;
    HoldStones(30);
    questKeyShopList products;
    products.quest_key_shop_list = {
        {.quest_key_shop_master_id = "KEY_SHOP_0001", .need_num = 30, .item_master_id = Key, .item_num = 1}};

    auto result = Begin(Execute, {.questKeyShopListData = products});
    // Closing the shop chooses nothing, so the single call counted below belongs to the second
    // run.
    Finish({"Button_Close"});
    EXPECT_EQ(result->state, EResultState::Cancel);

    result = Begin(Execute, {.questKeyShopListData = products});
    // One tap each for the product, the confirmation and the closing message.
    Finish({"Button_Buy", "Button_Yes", "Button_No"});
    EXPECT_EQ(result->state, EResultState::Success);
    ASSERT_EQ(Server().Calls().size(), 1u);
    EXPECT_EQ(Server().Calls()[0].json["quest_key_shop_master_id"].AsText(), "KEY_SHOP_0001");
}

} // namespace
} // namespace VQX::Testing
