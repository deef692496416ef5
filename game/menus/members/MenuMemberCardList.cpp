/*
 * Lists the player's unit and support cards on two tabs, either for browsing or, inside the
 * strengthening screen, for picking a card to grow. BuildPages creates and fills both pages at
 * start-up, so changing tabs merely switches the counts and the sort button. A new sort order
 * refills the current tab through _UpdateSort. IsSelecting decides what a tap does: browsing opens
 * the details, while selecting leads to the growth board or to the choice of materials. CleanUp
 * takes the labels off the icons before the pages are cleared.
 */
#include "game/menus/members/MenuMemberCardList.h"

#include "engine/base/Format.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/core/util/Util.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using GameDefine::EIconCondition;

// The number of filter layers offered by the rules. ShowUnits passes layers 0 and 1 on to the unit
// query.
constexpr int RefinementLayersInUse = 2;

// Units and supports use different slots, so that the sorting of one tab is kept apart from that
// of the other. The rules are built anew on each call.
ListRules UnitRules()
{
    return ListRules::UnitCards(ListRules::Slot::MemberCardListUnit, RefinementLayersInUse);
}

ListRules SupportRules()
{
    return ListRules::SupportCards(ListRules::Slot::MemberCardListSupport, RefinementLayersInUse);
}

UserUnitCardSack& Units()
{
    return GameManager::GetUserData().UnitCardSack();
}

UserSupportCardSack& Supports()
{
    return GameManager::GetUserData().SupCardSack();
}

EIconCondition CheckParty(const std::shared_ptr<UserUnitCardData>& card)
{
    // The flags add up: a card that is a main unit in one party and an append unit in another
    // carries both Party and Append. A null card carries none.
    EIconCondition condition = EIconCondition::None;
    if (!card)
        return condition;

    const UserPartySack& parties = GameManager::GetUserData().PartySack();
    if (parties.IsEquippedMainUnit(card->UserCardID()))
        Util::OrFlag(condition, EIconCondition::Party);
    if (parties.IsEquippedAppendUnit(card->UserCardID()))
        Util::OrFlag(condition, EIconCondition::Append);
    return condition;
}

// Numbers the icons, so that a tutorial can point at one.
void AddTutorialLabels(const UIScrollSet& list, std::string_view pattern)
{
    int index = 0;
    for (const Ref<RectTransform>& icon : list.ChildList()) {
        // The number is that of the icon, not of a card, and has three digits: with "LIST_UNIT_$1"
        // the first icon is LIST_UNIT_000 and the twelfth LIST_UNIT_011.
        icon->GetGameObject()->GetOrAddComponent<AdventureButtonReceiver>()->LabelID =
            Substitute(pattern, fmt::format("{:03}", index++));
    }
}

// The icons go back to the pool, and on to other screens.
void RemoveTutorialLabels(const UIScrollSet& list)
{
    for (const Ref<RectTransform>& icon : list.ChildList()) {
        // Icons without a label are passed over, so this may run on a list that was never
        // labelled.
        if (const auto label = icon->GetComponent<AdventureButtonReceiver>())
            label->DestroyComponent();
    }
}

} // namespace

// The names double as tab labels: StartUp turns the tab into its name and _ChangeTab parses it
// back. They must match the strings given to AddTabPage.
ENUM_NAMES(MemberTabType, MainUnit, Support)

VQX_COMPONENT(MenuMemberCardList, "VQX.Menu.MenuMemberCardList");

void MenuMemberCardList::OnCreate()
{
    MenuListAll2::OnCreate();
    unitPage.Attach(ListGroup()->Find("Scroll View_Main"));
    unitPage.UnwrapPattern();
    supportPage.Attach(ListGroup()->Find("Scroll View_Support"));
    supportPage.UnwrapPattern();

    SetSortButton(ListGroup());
    AddTabPage("メイン", "MainUnit", unitPage.PageObject());
    AddTabPage("サポート", "Support", supportPage.PageObject());
    // Set before StartUp selects a tab, so that the first selection also passes through
    // _ChangeTab.
    callbackChangeTab = Bind(this, &MenuMemberCardList::_ChangeTab);
}

Task MenuMemberCardList::StartUp(SceneArgs arguments)
{
    co_await MenuListAll2::StartUp(arguments);
    listType = ArgOr<ListType>(arguments, 0);
    // Null when the list is not opened inside the strengthening screen. OnSupportTap uses it
    // unchecked while selecting, so that mode needs such a parent.
    rootStrengthen = parentMenu.As<StrengtheningHost>();
    // Materials picked on an earlier visit must not carry over to the next base card.
    if (rootStrengthen)
        rootStrengthen->materialUserIdList.clear();

    ShowHeading();
    BuildPages();
    ctrl->SetCallbackPushLeftButtonDefault();
    // Selects the tab remembered in GetTabType, after both pages have been built and filled.
    ChangeTabPage(std::string(NameOf(GetTabType())));

    // A host runs the animation of its sub-screen.
    if (IsSelecting())
        StartTutorial();
    else
        co_await OpenAnimation();
}

Task MenuMemberCardList::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(arguments);
    // Labels come off before Clear, while the lists still hold their icons.
    RemoveTutorialLabels(*unitPage.List());
    RemoveTutorialLabels(*supportPage.List());
    unitPage.Clear();
    supportPage.Clear();
    bundleList.Release();
}

// Leaving the screen for good clears the "new" mark of all owned cards, whether or not they were
// scrolled into view. The marks are saved once, after both kinds are removed.
void MenuMemberCardList::OnDestroy()
{
    MenuListAll2::OnDestroy();
    GameManager::RemoveNewItem(Units().GetUserCardIdList());
    GameManager::RemoveNewItem(Supports().GetUserCardIdList());
    GameManager::SaveNewItem();
}

void MenuMemberCardList::ShowHeading() const
{
    // The title pictures are indexed by the value of listType, so their order in the asset must
    // follow that enum.
    Find<ImageAssetController>("anchor_main/Asset_SceneTitle/Image_SceneTitle")->SetImage(static_cast<int>(listType));
    const char* textId = IsSelecting() ? "MEMBER_LIST_HEAD_REINFORCEMENT_SELECT" : "MEMBER_LIST_HEAD_LIST";
    ListGroup()->Find<TextController>("Text_label")->SetText(MenuText(textId));
}

void MenuMemberCardList::BuildPages()
{
    // The icons must be created before they can be labelled, and the fill callback must be in
    // place before ShowUnits supplies the cards. The support page below follows the same order.
    BuildUnitCardPage(unitPage, bundleList, Bind(this, &MenuMemberCardList::FillUnitIcon));
    AddTutorialLabels(*unitPage.List(), "LIST_UNIT_$1");
    ShowUnits();

    BuildSupportCardPage(supportPage, bundleList, Bind(this, &MenuMemberCardList::FillSupportIcon));
    AddTutorialLabels(*supportPage.List(), "LIST_SUP_$1");
    ShowSupports();
}

// When the trigger fires, vertical scrolling is locked on both pages, which keeps the labelled
// icons in place for the tutorial.
void MenuMemberCardList::StartTutorial() const
{
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->CheckTrigger(SceneTrigger::MENBER_REINFORCE_SERECT)) {
        unitPage.View()->SetVertical(false);
        supportPage.View()->SetVertical(false);
    }
}

GameDefine::EIconConditionScene MenuMemberCardList::IconScene() const
{
    return IsSelecting() ? GameDefine::EIconConditionScene::ReinforceList : GameDefine::EIconConditionScene::List;
}

void MenuMemberCardList::FillUnitIcon(UIUnitIcon2& icon, std::shared_ptr<UserUnitCardData> card)
{
    FillCardIcon(icon, card,
                 {.onTap = Bind(this, &MenuMemberCardList::OnUnitTap),
                  .onHold = Bind(this, &MenuMemberCardList::OpenUnitDetails)});
    // CheckParty is handed over as a function, so the party marks are worked out for the card the
    // icon shows. Support icons pass null there.
    icon.SettingCondition(IconScene(), nullptr, CheckParty);
}

void MenuMemberCardList::FillSupportIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card)
{
    FillCardIcon(icon, card,
                 {.onTap = Bind(this, &MenuMemberCardList::OnSupportTap),
                  .onHold = Bind(this, &MenuMemberCardList::OpenSupportDetails)});
    // Both the level and the limit must be at their maximum. Such a card has nothing left to gain,
    // but it is flagged only while selecting and looks normal when browsing.
    const bool isFullyGrown = card->IsLvMax() && card->IsLimitMax();
    icon.SettingCondition(IconScene(), nullptr, nullptr, IsSelecting() && isFullyGrown);
}

ListRules MenuMemberCardList::Rules() const
{
    return IsOnUnits() ? UnitRules() : SupportRules();
}

// Refills the current tab alone, as the other one has rules of its own. The support details window
// also calls this when it closes, so that changes made there show up.
void MenuMemberCardList::_UpdateSort()
{
    ShowCountsAndHeader();
    if (IsOnUnits())
        ShowUnits();
    else
        ShowSupports();
}

void MenuMemberCardList::OnLifting()
{
    MenuListAll2::OnLifting();
    // Applies to the list of the tab that is open at the time of the call.
    Start(LockLiftingWhileLoading(IsOnUnits() ? unitPage.List() : supportPage.List()));
}

// The pages keep what they last showed.
void MenuMemberCardList::_ChangeTab(const std::string& label)
{
    // A label that names no tab leaves the current one selected. The tab is set first, because the
    // counts and the sort button below are chosen by it.
    SetTabType(ParseEnum<TabType>(label).value_or(GetTabType()));
    ShowCountsAndHeader();
}

void MenuMemberCardList::ShowCountsAndHeader()
{
    if (IsOnUnits())
        ShowUnitCardCounts(*CountGroup());
    else
        ShowSupportCardCounts(*CountGroup());
    // Rules() follows the current tab, so the button shows the order that applies to the cards in
    // view.
    ShowSortBtn(Rules());
}

void MenuMemberCardList::ShowUnits()
{
    const ListRules rules = UnitRules();
    // The query yields sorted entries, which FindShown then turns into the card records for the
    // page.
    const auto sorted = Units().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0), rules.Bits(1));
    unitPage.Show(FindShown(sorted, &UserData::GetUserData_UnitCard_ByID), "BLANK_MEMBER_MAIN");
}

void MenuMemberCardList::ShowSupports()
{
    const ListRules rules = SupportRules();
    const auto sorted = Supports().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
    auto cards = FindShown(sorted, &UserData::GetUserData_SupportCard_ByID);
    // Material cards cannot be chosen as the card to grow. They are removed before Show, and the
    // sorted order of the rest is kept.
    if (IsSelecting())
        std::erase_if(cards, [](const auto& card) { return card->IsMaterialCard_FromMaster(); });
    supportPage.Show(std::move(cards), "BLANK_MEMBER_SUPPORT");
}

// Receives the player's card ID from the icon. While selecting, the way on may have to wait for a
// tutorial, hence the coroutine.
void MenuMemberCardList::OnUnitTap(int userCardID)
{
    if (IsSelecting())
        Start(OpenGrowthBoard(userCardID));
    else
        OpenUnitDetails(userCardID);
}

void MenuMemberCardList::OnSupportTap(int userCardID)
{
    if (!IsSelecting()) {
        OpenSupportDetails(userCardID);
        return;
    }
    // The chosen card is written into the host before the change is requested, so that the
    // material step finds it there. tempId holds the same ID as text.
    rootStrengthen->baseUserId = userCardID;
    rootStrengthen->tempId = std::to_string(userCardID);
    rootStrengthen->RequestChangeHierarchy(
        static_cast<int>(StrengtheningHost::EStrengthenMenuHierarchy::MaterialSelect));
}

Task MenuMemberCardList::OpenGrowthBoard(int userCardID)
{
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        // A running tutorial is allowed to finish before the menu changes. If it ended in a
        // connection error, the tap has no effect.
        while (tutorial->IsRun())
            co_await NextFrame();
        if (tutorial->IsConnectError())
            co_return;
    }
    ctrl->RequestChangeMenu_ReinforceUnit(userCardID);
}

bool MenuMemberCardList::CanOpenDetails() const
{
    // Guards taps and holds alike: no details open while the menu is busy, while a system window
    // has been requested, or during a tutorial.
    return !ctrl->IsBusy() && !GameManager::IsSystemWindowOpenReqest() && !GetTutorialState().isRun;
}

void MenuMemberCardList::OpenUnitDetails(int userCardID)
{
    if (CanOpenDetails())
        GameManager::CreateDetailsUnitWindow({.data = Units().GetDataByID(userCardID)});
}

void MenuMemberCardList::OpenSupportDetails(int userCardID)
{
    if (!CanOpenDetails())
        return;
    // The window gets its strengthening button only when browsing. While selecting, the player is
    // already inside that screen.
    GameManager::CreateDetailsSupportWindow({.data = Supports().GetDataByID(userCardID, true),
                                             .endCallback = Bind(this, &MenuMemberCardList::_UpdateSort),
                                             .useStrengtheBtn = !IsSelecting()});
}

} // namespace VQX::Menu
