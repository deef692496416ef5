/*
 * Feeds the timer that fades the home interface with elapsed seconds and a touch flag, then reads
 * back its step, alpha and whether it is shown. Time comes only from Advance, so a step can be of
 * any length.
 */
#include "game/menus/home/HideUITimer.h"

#include <gtest/gtest.h>

namespace VQX::Menu {
namespace {

TEST(HideUITimerTest, FadesOnceTheChosenTimeHasPassedUntouched)
{
    struct Case {
        EHomeMenuHideMode mode;
        float seconds;
        bool isShown;
    };
    // The limit itself still counts as shown: 10 stays, 10.1 fades. Invalid does not fade even
    // after 1000 seconds.
    for (const Case& test : {Case{EHomeMenuHideMode::Second_10, 10, true},
                             {EHomeMenuHideMode::Second_10, 10.1f, false},
                             {EHomeMenuHideMode::Second_30, 30, true},
                             {EHomeMenuHideMode::Second_30, 30.1f, false},
                             {EHomeMenuHideMode::Invalid, 1000, true}}) {
        HideUITimer timer;
        timer.SetMode(test.mode);
        timer.Advance(9, false);
        // The touch starts the wait afresh. Without it the 9 seconds before would count, and 9 +
        // 10 would already pass the limit.
        timer.Advance(0, true);
        timer.Advance(test.seconds, false);
        EXPECT_EQ(timer.IsShown(), test.isShown) << test.seconds;
    }
}

TEST(HideUITimerTest, ATouchTurnsAFadeRoundWhereItStands)
{
    HideUITimer timer;
    timer.Advance(11, false);
    timer.Advance(0.3f, true);
    EXPECT_EQ(timer.Step(), HideUIStep::FadeIn);
    EXPECT_NEAR(timer.Alpha(), 0.5f, 0.001f);

    // The way back starts at alpha 0.5 and not at 0, so a shorter time is enough.
    timer.Advance(0.076f, false);
    EXPECT_TRUE(timer.IsShown());
}

// A long frame can carry the fade to its end in the very step that the player touches the screen.
TEST(HideUITimerTest, ATouchInTheStepThatEndsTheFadeBringsTheInterfaceBack)
{
    HideUITimer timer;
    timer.Advance(11, false);
    timer.Advance(HideUITimer::HideUIFadeOutTime, true);
    EXPECT_EQ(timer.Step(), HideUIStep::FadeIn);

    timer.Advance(HideUITimer::HideUIFadeInTime, false);
    EXPECT_TRUE(timer.IsShown());
}

} // namespace
} // namespace VQX::Menu
