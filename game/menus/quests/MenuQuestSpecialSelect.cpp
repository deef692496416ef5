/*
 * Runs a screen of two linked lists: the first shows the quest lines of one kind, the second the
 * quests in the first group of the chosen line. Presses store an index and set a Ready step;
 * OnUpdate turns that step into a task or a menu request, which moves on to a Main step and, when
 * done, back towards the list or the title. Input is on only in SelectList_Main. After a fetch,
 * parentDataList must be rebuilt before the second list, which is read from its selected entry.
 * Row buttons carry their index as a text label that the handlers parse back.
 */
#include "game/menus/quests/MenuQuestSpecialSelect.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/data/player/UserData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/flows/FlowLockQuest.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/menus/details/PresentDetails.h"
#include "game/menus/friends/FriendSelectSettings.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/menus/quests/MenuQuestSpecialSelectItems.h"
#include "game/network/calls/QuestCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestSpecialSelect, "VQX.Menu.MenuQuestSpecialSelect");

namespace {

using GameDefine::EPresentType;
using GameDefine::EQuestKindType;
using GameDefine::EQuestProgressStatus;
using GameDefine::VQXErrorAction;

constexpr const char* WindowPath = "anchor_main/anim_main/Asset_QuestBase/Img_Window001";

// Takes null for "no line chosen" and answers null, so callers can pass SelectParent's pointer
// without a check of their own.
std::shared_ptr<UserQuestGroupData> FirstGroupOf(const UserQuestClassificationData* parent)
{
    return parent ? parent->GetGroupData_ByIndex(0) : nullptr;
}

// The first quest of the first group stands for the whole line, both for its reward icon and for
// the choice of the right-hand text.
std::shared_ptr<UserQuestDetailData> FirstQuestOf(const UserQuestClassificationData& parent)
{
    const auto group = FirstGroupOf(&parent);
    return group ? group->GetDetailData_ByIndex(0) : nullptr;
}

// Only a sword's or an item's detail window can show a reward.
bool HasRewardDetail(const UserQuestClassificationData& parent)
{
    const auto quest = FirstQuestOf(parent);
    if (!quest || UserRewardData::IsNullOrEmpty(quest->ClearRewardData()))
        return false;
    const EPresentType type = quest->ClearRewardData()->ActualPresentType();
    return type == EPresentType::Weapon || type == EPresentType::Item;
}

// A press handler that reads the button's label.
template <class Screen, class Handler>
auto LabelHandler(Screen* screen, Handler handler)
{
    // The callback hands over two strings; the first is dropped and the second, the label set on
    // the button, reaches the handler.
    return Bind(screen,
                [handler](Screen& owner, const std::string&, const std::string& label) { (owner.*handler)(label); });
}

} // namespace

void MenuQuestSpecialSelect::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> window = Find(WindowPath);
    leftUpDesc_Text = window->Find<TextController>("Txt_Info");
    leftUpDesc_Text->SetText(GameManager::GetResidentText("QUEST_SPECIAL_LEFT_UP_DESC"));
    rightDesc_Text = window->Find<TextController>("Quest_BG/Txt_Info_001");
    parentScrollRect = window->Find<ScrollRect>("Chapter_BG/Mask/Scroll View");
    parentScrollSet = parentScrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
    parentItemBase_GO = parentScrollRect->Find("Viewport/Content/Btn_Chapter_Widget");
    // This object is the pattern handed to SetBaseObject for the rows, so it is hidden itself and
    // does not show as an extra line.
    parentItemBase_GO->SetActive(false);
    childScrollRect = window->Find<ScrollRect>("Quest_BG/Scroll View");
    childScrollSet = childScrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
    childItemBase_GO = childScrollRect->Find("Viewport/Content/Btn_Quest_Widget");
    childItemBase_GO->SetActive(false);
}

Task MenuQuestSpecialSelect::StartUp(SceneArgs arguments)
{
    // Must be read before the arguments are moved into BeginStartUp below; the settings also go
    // along as the history's arguments.
    nowSettings = ArgOr<Settings>(arguments, 0);
    Outcome<bool> ready;
    co_await BeginStartUp(std::move(arguments), {nowSettings}, ready);
    // BeginStartUp has already set the step for the title here, so leaving is enough. LeavesAfter
    // does the same for a failed fetch.
    if (!ready.ValueOr(false))
        co_return;
    Outcome<ContactResult> tree;
    co_await LoadClassList(tree);
    if (LeavesAfter(tree))
        co_return;
    BuildParentList();
    BuildChildList();
    RefreshRightDesc();
    SetIsStartUpEndFadeIn(true);
    SetStep(EStep::SelectList_Ready);
}

void MenuQuestSpecialSelect::OnUpdate()
{
    // When a shared step was handled, None is switched on in its place, so a step that was just
    // changed there is not also handled in this frame. The tasks below first move from Ready to
    // Main, which keeps the next frame from starting them a second time.
    switch (UpdateSharedStep() ? EStep::None : _step) {
    case EStep::Unlock_Ready:
        Start(_procUnlock());
        break;
    case EStep::ChangeMenu_Ready:
        _procChangeMenu();
        break;
    case EStep::OpenQuestDetailWindow_Ready:
        Start(_procOpenQuestDetailWindow());
        break;
    case EStep::OpenClearRewardItemDetailWindow_Ready:
        Start(_procOpenClearRewardItemDetailWindow());
        break;
    default:
        break;
    }
    // A key time that passes while the screen is shown locks its line in this frame.
    for (const auto& parent : parentDataList)
        parent->UpdateCheckCondition();
}

Task MenuQuestSpecialSelect::LoadClassList(Outcome<ContactResult> result)
{
    Outcome<ContactResult> fetched;
    co_await FetchQuestTree(nowSettings.kindID, fetched);
    // The list of lines is replaced only after a successful fetch; after a failed one the previous
    // lines stay in place for the rows that still show them.
    if (fetched && fetched->IsSuccess())
        BuildParentData();
    result.Set(fetched.ValueOr({}));
}

void MenuQuestSpecialSelect::BuildParentData()
{
    parentDataList = ClassesOfKind(nowSettings.kindID);
    // Set again after each successful fetch, because the new list may hold other data objects than
    // the one before.
    for (const auto& parent : parentDataList)
        parent->SetCallbackCheckConditionEvent(
            Bind(this, &MenuQuestSpecialSelect::_callbackChangeClassficationCondition));
}

void MenuQuestSpecialSelect::BuildParentList()
{
    const int count = static_cast<int>(parentDataList.size());
    parentScrollSet->SetBaseObject<MenuQuestSpecalSelectParentItem>(
        parentItemBase_GO, count, Bind(this, [](MenuQuestSpecialSelect& screen, int, Ref<GameObject> row) {
            row->GetComponent<MenuQuestSpecalSelectParentItem>()->RewardIcon()->SetParentScrollRect(
                screen.parentScrollRect);
        }));
    parentScrollSet->callBackMoveObj = Bind(this, &MenuQuestSpecialSelect::FillParent);
    parentScrollSet->SetContentArea(count);
    parentScrollSet->ResetObject();
}

void MenuQuestSpecialSelect::FillParent(int index, Ref<GameObject> row)
{
    // With three lines, indices 0 to 2 fill a row, while -1 or 3 hides it.
    const bool isShown = index >= 0 && index < static_cast<int>(parentDataList.size());
    row->SetActive(isShown);
    if (!isShown)
        return;
    const auto& parent = parentDataList[index];
    const auto item = row->GetComponent<MenuQuestSpecalSelectParentItem>();
    item->SetData(parent);
    item->SetSelect(index == selectParentIndex);
    // The handlers receive only this text, so it is their sole link back to the data: row 2 gets
    // "2", which IndexOf turns into 2 again.
    const std::string label = std::to_string(index);
    item->TopButton()->SetLabel(label);
    item->TopButton()->SetPushCallback(LabelHandler(this, &MenuQuestSpecialSelect::_pushParentItemButton));
    const Ref<ButtonController> rewardButton = item->RewardIcon()->Button();
    if (!rewardButton)
        return;
    rewardButton->SetLabel(label);
    if (HasRewardDetail(*parent))
        rewardButton->SetHoldStartCallback(Bind(this, &MenuQuestSpecialSelect::_holdStartParentCrearRewardIconButton));
    else
        rewardButton->SetHoldStartCallback({});
}

void MenuQuestSpecialSelect::BuildChildList()
{
    const auto parent = SelectParent();
    // The quest list and the hint text exclude each other: without a chosen line the hint shows,
    // with one the list does, even when that line has no quests.
    childScrollRect->SetActive(parent != nullptr);
    rightDesc_Text->SetActive(parent == nullptr);
    childDataList.clear();
    // Quests of further groups are not listed. With no line chosen the group is null and the list
    // stays empty.
    if (const auto group = FirstGroupOf(parent.get())) {
        for (int index = 0; index < group->DetailDataNum(); ++index)
            childDataList.push_back(group->GetDetailData_ByIndex(index));
    }
    // Has to come before the return for an empty list, or the rows of the previously chosen line
    // would stay on screen.
    childScrollSet->AllClearItem();
    const int count = static_cast<int>(childDataList.size());
    if (count == 0)
        return;
    childScrollSet->SetBaseObject<MenuQuestSpecialSelectChildItem>(childItemBase_GO, count);
    childScrollSet->callBackMoveObj = Bind(this, &MenuQuestSpecialSelect::FillChild);
    childScrollSet->SetContentArea(count);
    childScrollSet->ResetObject();
}

void MenuQuestSpecialSelect::FillChild(int index, Ref<GameObject> row)
{
    const auto child = ChildAt(index);
    row->SetActive(child != nullptr);
    if (!child)
        return;
    const auto item = row->GetComponent<MenuQuestSpecialSelectChildItem>();
    // The row gets its line as well as its quest, since the line holds the key condition that a
    // quest does not carry here.
    item->SetData(SelectParent(), child);
    // Both buttons share one label but store it in different fields, so opening the details of
    // quest 3 does not change the quest chosen to start.
    const std::string label = std::to_string(index);
    item->TopButton()->SetLabel(label);
    item->TopButton()->SetPushCallback(LabelHandler(this, &MenuQuestSpecialSelect::_pushChildItemButton));
    item->DetailButton()->SetLabel(label);
    item->DetailButton()->SetPushCallback(LabelHandler(this, &MenuQuestSpecialSelect::_pushChildItemDetailButton));
}

// Lines without quests count as lines without battle.
void MenuQuestSpecialSelect::RefreshRightDesc()
{
    // One quest with a battle is enough for the second text. An empty list of lines passes the
    // test too and gets the first text, centred.
    const bool isAllWithoutBattle = std::ranges::all_of(parentDataList, [](const auto& parent) {
        const auto quest = FirstQuestOf(*parent);
        return !quest || quest->IsWithoutBattle();
    });
    rightDesc_Text->SetText(GameManager::GetResidentText(isAllWithoutBattle ? "QUEST_SPECIAL_RIGHT_DESC_00"
                                                                            : "QUEST_SPECIAL_RIGHT_DESC_01"));
    if (const Ref<Text> text = rightDesc_Text->GetGameObject()->GetComponent<Text>())
        text->SetAlignment(isAllWithoutBattle ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
}

// Redraws the rows affected by a key that ran out, without rebuilding either list, so the
// selection stays as it is.
void MenuQuestSpecialSelect::_callbackChangeClassficationCondition(UserQuestClassificationData& parent,
                                                                   ConditionType type)
{
    if (type != ConditionType::EndKeyItemDate)
        return;
    for (const Ref<RectTransform>& row : parentScrollSet->ChildList()) {
        const auto item = row->GetGameObject()->GetComponent<MenuQuestSpecalSelectParentItem>();
        // Rows are matched by the identity of the data object, not by index. Hidden rows are
        // passed over, as they may still hold the data of an earlier fill.
        if (item && row->GetGameObject()->IsActiveSelf() && item->ViewQuestClassData().get() == &parent)
            item->SetData(item->ViewQuestClassData());
    }
    const auto group = FirstGroupOf(&parent);
    if (!group)
        return;
    for (const Ref<RectTransform>& row : childScrollSet->ChildList()) {
        const auto item = row->GetGameObject()->GetComponent<MenuQuestSpecialSelectChildItem>();
        if (!item || !row->GetGameObject()->IsActiveSelf())
            continue;
        for (int index = 0; index < group->DetailDataNum(); ++index) {
            const auto quest = group->GetDetailData_ByIndex(index);
            // Quest rows are matched by ID against the expired line's first group, the same group
            // that BuildChildList lists. When another line is open, its rows find no equal ID and
            // stay untouched.
            if (quest->DetailMasterID() == item->ShownQuestId())
                item->SetData(SelectParent(), quest);
        }
    }
}

void MenuQuestSpecialSelect::_pushParentItemButton(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    // Pressing the line that is already chosen does nothing, which spares the quest list a
    // rebuild.
    if (!index || *index == selectParentIndex)
        return;
    selectParentIndex = *index;
    for (const Ref<RectTransform>& row : parentScrollSet->ChildList()) {
        const auto item = row->GetGameObject()->GetComponent<MenuQuestSpecalSelectParentItem>();
        if (!item || !row->GetGameObject()->IsActiveSelf())
            continue;
        // A row's place among the scroll set's children need not be its index in the data, so the
        // index is read back from the button's label. Only the highlight changes; the row is not
        // filled again.
        if (const std::optional<int> position = IndexOf(item->TopButton()->Label()))
            item->SetSelect(*position == selectParentIndex);
    }
    BuildChildList();
}

void MenuQuestSpecialSelect::_holdStartParentCrearRewardIconButton(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    // Guards the direct access to parentDataList below, which has no check of its own, unlike
    // SelectParent and ChildAt.
    if (!index || *index < 0 || *index >= static_cast<int>(parentDataList.size()))
        return;
    const auto quest = FirstQuestOf(*parentDataList[*index]);
    if (!quest || UserRewardData::IsNullOrEmpty(quest->ClearRewardData()))
        return;
    // Stored before the step is set, because the task started by that step takes the reward from
    // this field and not from the label.
    requestOpenDetailWindowClearRewardItemData = quest->ClearRewardData()->ActualPresentData();
    SetStep(EStep::OpenClearRewardItemDetailWindow_Ready);
}

void MenuQuestSpecialSelect::_pushChildItemButton(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index)
        return;
    selectChildIndex = *index;
    const auto parent = SelectParent();
    const auto child = ChildAt(selectChildIndex);
    // If the line or the quest is gone, the step stays as it is and the list keeps taking input.
    if (parent && child)
        SetStep(NextStepOf(*parent, *child));
}

void MenuQuestSpecialSelect::_pushChildItemDetailButton(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index)
        return;
    // Kept apart from selectChildIndex, which the start of a quest reads.
    detailWindowChildIndex = *index;
    SetStep(EStep::OpenQuestDetailWindow_Ready);
}

// The line's key first, then the stamina (only once a reply has filled the meter), then whether there is a battle.
MenuQuestSpecialSelect::EStep MenuQuestSpecialSelect::NextStepOf(const UserQuestClassificationData& parent,
                                                                 const UserQuestDetailData& child)
{
    // A locked line whose quest also costs too much stamina leads to the unlocking first. The list
    // then comes back, and the next press finds the line open and reaches the stamina check.
    if (parent.IsSetConditionItem() && parent.IsLockItemCondition())
        return EStep::Unlock_Ready;
    if (GameManager::GetUserData().IsQuestStaminaShortOf(child.ConsumptionStamina()))
        return EStep::ShotageStamina_Ready;
    if (child.IsWithoutBattle())
        return EStep::RecvWithoutBattleQuest_Ready;
    return EStep::ChangeMenu_Ready;
}

// An index outside the list, such as a negative one, means that no line is chosen; the same holds
// after a reload that brought fewer lines.
std::shared_ptr<UserQuestClassificationData> MenuQuestSpecialSelect::SelectParent() const
{
    if (selectParentIndex < 0 || selectParentIndex >= static_cast<int>(parentDataList.size()))
        return nullptr;
    return parentDataList[selectParentIndex];
}

std::shared_ptr<UserQuestDetailData> MenuQuestSpecialSelect::ChildAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(childDataList.size()))
        return nullptr;
    return childDataList[index];
}

// Gives the shared stamina and no-battle steps the quest pressed last; the quest whose details
// were opened plays no part.
std::shared_ptr<UserQuestDetailData> MenuQuestSpecialSelect::SelectedQuest() const
{
    return ChildAt(selectChildIndex);
}

void MenuQuestSpecialSelect::RecordSelectedQuest() const
{
    // The quest is used without a null check, so callers must have made sure of it:
    // WithoutBattleStep tests SelectedQuest first, and _procChangeMenu tests its child.
    GameManager::GetUserData().SetPrepareReceiveQuestData(nowSettings.kindID, EQuestKindType::SpecialQuest,
                                                          ChildAt(selectChildIndex)->DetailMasterID(), {}, {}, 0);
}

bool MenuQuestSpecialSelect::RefusalEndsAtTitle(const ContactResult& report) const
{
    // A refusal that does not ask for the title brings the list back, faded in by the shared step.
    return ReturnsToTitle(report);
}

// An error that asks for the title goes there; any other gives the list back.
void MenuQuestSpecialSelect::EndTask(const ContactResult& result)
{
    SetStep(ReturnsToTitle(result) ? EStep::ReturnTitle_Ready : EStep::SelectList_Ready);
}

Task MenuQuestSpecialSelect::_procUnlock()
{
    SetStep(EStep::Unlock_Main);
    using Flow::LockQuest::state;
    Outcome<Flow::LockQuest::Result> flow;
    co_await Flow::FlowLockSpecialQuest::Execute({.questData = SelectParent()}, flow.Setter());
    // A flow that ended without a result is treated like a cancel: nothing is fetched and the list
    // returns unchanged.
    if (!flow || flow->state == state::Cancel) {
        SetStep(EStep::SelectList_Ready);
        co_return;
    }
    if (flow->state == state::Contact_Error) {
        EndTask(flow->contactResult);
        co_return;
    }
    // Any state other than a cancel or a contact error reaches this fetch, so that the lines show
    // their condition after the unlocking.
    Outcome<ContactResult> tree;
    co_await LoadClassList(tree);
    // The order matters: LoadClassList has replaced parentDataList, the first list is drawn from
    // it, and the quests come from its entry at the unchanged selected index. After a failed fetch
    // the rows keep the old data.
    if (tree && tree->IsSuccess()) {
        BuildParentList();
        BuildChildList();
        RefreshRightDesc();
    }
    EndTask(tree.ValueOr({}));
}

void MenuQuestSpecialSelect::_procChangeMenu()
{
    // The step stays here once the party or friend screen has been requested, so this list takes
    // no further presses while the change is under way.
    SetStep(EStep::ChangeMenu_Main);
    const auto child = ChildAt(selectChildIndex);
    if (!child) {
        SetStep(EStep::SelectList_Ready);
        return;
    }
    // The quest goes into the player data before the next screen is requested, so it is recorded
    // by the time that screen can start.
    RecordSelectedQuest();
    RequestQuestParty(child);
}

Task MenuQuestSpecialSelect::_procOpenQuestDetailWindow()
{
    SetStep(EStep::OpenQuestDetailWindow_Main);
    if (const auto child = ChildAt(detailWindowChildIndex)) {
        detailWindow->Open({.detailData = child});
        // The task waits on its own copy of the reference and ends when the window closes or the
        // reference turns empty, so a window that is gone cannot hold up the screen.
        co_await WaitWhile([window = detailWindow] { return window && window->IsOpen(); });
    }
    // Also reached when the index matches no quest; without it the screen would stay in the Main
    // step with its input off.
    SetStep(EStep::SelectList_Ready);
}

Task MenuQuestSpecialSelect::_procOpenClearRewardItemDetailWindow()
{
    SetStep(EStep::OpenClearRewardItemDetailWindow_Main);
    // Taking the reward out empties the field, so one request opens one window and an old reward
    // cannot be shown again. Without a reward the task goes straight back to the list.
    if (const auto present = std::exchange(requestOpenDetailWindowClearRewardItemData, nullptr))
        co_await GameManager::CreateDetailWindow_ByPresentData(present);
    SetStep(EStep::SelectList_Ready);
}

} // namespace VQX::Menu
