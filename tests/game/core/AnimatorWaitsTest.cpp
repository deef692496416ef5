/*
 * Checks that waiting on an animator state lasts just as long as the state plays, and ends early
 * when there is nothing to wait for.
 */
#include "game/core/util/AnimatorWaits.h"

#include "game/core/run/Hosting.h"
#include "tests/support/game/GameTest.h"

namespace VQX {
namespace {

using AnimatorWaitsTest = Testing::GameTest;

TEST_F(AnimatorWaitsTest, AStateIsAwaitedFromItsStartToItsEnd)
{
    ShowScene("DashboardWindow");
    const Ref<Animator> animator = Wait("Asset_DashboardWindow")->GetComponent<Animator>();
    EXPECT_TRUE(WaitForAnimatorPlayEnd(animator, "CMN_DASHBOARD_IN").IsDone()) << "it is in another state";

    const TaskHandle playing = GameManager::StartTask(TriggerAndWait(animator, "CMN_DASHBOARD_IN"));
    Sleep(0.2f);
    EXPECT_TRUE(playing);
    Sleep(0.2f);
    EXPECT_FALSE(playing);

    // The OUT state is never triggered, so only the loss of the animator can end this wait;
    // otherwise the task would hang.
    const TaskHandle never = GameManager::StartTask(WaitForAnimatorPlay(animator, "CMN_DASHBOARD_OUT"));
    animator->DestroyComponentNow();
    Step();
    EXPECT_FALSE(never);
}

} // namespace
} // namespace VQX
