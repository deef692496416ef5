/*
 * Checks pieces of the league's logic directly, with no server and no loaded page. The first four
 * tests hand fixed inputs to a function or a record and compare the answer. The fade tests share a
 * fixture that puts a picture and its fade on one object, move game time on, and read the
 * picture's alpha.
 */
#include "engine/canvas/RawImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/data/wire/league/RankedLeagueRecords.h"
#include "game/menus/pve/ranking/NewPvERanking.h"
#include "game/menus/pvp/NewPvE3DView.h"
#include "game/menus/pvp/NewPvEBattleResultLog.h"
#include "game/menus/pvp/NewPveMenuTop.h"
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
    // Units are cut off, not rounded: 3 h 59 min is still 3時間, and 30 s is 0分. A fight dated after
    // now gives 0分 instead of a negative count, and days are the largest unit, even for a date in
    // year 1.
    const struct {
        DateTime fought;
        const char* shown;
    } cases[] = {
        {now - TimeSpan(2, 5, 0, 0), "2日"},   {now - TimeSpan(0, 3, 59, 0), "3時間"},
        {now - TimeSpan(0, 0, 59, 0), "59分"}, {now - TimeSpan(0, 0, 0, 30), "0分"},
        {now + TimeSpan(0, 1, 0, 0), "0分"},   {DateTime(1, 1, 1, 0, 0, 0), "739630日"},
        {now - TimeSpan(1, 2, 0, 0), "1日"},   {now - TimeSpan(0, 0, 45, 0), "45分"},
        {now - TimeSpan(0, 0, 0, 20), "0分"},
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
    // With the flag false, a filled first sack is enough for the old tab, whatever the second one
    // holds.
    EXPECT_EQ(NewPvERanking::FirstTimeTab(false, filled, filled), Tab::old);
    EXPECT_EQ(NewPvERanking::FirstTimeTab(false, empty, empty), Tab::now);
}

TEST(LeagueSecondStanding, TheGaugeIsTheShareOfTheGradesStretchAlreadyEarned)
{
    const struct {
        // toGo is the distance left, not the next grade's threshold, so the stretch is (points -
        // minimum) + toGo.
        int points, minimum, toGo;
        float gauge;
    } cases[] = {
        {340, 250, 110, 0.45f}, // 90 of the 200 between the grade's floor and the next one
        {250, 250, 100, 0.0f},  // just promoted
        {400, 0, 100, 0.8f},    // the first grade starts at nothing
    };
    for (const auto& test : cases) {
        UserData_ProfileNewPvE standing;
        standing.SetData({.league_min_point = test.minimum, .league_up_point = test.toGo, .point = test.points});
        EXPECT_FLOAT_EQ(standing.PvE_NextRank_Ratio(), test.gauge) << test.points;
    }
}

// The leader's character is read from her card id; an id that names none builds the sample character instead of
// cutting past its end.
TEST(LeagueSecondLeader, TheCharacterNumberIsTheFourDigitsAfterTheCardIdsFifthCharacter)
{
    // CARD_12_3456 is long enough, but the four characters taken are "12_3", and the underscore
    // rules them out.
    const struct {
        const char* cardId;
        const char* number;
    } cases[] = {
        {"CARD_0002_02", "0002"}, {"CARD_0013", "0013"}, {"CARD_001", ""}, {"CARD", ""}, {"", ""},
        {"CARD_AB12_01", ""},     {"CARD_12_3456", ""},
    };
    for (const auto& [cardId, number] : cases)
        EXPECT_EQ(Menu::NewPveMenuTop::CharacterNumberOf(cardId), number) << cardId;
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
    // A frame of 1/30 s is worth about 0.067 of this curtain, so the tolerance allows for one
    // frame either way.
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
    // Twice the curtain's length, so a fade running on unscaled time would already be opaque here.
    StepSeconds(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(fade->IsFading());
    // The scale is global and would carry over into later tests. The checks above are EXPECTs,
    // which do not return on failure, so this line is still reached.
    Time::SetScale(1);
}

} // namespace
} // namespace VQX::Testing
