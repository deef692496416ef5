#include "game/story/library/MenuEpisodeBase.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/hub/HubValues.h"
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

constexpr const char* TOP_MAIN_IN = "FOR_TOP_MAIN_IN";
constexpr const char* TOP_MAIN_OUT = "FOR_TOP_MAIN_OUT";
constexpr const char* TOP_BUTTON_IN = "FOR_TOP_BUTTON_IN";
constexpr const char* TOP_BUTTON_OUT = "FOR_TOP_BUTTON_OUT";

// The story root fades itself in.
constexpr float ReplayFadeOutTime = 0.3f;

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

void MenuEpisodeBase::ListParts::Bind(const Ref<GameObject>& top)
{
    topGO = top;
    scrollRect = top ? top->GetComponent<ScrollRect>() : nullptr;
    rootGO = top ? top->Find("Viewport/Content") : nullptr;
    itemGO = rootGO && rootGO->ChildCount() > 0 ? rootGO->Child(0) : nullptr;
    if (itemGO)
        itemGO->SetActive(false);
}

void MenuEpisodeBase::ListParts::SetVisible(bool isVisible) const
{
    if (topGO)
        topGO->SetActive(isVisible);
}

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
        sortRefineGO->SetActive(false);
    }
    category = CategoryType::None;
    step = Step::None;
}

bool MenuEpisodeBase::CheckInput() const
{
    return step == Step::RequestWait && ctrl && ctrl->Step() == MenuSceneCtrl::EStep::RequestWait;
}

Task MenuEpisodeBase::_SetChapter(std::shared_ptr<AdvScriptKindData> inData, std::function<void()> endCallBack)
{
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
    chapterList.SetVisible(category == CategoryType::Chapter);
    episodeList.SetVisible(category == CategoryType::Episode);
    build();
    if (endCallBack)
        endCallBack();

    co_await OpenAnime();
    step = Step::RequestWait;
    co_await NextFrame();
}

void MenuEpisodeBase::OnSortRefine()
{
    Log::Info("OnSortRefine");
    step = Step::OpenSort;
}

void MenuEpisodeBase::CloseSortRefine()
{
    step = Step::RequestWait;
}

Task MenuEpisodeBase::OpenAnime()
{
    co_await PlayPageAnimation(TOP_MAIN_IN, TOP_BUTTON_IN);
}

Task MenuEpisodeBase::CloseAnime()
{
    co_await PlayPageAnimation(TOP_MAIN_OUT, TOP_BUTTON_OUT);
}

Task MenuEpisodeBase::PlayPageAnimation(const char* mainState, const char* buttonState)
{
    top_Animator->SetTrigger(mainState);
    if (btn_Animator)
        btn_Animator->SetTrigger(buttonState);
    co_await WaitForAnimatorPlay(top_Animator, mainState);
    if (btn_Animator)
        co_await WaitUntil([animator = btn_Animator, buttonState] {
            return !WaitForAnimatorPlayEnd::IsKeepWaiting(animator, buttonState);
        });
}

void MenuEpisodeBase::_OnEpisode(const std::string& label)
{
    if (!CheckInput())
        return;
    step = Step::EpisodeStart;

    const std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> row = GameManager::GetMasterData_AdventureScript(label);
    if (!row) {
        Log::Info("No AdventrueScriptData");
        step = Step::RequestWait;
        return;
    }
    GameManager::GetHubValues().EpisodeSelectScriptMasterId = row->AdventureScriptMasterId();

    const RequestChangeRootOption request = ReplayRequest(*row);
    Log::Info("id:{} Script:{} / {}", row->AdventureScriptMasterId(), row->AdventureScriptId01(),
              row->AdventureScriptId02());
    ctrl->SetStep(MenuSceneCtrl::EStep::None);
    ctrl->RequestChangeRoot(request);
}

} // namespace VQX::Menu
