/*
 * Switches a library page between its chapter list and its episode list, plays the page animations
 * and starts the replay of an episode. Both _SetChapter and _SetEpisode go through SwitchList,
 * which plays the old list out, lets the derived class build the new rows, and plays the new list
 * in. The step field is the shared gate: it leaves RequestWait when an action begins and returns
 * there when the action ends, and handlers that ask CheckInput drop presses in between. A derived
 * class has to bind its lists with BindList before the first switch.
 */
#include "game/story/library/MenuEpisodeBase.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/run/HubValues.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Quest.h"
#include "game/data/records/story/AdvScriptOptimization.h"
#include "game/story/library/MenuEpisodeCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonSetsPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* LiftingPath = "anchor_main/anim_main/GroupSet_episodeList/Button_Asset_Lifting";
constexpr const char* SortRefinePath = "anchor_main/anim_main/GroupSet_episodeList/Button_Asset_sortRefine";
constexpr const char* SortRefineLabelPath = "gfx/Asset_sortRefine/Text_Refine";

// Triggers and states share their names.
constexpr const char* TopStates[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr const char* ButtonStates[] = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
// These index the trigger names above as well as the two hash arrays below, so all four must keep
// the order in, out.
constexpr int In = 0;
constexpr int Out = 1;

// The story root fades itself in.
constexpr float ReplayFadeOutTime = 0.3f;

// Gives null for a missing object or one without an animator; that is how a page without buttons
// ends up with no btn_Animator.
Ref<Animator> SwitchedOnAnimator(const Ref<GameObject>& object)
{
    const Ref<Animator> animator = object ? object->GetComponent<Animator>() : nullptr;
    if (animator)
        animator->SetEnabled(true);
    return animator;
}

RequestChangeRootOption ReplayRequest(const MASTER_DATA_ADVENTURE_SCRIPT& row)
{
    RequestChangeRootOption option;
    option.Clear();
    option.rootTag = RootTag::Adventure;
    option.fadeOutTime = ReplayFadeOutTime;
    option.fadeInTime = RequestChangeRootOption::NoFade;
    option.startUpArg = {row.AdventureScriptId01(), std::string(RootTag::Menu), false, true, row.AdventureScriptId02()};
    return option;
}

} // namespace

// The hashes come from the same strings that are fired as triggers, so the state waited for cannot
// drift from the one triggered.
const std::array<int, 2> MenuEpisodeBase::TOP_ANIM_HASH = {Animator::StringToHash(TopStates[In]),
                                                           Animator::StringToHash(TopStates[Out])};
const std::array<int, 2> MenuEpisodeBase::BUTTON_ANIM_HASH = {Animator::StringToHash(ButtonStates[In]),
                                                              Animator::StringToHash(ButtonStates[Out])};

// The first child of the content serves as the row pattern and is hidden so that it does not show
// as a row itself. If the list is missing, all the outputs become null, and if the content has no
// child, only the pattern does; row builders must check for it before cloning.
void MenuEpisodeBase::BindList(const Ref<GameObject>& top, Ref<ScrollRect>& scrollRect, Ref<GameObject>& topGO,
                               Ref<GameObject>& rootGO, Ref<GameObject>& itemGO)
{
    topGO = top;
    scrollRect = top ? top->GetComponent<ScrollRect>() : nullptr;
    rootGO = top ? top->Find("Viewport/Content") : nullptr;
    itemGO = rootGO && rootGO->ChildCount() > 0 ? rootGO->Child(0) : nullptr;
    if (itemGO)
        itemGO->SetActive(false);
}

namespace {

void SetVisible(const Ref<GameObject>& list, bool isVisible)
{
    // Null is normal here: the home page has no chapter list.
    if (list)
        list->SetActive(isVisible);
}

} // namespace

void MenuEpisodeBase::OnCreate()
{
    MenuScene::OnCreate();
    top_Animator = SwitchedOnAnimator(Find(MainPath));
    btn_Animator = SwitchedOnAnimator(Find(ButtonSetsPath));

    if (const Ref<GameObject> lifting = Find(LiftingPath))
        lifting->SetActive(false);
    sortRefineGO = Find(SortRefinePath);
    if (sortRefineGO) {
        sortRefineGO->GetComponent<ButtonController>()->SetPushCallback(Bind(this, &MenuEpisodeBase::OnSortRefine));
        textSortRefine = sortRefineGO->Find<TextController>(SortRefineLabelPath);
        // Hidden until there are episodes to refine; MenuEpisodeList shows it with the episode
        // list and hides it again with the chapter list.
        sortRefineGO->SetActive(false);
    }
    category = CategoryType::None;
    step = Step::None;
}

// The page's own step covers its list switches, the refine dialog and a replay being started; the
// root's step covers changes of page or menu. A page without a root yet takes no press.
bool MenuEpisodeBase::CheckInput() const
{
    return step == Step::RequestWait && ctrl && ctrl->Step() == MenuSceneCtrl::EStep::RequestWait;
}

Task MenuEpisodeBase::_SetChapter(std::shared_ptr<AdvScriptKindData> inData, std::function<void()> endCallBack)
{
    // Set before the first wait, so presses made during the out animation are dropped.
    step = Step::OpenCapture;
    co_await SwitchList(CategoryType::Chapter, [this, inData] { _CreateChapter(inData); }, std::move(endCallBack));
}

Task MenuEpisodeBase::_SetEpisode(std::shared_ptr<AdvScriptClassificationData> inData,
                                  std::function<void()> endCallBack)
{
    step = Step::OpenEpisode;
    co_await SwitchList(
        CategoryType::Episode,
        [this, inData] {
            // A null chapter still switches and animates the lists but builds no rows, so the
            // caller has to set up the back button itself, as the home page does.
            if (inData)
                _CreateEpisode(inData);
        },
        std::move(endCallBack));
}

// The out animation plays only when a list is showing already.
Task MenuEpisodeBase::SwitchList(CategoryType next, std::function<void()> build, std::function<void()> endCallBack)
{
    if (category != CategoryType::None)
        co_await CloseAnime();

    category = next;
    SetVisible(topGOChapter, category == CategoryType::Chapter);
    SetVisible(topGOEpisode, category == CategoryType::Episode);
    // Built after the old list has played out and before the new one plays in. Going from chapters
    // to episodes, for instance, runs: chapters out, chapter list hidden, episode list shown, rows
    // built, episodes in, RequestWait.
    build();
    if (endCallBack)
        endCallBack();

    // Presses stay blocked until this ends; the callback above therefore runs while CheckInput is
    // still false.
    co_await OpenAnime();
    step = Step::RequestWait;
    co_await NextFrame();
}

void MenuEpisodeBase::OnSortRefine()
{
    Log::Info("OnSortRefine");
    // Blocks the page until CloseSortRefine puts the step back, so each way out of the dialog must
    // lead there.
    step = Step::OpenSort;
}

void MenuEpisodeBase::CloseSortRefine()
{
    step = Step::RequestWait;
}

Task MenuEpisodeBase::OpenAnime()
{
    co_await PlayPageAnimation(In);
}

Task MenuEpisodeBase::CloseAnime()
{
    co_await PlayPageAnimation(Out);
}

// The buttons' state is not waited for to begin: it ends with the page's.
Task MenuEpisodeBase::PlayPageAnimation(int direction)
{
    // Both triggers fire before anything is waited for, so page and buttons move together.
    top_Animator->SetTrigger(TopStates[direction]);
    if (btn_Animator)
        btn_Animator->SetTrigger(ButtonStates[direction]);
    co_await WaitForAnimatorPlay(top_Animator, TOP_ANIM_HASH[direction]);
    if (btn_Animator)
        co_await WaitUntil([animator = btn_Animator, state = BUTTON_ANIM_HASH[direction]] {
            return !WaitForAnimatorPlayEnd::IsKeepWaiting(animator, state);
        });
}

void MenuEpisodeBase::_OnEpisode(const std::string& label)
{
    if (!CheckInput())
        return;
    // Taken at once so that a second press cannot start another replay. It is given back below
    // only if the row is missing; otherwise it stays, since the menu is being left.
    step = Step::EpisodeStart;

    const std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> row = GameManager::GetMasterData_AdventureScript(label);
    if (!row) {
        Log::Info("No AdventrueScriptData");
        step = Step::RequestWait;
        return;
    }
    // Remembered across the replay: on return MenuEpisodeCtrl picks the page from this id, and the
    // list page picks the chapter and then clears it.
    GameManager::GetHubValues().EpisodeSelectScriptMasterId = row->AdventureScriptMasterId();

    const RequestChangeRootOption request = ReplayRequest(*row);
    Log::Info("id:{} Script:{} / {}", row->AdventureScriptMasterId(), row->AdventureScriptId01(),
              row->AdventureScriptId02());
    // Takes the root out of RequestWait before the change is requested, so CheckInput also fails
    // on the root's side from here on.
    ctrl->SetStep(MenuSceneCtrl::EStep::None);
    ctrl->RequestChangeRoot(request);
}

} // namespace VQX::Menu
