/*
 * Runs the quest list screen for the main story, the character quests and the daily quests.
 * StartUp fetches the quest tree, builds the lists and places the cursor. The chapter, group and
 * quest indexes point into classDataList and are the state that the rows, the information text and
 * the steps read, so a change to them is followed by a redraw. Presses either move these indexes
 * or set a Ready step; OnUpdate picks that step up and starts its work, which leaves the Ready
 * step first.
 */
#include "game/menus/quests/MenuQuestStorySelect.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/flows/FlowLockQuest.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/menus/friends/FriendSelectSettings.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/menus/quests/MenuQuestStorySelectChapterItem.h"
#include "game/menus/quests/MenuQuestStorySelectDetailItem.h"
#include "game/menus/quests/MenuQuestStorySelectGroupItem.h"
#include "game/network/calls/QuestCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/title/platform/acievementSetting.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/SceneArgs.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestStorySelect, "VQX.Menu.MenuQuestStorySelect");

namespace {

using GameDefine::EQuestKindType;
using GameDefine::EQuestProgressStatus;
using GameDefine::VQXErrorAction;

constexpr const char* WindowPath = "anchor_main/anim_main/Asset_QuestBase/Img_Window001";
constexpr int NoSelection = -1;

struct KindTexts {
    EQuestKindType kindType;
    const char* pleaseTouch;
    const char* backText;
};

// By the menu type: the kind given to the player data, and the texts of the title and of the empty selection.
KindTexts TextsOf(QuestStorySelectSettings::MenuType type)
{
    using enum QuestStorySelectSettings::MenuType;
    switch (type) {
    case Character:
        return {EQuestKindType::Character, "QUEST_PLEASE_TOUCH_CHARACTER", "QUEST_BACK_CHARACTER"};
    case DailyQuest:
        return {EQuestKindType::DailyQuest, "QUEST_PLEASE_TOUCH_MISSION", "QUEST_BACK_MISSION"};
    case MainStory:
    default:
        return {EQuestKindType::Story, "QUEST_PLEASE_TOUCH_STORY", "QUEST_BACK_STORY"};
    }
}

} // namespace

void MenuQuestStorySelect::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> window = Find(WindowPath);
    title_Image = window->Find<ImageAssetController>("Chapter_BG/Img_QuestTitle");
    classScrollRect = window->Find<ScrollRect>("Chapter_BG/Mask/Scroll View");
    classItemBase_GO = classScrollRect->Find("Viewport/Content/Btn_Chapter_Widget");
    classScrollSet = classScrollRect->GetComponent<UIScrollSet>();
    blankText = window->Find<Text>("Text_Blank");
    blankText->SetActive(false);
    blankText->SetRaycastTarget(false);
    groupButtonContent_Trans = window->Find("Quest_BG/Difficulty_Content");
    groupButtonBase_GO = groupButtonContent_Trans->Find("DifficultyButton_00");
    detailScrollRect = window->Find<ScrollRect>("Quest_BG/Scroll View");
    detailItemBase_GO = detailScrollRect->Find("Viewport/Content/Btn_Quest_Widget");
    detailScrollSet = detailScrollRect->GetComponent<UIScrollSet>();
    questInfomationText_GO = window->Find("Quest_BG/Txt_Info_001");
    questInfomationText = questInfomationText_GO->GetComponent<TextController>();
    questPleaseTouch = window->Find<TextController>("Chapter_BG/Txt_Info");
    questDifficultyTitle_GO = window->Find("Quest_BG/Image_OrnamentText");
    // The three base objects are patterns for copies. They are hidden here, and a copy has to be
    // switched on, as the tabs below are.
    classItemBase_GO->SetActive(false);
    groupButtonBase_GO->SetActive(false);
    detailItemBase_GO->SetActive(false);

    // The tabs are made once and reused for all chapters. The pattern itself is
    // DifficultyButton_00, so index 0 becomes DifficultyButton_01.
    for (std::size_t index = 0; index < groupItemList.size(); ++index) {
        Ref<MenuQuestStorySelectGroupItem>& tab = groupItemList[index];
        const Ref<GameObject> clone = groupButtonBase_GO->Clone(groupButtonContent_Trans);
        clone->SetName(fmt::format("DifficultyButton_{:02}", index + 1));
        clone->SetActive(true);
        tab = clone->GetOrAddComponent<MenuQuestStorySelectGroupItem>();
        tab->TopButton()->SetPushCallback(Bind(this, [](MenuQuestStorySelect& screen, const std::string&,
                                                        const std::string& label) { screen.OnGroup(label); }));
        tab->SetData(nullptr, 0, false);
    }
}

// Changing the chapter can change the group as well. A group index below the new chapter's group
// count is kept; otherwise the last group is taken: with index 2 and a chapter of two groups, 2 <
// 2 fails and the index becomes 1. With no chapter it goes back to 0. A caller that wants a
// certain group therefore has to set groupSelectIndex after this call.
void MenuQuestStorySelect::SetClassSelectIndex(int index)
{
    _classSelectIndex = index;
    const auto chapter = GetClassData(index);
    if (chapter && groupSelectIndex < chapter->GroupDataNum())
        return;
    groupSelectIndex = chapter ? chapter->GroupDataNum() - 1 : 0;
}

// Returns null for an index outside the list, including the -1 of no selection. The group and
// quest getters below pass that null on, so callers can ask with nothing selected and test just
// the final result.
std::shared_ptr<UserQuestClassificationData> MenuQuestStorySelect::GetClassData(int classIndex) const
{
    if (classIndex < 0 || classIndex >= static_cast<int>(classDataList.size()))
        return nullptr;
    return classDataList[classIndex];
}

std::shared_ptr<UserQuestGroupData> MenuQuestStorySelect::GetGroupData(int classIndex, int groupIndex) const
{
    const auto chapter = GetClassData(classIndex);
    return chapter ? chapter->GetGroupData_ByIndex(groupIndex) : nullptr;
}

std::shared_ptr<UserQuestDetailData> MenuQuestStorySelect::GetDetailData(int classIndex, int groupIndex,
                                                                         int detailIndex) const
{
    const auto group = GetGroupData(classIndex, groupIndex);
    return group ? group->GetDetailData_ByIndex(detailIndex) : nullptr;
}

std::shared_ptr<UserQuestGroupData> MenuQuestStorySelect::SelectGroupData() const
{
    return GetGroupData(_classSelectIndex, groupSelectIndex);
}

std::shared_ptr<UserQuestDetailData> MenuQuestStorySelect::SelectDetailData() const
{
    return GetDetailData(_classSelectIndex, groupSelectIndex, detailSelectIndex);
}

Task MenuQuestStorySelect::StartUp(SceneArgs arguments)
{
    const Settings settings = ArgOr<Settings>(arguments, 0);
    Outcome<bool> ready;
    co_await BeginStartUp(std::move(arguments), {settings}, ready);
    contactResult = {};
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuQuestStorySelect::OnBack));
    if (!ready.ValueOr(false))
        co_return;
    currentSetting = settings;

    if (currentSetting.menuType == MenuType::Character) {
        // The character list brings the unit cards up to date first; if that contact fails, the
        // screen leaves before the quest tree is asked for.
        const auto units = GameManager::UpdateUnitCardSack_Contact();
        co_await units;
        if (LeavesUnless(!units->IsError()))
            co_return;
    }

    Outcome<ContactResult> tree;
    co_await LoadQuestList(tree);
    if (LeavesAfter(tree))
        co_return;
    RefreshTitle();
    RefreshInformation();
    // The chapter list has to be built before PickUp, which scrolls it and refills its rows.
    // Without a quest to pick up, the lists stay as they are built here.
    BuildClassList();
    BuildDetailList();
    PickUp();
    if (currentSetting.menuType == MenuType::MainStory)
        ReportStoryAchievements();
    CheckTutorial();

    SetIsStartUpEndFadeIn(true);
    SetStep(EStep::SelectList_Ready);
}

Task MenuQuestStorySelect::CleanUp(SceneArgs arguments)
{
    // CheckTutorial may have left a callback bound to this screen in the tutorial manager, so it
    // is dropped as the screen closes.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->endCallBack = {};
    co_await MenuScene::CleanUp(std::move(arguments));
}

void MenuQuestStorySelect::OnUpdate()
{
    // When the shared steps have handled this update, None skips the cases below. The work started
    // here leaves its Ready step as its first act; otherwise a later update would start it a
    // second time.
    switch (UpdateSharedStep() ? EStep::None : _step) {
    case EStep::ChangeMenu_Ready:
        // Set before the call, because StartSelectedQuest may itself go back to SelectList_Ready,
        // which a later SetStep would overwrite.
        SetStep(EStep::ChangeMenu_Main);
        StartSelectedQuest();
        break;
    case EStep::Unlock_Ready:
        Start(_unlock());
        break;
    case EStep::TimeOutQuest_Ready:
        Start(_timeOutQuest());
        break;
    case EStep::UpdateSack_Ready:
        Start(_updateSack());
        break;
    default:
        break;
    }
}

void MenuQuestStorySelect::OnBack()
{
    // Back counts just while the list waits for input, so a press during a dialog or a contact
    // does nothing.
    if (_step != EStep::SelectList_Main)
        return;
    ctrl->BackMenu();
    SetRaycastEnable(false, false, true);
}

void MenuQuestStorySelect::OnClass(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index)
        return;
    // Pressing the selected chapter again skips the redraw but still reaches the lock check below,
    // so an unlock that was not carried out can be asked for again.
    if (*index != _classSelectIndex) {
        const int before = _classSelectIndex;
        SetClassSelectIndex(*index);
        // Just the row that lost the selection and the one that gained it are touched. The earlier
        // index may be -1, and a row may have no object at the moment, hence the test.
        for (const int changed : {before, *index}) {
            if (const auto item = classScrollSet->GetContentObjectByIndex<MenuQuestStorySelectChapterItem>(changed))
                item->SetSelect(changed == _classSelectIndex);
        }
        BuildGroupTabs();
        BuildDetailList();
        RefreshInformation();
        RefillClassList();
    }
    const auto chapter = SelectClassData();
    // A locked chapter leads to the unlock while its release count is 0; from 1 on, the press just
    // selects it.
    if (chapter && chapter->IsLockItemCondition() && chapter->DetailReleaseNum() < 1)
        SetStep(EStep::Unlock_Ready);
}

void MenuQuestStorySelect::OnGroup(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index || *index == groupSelectIndex)
        return;
    groupSelectIndex = *index;
    for (int tab = 0; tab < GROUP_BUTTON_MAX; ++tab)
        groupItemList[tab]->SetSelect(tab == groupSelectIndex);
    BuildDetailList();
    RefreshInformation();
    RefillClassList();
}

void MenuQuestStorySelect::OnDetail(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index)
        return;
    const auto quest = GetDetailData(_classSelectIndex, groupSelectIndex, *index);
    if (!quest)
        return;
    // Stored before the step is set, since the work behind the step reads the quest through
    // SelectDetailData.
    detailSelectIndex = *index;
    SetStep(NextStepOf(*quest));
}

void MenuQuestStorySelect::OnDetailInfo(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index)
        return;
    const auto quest = GetDetailData(_classSelectIndex, groupSelectIndex, *index);
    const auto group = SelectGroupData();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // The window opens without moving the selection or the step, and a press during a tutorial is
    // ignored.
    if (!quest || !group || (tutorial && tutorial->IsRun()))
        return;
    detailWindow->Open({.detailData = quest, .groupData = group});
}

// Time first, then stamina: an expired quest never asks for stamina. Equal stamina is enough, and a meter that no
// reply has filled yet (after every login) is left for the server to check at the quest's start.
MenuQuestStorySelect::EStep MenuQuestStorySelect::NextStepOf(const UserQuestDetailData& quest) const
{
    const UserData& player = GameManager::GetUserData();
    // The end itself still counts as open: a quest ending at 12:00:00 passes at 12:00:00 and is
    // refused from the next moment on.
    if (quest.IsSetEndDate() && quest.QuestEndDate() < player.LocalNowTime())
        return EStep::TimeOutQuest_Ready;
    if (player.IsQuestStaminaShortOf(quest.ConsumptionStamina()))
        return EStep::ShotageStamina_Ready;
    // Tested after the stamina, so a quest without battle is held to its stamina cost too.
    if (quest.IsWithoutBattle())
        return EStep::RecvWithoutBattleQuest_Ready;
    return EStep::ChangeMenu_Ready;
}

Task MenuQuestStorySelect::LoadQuestList(Outcome<ContactResult> result)
{
    Outcome<ContactResult> fetched;
    co_await FetchQuestTree(currentSetting.kindID, fetched);
    // The list is replaced just on success, so after a failed contact the screen can go on with
    // the one it had.
    if (fetched && fetched->IsSuccess())
        RebuildClassList();
    result.Set(fetched.ValueOr({}));
}

// The indexes are not adjusted to the new list and may now point at other entries, so after a
// reload the selection has to be found again by ids, as _updateSack does.
void MenuQuestStorySelect::RebuildClassList()
{
    classDataList = ClassesOfKind(currentSetting.kindID);
}

// The first id that is given decides: the quest's, else the group's, else the chapter's.
void MenuQuestStorySelect::SelectByIds(const MasterIds& ids)
{
    if (!ids.detailId.empty()) {
        for (int c = 0; c < static_cast<int>(classDataList.size()); ++c) {
            for (int g = 0; g < classDataList[c]->GroupDataNum(); ++g) {
                const auto group = classDataList[c]->GetGroupData_ByIndex(g);
                for (int d = 0; d < group->DetailDataNum(); ++d) {
                    if (group->GetDetailData_ByIndex(d)->DetailMasterID() == ids.detailId) {
                        // The chapter goes first, because SetClassSelectIndex may change
                        // groupSelectIndex, which the next line then sets to the group that was
                        // found.
                        SetClassSelectIndex(c);
                        groupSelectIndex = g;
                        detailSelectIndex = d;
                        return;
                    }
                }
            }
        }
        // A quest id that is not in the tree clears the selection and does not fall back on the
        // group or chapter id.
        SetClassSelectIndex(NoSelection);
        groupSelectIndex = 0;
        detailSelectIndex = NoSelection;
    } else if (!ids.groupId.empty()) {
        for (int c = 0; c < static_cast<int>(classDataList.size()); ++c) {
            for (int g = 0; g < classDataList[c]->GroupDataNum(); ++g) {
                if (classDataList[c]->GetGroupData_ByIndex(g)->GroupMasterID() == ids.groupId) {
                    SetClassSelectIndex(c);
                    groupSelectIndex = g;
                    detailSelectIndex = NoSelection;
                    return;
                }
            }
        }
        SetClassSelectIndex(NoSelection);
        groupSelectIndex = NoSelection;
    } else if (!ids.classId.empty()) {
        // Here an unknown id leaves the selection as it was, and so does a call with no id at all.
        // A chapter that is found opens at its first group.
        for (int c = 0; c < static_cast<int>(classDataList.size()); ++c) {
            if (classDataList[c]->ClassMasterID() == ids.classId) {
                SetClassSelectIndex(c);
                groupSelectIndex = 0;
                detailSelectIndex = NoSelection;
                return;
            }
        }
    }
}

// Moves the selection, then redraws what depends on it. With empty ids the indexes stay and the
// call is a plain redraw. The scrolling is skipped for a negative index, which has no row to go
// to.
void MenuQuestStorySelect::MoveCursor(const MasterIds& ids)
{
    SelectByIds(ids);
    if (_classSelectIndex >= 0)
        Util::SetUIScrollPosition(_classSelectIndex, classScrollSet);
    if (detailSelectIndex >= 0)
        Util::SetUIScrollPosition(detailSelectIndex, detailScrollSet);
    RefreshInformation();
    BuildGroupTabs();
    BuildDetailList();
    RefillClassList();
}

// Back from a first clear of a main-story quest of the first group, the cursor goes on to the next quest, by the
// server's order.
void MenuQuestStorySelect::PickUp()
{
    const std::string& picked = currentSetting.pickupQuestDetailID;
    if (picked.empty())
        return;
    if (currentSetting.menuType != MenuType::MainStory) {
        MoveCursor({.detailId = picked});
        return;
    }
    // SelectByIds serves here just to find the quest, so the selection is saved and put back; for
    // an id that is not in the tree the cursor thus stays where it was. The indexes are restored
    // directly, as SetClassSelectIndex could change the group.
    const int before = _classSelectIndex, beforeGroup = groupSelectIndex, beforeDetail = detailSelectIndex;
    SelectByIds({.detailId = picked});
    const int c = _classSelectIndex, g = groupSelectIndex, d = detailSelectIndex;
    _classSelectIndex = before;
    groupSelectIndex = beforeGroup;
    detailSelectIndex = beforeDetail;
    const auto quest = GetDetailData(c, g, d);
    if (!quest)
        return;
    // The cursor stays on the picked quest when that quest lies outside the first group, was
    // already clear before, or is still not clear.
    if (g != 0 || currentSetting.isPickupQuestBeforeClear || !quest->IsClear()) {
        MoveCursor({.detailId = picked});
        return;
    }
    // The following quest has the lower index. From chapter 2, quest 3 it is quest 2 of the same
    // chapter; from chapter 2, quest 0 it is quest 0 of chapter 1; from chapter 0, quest 0 it is
    // that same quest, so the cursor stays.
    const auto next = d > 0 ? GetDetailData(c, 0, d - 1) : GetDetailData(c > 0 ? c - 1 : 0, 0, 0);
    // If there is no such quest, the empty id makes MoveCursor redraw with the restored selection.
    MoveCursor({.detailId = next ? next->DetailMasterID() : std::string()});
}

void MenuQuestStorySelect::ReportStoryAchievements() const
{
    for (const auto& chapter : classSack->DataList()) {
        for (const auto& group : chapter->GroupDataList()) {
            // One cleared group is enough for its chapter to be handed in, and the id passed is
            // the chapter's, not the group's.
            if (group->IsClear())
                acievementSetting::cheackAcievement(acievementSetting::acievemetType::story, chapter->ClassMasterID());
        }
    }
}

void MenuQuestStorySelect::CheckTutorial()
{
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial)
        return;
    if (tutorial->CheckTrigger(SceneTrigger::QUEST_SELECT_STORY)) {
        // The lists are held still until the tutorial's end callback frees them. The refill is
        // there because FillClass asks the tutorial whether the reward icons take presses, and the
        // rows so far were filled before the trigger.
        SetVerticalScroll(false);
        RefillClassList();
        tutorial->endCallBack = Bind(this, [](MenuQuestStorySelect& screen) { screen.SetVerticalScroll(true); });
    } else {
        tutorial->CheckGuideDialog(classSack.get());
    }
}

void MenuQuestStorySelect::SetVerticalScroll(bool scrolls)
{
    classScrollRect->SetVertical(scrolls);
    detailScrollRect->SetVertical(scrolls);
}

void MenuQuestStorySelect::RefreshTitle()
{
    questPleaseTouch->SetText(GameManager::GetResidentText(TextsOf(currentSetting.menuType).pleaseTouch));
    // The menu type's number is the picture's index, so the order of the enum and that of the
    // title pictures have to agree.
    title_Image->SetImage(static_cast<int>(currentSetting.menuType));
}

// Without a selected chapter, an empty list shows the blank text and a filled one the menu type's
// text for an empty selection. With a chapter, a message shows just for a group that exists but
// has no quests; a null group shows nothing.
void MenuQuestStorySelect::RefreshInformation()
{
    if (!SelectClassData()) {
        const bool isEmpty = classDataList.empty();
        questInfomationText_GO->SetActive(!isEmpty);
        blankText->SetActive(isEmpty);
        if (isEmpty)
            blankText->SetText(ctrl->GetText("BLANK_QUEST"));
        else
            questInfomationText->SetText(GameManager::GetResidentText(TextsOf(currentSetting.menuType).backText));
        return;
    }
    blankText->SetActive(false);
    const auto group = SelectGroupData();
    const bool isGroupEmpty = group && group->DetailDataNum() == 0;
    questInfomationText_GO->SetActive(isGroupEmpty);
    if (isGroupEmpty)
        questInfomationText->SetText(GameManager::GetResidentText("QUEST_GROUP_NON_LIST"));
}

void MenuQuestStorySelect::BuildClassList()
{
    const int count = static_cast<int>(classDataList.size());
    // This callback prepares a row object, not its content. The press handler is not tied to an
    // index, since a row can be refilled for another chapter; it goes by the label that FillClass
    // writes.
    classScrollSet->SetBaseObject<MenuQuestStorySelectChapterItem>(
        classItemBase_GO, count, Bind(this, [](MenuQuestStorySelect& screen, int, Ref<GameObject> object) {
            const auto item = object->GetComponent<MenuQuestStorySelectChapterItem>();
            item->TopButton()->SetPushCallback(Bind(&screen, [](MenuQuestStorySelect& owner, const std::string&,
                                                                const std::string& label) { owner.OnClass(label); }));
            item->RewardIcon()->SetParentScrollRect(screen.classScrollRect);
        }));
    if (count > 0)
        classScrollSet->callBackMoveObj = Bind(this, &MenuQuestStorySelect::FillClass);
    classScrollSet->SetContentArea(count);
    RefillClassList();
}

void MenuQuestStorySelect::RefillClassList()
{
    classScrollSet->ResetObject();
}

void MenuQuestStorySelect::BuildGroupTabs()
{
    // The tabs are emptied first, so that those beyond the new chapter's groups do not keep the
    // previous chapter's data. Groups beyond GROUP_BUTTON_MAX get no tab.
    for (const auto& tab : groupItemList)
        tab->SetData(nullptr, 0, false);
    const auto chapter = SelectClassData();
    if (!chapter)
        return;
    const int shown = std::min(chapter->GroupDataNum(), GROUP_BUTTON_MAX);
    for (int index = 0; index < shown; ++index) {
        groupItemList[index]->SetData(chapter->GetGroupData_ByIndex(index).get(), index,
                                      currentSetting.menuType == MenuType::Character);
        groupItemList[index]->SetSelect(index == groupSelectIndex);
    }
}

void MenuQuestStorySelect::BuildDetailList()
{
    // Cleared before the group is tested, so losing the selection also empties the list.
    detailScrollSet->AllClearItem();
    const auto group = SelectGroupData();
    if (!group)
        return;
    const int count = group->DetailDataNum();
    detailScrollSet->SetBaseObject<MenuQuestStorySelectDetailItem>(
        detailItemBase_GO, count, Bind(this, [](MenuQuestStorySelect& screen, int, Ref<GameObject> object) {
            const auto item = object->GetComponent<MenuQuestStorySelectDetailItem>();
            item->TopButton()->SetPushCallback(Bind(&screen, [](MenuQuestStorySelect& owner, const std::string&,
                                                                const std::string& label) { owner.OnDetail(label); }));
            item->DetailButton()->SetPushCallback(
                Bind(&screen, [](MenuQuestStorySelect& owner, const std::string&, const std::string& label) {
                    owner.OnDetailInfo(label);
                }));
            item->RewardIcon()->SetParentScrollRect(screen.detailScrollRect);
        }));
    detailScrollSet->callBackMoveObj = Bind(this, &MenuQuestStorySelect::FillDetail);
    detailScrollSet->SetContentArea(count);
    detailScrollSet->ResetObject();
}

void MenuQuestStorySelect::FillClass(int index, Ref<GameObject> object)
{
    const auto item = object->GetComponent<MenuQuestStorySelectChapterItem>();
    const auto chapter = GetClassData(index);
    // A chapter's row shows its group at the selected tab's index, which is why a tab change
    // refills this list too.
    const auto group = chapter ? chapter->GetGroupData_ByIndex(groupSelectIndex) : nullptr;
    object->SetActive(chapter != nullptr);
    switch (currentSetting.menuType) {
    case MenuType::Character:
        item->SetData_Character(chapter);
        break;
    case MenuType::DailyQuest:
        item->SetData_DailyQuest(chapter, group);
        break;
    case MenuType::MainStory:
        item->SetData_Story(chapter, group);
        break;
    }
    // The label is the row's link back to the data: OnClass turns it into the index again. Without
    // a new label at this point, a refilled row would select the chapter it showed before.
    item->SetButtonLabel(std::to_string(index));
    item->SetSelect(index == _classSelectIndex);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    item->RewardIcon()->SetHitEnable(!(tutorial && tutorial->IsRun()));
}

void MenuQuestStorySelect::FillDetail(int index, Ref<GameObject> object)
{
    const auto group = SelectGroupData();
    if (!group)
        return;
    const auto item = object->GetComponent<MenuQuestStorySelectDetailItem>();
    const auto quest = group->GetDetailData_ByIndex(index);
    object->SetActive(quest != nullptr);
    if (!quest)
        return;
    item->SetData(quest, SelectClassData(), group, currentSetting);
    // Both buttons carry the same index, but their presses go different ways: the row to OnDetail,
    // which starts the quest, and the detail button to OnDetailInfo.
    item->SetTopButtonLabel(std::to_string(index));
    item->SetDetailButtonLabel(std::to_string(index));
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    item->RewardIcon()->SetHitEnable(!(tutorial && tutorial->IsRun()));
}

// Needs a selected quest, as the result of SelectDetailData is read without a test;
// StartSelectedQuest makes sure of it before calling.
void MenuQuestStorySelect::RecordSelectedQuest() const
{
    GameManager::GetUserData().SetPrepareReceiveQuestData(currentSetting.kindID,
                                                          TextsOf(currentSetting.menuType).kindType,
                                                          SelectDetailData()->DetailMasterID(), {}, {}, 0);
}

void MenuQuestStorySelect::StartSelectedQuest()
{
    const auto quest = SelectDetailData();
    if (!quest) {
        SetStep(EStep::SelectList_Ready);
        return;
    }
    RecordSelectedQuest();
    RequestQuestParty(quest);
}

Task MenuQuestStorySelect::_unlock()
{
    SetStep(EStep::Unlock_Main);
    contactResult = {};
    using Flow::LockQuest::state;
    Outcome<Flow::LockQuest::Result> flow;
    co_await Flow::FlowLockDailyQuest::Execute({.questData = SelectClassData()}, flow.Setter());
    // Just a contact error that asks for the title ends there. Another failure, or a flow without
    // a result, goes back to the list as it stands, while a success fetches the tree again to show
    // what the unlock changed.
    if (flow && flow->state == state::Contact_Error && flow->contactResult.errorAction == VQXErrorAction::ReturnTitle)
        SetStep(EStep::ReturnTitle_Ready);
    else if (flow && flow->state == state::Success)
        SetStep(EStep::UpdateSack_Ready);
    else
        SetStep(EStep::SelectList_Ready);
}

Task MenuQuestStorySelect::_timeOutQuest()
{
    SetStep(EStep::TimeOutQuest_Main);
    co_await GameManager::CreateDecideWindow({.title = GameManager::GetResidentText("QUEST_OVER_TIME_TITLE"),
                                              .text = GameManager::GetResidentText("QUEST_OVER_TIME")});
    // The tree in hand still lists the expired quest, so it is fetched again once the notice
    // closes.
    SetStep(EStep::UpdateSack_Ready);
}

Task MenuQuestStorySelect::_updateSack()
{
    SetStep(EStep::UpdateSack_Main);
    // Taken before the load, which replaces the list the indexes point into; by id the same
    // entries are found even if their positions moved. The quest's id outranks the others in
    // SelectByIds, so if that quest is gone from the new tree, nothing is selected afterwards,
    // although its chapter may still be there.
    const auto chapter = SelectClassData();
    const auto group = SelectGroupData();
    const auto quest = SelectDetailData();
    const MasterIds kept{.classId = chapter ? chapter->ClassMasterID() : std::string(),
                         .groupId = group ? group->GroupMasterID() : std::string(),
                         .detailId = quest ? quest->DetailMasterID() : std::string()};
    contactResult = {};
    Outcome<ContactResult> tree;
    co_await LoadQuestList(tree);
    if (tree && tree->IsSuccess()) {
        BuildClassList();
        MoveCursor(kept);
    }
    // A failure that does not call for the title goes back to the old list, which LoadQuestList
    // left in place.
    SetStep(tree && ReturnsToTitle(*tree) ? EStep::ReturnTitle_Ready : EStep::SelectList_Ready);
}

} // namespace VQX::Menu
