/*
 * Checks what pausing and resuming the application does to the player's clock and to local
 * notifications. A fake service stores each notice under its key, as the seconds from the wall
 * clock's present to the due time. SetUp opens the bundles, installs that service, logs in by
 * setting an API token and puts the player's clock at noon, from which the expected delays are
 * counted. The tests then switch SetPaused on and off and read either the clock or the fake's map.
 */
#include "engine/base/WallClock.h"
#include "engine/scene/Application.h"
#include "game/core/run/Session.h"
#include "game/core/save/Config.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/title/platform/Notifications.h"
#include "tests/support/game/HubTest.h"

#include <map>

namespace VQX::GameManager {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Keeps each pending notice as the seconds until it is due.
struct FakeNotices : NotificationService {
    void LocalNotificationSend(const std::string&, std::int64_t unixtime, int key) override
    {
        const TimeSpan sinceEpoch = WallClock::UtcNow() - DateTime(1970, 1, 1, 0, 0, 0);
        pending[key] = unixtime - static_cast<std::int64_t>(sinceEpoch.TotalSeconds());
    }

    void LocalNotificationClear(int key) override { pending.erase(key); }

    std::map<int, std::int64_t> pending;
};

class PauseTest : public Testing::HubTest {
protected:
    // The player's clock, which is not the device's.
    static constexpr DateTime Noon{2020, 1, 1, 12, 0, 0};

    void SetUp() override
    {
        HubTest::SetUp();
        Journey::OpenBundles(*this);
        SetNotificationService(notices);
        SetRestfulAPIToken("token");
        GetUserData().SetLocalNowTime(Noon);
    }

    std::shared_ptr<FakeNotices> notices = std::make_shared<FakeNotices>();
};

TEST_F(PauseTest, TheTimeAwayIsAddedToThePlayersClockOnce)
{
    GetApplication().SetPaused(true);
    WallClock::Advance(TimeSpan::FromSeconds(90.5));
    GetApplication().SetPaused(false);
    Step();
    EXPECT_NEAR((GetUserData().LocalNowTime() - Noon).TotalSeconds(), 90.5, 0.01);
    Sleep(1);
    // Adding the pause again on a later frame would give about 182 here: 90.5 twice and the second
    // slept.
    EXPECT_NEAR((GetUserData().LocalNowTime() - Noon).TotalSeconds(), 91.5, 0.05);
}

TEST_F(PauseTest, NoticesArePendingOnlyWhileALoggedInPlayerIsAway)
{
    PrefsData::DATA_CONFIG config = ConfigData().Clone();
    config.pushNotice.fill(true);
    SaveConfig(config);
    GetUserData().SetQuestStaminaOneRecoveryTimeSecond(60);
    GetUserData().QuestStaminaData().RefreshFromServer(8, 10, Noon, Noon, false);
    ResponseExpeditionTeamData teams;
    for (const char* returnDate : {"2020-01-01 12:10:00", "2020-01-01 11:00:00", "2020-01-01 13:00:00", ""})
        teams.user_expedition_data.push_back({.return_date = returnDate});
    GetUserData().GetUserExpeditionSack().SetData(teams, false);

    GetApplication().SetPaused(true);
    // Stamina lacks 2 of 10 at 60 seconds each, so 120. Two teams return 600 and 3600 seconds
    // after noon. The one at 11:00 is past and gets no notice, yet its place still counts, so the
    // third team has key 10004, not 10003.
    EXPECT_THAT(notices->pending, ElementsAre(Pair(10000, 120), Pair(10002, 600), Pair(10004, 3600)));
    GetApplication().SetPaused(false);
    EXPECT_TRUE(notices->pending.empty());

    // Without a token nobody is logged in, so the same stamina and teams must leave the map empty.
    ClearRestfulAPIToken();
    GetApplication().SetPaused(true);
    EXPECT_TRUE(notices->pending.empty());
}

} // namespace
} // namespace VQX::GameManager
