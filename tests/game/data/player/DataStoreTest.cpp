/*
 * Checks what a login and a server reply do to the player's shared state: the session values, the
 * balances, the clock and the master data's update time, and which home voice the clock then
 * selects. Replies go in as JSON text, and the results are read back through the static
 * GameManager calls and the fixture's player. That state outlives a single call, so a step that
 * needs it empty clears it first.
 */
#include "game/data/player/DataStore.h"

#include "game/core/run/Session.h"
#include "game/core/save/PrefsData.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/master/tables/Voice.h"
#include "game/data/player/home/HomeVoice.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

using testing::Pair;

// Keeps the order of the list, so a comparison with ElementsAre checks the order of the balances
// as well as their amounts.
std::vector<std::pair<int, int>> Balances(const std::vector<ResponseUserCurrencyData>& list)
{
    std::vector<std::pair<int, int>> balances;
    for (const ResponseUserCurrencyData& balance : list)
        balances.emplace_back(balance.currency_kind, balance.value);
    return balances;
}

TEST_F(PlayerTest, ALoginFillsTheStoreAndClearingEmptiesIt)
{
    GameManager::CallbackLogin(R"({"user_id": 77, "access_token": "T", "master_data_url": "https://m/?v=1"})");
    PrefsData::DATA_ACCESS_TOKEN saved;
    PrefsData::LoadAccessTokenData(saved);
    EXPECT_EQ(saved.AccessToken(), "T");
    EXPECT_EQ(GameManager::SessionUserID(), 77);
    EXPECT_EQ(GameManager::MasterDataURL(), "https://m/?v=1");

    GameManager::ClearDataStore();
    EXPECT_EQ(GameManager::SessionUserID(), 0);
    // Joined, the two strings are empty only when both are, so one check covers the token and the
    // address.
    EXPECT_EQ(GameManager::RestfulAPIToken() + GameManager::MasterDataURL(), "");
    EXPECT_EQ(player.UnitCardNum(), 0);
    EXPECT_FALSE(GameManager::GetMasterData_UnitCard("CARD_0001_01"));
}

// The login's reply gives the balances that the server keeps, which both player files then keep for a start without
// the server; a reply from a server that gives none leaves them as the login began them.
TEST_F(PlayerTest, ALoginTakesTheServersBalancesAndKeepsThem)
{
    // Kinds 0, 1 and 2 arrive as 1300, 3120 and 120. Kind 9 is there to be dropped: the lists in
    // both files end after three entries.
    GameManager::CallbackLogin(R"({"user_id": 1, "access_token": "T", "user_currency_list": [
        {"currency_kind": 0, "value": 1300}, {"currency_kind": 1, "value": 3120}, {"currency_kind": 2, "value": 120},
        {"currency_kind": 9, "value": 5}]})");
    EXPECT_EQ(player.GameMoney(), 1300);
    EXPECT_EQ(player.ZelvoMoney(), 3120);
    EXPECT_EQ(player.ZelvoMoney_Pay(), 120);
    for (const auto& file : {PlayerFiles::LoadUserData().value(), PlayerFiles::LoadTempUserData().value()})
        EXPECT_THAT(Balances(file.user_currency_list), ElementsAre(Pair(0, 1300), Pair(1, 3120), Pair(2, 120)));

    GameManager::ClearDataStore();
    GameManager::CallbackLogin(R"({"user_id": 1, "access_token": "T"})");
    // No balance is negative here, so a sum of zero means that both are zero.
    EXPECT_EQ(player.GameMoney() + player.ZelvoMoney(), 0);
    EXPECT_EQ(PlayerFiles::LoadUserData()->user_currency_list.front().value, 1300) << "the file keeps its balance";
}

TEST_F(PlayerTest, EveryReplySetsTheClockAndOnlyRaisesTheUpdateTimes)
{
    // The parsed object is thrown away: reading the reply is what sets the clock and the update
    // time.
    FromJson<HttpDefine::ResponseRootData>(R"({"date": "2021-02-03 04:05:06", "master_data_url_time": 20})");
    // "never" is no date, so the clock stays where the first reply put it, and 10 is below the 20
    // already held, so the update time stays too.
    FromJson<HttpDefine::ResponseRootData>(R"({"date": "never", "master_data_url_time": 10})");
    EXPECT_EQ(player.LocalNowTime(), DateTime(2021, 2, 3, 4, 5, 6));
    EXPECT_EQ(GameManager::ServerUrlMasterDataUpdateTime(), 20);
}

TEST_F(PlayerTest, TheHomeVoiceIsThatOfTheHighestOccasionThatApplies)
{
    ResponseMasterDataRoot master;
    // One id serves as the occasion, its voice and each voice slot of the row, so the voice that
    // is found names the occasion that won.
    const auto addOccasion = [&](const std::string& id, ResponseMasterDataVoiceEvent row) {
        row.voice_event_master_id = id;
        row.play_timing_01 = "touch";
        row.voice_master_id.fill(id);
        master.MASTER_DATA_VOICE_EVENT.push_back(row);
        master.MASTER_DATA_VOICE.push_back({.voice_master_id = id});
    };
    // A negative priority keeps this one out on the days when no other occasion applies, where an
    // empty id is expected.
    addOccasion("never", {.priority = -1});
    addOccasion("spring",
                {.voice_event_type = "season", .start_date = "2000-03-20", .end_date = "2000-04-05", .priority = 3});
    // Its end lies in the next year. Only month and day count, so it covers both 31 December 2024
    // and 3 January 2025.
    addOccasion("winter",
                {.voice_event_type = "season", .start_date = "2000-12-28", .end_date = "2001-01-03", .priority = 3});
    addOccasion("noon", {.voice_event_type = "time", .start_time = "11:00:00", .end_time = "13:00:00", .priority = 5});
    // Cleared first, so that no voice row loaded earlier can compete with the four added here.
    GameManager::GetMasterSack().Clear();
    GameManager::GetMasterSack().SetData(master, EMasterClassGroup::Voice);

    // Both ends are included, and the last day counts in full: 5 April at 23:00 is still spring.
    // On 1 April at 13:00 spring (3) and noon (5) both apply, and the higher priority wins.
    const std::pair<DateTime, const char*> cases[] = {
        {{2024, 3, 19}, ""},        {{2024, 3, 20}, "spring"}, {{2024, 4, 5, 23}, "spring"}, {{2024, 4, 6}, ""},
        {{2024, 12, 31}, "winter"}, {{2025, 1, 3}, "winter"},  {{2025, 1, 4}, ""},           {{2024, 4, 1, 13}, "noon"},
    };
    for (const auto& [now, expected] : cases) {
        player.SetLocalNowTime(now);
        const auto voice =
            GameManager::GetPlayVoiceMaster("OVRA_0001", GameDefine::EHomeVoiceEventTiming::CharacterTouch);
        EXPECT_EQ(voice ? voice->VoiceMasterID() : "", expected) << now.ToString();
    }
    // The row was given as "season"; the table hands the type back with a capital.
    EXPECT_EQ(GameManager::GetMasterSack().GetVoiceMaster("winter")->VoiceEventType(), "Season");
}

} // namespace
} // namespace VQX::Testing
