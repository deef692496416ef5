/*
 * Plays one story scene from its arguments to the change to the next scene. StartUp loads the
 * script, the stage and the assets, then sets mStep; OnUpdate reacts to it by starting the run or
 * the end as a coroutine. The run updates the interpreter each frame, and the end frees resources
 * and follows a route. Buttons do not change mStep: they act on the interpreter, which also holds
 * the stage they share.
 */
#include "game/story/scene/AdventureManager.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "game/resources/sound/SoundManager.h"
#include "game/story/scene/AdventureLogWindow.h"
#include "game/story/scene/AdventureMessageWindow.h"
#include "game/story/scene/StoryLayers.h"
#include "game/story/scene/StoryRoute.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Adv {
namespace {

constexpr float FadeSeconds = 0.3f;
// Attached at the end of Load and detached in Release, both times only outside the tutorial.
constexpr int FadingChannels[] = {SoundManager::CH_BGM, SoundManager::CH_SE_ADV};

void ShowSideBars(bool isShown)
{
    GameManager::SetLetterBoxActiveDir(Menu::ELetterBoxDir::Left, isShown);
    GameManager::SetLetterBoxActiveDir(Menu::ELetterBoxDir::Right, isShown);
}

} // namespace

VQX_COMPONENT(AdventureManager, "VQX.Adv.AdventureManager");

void AdventureManager::SceneChange_Home()
{
    GameManager::GotoHome({.startMenuType = MenuDefine::EMenuType::Home}, FadeSeconds);
}

Task AdventureManager::StartUp(SceneArgs inArg)
{
    co_await SceneNode::StartUp(inArg);
    // Must come before the first use of isTutorial and playScriptID.
    ReadArguments(inArg);
    if (!isTutorial)
        ShowSideBars(true);
    // Without a script there is nothing to play, so the scene goes straight to its end and on to
    // the next route.
    if (playScriptID.empty()) {
        mStep = Step::EndAdvPre;
        co_return;
    }

    const Outcome<bool> isLoaded;
    co_await Load(isLoaded);
    // Load returns early on failure without setting a result, which counts here as false.
    if (isLoaded.ValueOr(false)) {
        mStep = Step::StartAdv;
    } else {
        Release();
        GameManager::ReturnTitle();
    }
}

Task AdventureManager::CleanUp(SceneArgs inArg)
{
    // A story that is left in its middle must not run on without its scene, nor keep what it has loaded.
    StopAllTasks();
    if (mStep != Step::Idle && mStep != Step::EndAdvWait)
        Release();
    // Keeps a later update from starting a run or an end for the scene that was left.
    mStep = Step::Idle;

    co_await SceneNode::CleanUp(std::move(inArg));
    if (!isTutorial)
        ShowSideBars(false);
}

void AdventureManager::OnCreate()
{
    mInterpreter = std::make_shared<CScriptAnalizerInterpreter>();
}

void AdventureManager::OnUpdate()
{
    // Each procedure moves mStep on as its first act, so the next update does not start it again.
    if (mStep == Step::StartAdv)
        Start(_procRun());
    else if (mStep == Step::EndAdvPre)
        Start(_procEnd());
}

// The hold may have ended while the game was away.
void AdventureManager::OnPause(bool paused)
{
    // The stage has no skip image until the scene is set up, hence the null check.
    if (!paused && Stage().mSkipImage_GO && Stage().mSkipImage_GO->IsActiveSelf())
        SetFastForward(false);
}

const StoryStage& AdventureManager::Stage() const
{
    return mInterpreter->stage;
}

void AdventureManager::ReadArguments(const SceneArgs& arguments)
{
    playScriptID = ArgOr<std::string>(arguments, 0);
    nextRootTag = ArgOr<std::string>(arguments, 1);
    // A script ID alone, or no argument at all, means a quest story. With a second argument the
    // caller has named the next root, and isQuest is false.
    isQuest = arguments.size() < 2;
    isTutorial = ArgOr<bool>(arguments, 2);
    isEpisode = ArgOr<bool>(arguments, 3);
    nextScriptName = ArgOr<std::string>(arguments, 4);
    // May still be empty afterwards; StartUp handles that.
    if (playScriptID.empty())
        playScriptID = SelectedQuestScriptID();
}

Task AdventureManager::Load(Outcome<bool> isLoaded)
{
    const Outcome<std::string> text;
    co_await resources.LoadScript(playScriptID, text);
    if (resources.HasFailed())
        co_return;
    // Parsing comes before the assets, because LoadAssetsOf works from the interpreter's data.
    mInterpreter->CreateCommand(text.ValueOr(""), playScriptID);

    const Outcome<ContactResult> sceneResult;
    // SetUpScene runs as the callback of this load and fills the stage that the run needs.
    co_await LoadChildScene(
        {.assetName = StorySceneName, .loadedChildSceneCallback = Bind(this, &AdventureManager::SetUpScene)}, false,
        sceneResult.Setter());
    if (sceneResult && sceneResult->IsError())
        co_return;

    co_await resources.LoadAssetsOf(mInterpreter->nowAnalizerData());
    if (!isTutorial)
        std::ranges::for_each(FadingChannels, SoundManager::AttachFader);
    isLoaded.Set(!resources.HasFailed());
}

void AdventureManager::SetUpScene()
{
    // Must be first: every Stage() below reads what is assigned here.
    mInterpreter->stage = StoryStage::SetUp(this, isTutorial);
    Stage().mTouchButton->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    Stage().mTouchButton->SetHoldStartCallback(Bind(this, &AdventureManager::SetFastForward, true));
    Stage().mTouchButton->SetHoldEndCallback(Bind(this, &AdventureManager::SetFastForward, false));
    Stage().mMsgWindow->LogButton()->SetPushCallback(Bind(this, &AdventureManager::OnPushLog));
    Stage().mSkipButton->SetPushCallback(Bind(this, &AdventureManager::OnPushSkip));
    // A skip is taken only once the script runs: until then the button shows that it waits.
    Stage().mSkipButton->SetEnable(false);
    Stage().mAutoButton->SetPushCallback(Bind(this, &AdventureManager::OnPushAuto));
    // OnPushAuto sets the animation triggers itself, so that the button shows whether auto is on.
    Stage().mAutoButton->SetBlockButtonAnim(true);
}

void AdventureManager::Release()
{
    if (!isTutorial)
        std::ranges::for_each(FadingChannels, SoundManager::DetachFader);
    // Sounds are stopped before the resources behind them are released.
    for (const int channel : {SoundManager::CH_BGM, SoundManager::CH_SE, SoundManager::CH_SE_ADV})
        SoundManager::StopSound(channel);
    resources.ReleaseAll();
}

void AdventureManager::SetFastForward(bool isHeld)
{
    mInterpreter->SetSkipWait(isHeld);
    Stage().mSkipImage_GO->SetActive(isHeld);
    // Sounds already playing are cut as the hold begins, so they do not trail behind the faster
    // text.
    if (isHeld) {
        SoundManager::StopSound(SoundManager::CH_SE);
        SoundManager::StopSound(SoundManager::CH_VOICE);
    }
}

void AdventureManager::OnPushLog()
{
    const Ref<AdventureLogWindow> backlog = Stage().mLogWindow;
    // The skip button's state doubles as a lock: it is disabled before the run starts and while
    // the skip question is open, and the log stays shut then.
    if (!Stage().mSkipButton->IsEnable() || backlog->IsOpen())
        return;
    backlog->Open();
    // The interpreter is held for as long as this condition is true, so the story pauses until the
    // log is closed.
    mInterpreter->SetSystemSideWait([backlog] { return backlog->IsOpen(); });
}

void AdventureManager::OnPushSkip()
{
    // The lambda keeps the task's handle, and the story waits until the question has been
    // answered.
    if (mStep == Step::RunAdv && !Stage().mLogWindow->IsOpen())
        mInterpreter->SetSystemSideWait([asking = Start(AskToSkip())] { return static_cast<bool>(asking); });
}

Task AdventureManager::AskToSkip()
{
    // Prevents a second question, and the log, while this one is open.
    Stage().mSkipButton->SetEnable(false);
    const Outcome<Menu::SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow({.text = "スキップしますか？", .endCallback = answer.Setter()});
    if (Menu::IsYes(answer)) {
        // Only moves the interpreter to its end. The scene still leaves by way of _procRun and
        // _procEnd.
        mInterpreter->SkipToEnd();
        SoundManager::StopSound(SoundManager::CH_VOICE);
    }
    Stage().mSkipButton->SetEnable(true);
}

void AdventureManager::OnPushAuto()
{
    mInterpreter->SetAuto(!mInterpreter->IsAuto());
    Stage().mAutoButton->GetAnimator()->SetTrigger(mInterpreter->IsAuto() ? "Selected" : "Normal");
    Log::Info("Auto:{}", mInterpreter->IsAuto());
}

Task AdventureManager::_procRun()
{
    mStep = Step::RunAdv;
    Stage().mSkipButton->SetEnable(true);
    // The first update comes before the first check, so a script that ends at once costs no extra
    // frame.
    for (mInterpreter->Update(); !mInterpreter->IsEnd(); mInterpreter->Update())
        co_await NextFrame();
    mStep = Step::EndAdvPre;
}

Task AdventureManager::_procEnd()
{
    Log::Info("procEnd()");
    // Set before the first wait, since the fade-out lasts several updates.
    mStep = Step::EndAdvWait;
    // A tutorial story has no fade and no route of its own: it closes the tutorial's scene and
    // stops here.
    if (isTutorial) {
        EndTutorial();
        co_return;
    }

    // The screen is covered before the resources go, so the player does not see them vanish.
    co_await GameManager::FadeOut(FadeSeconds);
    Release();
    Log::Info("isQuest:{} isEpisode:{}", isQuest, isEpisode);

    const Outcome<StoryRoute> route;
    // A quest's route comes from its report, an episode's from the next script's name, and any
    // other story's from the root tag in the arguments.
    if (isQuest)
        co_await ReportQuestStory(route);
    else
        route.Set(isEpisode ? RouteAfterEpisode(nextScriptName) : StoryRoute{.rootTag = nextRootTag});
    Follow(*route);
}

void AdventureManager::EndTutorial()
{
    resources.ReleaseAllButScriptBanks();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Read before CloseScene, so that the choice to save rests on the state before closing.
    const bool wasLinkEnd = tutorial->IsLinkEnd();
    tutorial->CloseScene();
    if (!wasLinkEnd)
        tutorial->SaveLinkEndIfNeed();
}

void AdventureManager::Follow(const StoryRoute& route)
{
    // Only the menu uses startMenuType and only a further story uses storyArguments. A tag not
    // listed here is passed on as a plain root change.
    if (route.rootTag == RootTag::Menu)
        GameManager::GotoMenuPart({.startMenuType = route.startMenuType}, FadeSeconds);
    else if (route.rootTag == RootTag::Battle)
        GameManager::GotoBattlePart(FadeSeconds);
    else if (route.rootTag == RootTag::Adventure)
        GameManager::GotoAdventurePart(route.storyArguments, FadeSeconds);
    else if (route.rootTag == RootTag::Title)
        GameManager::ReturnTitle(FadeSeconds);
    else
        RequestChangeRoot({.rootTag = route.rootTag, .fadeOutTime = FadeSeconds});
}

} // namespace VQX::Adv
