/*
 * Drives the mission screen: a row of tabs over one scrolling list, a claim-all button and the way
 * to the present box. Opening the screen or changing the tab rebuilds dataList from missionSack,
 * and UpdateUI then brings tabs, badges, buttons and rows in line with it. Claiming and leaving
 * are not done in the button callbacks: these set _step, and OnUpdate carries the step on from
 * frame to frame. SetStep also switches input, so moving to another step blocks the list by
 * itself.
 */
#include "game/menus/missions/MenuMissionList.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/player/UserData.h"
#include "game/menus/missions/MissionListSettings.h"
#include "game/menus/missions/UIItem.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {
namespace {

using ETabType = MenuMissionList::ETabType;
using EStep = MenuMissionList::EStep;

constexpr std::string_view ListGroupPath = "anchor_main/anim_main/GroupSet_list";
constexpr std::string_view ButtonSetPath = "anchor_buttonSets/anim_buttonSets";

// Read by tab index, so the order must follow the numbers of ETabType. A missing name would leave
// a null pointer at the end.
constexpr std::array<const char*, MenuMissionList::TabNum> TAB_NAME_LIST_ID = {
    "MISSION_LIST_TAB_DAILY", "MISSION_LIST_TAB_WEEKLY", "MISSION_LIST_TAB_TROPHY", "MISSION_LIST_TAB_LIMITED",
    "MISSION_LIST_TAB_CHALLENGE"};

// A tab value also serves as an index into tab_btnList, so values such as None, the default of the
// start argument, have to be kept out.
bool IsTab(ETabType tab)
{
    return tab >= ETabType::Daily && tab < ETabType::Num;
}

} // namespace

VQX_COMPONENT(MenuMissionList, "VQX.Menu.MenuMissionList");

void MenuMissionList::OnCreate()
{
    MenuScene::OnCreate();
    top_Animator = Find<Animator>("anchor_main/anim_main");
    topBtn_Animator = Find<Animator>(ButtonSetPath);

    const Ref<GameObject> group = Find(ListGroupPath);
    page.Attach(group->Find("Scroll View"));
    missionNowNum_Text = group->Find<TextEx>("ValueObj_WithImage_Owned/leftValue");
    // The counter shows a single number, the length of the list, so its other parts are hidden.
    group->Find("ValueObj_WithImage_Owned/rightValue")->SetActive(false);
    group->Find("ValueObj_WithImage_Owned/center")->SetActive(false);
    group->Find<TextController>("Text_Label")->SetText("ミッション数");
    SetUpTabs();
    SetUpButtons();
}

void MenuMissionList::SetUpTabs()
{
    const Ref<GameObject> tabs = Find(ListGroupPath)->Find("Asset_CMNButtonTab/Content");
    for (int index = 0; index < TabNum; ++index) {
        const Ref<ButtonController> tab = tabs->Find<ButtonController>("BUTTON_TAB_" + std::to_string(index));
        tab->Find<TextController>("gfx/Text00")->SetText(MenuText(TAB_NAME_LIST_ID[index]));
        // The label carries the tab's index as text, and OnTab parses it back. The third button
        // has the label "2", the index that also picks the trophy name.
        tab->SetLabel(std::to_string(index));
        tab->SetPushCallback(Bind(this, &MenuMissionList::OnTab));
        tab->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        tab_btnList[index] = tab;
    }
}

void MenuMissionList::SetUpButtons()
{
    const Ref<GameObject> buttons = Find(ButtonSetPath);
    presentMenu_Btn = buttons->Find<ButtonController>("BUTTON_PresentBox/BUTTON_PresentBox");
    presentMenu_Btn->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    presentMenu_Btn->SetPushCallback(Bind(this, &MenuMissionList::OnPresentBox));
    presentMenu_Btn->SetActive(true);
    recvMulti_Btn = buttons->Find<ButtonController>("BUTTON_decision/BUTTON_DECIDE");
    recvMulti_Btn->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    recvMulti_Btn->SetPushCallback(Bind(this, &MenuMissionList::OnClaimAll));
}

// Opens on the tab the opener asks for, else the first, so that a tab is chosen, the blank message shows and the
// claim-all button is off while nothing can be claimed.
Task MenuMissionList::StartUp(SceneArgs arguments)
{
    ETabType firstTab = ETabType::Daily;
    if (!arguments.empty())
        if (const auto* settings = std::any_cast<MissionListSettings>(&arguments.front()))
            if (IsTab(settings->defaultTabType))
                firstTab = settings->defaultTabType;
    // The arguments are moved away here, so the wanted tab has to be copied out of them first.
    co_await MenuScene::StartUp(std::move(arguments));
    nowTabType = firstTab;
    RebuildList();
    UpdateUI();
}

Task MenuMissionList::CleanUp(SceneArgs arguments)
{
    co_await ctrl->UnLoadMenuVoice();
    co_await MenuScene::CleanUp(std::move(arguments));
}

Task MenuMissionList::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopIn(top_Animator, topBtn_Animator);
}

void MenuMissionList::SetStep(EStep step)
{
    _step = step;
    constexpr bool WithChildren = false;
    SetRaycastEnable(step == EStep::WatchList_Main, WithChildren);
}

int MenuMissionList::GetCompretMissionNum(ETabType tab) const
{
    return missionSack.GetPossibleRecvRewardMissionNum(tab);
}

// The tabs

void MenuMissionList::OnTab(const std::string&, const std::string& label)
{
    const auto index = Strings::ParseInt(label);
    if (!index || !IsTab(static_cast<ETabType>(*index)) || static_cast<ETabType>(*index) == nowTabType)
        return;
    // The check above has ruled out a tap on the open tab, so old and new differ here and
    // ShowTabSelection knows which button to release.
    oldTabType = nowTabType;
    nowTabType = static_cast<ETabType>(*index);
    RebuildList();
    UpdateUI();
}

// Claimed trophies are done with for good.
void MenuMissionList::RebuildList()
{
    // The row count, the blank message and FillRow all read dataList, so UpdateUI has to run after
    // each rebuild.
    dataList = missionSack.GetDatas(nowTabType);
    if (nowTabType == ETabType::Trophy)
        std::erase_if(dataList, [](const auto& mission) { return mission->IsRewardEnd(); });
}

void MenuMissionList::UpdateUI()
{
    ShowTabSelection();
    ShowBadges();
    // Looks through the tabs one by one, not just the open one, since OnClaimAll also claims
    // across tabs. The button can thus be on while the open tab has nothing to claim.
    bool isAnyClaimable = false;
    for (int index = 0; index < TabNum; ++index)
        isAnyClaimable |= GetCompretMissionNum(static_cast<ETabType>(index)) >= 1;
    recvMulti_Btn->SetEnable(isAnyClaimable);
    recvMulti_Btn->SetSelect(!isAnyClaimable);

    const Ref<UIScrollSet> list = page.PageObject()->GetComponent<UIScrollSet>();
    // Enough rows for the view, whichever tab comes later.
    if (list->ChildList().empty())
        list->SetBaseObject<UIItem>(page.Pattern(), UIScrollSet::FillView);
    // FillRow looks up dataList by index when it is called, so the same callback serves whichever
    // tab is open. The content area is sized from that same list.
    list->callBackMoveObj = Bind(this, &MenuMissionList::FillRow);
    page.ShowBlank(dataList.empty(), "BLANK_MISSION");
    list->SetContentArea(static_cast<int>(dataList.size()));
    ExtScrollRect::VQX_RegistButtonControll(page.View());
    list->ResetObject();
    missionNowNum_Text->SetBodyText(std::to_string(dataList.size()));
    // Position 1 is the top, so a newly opened tab starts at its first row and not where the
    // former tab was scrolled to.
    page.View()->SetVerticalNormalizedPosition(1);
}

void MenuMissionList::ShowTabSelection()
{
    if (nowTabType == oldTabType)
        return;
    tab_btnList[static_cast<int>(nowTabType)]->SetSelect(true);
    // On the first showing oldTabType is still None, and there is no button to release.
    if (IsTab(oldTabType))
        tab_btnList[static_cast<int>(oldTabType)]->SetSelect(false);
}

void MenuMissionList::ShowBadges() const
{
    for (int index = 0; index < TabNum; ++index)
        ShowTabBadge(*tab_btnList[index], GetCompretMissionNum(static_cast<ETabType>(index)));
}

void MenuMissionList::FillRow(int index, Ref<GameObject> row)
{
    // There can be more row objects than missions. With 3 missions, indexes 0 to 2 are filled and
    // a row with index 3 is hidden.
    const bool hasMission = index >= 0 && index < std::ssize(dataList);
    row->SetActive(hasMission);
    if (!hasMission)
        return;
    const Ref<UIItem> item = row->GetComponent<UIItem>();
    item->SetParentScrollRect(page.View());
    // Also writes the mission's user id into the claim button's label, which OnClaim needs to find
    // the mission again.
    item->SetData(*dataList[index]);
    item->ClaimButton()->SetPushCallback(Bind(this, &MenuMissionList::OnClaim));
}

// Claims, and the way out

void MenuMissionList::OnClaim(const std::string&, const std::string& label)
{
    const auto id = Strings::ParseInt(label);
    // A label that is no number, or an id without a mission, ends in null and leaves the step and
    // the input as they are.
    const auto mission = id ? missionSack.GetMissionByUserMissionID(*id) : nullptr;
    if (mission)
        StartClaim({mission}, EStep::RecvRewardSingle_Ready);
}

void MenuMissionList::OnClaimAll()
{
    RecordList<UserMissionData> missions = missionSack.GetPossibleRecvRewardMissions(ETabType::All);
    if (!missions.empty())
        StartClaim(std::move(missions), EStep::RecvRewardMulti_Ready);
}

void MenuMissionList::StartClaim(RecordList<UserMissionData> missions, EStep step)
{
    // Any step but WatchList_Main turns input off, so this comes first and blocks further taps
    // while the claim is under way.
    SetStep(step);
    requestRecvMissionUserDataList = std::move(missions);
    UserData& player = GameManager::GetUserData();
    // Lowers the notice count by the number of missions being claimed: 5 notices and 2 missions
    // leave 3. The size is taken from the member because the parameter has been moved from.
    player.SetNoticeCount_Mission(player.NoticeCount_Mission() -
                                  static_cast<int>(requestRecvMissionUserDataList.size()));
}

void MenuMissionList::OnPresentBox()
{
    SetStep(EStep::ChangeMenuPresent_Ready);
}

void MenuMissionList::OnUpdate()
{
    MenuScene::OnUpdate();
    switch (_step) {
    case EStep::UpdateList_Ready:
        // The step moves on before the task starts. Otherwise the next frame could start the task
        // again, or this line could overwrite the step that the task sets.
        SetStep(EStep::UpdateList_Main);
        stepTask = Start(UpdateList());
        break;
    case EStep::RecvRewardSingle_Ready:
    case EStep::RecvRewardMulti_Ready:
        // Adding 1 turns a _Ready step into its _Main step. This relies on EStep listing each of
        // these pairs side by side.
        SetStep(static_cast<EStep>(static_cast<int>(_step) + 1));
        stepTask = Start(Claim());
        break;
    case EStep::ReturnTitle_Ready:
        SetStep(EStep::ReturnTitle_Main);
        break;
    case EStep::ReturnTitle_Main:
        ctrl->RequestReturnTitle();
        // End has no case of its own and falls to the default, so the request goes out once and
        // not on each frame.
        SetStep(EStep::End);
        break;
    case EStep::ChangeMenuPresent_Ready:
        SetStep(EStep::ChangeMenuPresent_Main);
        break;
    case EStep::ChangeMenuPresent_Main:
        ctrl->RequestChangeMenu(MenuDefine::EMenuType::Mail);
        SetStep(EStep::End);
        break;
    default:
        break;
    }
}

// The list's update has no request in this edition.
Task MenuMissionList::UpdateList()
{
    SetRaycastEnable(false, false);
    // Reaching WatchList_Main switches input back on through SetStep, which undoes the line before
    // it for the screen itself.
    SetStep(EStep::WatchList_Main);
    co_return;
}

// Claiming has no request in this edition: it ends at the title.
Task MenuMissionList::Claim()
{
    SetRaycastEnable(false, false);
    // OnUpdate takes over from here: one frame moves on to ReturnTitle_Main, and the next sends
    // the request and ends.
    SetStep(EStep::ReturnTitle_Ready);
    co_return;
}

} // namespace VQX::Menu
