#include "game/core/util/AnimatorWaits.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasGroup.h"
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

    const TaskHandle never = GameManager::StartTask(WaitForAnimatorPlay(animator, "CMN_DASHBOARD_OUT"));
    animator->DestroyComponentNow();
    Step();
    EXPECT_FALSE(never);
}

// A layer is held out of sight ahead of its entrance only where the entrance itself starts it there, so that playing
// the entrance always brings it back; a layer whose entrance leaves its transparency alone would stay hidden for good.
TEST_F(AnimatorWaitsTest, OnlyALayerWhoseEntranceStartsOutOfSightIsHeldThere)
{
    struct Case {
        const char* controller;
        const char* entrance;
        bool isHeld;
    };
    for (const Case& each : {Case{"Screen", "FOR_TOP_MAIN_IN", true}, Case{"Screen", "FOR_TOP_BUTTON_IN", true},
                             Case{"Screen", "FOR_TOP_MAIN_OUT", false}, Case{"Screen", "NO_SUCH_STATE", false},
                             Case{"EntranceUnseenTest", "FOR_TOP_MAIN_IN", false},
                             Case{"EntranceUnseenTest", "FOR_TOP_BUTTON_IN", false}}) {
        SCOPED_TRACE(std::string(each.controller) + " " + each.entrance);
        const Ref<GameObject> layer = GameObject::Create("layer");
        const Ref<CanvasGroup> group = layer->AddComponent<CanvasGroup>();
        const Ref<Animator> animator = layer->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>(each.controller));
        HoldOutOfSightFor(animator, each.entrance);
        EXPECT_EQ(group->Alpha(), each.isHeld ? 0 : 1);
        layer->DestroyNow();
    }
}

// Whatever the entrances do, a screen's panels are in sight once they have come in.
TEST_F(AnimatorWaitsTest, BothPanelsAreInSightOnceTheyHaveComeIn)
{
    const auto panel = [](const char* name, const char* controller) {
        const Ref<GameObject> layer = GameObject::Create(name);
        layer->AddComponent<CanvasGroup>();
        layer->AddComponent<Animator>()->SetController(Resources::Load<AnimatorController>(controller));
        return layer->GetComponent<Animator>();
    };
    for (const char* buttons : {"Screen", "EntranceUnseenTest"}) {
        SCOPED_TRACE(buttons);
        const Ref<Animator> mainPanel = panel("main", "Screen");
        const Ref<Animator> buttonSet = panel("buttons", buttons);
        HoldTopOutOfSight(mainPanel, buttonSet);
        const TaskHandle coming = GameManager::StartTask(PlayTopIn(mainPanel, buttonSet));
        Sleep(1);
        EXPECT_FALSE(coming);
        EXPECT_EQ(mainPanel->GetComponent<CanvasGroup>()->Alpha(), 1);
        EXPECT_EQ(buttonSet->GetComponent<CanvasGroup>()->Alpha(), 1);
        mainPanel->GetGameObject()->DestroyNow();
        buttonSet->GetGameObject()->DestroyNow();
    }
}

} // namespace
} // namespace VQX
