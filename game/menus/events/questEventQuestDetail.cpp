/*
 * Fills the quest side of an event's page and switches it between quest groups. Setting the page
 * binds the panel's parts, settles the starting group and then draws either the end message or the
 * tabs and rows. A press on a tab comes back as its label, which is turned into a group index and
 * starts a coroutine that stores the choice in the controller, refills the rows and fades them in.
 * The controller holds the selected group, so a choice made here can be found again on a later
 * set. Tabs and groups share one index, so the tabs must stay in group order.
 */
#include "game/menus/events/questEventQuestDetail.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/Time.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/player/UserData.h"
#include "game/menus/events/questEvent.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/menus/events/questEventScrollParts.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageCompanions.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(questEventQuestDetail, "VQX.Menu.questEventQuestDetail");

namespace {

// A quest's status before its first play, and the sudden type of one that keeps coming back.
constexpr int UnplayedStatus = 0;
constexpr int ContinuousType = 1;

bool HasQuests(const ResponseQuestGroupData& group)
{
    return !group.quest_detail_list.empty();
}

// The filled id alone makes a quest sudden; the type only tells the two looks apart.
bool IsSudden(const ResponseQuestDetailData& quest)
{
    return !quest.quest_sudden_detail_data->quest_sudden_detail_master_id.empty();
}

void ShowPart(const GameObject& tab, std::string_view path, bool shown)
{
    if (const Ref<GameObject> part = tab.Find(path))
        part->SetActive(shown);
}

// An open group's tab is marked new when one of its quests is unplayed and playable, and sudden when one of them is.
void ShowOpenGroup(const GameObject& tab, ButtonController& button, const ResponseQuestGroupData& group)
{
    bool isNew = false;
    bool isSudden = false;
    bool isContinuous = false;
    button.SetEnable(true);
    ShowPart(tab, "gfx/Image_Dark", false);
    ShowPart(tab, "gfx/Image_Lock", false);
    for (const ResponseQuestDetailData& quest : group.quest_detail_list) {
        isNew = isNew || (quest.status == UnplayedStatus && !quest.is_only_show);
        isSudden = isSudden || IsSudden(quest);
        // One continuous sudden quest sets the look for the whole tab: beside one that comes once,
        // Once is still hidden and Continuous shown.
        isContinuous = isContinuous ||
                       (IsSudden(quest) && quest.quest_sudden_detail_data->quest_sudden_detail_type == ContinuousType);
    }
    ShowPart(tab, "gfx/Anim_NEWIcon", isNew);
    ShowPart(tab, "gfx/Anim_Toppatsu", isSudden);
    if (isSudden) {
        // The mark's two looks: a sudden quest once, or one that keeps coming back.
        ShowPart(tab, "gfx/Anim_Toppatsu/Img_00/Once", !isContinuous);
        ShowPart(tab, "gfx/Anim_Toppatsu/Img_00/Continuous", isContinuous);
    }
}

// A group with no quests is dark, locked and still, and takes no press.
void ShowLockedGroup(const GameObject& tab, ButtonController& button)
{
    // AddGroupTab may just have selected this tab as the starting one, so the selection is taken
    // back here.
    button.SetSelect(false);
    if (const Ref<Animator> animator = tab.GetComponent<Animator>())
        animator->SetEnabled(false);
    ShowPart(tab, "gfx/Image_Dark", true);
    ShowPart(tab, "gfx/Image_Lock", true);
    if (const Ref<Image> lock = tab.Find<Image>("gfx/Image_Lock"))
        lock->SetColor(Color::White());
    button.SetEnable(false);
    ShowPart(tab, "gfx/Anim_NEWIcon", false);
    ShowPart(tab, "gfx/Anim_Toppatsu", false);
}

} // namespace

void questEventQuestDetail::OnCreate()
{
    Component::OnCreate();
    getUIInfo();
}

void questEventQuestDetail::getUIInfo()
{
    // OnCreate and set both call this; whichever comes first does the binding, and later calls
    // return at once.
    if (std::exchange(isAwake, true))
        return;
    const GameObject& panel = *GetGameObject();
    // The blank text hangs from the parent, not from this panel, so it can still be seen after
    // setUIAct turns the panel off.
    blankText = panel.Parent()->Find<TextController>("Text_Blank");
    groupButtonContent = panel.Find("Difficulty_Content");
    groupButtonBase = groupButtonContent->Find("DifficultyButton_00");
    detailScrollRect = panel.Find<ScrollRect>("Scroll View");
    detailItemBase = panel.Find("Scroll View/Viewport/Content/Btn_Quest_Widget");
    cg = detailScrollRect->GetGameObject()->GetOrAddComponent<CanvasGroup>();
}

void questEventQuestDetail::set(Ref<questEvent> page)
{
    getUIInfo();
    top = page;
    // The group must be settled before setUIAct, which leads to the selected tab and the first
    // list.
    Preselect();
    setUIAct();
}

// Only the first three groups are looked at for a group that has quests.
void questEventQuestDetail::Preselect()
{
    const Ref<questEventMenuController> controller = top->QuestController();
    const auto& detail = controller->SelectEventDetail();
    if (!detail)
        return;
    const auto& groups = detail->quest_group_list;
    // A group already selected ends the search. If its id is not among this event's groups, both
    // indexes stay as they were.
    if (const auto& selected = controller->SelectQuestGroup()) {
        const auto found =
            std::ranges::find(groups, selected->quest_group_master_id, &ResponseQuestGroupData::quest_group_master_id);
        if (found != groups.end())
            nowGroupIdx = firstSelectGroupIdx = static_cast<int>(found - groups.begin());
        return;
    }
    // With 0, 4 and 2 quests in the groups, index 1 is taken. If all three are empty, nothing is
    // selected.
    for (int i = 0; i < std::min<int>(maxGroup, static_cast<int>(groups.size())); ++i) {
        if (HasQuests(groups[i])) {
            controller->SetSelectQuestGroup(groups[i]);
            nowGroupIdx = firstSelectGroupIdx = i;
            return;
        }
    }
}

// An end that has come, or that is no date, ends the list.
void questEventQuestDetail::setUIAct()
{
    const auto& event = top->Event();
    // A missing event goes the same way as an ended one, since the minimum date is not later than
    // now. An end equal to now also counts as over.
    const DateTime end = DateTime::ParseOrMin(event ? event->end_date : std::string());
    if (end > GameManager::GetUserData().LocalNowTime()) {
        setQuest();
        return;
    }
    ShowBlank(GameManager::GetResidentText("QUEST_EVENT_END_MESSAGE"));
    GetGameObject()->SetActive(false);
}

void questEventQuestDetail::setQuest()
{
    const auto& detail = top->QuestController()->SelectEventDetail();
    if (!detail || detail->quest_group_list.empty())
        return;
    contactListClear();
    createQuestGroup(detail->quest_group_list);
    // The clamp keeps the index inside the list: with two groups, 3 becomes 1. An empty list has
    // already been turned away, so the upper bound is at least 0.
    createQuestDetail(detail
                          ->quest_group_list[std::clamp<int>(firstSelectGroupIdx, 0,
                                                             static_cast<int>(detail->quest_group_list.size()) - 1)]
                          .quest_detail_list);
}

void questEventQuestDetail::contactListClear()
{
    for (const Ref<GameObject>& row : detailObj) {
        if (row)
            row->Destroy();
    }
    detailObj.clear();
}

void questEventQuestDetail::ShowBlank(const std::string& text) const
{
    blankText->GetGameObject()->SetActive(true);
    blankText->SetText(text);
}

void questEventQuestDetail::createQuestGroup(const std::vector<ResponseQuestGroupData>& groups)
{
    // Both objects are templates: they stay hidden, and their clones are switched on instead.
    groupButtonBase->SetActive(false);
    detailItemBase->SetActive(false);
    blankText = GetGameObject()->Parent()->Find<TextController>("Text_Blank");
    blankText->GetGameObject()->SetActive(false);
    blankText->TextSystem()->SetRaycastTarget(false);
    // Tabs are added in group order, so on a fresh list groupBtn[i] belongs to group i, which
    // CoroutineChangeList needs to mark the chosen tab.
    for (int i = 0; i < std::min<int>(maxGroup, static_cast<int>(groups.size())); ++i)
        groupBtn.push_back(AddGroupTab(groups[i], i));
}

Ref<ButtonController> questEventQuestDetail::AddGroupTab(const ResponseQuestGroupData& group, int index)
{
    const Ref<GameObject> tab = groupButtonBase->Clone(groupButtonContent);
    tab->SetActive(true);
    const Ref<ButtonController> button = tab->GetComponent<ButtonController>();
    button->SetSelect(index == firstSelectGroupIdx);
    // The label carries the group's index through the button, and OnTab parses it back into a
    // number. The visible name goes to a separate text below.
    button->SetLabel(std::to_string(index));
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    button->SetPushCallback(Bind(
        this, [](questEventQuestDetail& list, const std::string&, const std::string& label) { list.OnTab(label); }));
    if (HasQuests(group))
        ShowOpenGroup(*tab, *button, group);
    else
        ShowLockedGroup(*tab, *button);
    ExtTextController::SetText_Safe(tab->Find<TextController>("gfx/Text00"), group.quest_group_name);
    return button;
}

// Rows are reused, and the pool does not shrink here: after five quests, a group of three refills
// rows 0 to 2 and hides rows 3 and 4.
void questEventQuestDetail::createQuestDetail(const std::vector<ResponseQuestDetailData>& quests)
{
    if (quests.empty()) {
        ShowBlank(top->Ctrl()->GetText("BLANK_QUEST_EVENT"));
        for (const Ref<GameObject>& row : detailObj)
            row->SetActive(false);
        return;
    }
    blankText->GetGameObject()->SetActive(false);
    while (detailObj.size() < quests.size())
        detailObj.push_back(ExtScrollRect::VQX_AddCloneContent(detailScrollRect, detailItemBase));

    for (std::size_t i = 0; i < detailObj.size(); ++i) {
        const Ref<GameObject>& row = detailObj[i];
        if (i >= quests.size()) {
            row->SetActive(false);
            continue;
        }
        row->SetActive(true);
        const ResponseQuestDetailData& quest = quests[i];
        const Ref<questEventScrollParts> parts = row->GetOrAddComponent<questEventScrollParts>();
        parts->SetOwners(top->QuestController(), top);
        parts->setData(quest, static_cast<int>(i));
        // Moving each shown row to the end in turn leaves them in quest order, after the hidden
        // ones.
        row->SetAsLastSibling();
    }
    Util::SetScrollPosition(ScrollRowOf(quests), detailScrollRect, -1);
}

// With the first playable quest at 2 and the last new one at 4, the result is 3. When neither is
// found both stay -1, and the floor of 1 turns that into row 0. A quest that is only shown still
// counts as new here.
int questEventQuestDetail::ScrollRowOf(const std::vector<ResponseQuestDetailData>& quests)
{
    int firstPlayable = -1;
    int lastNew = -1;
    for (int i = 0; i < static_cast<int>(quests.size()); ++i) {
        if (IsSudden(quests[i]))
            return 0;
        if (firstPlayable < 0 && !quests[i].is_only_show)
            firstPlayable = i;
        if (quests[i].status == 0)
            lastNew = i;
    }
    return std::max(std::max(firstPlayable, lastNew), 1) - 1;
}

void questEventQuestDetail::OnTab(const std::string& label)
{
    // A label that is no number becomes -1 and is dropped. The upper bound is tested against the
    // current detail, which may have been replaced since the tabs were built.
    const int index = Strings::ParseInt(label).value_or(-1);
    const auto& detail = top->QuestController()->SelectEventDetail();
    if (index == -1 || !detail || index >= static_cast<int>(detail->quest_group_list.size()))
        return;
    Start(CoroutineChangeList(index, detail->quest_group_list[index].quest_detail_list));
}

Task questEventQuestDetail::CoroutineChangeList(int groupIndex, std::vector<ResponseQuestDetailData> quests)
{
    const Ref<questEventMenuController> controller = top->QuestController();
    const auto& detail = controller->SelectEventDetail();
    // These tests come before the input is turned off, so a press on the tab already shown leaves
    // it untouched.
    if (groupIndex == nowGroupIdx || !detail || groupIndex >= static_cast<int>(detail->quest_group_list.size()))
        co_return;
    top->SetRaycastEnable(false, true, true);
    // Set before the first wait, so that another request for the same group during the fade is
    // dropped by the test above.
    nowGroupIdx = groupIndex;
    cg->SetAlpha(0);
    controller->SetSelectQuestGroup(detail->quest_group_list[groupIndex]);
    createQuestDetail(quests);
    for (const Ref<ButtonController>& button : groupBtn)
        button->SetSelect(false);
    if (groupIndex < static_cast<int>(groupBtn.size()))
        groupBtn[groupIndex]->SetSelect(true);

    float timer = 0;
    // The alpha follows the elapsed time: 0.15 of the 0.3 seconds gives 0.5. The loop can end
    // short of 1, so the full alpha is set after it.
    while (timer < FadeTime) {
        cg->SetAlpha(std::clamp(timer / FadeTime, 0.0f, 1.0f));
        co_await NextFrame();
        timer += Time::Delta();
    }
    cg->SetAlpha(1);
    top->SetRaycastEnable(true, true, true);
}

} // namespace VQX::Menu
