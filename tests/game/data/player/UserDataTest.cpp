/*
 * Checks the player's own values: the stamina meters, the premium currency, the presets and the
 * counts of what is owned. Most tests start from an empty player at a fixed noon and record each
 * change event, so they can check the order and number of events as well as the values. Times are
 * passed in or set on the player's clock, never waited for. The last test uses the loaded sample
 * player instead, because it needs holdings to count.
 */
#include "game/data/player/UserData.h"

#include "game/data/player/UserStaminaData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

using Kind = UserData::EChangeValueType;
using GameDefine::EPresentType;

// One fixed start for all times, so each expected value follows from the seconds added to it.
constexpr DateTime Noon(2020, 4, 1, 12, 0, 0);

class UserDataTest : public Engine::Testing::EngineTest {
protected:
    // The listener is added before the clock is set, and tests compare `changes` from its first
    // entry, so setting the clock must raise no event.
    UserDataTest()
    {
        player.changeValueEvent.Subscribe([this](const auto&, const auto&, Kind kind) { changes.push_back(kind); });
        player.SetLocalNowTime(Noon);
    }

    UserData& player = GameManager::GetUserData();
    // A reference into the player's data, so calls on `meter` and reads through `player` see the
    // same stamina.
    UserStaminaData& meter = player.QuestStaminaData();
    std::vector<Kind> changes;
};

TEST_F(UserDataTest, StaminaFollowsTheClock)
{
    struct Case {
        double seconds;
        int value;
        double rest;
    };
    meter.SetOneRecoveryTimeSecond(300);
    // Value, maximum, the present time, the time recovery counts from, and whether recovery is
    // off.
    meter.RefreshFromServer(10, 50, Noon, Noon, false);
    EXPECT_THAT(changes, ElementsAre(Kind::QuestStaminaMax, Kind::QuestStamina, Kind::QuestStaminaRecoverRestTime));

    // A point takes 300 seconds and 40 are lacking, so the full rest is 12000. After 750 seconds
    // two points are in, 12, and 11250 seconds remain. After 11999 it is 39 points, 49, with one
    // second left. A clock set back takes nothing away, and time past the full meter adds nothing.
    for (const Case& step : {Case{-60, 10, 12000}, {750, 12, 11250}, {11999, 49, 1}, {12000, 50, 0}, {99999, 50, 0}}) {
        // Back to noon for each step. The value is worked out anew from the server's 10, not added
        // to the last step's: 12 plus 39 points would already be full, not 49.
        player.SetLocalNowTime(Noon);
        player.UpdateLocalTimeAndStamina(step.seconds);
        EXPECT_EQ(player.QuestStaminaNowValue(), step.value) << step.seconds;
        EXPECT_EQ(player.QuestStaminaRecoveryRestTime(), step.rest) << step.seconds;
    }
}

TEST_F(UserDataTest, StaminaIsSpentAndAddedLocally)
{
    meter.SetOneRecoveryTimeSecond(300);
    meter.RefreshFromServer(3, 50, Noon.AddSeconds(299), Noon, false);
    // More than the 3 there are, so nothing is spent.
    meter.AddLocal(-5, Noon.AddSeconds(299));
    EXPECT_EQ(meter.NowValue(), 3);

    // Spent one second before the next point was due. Recovery now counts from second 299, so at
    // 301 only two seconds have passed and the value stays 0.
    meter.AddLocal(-3, Noon.AddSeconds(299));
    meter.Refresh(Noon.AddSeconds(301));
    EXPECT_EQ(meter.NowValue(), 0) << "a spend loses the time towards the next point";

    // Added points may pass the maximum of 50. The 65 are neither cut nor raised by a day of
    // recovery, and no time is left to wait.
    meter.AddLocal(65, Noon);
    meter.Refresh(Noon.AddDays(1));
    EXPECT_EQ(meter.NowValue(), 65);
    EXPECT_EQ(meter.RecoveryRestTime(), 0);
}

// A spend ahead of the server's: given back, the meter is as the server last told it, recovering from the server's
// own time; settled, or told by a reply meanwhile, it stays.
TEST_F(UserDataTest, ASpendAheadGoesBackAsTheMeterWasOrStays)
{
    meter.SetOneRecoveryTimeSecond(300);
    meter.RefreshFromServer(10, 50, Noon, Noon, false);
    meter.SpendAhead(8, Noon.AddSeconds(200));
    EXPECT_EQ(meter.NowValue(), 2);
    // The meter goes back to 10 points counted from noon, so 250 seconds of the 12000 are already
    // gone. Counting from the spend at 200 would leave no point due at second 300.
    meter.GiveBackSpend(Noon.AddSeconds(250));
    EXPECT_EQ(meter.NowValue(), 10);
    EXPECT_EQ(meter.RecoveryRestTime(), 40 * 300 - 250);
    meter.Refresh(Noon.AddSeconds(300));
    EXPECT_EQ(meter.NowValue(), 11) << "the point that the server counts from its own time";
    meter.GiveBackSpend(Noon.AddSeconds(300));
    EXPECT_EQ(meter.NowValue(), 11) << "given back once";

    // 11 less 8 is 3. Once settled, the spend can no longer be given back.
    meter.SpendAhead(8, Noon.AddSeconds(300));
    meter.SettleSpend();
    meter.GiveBackSpend(Noon.AddSeconds(300));
    EXPECT_EQ(meter.NowValue(), 3);

    meter.SpendAhead(1, Noon.AddSeconds(300));
    // A server reply drops the open spend, so giving it back afterwards leaves the server's 20
    // alone.
    meter.RefreshFromServer(20, 50, Noon.AddSeconds(300), Noon.AddSeconds(300), false);
    meter.GiveBackSpend(Noon.AddSeconds(300));
    EXPECT_EQ(meter.NowValue(), 20);

    // 21 is more than the 20 there are, so no spend is kept. If it were, giving it back would undo
    // the local 5 and show 20, not 15.
    meter.SpendAhead(21, Noon.AddSeconds(300));
    meter.AddLocal(-5, Noon.AddSeconds(300));
    meter.GiveBackSpend(Noon.AddSeconds(300));
    EXPECT_EQ(meter.NowValue(), 15) << "a spend of more than there is was never made";
}

TEST_F(UserDataTest, StaminaWithoutARecoveryTimeOrWithoutRecovery)
{
    // With a recovery time of 0 the value stays as told while no time has passed, and the meter is
    // full as soon as any has.
    meter.SetOneRecoveryTimeSecond(0);
    meter.RefreshFromServer(10, 50, Noon, Noon, false);
    EXPECT_EQ(meter.NowValue(), 10);
    meter.Refresh(Noon.AddSeconds(1));
    EXPECT_EQ(meter.NowValue(), 50);

    // A whole day has passed since the recovery start, yet the value stays 10 because recovery is
    // off.
    meter.RefreshFromServer(10, 50, Noon.AddDays(1), Noon, true);
    // The date cannot be read, so the whole reply is ignored, its stamina of 1 included.
    meter.RefreshFromServer(FromJson<ResponseUserStaminaData>(R"({"stamina": 1, "modified": "soon"})"), Noon);
    EXPECT_EQ(meter.NowValue(), 10);
}

// No login reply fills the quest meter: until a reply does, its 0 of 0 is no shortage. A reply that cannot be read
// fills nothing, and a return to the title empties the meter again.
TEST_F(UserDataTest, TheQuestMeterIsShortOnlyOnceAReplyHasFilledIt)
{
    player.Init();
    EXPECT_FALSE(player.IsQuestStaminaShortOf(1));
    player.QuestStaminaData().RefreshFromServer(FromJson<ResponseUserStaminaData>(R"({"modified": "soon"})"), Noon);
    EXPECT_FALSE(player.IsQuestStaminaShortOf(1));

    // A cost equal to the value is covered: 3 points are short of 4 but not of 3.
    player.QuestStaminaData().RefreshFromServer(3, 50, Noon, Noon, true);
    EXPECT_TRUE(player.IsQuestStaminaShortOf(4));
    EXPECT_FALSE(player.IsQuestStaminaShortOf(3));

    player.Init();
    EXPECT_FALSE(player.IsQuestStaminaShortOf(4));
}

TEST_F(UserDataTest, PremiumCurrencyIsSpentFreePartFirst)
{
    struct Case {
        int amount;
        bool isPaidOnly;
        int total;
        int paid;
        std::vector<Kind> changes;
    };
    // Each case starts from a total of 100, of which 30 are paid and 70 free. Spending 80 takes
    // the 70 free and 10 paid, leaving 20 and 20. Spending 120 empties both and does not go below
    // 0. A paid-only 50 takes just the 30 paid, leaving 70. A paid-only 0 changes no number but
    // still raises the paid event.
    const Case cases[] = {
        {60, false, 40, 30, {Kind::ZelvoMoney}},
        {80, false, 20, 20, {Kind::ZelvoMoney, Kind::ZelvoMoney_Pay}},
        {120, false, 0, 0, {Kind::ZelvoMoney_Pay, Kind::ZelvoMoney}},
        {10, true, 90, 20, {Kind::ZelvoMoney, Kind::ZelvoMoney_Pay}},
        {50, true, 70, 0, {Kind::ZelvoMoney, Kind::ZelvoMoney_Pay}},
        {0, true, 100, 30, {Kind::ZelvoMoney_Pay}},
    };
    for (const Case& spend : cases) {
        player.SetZelvoMoney(100);
        player.SetZelvoMoney_Pay(30);
        // The two setters raise events of their own, which must not count for the spend.
        changes.clear();
        player.UseZelvoMoneyLocal(spend.amount, spend.isPaidOnly);
        EXPECT_EQ(player.ZelvoMoney(), spend.total) << spend.amount;
        EXPECT_EQ(player.ZelvoMoney_Pay(), spend.paid) << spend.amount;
        EXPECT_EQ(changes, spend.changes) << spend.amount;
    }
}

TEST_F(UserDataTest, TheServersPremiumBalanceIsTakenWithinItsLimits)
{
    struct Case {
        ResponseUserVirtualMoney balance;
        int total;
        int paid;
    };
    // The total is paid plus free, 120 + 3000 = 3120. A negative paid part counts as 0. In the
    // last case the plain sum of 4'000'000'000 would not fit an int; the paid part stops at
    // 1'000'000'000 and the total at 2'000'000'000.
    const Case cases[] = {
        {{.paid_virtual_money = 120, .free_virtual_money = 3000}, 3120, 120},
        {{.paid_virtual_money = -5, .free_virtual_money = 40}, 40, 0},
        {{.paid_virtual_money = 2'000'000'000, .free_virtual_money = 2'000'000'000}, 2'000'000'000, 1'000'000'000},
    };
    for (const Case& reply : cases) {
        player.UpdateVirtualMoney(reply.balance);
        EXPECT_EQ(player.ZelvoMoney(), reply.total) << reply.total;
        EXPECT_EQ(player.ZelvoMoney_Pay(), reply.paid) << reply.total;
    }
    // The balance is still that of the last case, and only the number for display is cut to the
    // drawing limit.
    EXPECT_EQ(player.ZelvoMoney_Disp(), GameDefine::ZELVO_MONEY_DRAW_LIMIT);
}

TEST_F(UserDataTest, InitKeepsTheClockAndTheListenersAndSeedsThePresets)
{
    player.SetUserName("灯");
    // The same name again raises no event, so `UserName` appears once in the list below.
    player.SetUserName("灯");
    // The local spend has no floor at 0 for game money.
    player.ConsumableLocal_ByPresentData(EPresentType::GameMoney, "", 5);
    EXPECT_EQ(player.GameMoney(), -5);
    player.PartySack().ChangeSelectedData(3);

    player.Init();
    player.RaidStaminaData().RefreshFromServer(5, 5, Noon, Noon, false);

    // The raid events show that the listener outlived `Init`, and that `Init` raised none itself.
    // The raid meter is full at 5 of 5.
    EXPECT_THAT(changes, ElementsAre(Kind::UserName, Kind::GameMoney, Kind::RaidStamina, Kind::RaidStaminaMax));
    EXPECT_EQ(player.GameMoney(), 0);
    EXPECT_EQ(player.UserName(), "");
    EXPECT_EQ(player.LocalNowTime(), Noon);
    EXPECT_EQ(player.PartySack().DataNum(), 11);
    // The selection of 3 made before `Init` is gone. Each of the two kinds starts on its own
    // preset, 1 and 11.
    EXPECT_EQ(player.PartySack().GetSelectedPresetID(false), 1);
    EXPECT_EQ(player.PartySack().GetSelectedPresetID(true), 11);
}

TEST_F(PlayerTest, HoldingsCountOnlyWhatIsOwned)
{
    const std::tuple<EPresentType, const char*, int> cases[] = {
        {EPresentType::UnitCard, "CARD_0001_01", 1},   {EPresentType::UnitCard, "CARD_0001_02", 0},
        {EPresentType::SupportCard, "SUP_0001_01", 1}, {EPresentType::SupportCard, "SUP_0001_02", 0},
        {EPresentType::Weapon, "SWD_0001", 2},         {EPresentType::Amulet, "AMU_0001", 2},
        {EPresentType::Item, "OITEM_LB_0000", 3},      {EPresentType::Formation, "FRM_0003", 0},
        {EPresentType::Costume, "CST_0001_01", 1},     {EPresentType::Accessory, "ACS_0003_02", 0},
    };
    // The present's own amount of 1 plays no part in the answer. Something not owned counts 0.
    for (const auto& [type, content, count] : cases)
        EXPECT_EQ(player.HaveNum_ByPresentData(*UserPresentData::Create(type, content, "", 1)), count) << content;
}

} // namespace
} // namespace VQX::Testing
