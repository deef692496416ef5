#include "game/ui/menu/Entrance.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/run/Hosting.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Menu {
namespace {

Ref<Animator> MakeLayer(const char* name, const char* controller)
{
    const Ref<GameObject> layer = GameObject::Create(name);
    layer->AddComponent<CanvasGroup>();
    const Ref<Animator> animator = layer->AddComponent<Animator>();
    animator->SetController(Resources::Load<AnimatorController>(controller));
    return animator;
}

float AlphaOf(const Ref<Animator>& layer)
{
    return layer->GetComponent<CanvasGroup>()->Alpha();
}

class EntranceTest : public Testing::GameTest {
protected:
    // Lets a screen's entrance run on to its end and looks at both of its panels then; they go with it.
    void ExpectInSightOnceComeIn(const TaskHandle& coming, const Ref<Animator>& mainPanel,
                                 const Ref<Animator>& buttonSet)
    {
        Sleep(1);
        EXPECT_FALSE(coming);
        EXPECT_EQ(AlphaOf(mainPanel), 1);
        EXPECT_EQ(AlphaOf(buttonSet), 1);
        mainPanel->GetGameObject()->DestroyNow();
        buttonSet->GetGameObject()->DestroyNow();
    }
};

// A layer is held out of sight ahead of its entrance only where the entrance itself starts it there, so that playing
// the entrance always brings it back; a layer whose entrance leaves its transparency alone would stay hidden for good.
// A window that opens by itself as it is shown is stopped as well, or it would come in at once; the others run on.
TEST_F(EntranceTest, OnlyALayerWhoseEntranceStartsOutOfSightIsHeldThere)
{
    struct Case {
        const char* controller;
        const char* entrance;
        bool isHeld;
        bool isStopped;
    };
    for (const Case& each :
         {Case{"Screen", "FOR_TOP_MAIN_IN", true, false}, Case{"Screen", "FOR_TOP_BUTTON_IN", true, false},
          Case{"Screen", Entrance::WindowOpening, true, false}, Case{"TitlePlate", "FOR_TOP_MAIN_IN", true, false},
          Case{"Dialog", "Open", true, true}, Case{"Screen", "FOR_TOP_MAIN_OUT", false, false},
          Case{"Screen", "NO_SUCH_STATE", false, false}, Case{"EntranceUnseenTest", "FOR_TOP_MAIN_IN", false, false},
          Case{"EntranceUnseenTest", "FOR_TOP_BUTTON_IN", false, false}}) {
        SCOPED_TRACE(std::string(each.controller) + " " + each.entrance);
        const Ref<Animator> layer = MakeLayer("layer", each.controller);
        Entrance::Hold(layer, each.entrance);
        Sleep(0.5f);
        EXPECT_EQ(AlphaOf(layer), each.isHeld ? 0 : 1);
        EXPECT_EQ(layer->IsEnabled(), !each.isStopped);
        layer->GetGameObject()->DestroyNow();
    }
}

// Whatever held it, a layer is in sight once its entrance has played, whether played at once or by its trigger.
TEST_F(EntranceTest, AHeldLayerIsInSightOnceItsEntranceHasPlayed)
{
    for (const bool byTrigger : {false, true}) {
        for (const auto& [controller, entrance] :
             {std::pair{"Dialog", "Open"}, std::pair{"Screen", "FOR_TOP_MAIN_IN"},
              std::pair{"Screen", Entrance::WindowOpening}, std::pair{"TitlePlate", "FOR_TOP_MAIN_IN"}}) {
            SCOPED_TRACE(std::string(controller) + " " + entrance + (byTrigger ? " by its trigger" : ""));
            const Ref<Animator> layer = MakeLayer("layer", controller);
            Entrance::Hold(layer, entrance);
            Step();
            if (byTrigger)
                Entrance::Trigger(layer, entrance);
            else
                Entrance::Play(layer, entrance);
            Sleep(1);
            EXPECT_EQ(AlphaOf(layer), 1);
            layer->GetGameObject()->DestroyNow();
        }
    }
}

// A page put into the theme's hidden state stays out of sight for as long as it fills itself, and its opening brings it
// in; a state that ends in sight, or none, holds nothing.
TEST_F(EntranceTest, TheHiddenStateKeepsAPageOutOfSightUntilItsOpening)
{
    for (const auto& [state, isHeld] : {std::pair{Entrance::WindowHidden, true},
                                        std::pair{Entrance::WindowOpening, false}, std::pair{"NO_SUCH_STATE", false}}) {
        SCOPED_TRACE(state);
        const Ref<Animator> layer = MakeLayer("layer", "Screen");
        Entrance::HoldIn(layer, state);
        EXPECT_EQ(AlphaOf(layer), isHeld ? 0 : 1) << "at once";
        Sleep(1);
        EXPECT_EQ(AlphaOf(layer), isHeld ? 0 : 1) << "while it fills itself";
        Entrance::Play(layer, Entrance::WindowOpening);
        Sleep(1);
        EXPECT_EQ(AlphaOf(layer), 1);
        layer->GetGameObject()->DestroyNow();
    }
}

// Whatever the entrances do, a screen's panels are in sight once they have come in.
TEST_F(EntranceTest, BothPanelsAreInSightOnceTheyHaveComeIn)
{
    for (const auto comeIn : {&Entrance::PlayTopIn, &Entrance::PlayTopInToTheEnd}) {
        for (const char* buttons : {"Screen", "EntranceUnseenTest"}) {
            SCOPED_TRACE(buttons);
            const Ref<Animator> mainPanel = MakeLayer("main", "Screen");
            const Ref<Animator> buttonSet = MakeLayer("buttons", buttons);
            Entrance::HoldTop(mainPanel, buttonSet);
            const TaskHandle coming = GameManager::StartTask(comeIn(mainPanel, buttonSet));
            ExpectInSightOnceComeIn(coming, mainPanel, buttonSet);
        }
    }
}

// Panels seen at rest before their entrance (a page that its host keeps out of sight until then) do not show at rest in
// the frame of their triggers, and the screen waits until the main panel's entrance has ended, not only begun.
TEST_F(EntranceTest, PanelsComeInFromOutOfSightAndAreWaitedForToTheEnd)
{
    const Ref<Animator> mainPanel = MakeLayer("main", "Screen");
    const Ref<Animator> buttonSet = MakeLayer("buttons", "Screen");
    Step();
    const TaskHandle coming = GameManager::StartTask(Entrance::PlayTopInToTheEnd(mainPanel, buttonSet));
    EXPECT_EQ(AlphaOf(mainPanel), 0);
    EXPECT_EQ(AlphaOf(buttonSet), 0);
    Sleep(0.15f);
    EXPECT_TRUE(coming) << "the entrance has only begun";
    ExpectInSightOnceComeIn(coming, mainPanel, buttonSet);
}

} // namespace
} // namespace VQX::Menu
