/*
 * Plays tutorial stories when scene triggers fire. CheckTrigger picks a step of the linked chain
 * until that is over, and from then on single lessons whose trigger is not yet marked as seen.
 * StartScript loads the story as a child scene; CloseScene unloads it and settles the step or
 * lesson that was playing. The position in the chain changes through SetLinkClearStep, which keeps
 * the shared TutorialState in line with it.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/base/PerRun.h"
#include "game/core/run/Analytics.h"
#include "game/core/run/InputLock.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX {
namespace {

using Menu::MenuSceneCtrl;

// Two places in the chain have a fixed role, and a table must be built to match.
constexpr int StepThatHomeSkips = 10;
// Counted from 0, as linkClearStep is.
constexpr int StepThatAnyScreenPlays = 16;

PerRun<Ref<TutorialManager>> instance;

bool IsBattleTrigger(SceneTrigger trigger)
{
    return (static_cast<int>(trigger) & static_cast<int>(SceneTrigger::BATTLE_TRIGGER)) != 0;
}

std::optional<int> FindScript(const std::vector<TutorialScript>& scripts, SceneTrigger trigger, int firstIndex = 0)
{
    for (int index = firstIndex; index < std::ssize(scripts); ++index) {
        if (scripts[index].sceneTrigger == trigger)
            return index;
    }
    return std::nullopt;
}

void SetMenuInput(bool isEnabled)
{
    if (const Ref<MenuSceneCtrl> menus = MenuSceneCtrl::Instance())
        menus->SetIsRaycaterEnable(isEnabled);
}

void ShowGuide(const GuideDialog& guide)
{
    // Takes toMenu by value because the answer comes after this function has returned. The menus
    // are looked up again at that point, as they may be gone by then.
    const auto follow = [toMenu = guide.toMenu](const Menu::SysCmnSelectDialogWindow::Result& answer) {
        const Ref<MenuSceneCtrl> menus = MenuSceneCtrl::Instance();
        if (menus && answer.pushButton == Menu::PUSH_BUTTON::RIGHT)
            menus->RequestChangeMenu(toMenu, false);
    };
    // CloseLink may have left the menu's input off.
    SetMenuInput(true);
    GameManager::CreateSelectWindow({.text = guide.text, .endCallback = follow});
}

} // namespace

VQX_COMPONENT(TutorialManager, "VQX.TutorialManager");

Ref<TutorialManager> TutorialManager::Instance()
{
    return *instance;
}

bool TutorialManager::IsLinkTutorialEnded()
{
    const Ref<TutorialManager> tutorial = Instance();
    return !tutorial || tutorial->IsLinkEnd();
}

bool TutorialManager::IsBattleTriggerDue(std::string_view questId, int wave, int turn)
{
    const Ref<TutorialManager> manager = Instance();
    return manager && manager->CheckBattleTrigger(questId, wave, turn);
}

void TutorialManager::ListFields(Fields& fields)
{
    SceneNode::ListFields(fields);
    FIELDS(fields, tutorialScriptTable);
}

void TutorialManager::OnCreate()
{
    // A later instance removes just itself and leaves its game object in place.
    if (*instance)
        DestroyComponent();
    else
        *instance = this;
}

void TutorialManager::OnStart()
{
    if (tutorialScriptTable)
        UseTable(*tutorialScriptTable);
}

void TutorialManager::UseTable(const TutorialTable& table)
{
    linkList = table.linkList;
    singleList = table.singleList;
    guideDlgList = table.guideDlgList;
    // Has to follow the lists, since it compares the step with the chain's length. With an empty
    // chain 0 >= 0 holds, and single lessons are due from the start.
    SetLinkClearStep(0);
}

bool TutorialManager::IsLinkEnd() const
{
    return linkClearStep >= std::ssize(linkList);
}

void TutorialManager::SetLinkClearStep(int step)
{
    linkClearStep = step;
    GetTutorialState().isLinkEnd = IsLinkEnd();
}

bool TutorialManager::IsSeen(SceneTrigger trigger) const
{
    // One shared bit is enough to count as seen, so triggers of single lessons need bits of their
    // own.
    return (static_cast<int>(trigger) & kvsSingleEndFlag) != 0;
}

std::optional<int> TutorialManager::FindDueSingle(SceneTrigger trigger) const
{
    return IsSeen(trigger) ? std::nullopt : FindScript(singleList, trigger);
}

std::optional<int> TutorialManager::FindDueLink(SceneTrigger trigger) const
{
    // A battle can be fought again, so its lessons also take the chain back.
    if (IsBattleTrigger(trigger))
        return FindScript(linkList, trigger);

    const int nextStep = linkClearStep + 1;
    // At step 10 the home screen gets step 11, whatever trigger step 11 names. If step 10 is the
    // last, the ordinary rules below apply.
    if (trigger == SceneTrigger::HOME && linkClearStep == StepThatHomeSkips && nextStep < std::ssize(linkList))
        return nextStep;

    // The index is valid only while the chain is not over; both callers test IsLinkEnd first.
    const TutorialScript& current = linkList[linkClearStep];
    if (linkClearStep == StepThatAnyScreenPlays || current.sceneTrigger == trigger)
        return linkClearStep;
    // A step marked notEnd can be passed over. If step 4 is marked and the trigger first matches
    // at step 7, then 7 plays and 5 and 6 are skipped. Without the mark, the chain waits for the
    // current step's own trigger.
    return current.notEnd ? FindScript(linkList, trigger, nextStep) : std::nullopt;
}

bool TutorialManager::CheckTrigger(SceneTrigger trigger)
{
    // CloseScene reads this to tell the two kinds apart, so it stays NoIndex unless a chain step
    // starts below.
    readLinkIndex = NoIndex;
    const bool isSingle = IsLinkEnd();
    const std::optional<int> index = isSingle ? FindDueSingle(trigger) : FindDueLink(trigger);
    if (!index)
        return false;

    if (isSingle) {
        readSingleIndex = *index;
        readSingleFlg = trigger;
        StartScript(singleList[*index]);
    } else {
        readLinkIndex = *index;
        // Moves the chain to the step being played, forwards or back, and CloseLink counts on from
        // there. A battle lesson at step 3 takes a chain that stood at 8 back to 3, and closing it
        // leads to 4.
        SetLinkClearStep(*index);
        StartScript(linkList[*index]);
    }
    return true;
}

bool TutorialManager::CheckOnlyTrigger(SceneTrigger trigger) const
{
    return !isStop && (IsLinkEnd() ? FindDueSingle(trigger) : FindDueLink(trigger)).has_value();
}

bool TutorialManager::CheckBattleTrigger(std::string_view questId, int wave, int turn)
{
    // Wave 2, turn 1 of a quest with the id Q5 gives "W2T1_Q5", which has to be the name of a
    // SceneTrigger. Other turns name none and start nothing.
    const std::optional<SceneTrigger> trigger = ParseEnum<SceneTrigger>(fmt::format("W{}T{}_{}", wave, turn, questId));
    return trigger && CheckTrigger(*trigger);
}

bool TutorialManager::CheckGuideDialog(const UserQuestClassificationSack* quests)
{
    if (!quests)
        return false;
    for (const GuideDialog& guide : guideDlgList) {
        const auto quest = quests->GetDetailData_ByMasterID(guide.questId);
        // The first match in table order wins, with one dialog per call. Showing it marks nothing
        // as seen, so the same guide can come up again on a later call.
        if (quest && quest->IsClear() && !IsSeen(guide.checkTrigger)) {
            ShowGuide(guide);
            return true;
        }
    }
    return false;
}

Ref<SceneNode> TutorialManager::StoryParent()
{
    // CloseScene asks for the parent again instead of keeping it, so the answer must be the same
    // at loading and at closing for the story to be found.
    const Ref<MenuSceneCtrl> menus = MenuSceneCtrl::Instance();
    return menus ? menus->GetRootScene() : Ref<SceneNode>(this);
}

void TutorialManager::StartScript(const TutorialScript& script)
{
    // Remembered because input may be off already; OnStoryLoaded puts back this state instead of
    // simply turning input on.
    const bool wasEventSystemEnabled = GameManager::IsEnableEventSystem();
    GameManager::SetEnableEventSystem(false);
    GetTutorialState().isRun = true;
    isSceneLoading = true;

    const std::string noNextRoot;
    const bool isTutorial = true;
    StoryParent()->LoadChildScene(
        {.assetName = AdvSceneName,
         .startUpArg = {script.scriptName, noNextRoot, isTutorial},
         .addComponentType = SceneNodeType::Named("VQX.Adv.AdventureManager"),
         .addComponentObjectName = "AdventureManager",
         .loadedChildSceneCallback = Bind(this, &TutorialManager::OnStoryLoaded, wasEventSystemEnabled)},
        false, Bind(this, &TutorialManager::OnStoryLoadError));
}

void TutorialManager::OnStoryLoaded(bool wasEventSystemEnabled)
{
    isSceneLoading = false;
    GameManager::SetEnableEventSystem(wasEventSystemEnabled);
}

void TutorialManager::OnStoryLoadError(const ContactResult& result)
{
    // The exchange runs only on an error, and a second error finds the flag set, so the return to
    // the title is requested once. CloseScene and OnReturnTitle clear the flag again.
    if (result.IsError() && !std::exchange(isRequestReturnTitle, true))
        GameManager::ReturnTitle();
}

void TutorialManager::CloseScene()
{
    StoryParent()->UnLoadChildScene(AdvSceneName);
    isRequestReturnTitle = false;
    if (readLinkIndex == NoIndex)
        CloseSingle();
    else
        CloseLink();
}

void TutorialManager::CloseSingle()
{
    const SceneTrigger trigger = std::exchange(readSingleFlg, SceneTrigger::None);
    if (readSingleIndex != NoIndex && singleList[readSingleIndex].notEnd)
        EndRun();
    else
        kvsSingleEndFlag |= static_cast<int>(trigger);
}

void TutorialManager::CloseLink()
{
    // The mark is read and the index cleared before EndRun, whose callback may start another story
    // through CheckTrigger.
    const bool handsControlBack = linkList[std::exchange(readLinkIndex, NoIndex)].notEnd;
    // Also comes before EndRun, so the callback sees the new position. Closing step 16 of a chain
    // of 17 makes it 17, and IsLinkEnd is then true.
    SetLinkClearStep(linkClearStep + 1);
    if (handsControlBack)
        EndRun();
    else
        SetMenuInput(false); // the story moves on to the next screen, whose trigger starts the next step

    if (IsLinkEnd())
        GameManager::Adjust_TrackEvent_TutorialClear();
}

void TutorialManager::EndRun()
{
    GetTutorialState().isRun = false;
    // Taken out of the field before the call, so it runs once and can itself set a new callback
    // without losing it.
    if (const EndCallback callback = std::exchange(endCallBack, nullptr))
        callback();
}

bool TutorialManager::SaveLinkEndIfNeed()
{
    // Writes the save just once; the return value tells whether the chain is over, not whether
    // something was written.
    if (IsLinkEnd() && !GameManager::UserTempSave_IsTutorialLinkEnd())
        GameManager::SaveUserTempData_IsTutorialLinkEnd(true);
    return IsLinkEnd();
}

void TutorialManager::OnReturnTitle()
{
    GetTutorialState().isRun = false;
    isSceneLoading = false;
    isRequestReturnTitle = false;
    // Dropped without being called, unlike in EndRun. The position in the chain is left as it is.
    endCallBack = nullptr;
    // Outside the menus the story is this controller's child, and has not gone with the root.
    if (FindChildScene(AdvSceneName))
        UnLoadChildScene(AdvSceneName);
}

} // namespace VQX
