#include "engine/canvas/RawImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/menus/pve/ranking/NewPvERanking.h"
#include "game/menus/pvp/NewPvE3DView.h"
#include "game/menus/pvp/NewPvEBattleResultLog.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace VQX::Testing {
namespace {

using Menu::BattleLogElapsedText;
using Menu::NewPvE3DFade;
using Menu::NewPvERanking;

TEST(LeagueSecondBattleLog, ElapsedTimeShowsItsLargestWholeUnit)
{
    const DateTime now(2026, 1, 15, 12, 0, 0);
    const struct {
        DateTime fought;
        const char* shown;
    } cases[] = {
        {now - TimeSpan(2, 5, 0, 0), "2日"},   {now - TimeSpan(0, 3, 59, 0), "3時間"},
        {now - TimeSpan(0, 0, 59, 0), "59分"}, {now - TimeSpan(0, 0, 0, 30), "0分"},
        {now + TimeSpan(0, 1, 0, 0), "0分"},   {DateTime(1, 1, 1, 0, 0, 0), "739630日"},
    };
    for (const auto& [fought, shown] : cases)
        EXPECT_EQ(BattleLogElapsedText(now, fought), shown) << fought.ToString("yyyy-MM-dd HH:mm:ss");
}

TEST(LeagueSecondRanking, OpensOnTheCurrentPeriodInTheMainBattleOrWhenNeitherHasData)
{
    UserNewPvERankingSack filled;
    filled.IsNotData = false;
    const UserNewPvERankingSack empty;
    using Tab = NewPvERanking::timeTab;
    EXPECT_EQ(NewPvERanking::FirstTimeTab(true, empty, filled), Tab::now);
    EXPECT_EQ(NewPvERanking::FirstTimeTab(false, filled, empty), Tab::old);
    EXPECT_EQ(NewPvERanking::FirstTimeTab(false, filled, filled), Tab::old);
    EXPECT_EQ(NewPvERanking::FirstTimeTab(false, empty, empty), Tab::now);
}

class LeagueSecondFadeTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override
    {
        const Ref<GameObject> panel = GameObject::Create("CharaImage");
        picture = panel->AddComponent<RawImage>();
        fade = panel->AddComponent<NewPvE3DFade>();
        Step();
    }

    float Alpha() const { return picture->GetColor().a; }

    Ref<RawImage> picture;
    Ref<NewPvE3DFade> fade;
};

TEST_F(LeagueSecondFadeTest, AHalfSecondCurtainIsHalfWayAfterAQuarterAndStaysOpaqueAfterIt)
{
    fade->StartCurtain(0.5f);
    EXPECT_EQ(Alpha(), 0);
    StepSeconds(0.25);
    EXPECT_NEAR(Alpha(), 0.5f, 0.07f);
    StepSeconds(0.5);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FALSE(fade->IsFading());
    StepSeconds(0.5);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(LeagueSecondFadeTest, StandsStillWhileTimeIsStopped)
{
    Time::SetScale(0);
    fade->StartCurtain(0.5f);
    StepSeconds(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(fade->IsFading());
    Time::SetScale(1);
}

} // namespace
} // namespace VQX::Testing
