/*
 * Drives changes of the root scene and the loading and unloading of child scenes, then checks what
 * remains: scenes, input, fade, login state and the count of loading displays. SetUp lists the
 * scenes and hooks the load event, so that FirstRoot and SecondRoot get a NotingNode as they
 * arrive. Those nodes write to one shared list, which lets a test compare the order of start-ups
 * and clean-ups across the whole tree. Most work runs as tasks over several frames, so tests wait
 * for a task or a visible button before they check.
 */
#include "engine/base/Outcome.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/InputLock.h"
#include "game/core/run/Session.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/scenes/TitleRootSettings.h"
#include "tests/support/game/HubTest.h"

namespace VQX {
namespace {

using GameDefine::VQXErrorAction;
using Journey::ListScene;
using testing::ElementsAre;

// Shared by the nodes of all scenes, which the engine creates itself, and therefore emptied in
// SetUp for each test.
std::vector<std::string> steps;

// Notes its start-up and clean-up in `steps`.
class NotingNode : public SceneNode {
public:
    Task StartUp(SceneArgs inArg) override
    {
        startUpArg = inArg;
        // The note comes a frame after the call, so it marks a start-up that has run to its end. A
        // caller that did not wait for the task would show up as a wrong order in `steps`.
        co_await NextFrame();
        steps.push_back("start " + Name());
    }

    Task CleanUp(SceneArgs inArg) override
    {
        // Appends the first clean-up argument, or nothing if there is none. With the argument "!"
        // the root notes "clean FirstRoot!" while its children note their bare names, which shows
        // that the argument reaches the root only.
        steps.push_back("clean " + Name() + ArgOr<std::string>(inArg, 0));
        return SceneNode::CleanUp(inArg);
    }

    SceneArgs startUpArg;
};

class RootSwitchTest : public Testing::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        steps.clear();
        ListScene("FirstRoot", "battle");
        ListScene("SecondRoot", "title");
        ListScene("ChildA");
        ListScene("ChildB");
        // Root scenes are loaded by the bridge, so the node has to be attached from the load
        // event; child scenes get theirs through the template argument of LoadChildScene.
        Scenes::Loaded().Subscribe([](Scene& scene) {
            if (scene.Name() == "FirstRoot" || scene.Name() == "SecondRoot")
                scene.Roots().front()->AddComponent<NotingNode>();
        });
    }

    static Ref<SceneRootBridge> Bridge() { return SceneRootBridge::Instance(); }
    static Ref<SceneNode> Root() { return Bridge()->NowRoot(); }

    void Finish(TaskHandle task)
    {
        // A TaskHandle tests false once its task is over.
        WaitUntil("the task", [task] { return !task; });
    }
};

TEST_F(RootSwitchTest, AGrandchildsRequestTakesTheWholeTreeDownBeforeTheNextRootStarts)
{
    Journey::ChangeRoot(*this, "battle");
    EXPECT_TRUE(GameManager::IsLoginGameScene());
    Finish(Root()->LoadChildScene<NotingNode>({.assetName = "ChildA"}));
    const Ref<SceneNode> child = Root()->FindChildScene("ChildA");
    // Names the object that gets the node. Without a name, as for ChildA above, it lands on
    // First_ChildA.
    Finish(child->LoadChildScene<NotingNode>({.assetName = "ChildB", .addComponentObjectName = "Second_ChildB"}));
    EXPECT_EQ(Scenes::Find("ChildB")->Roots().size(), 2u) << "a child's camera gives way";

    // Input is switched off beforehand, so the check for an enabled event system below proves that
    // the change of root turned it on again.
    GameManager::SetEnableEventSystem(false);
    child->FindChildScene("ChildB")->RequestChangeRoot(
        {.rootTag = "title", .fadeOutTime = 0.2f, .fadeInTime = 0.2f, .cleanUpArg = {std::string("!")}});
    Play("reach title");

    EXPECT_THAT(steps, ElementsAre("start FirstRoot", "start First_ChildA", "start Second_ChildB", "clean FirstRoot!",
                                   "clean First_ChildA", "clean Second_ChildB", "start SecondRoot"));
    for (const char* scene : {"FirstRoot", "ChildA", "ChildB"})
        EXPECT_FALSE(Scenes::Find(scene)) << scene;
    EXPECT_FALSE(GameManager::IsLoginGameScene());
    EXPECT_TRUE(GameManager::IsEnableEventSystem());
    EXPECT_EQ(GameManager::Fade()->FadeColor().a, 0);
    EXPECT_EQ(GameManager::LoadingUIRequestCount(), 0);
}

TEST_F(RootSwitchTest, ReturningToTheTitleSkipsTheLogosAndForgetsTheLogin)
{
    Journey::OpenBundles(*this);
    GameManager::SetRestfulAPIToken("token");
    GameManager::ReturnTitle();
    Play("reach title");
    // The start-up argument kept by the new root shows what ReturnTitle passed along.
    EXPECT_TRUE(ArgOr<Title::RootSettings>(Root().As<NotingNode>()->startUpArg, 0).isSkipLogo);
    EXPECT_EQ(GameManager::Fade()->FadeColor(), Color::Black()) << "a root fades itself in";

    Outcome<ContactResult> result;
    Finish(GameManager::StartTask(GameManager::OnReturnTitle(result.Setter())));
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_FALSE(GameManager::IsLogined());
    EXPECT_FALSE(GameManager::IsLoadResidentResourceAssetBandle());
}

TEST_F(RootSwitchTest, AnUnknownTagChangesNothingAndAnEmptySceneLeavesNoRoot)
{
    Journey::ChangeRoot(*this, "battle");
    // The task still has to finish for an unknown tag, leaving the current root in place.
    Finish(Bridge()->ChangeRoot({.rootTag = "nowhere", .fadeOutTime = 0}));
    EXPECT_EQ(Bridge()->NowRootTag(), "battle");

    ListScene("EmptyRoot", "empty");
    Finish(Bridge()->ChangeRoot({.rootTag = "empty"}));
    // With no node to start, the bridge must still come back to Idle and give up its loading
    // display, or no later change could be told from a stuck one.
    EXPECT_EQ(Bridge()->NowStep(), SceneRootBridge::EStep::Idle);
    EXPECT_EQ(GameManager::LoadingUIRequestCount(), 0);
}

TEST_F(RootSwitchTest, ARootWhoseBundleFailsOffersToRetryOrQuit)
{
    Journey::OpenBundles(*this);
    Journey::ChangeRoot(*this, "battle");
    ListScene("Lost", "menu", "no/such/bundle");
    GameManager::GotoMenuPart({}, 0);
    Wait("Button_ApplicationQuit");
    // Lists a loadable scene under the same tag while the dialog is open. The retry then reaches
    // the menu, so it must look the tag up again instead of repeating the failed row.
    ListScene("PlainRoot", "menu");
    Tap("Button_Retry");
    Play("reach menu");

    ListScene("Lost", "adventure", "no/such/bundle");
    GameManager::GotoAdventurePart({}, 0);
    Tap("Button_ApplicationQuit");
    WaitUntil("the game to quit", [this] { return HasQuit(); });
}

TEST_F(RootSwitchTest, GivingUpOnOneChildLeavesNoneOfItsBatch)
{
    Journey::OpenBundles(*this);
    Journey::ChangeRoot(*this, "battle");
    int loads = 0;
    SceneNode::LoadChildScenesSettings batch;
    batch.AddRequest({.assetName = "ChildA", .loadedChildSceneCallback = [&loads](auto&&...) { ++loads; }});
    // A second request for the same scene is dropped: three are added, yet RequestNum gives 2. The
    // first one stays, as its callback is the one counted below.
    batch.AddRequest({.assetName = "ChildA"});
    batch.AddRequest({.assetName = "Lost", .bundleName = "no/such/bundle"});
    EXPECT_EQ(batch.RequestNum(), 2);

    Outcome<ContactResult> failure;
    const TaskHandle load = Root()->LoadChildScenes(batch, failure.Setter());
    Tap("Button_Retry");
    // The retry fails as well. Waiting for the old button to go keeps the next wait from being met
    // by the first dialog.
    Gone("Button_Retry");
    Wait("Button_ReturnTitle");
    EXPECT_FALSE(GameManager::IsLoadingScene());
    Tap("Button_ReturnTitle");
    Finish(load);

    EXPECT_EQ(loads, 1) << "a retry loads only what has failed";
    EXPECT_EQ(failure->errorCode, GameDefine::VQXErrorCode::Error_AssetBundle_Level);
    EXPECT_EQ(failure->errorAction, VQXErrorAction::ReturnTitle);
    // ChildA had loaded successfully, but the batch counts as a whole, so giving up on Lost
    // unloads it too.
    EXPECT_FALSE(Root()->FindChildScene("ChildA"));
    EXPECT_FALSE(Scenes::Find("ChildA"));
    EXPECT_EQ(GameManager::LoadingUIRequestCount(), 0);
}

TEST_F(RootSwitchTest, AHiddenNodeRestoresInputAndCanStillUnloadItsChildren)
{
    Journey::ChangeRoot(*this, "battle");
    Finish(Root()->LoadChildScene({.assetName = "ChildA"}));
    // Deliberately not waited for: the node is hidden while this load is still under way and holds
    // the input.
    Root()->LoadChildScene({.assetName = "ChildB"}, true);
    EXPECT_FALSE(GameManager::IsEnableEventSystem());

    // Hiding the node cuts the load short, so everything the load had taken must be given back at
    // once, without another frame.
    Root()->SetActive(false);
    EXPECT_TRUE(GameManager::IsEnableEventSystem());
    EXPECT_FALSE(GameManager::IsLoadingScene());
    EXPECT_EQ(GameManager::LoadingUIRequestCount(), 0);

    Outcome<std::string> unloaded;
    // Runs to its end although the node is inactive, and reports the name of the scene it
    // unloaded.
    Finish(Root()->UnLoadChildScene("ChildA", "", {}, unloaded.Setter()));
    EXPECT_EQ(*unloaded, "ChildA");
    // The child is gone by now; the task still completes and overwrites the name reported before.
    Finish(Root()->UnLoadChildScene("ChildA", "", {}, unloaded.Setter()));
    EXPECT_EQ(*unloaded, "");
}

} // namespace
} // namespace VQX
