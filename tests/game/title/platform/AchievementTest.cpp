/*
 * Checks achievements and sign-in against a service that records unlocks and whose sign-in state
 * the test sets. The tests keep a pointer to the service they hand over, so they can read its
 * records and change its state afterwards.
 */
#include "game/title/platform/Achievement.h"

#include "engine/base/Outcome.h"
#include "game/title/platform/acievementSetting.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using Kavo::GameServiceState;
using testing::ElementsAre;

class RecordingService : public Kavo::AchievementService {
public:
    GameServiceState GetSigninStatus() override { return state; }
    void UnlockAchievement(const std::string& identifier) override { unlocked.push_back(identifier); }

    // Starts as connecting, so a sign-in stays unanswered until a test changes the state.
    GameServiceState state = GameServiceState::CONNECTING;
    std::vector<std::string> unlocked;
};

TEST_F(MenuTest, LevelsAndChaptersUnlockTheirAchievements)
{
    using namespace acievementSetting;
    LogIn();
    const auto service = std::make_shared<RecordingService>();
    Kavo::SetAchievementService(service);

    cheackAcievement(acievemetType::level, 4);
    cheackAcievement(acievemetType::level, 10);
    cheackAcievement(acievemetType::story, "CLA_01_05");
    cheackAcievement(acievemetType::story, "CLA_02_05");
    // Four reports give exactly three unlocks, in this order; an extra or repeated one would fail.
    EXPECT_THAT(service->unlocked,
                ElementsAre("vantrell.achievement.1", "vantrell.achievement.2", "vantrell.achievement.16"));
}

TEST_F(MenuTest, ASignInAnswersOnceTheServiceIsNoLongerConnecting)
{
    LogIn();
    Outcome<Kavo::ResponseSignin> answer;
    Kavo::Achievement::SignIn(answer.Setter());
    // With no service set in this test yet, the answer is there at once, without a frame passing.
    EXPECT_EQ(answer->State, GameServiceState::SIGNOUT);

    const auto service = std::make_shared<RecordingService>();
    Kavo::SetAchievementService(service);
    // Clears the first answer, which would otherwise be taken for an early second one.
    answer.Reset();
    Kavo::Achievement::SignIn(answer.Setter());
    Sleep(0.2f);
    EXPECT_FALSE(answer);
    service->state = GameServiceState::SIGNIN;
    Step();
    EXPECT_EQ(answer->State, GameServiceState::SIGNIN);
}

} // namespace
} // namespace VQX::Testing
