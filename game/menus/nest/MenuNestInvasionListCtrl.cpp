/*
 * Runs the nest invasion screen as a step machine over one store of records. Start-up loads the
 * detail window, settles the tab and draws the lists. A tap on a row notes a record's index and
 * sets a step ending in Ready, which OnUpdate carries out later, by itself or through a coroutine;
 * a tap on a menu button or tab redraws at once. The selected list and tab decide which records
 * are asked for, and the rows that show them come from pools that are cleared and filled again at
 * each refresh.
 */
#include "game/menus/nest/MenuNestInvasionListCtrl.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Display.h"
#include "game/data/player/UserData.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/menus/nest/MenuNestInvasionDetailWindow.h"
#include "game/menus/party/PartySettings.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuNestInvasionListCtrl, "VQX.Menu.MenuNestInvasionListCtrl");

namespace {

using GameDefine::ENestInvasionStatus;
using Filter = UserNestInvasionSack::EUserNestInvasionDataFilter;
using ETabType = UserNestInvasionData::ETabType;

// Object names are joined straight onto this path, so it has to keep its final slash.
constexpr const char* MainPath = "anchor_main/anim_main/";
constexpr std::array<const char*, 2> MENU_TAB_ITEM_NAME{"Button_Normal", "Button_Special"};
// Entries follow EListType: 0 is Start, 1 Boss, 2 Report. The filters, titles and empty-list texts
// below use the same index, so a further list needs an entry in each of them.
constexpr std::array<const char*, 3> MENU_BUTTON_ITEM_NAME{"Button_Mission", "Button_Boss", "Button_Result"};
// What each button's badge counts. The Report entry leaves out WaitRankingAggregation, which
// ShowReportRows adds, so a fight whose ranking is still being counted gets a row without being
// asked for in the number.
constexpr std::array<int, 3> MENU_BUTTON_NUM_FILTER{Filter::SearchNest | Filter::ItemCondition, Filter::Boss,
                                                    Filter::ReceiveReward};
constexpr std::array<const char*, 3> LIST_SELECT_TITLE_TEXT_IDS{"NEST_INV_LIST_START_TITLE", "NEST_INV_LIST_BOSS_TITLE",
                                                                "NEST_INV_LIST_REPORT_TITLE"};
constexpr std::array<const char*, 3> LIST_SELECT_NOQUEST_TEXT_IDS{"NEST_INV_NINMU_NO_QUEST", "NEST_INV_KESSEN_NO_QUEST",
                                                                  "NEST_INV_TOUBATU_NO_QUEST"};
constexpr std::array<const char*, 2> TAB_NAME_TEXT_IDS{"NEST_INV_TAB_NAME_NORMAL", "NEST_INV_TAB_NAME_LIMITED"};
// Positions must equal the enum's values: the tab buttons are labelled by position, and
// _pushTabButton casts that number to ETabType. The order also decides which tab
// _safeCheckSelectTab tries first.
constexpr std::array<ETabType, 2> Tabs{ETabType::Normal, ETabType::Limited};

// Gives no value for a label that is not a number, which each tap handler checks before it uses
// the index.
std::optional<int> IndexOf(const std::string& label)
{
    return Strings::ParseInt(label);
}

bool CanAfford(const UserNestInvasionData& record)
{
    // A record that names no item counts as 0 held, so it passes when it needs 0 and fails when it
    // needs 1.
    const int held = record.NeedItemMasterID().empty()
                         ? 0
                         : GameManager::GetUserData().GetItemHaveNum_ByMasterID(record.NeedItemMasterID());
    return held >= record.NeedItemNum();
}

} // namespace

std::string MenuNestInvasionListCtrl::BadgeText(int count)
{
    if (count <= 0)
        return {};
    // With NUM_MAX at 99, a count of 99 gives "99" and a count of 100 gives "99+".
    return count > NUM_MAX ? std::to_string(NUM_MAX) + "+" : std::to_string(count);
}

void MenuNestInvasionListCtrl::Badge::SetNum(int count) const
{
    numImageBase_GO->SetActive(count > 0);
    itemNum_Text->SetText(BadgeText(count));
}

// Creation

void MenuNestInvasionListCtrl::OnCreate()
{
    MenuScene::OnCreate();
    BindMenuButtons();
    BindTabs();
    FindQuestList();
    menuTitle_Text = Find<TextController>(std::string(MainPath) + "Asset_LabelTitle/Asset_LabelTitle/Text_label");
    // Blank until the first refresh: ShowSearchRows or _refreshSelectList sets the headline once
    // the list is known.
    menuTitle_Text->SetText({});
}

// A button's count badge.
MenuNestInvasionListCtrl::Badge MenuNestInvasionListCtrl::BadgeOf(const Ref<GameObject>& button)
{
    // Menu buttons and tabs must both keep their badge under this path, since both are bound
    // through here.
    const Ref<GameObject> base = button->Find("gfx/Asset_Updata/Image_Base");
    return Badge{.numImageBase_GO = base, .itemNum_Text = base->Find<TextController>("Text")};
}

void MenuNestInvasionListCtrl::BindMenuButtons()
{
    for (int index = 0; index < std::ssize(menuButtonList); ++index) {
        const Ref<GameObject> object =
            Find(std::string(MainPath) + "Asset_MenuButton/Content/" + MENU_BUTTON_ITEM_NAME[index]);
        UIMenuButtonItem& item = menuButtonList[index];
        item.button = object->GetComponent<ButtonController>();
        item.badge = BadgeOf(object);
        // The index travels as the label: a tap hands this text back and IndexOf makes it a number
        // again. Label "1" on the second button therefore selects EListType::Boss.
        item.button->SetLabel(std::to_string(index));
        item.button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        item.button->SetPushCallback(Bind(this, [](MenuNestInvasionListCtrl& screen, const std::string&,
                                                   const std::string& label) { screen._pushMenuButton(label); }));
        item.badge.SetNum(0);
    }
}

void MenuNestInvasionListCtrl::BindTabs()
{
    for (int index = 0; index < std::ssize(menuTabList); ++index) {
        const Ref<GameObject> object = Find(std::string(MainPath) + MENU_TAB_ITEM_NAME[index]);
        UIMenuTabItem& tab = menuTabList[index];
        tab.top_GO = object;
        tab.button = object->GetComponent<ButtonController>();
        tab.name_Text = object->Find<TextController>("gfx/text00");
        tab.badge = BadgeOf(object);
        tab.lockIcon_GO = object->Find("gfx/LockIcon_00");
        tab.button->SetLabel(std::to_string(index));
        tab.button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        tab.button->SetPushCallback(Bind(this, [](MenuNestInvasionListCtrl& screen, const std::string&,
                                                  const std::string& label) { screen._pushTabButton(label); }));
        // Without a menu controller the tab keeps the name that its object came with.
        if (MenuSceneCtrl::Instance())
            tab.name_Text->SetText(MenuText(TAB_NAME_TEXT_IDS[index]));
        tab.badge.SetNum(0);
    }
}

// The list's three row patterns stay hidden: the rows are made from them.
void MenuNestInvasionListCtrl::FindQuestList()
{
    const Ref<GameObject> list = Find(std::string(MainPath) + "Asset_QuestList");
    list_RectTransform = list->GetComponent<RectTransform>();
    const Ref<GameObject> content = list->Find("Scroll View/Viewport/Content");
    questListItemBase_GO = content->Find("Btn_Quest_Widget");
    bossListItemBase_GO = content->Find("Btn_Boss_Widget");
    rewardListItemBase_GO = content->Find("Btn_Boss_Complet");
    for (const Ref<GameObject>& pattern : {questListItemBase_GO, bossListItemBase_GO, rewardListItemBase_GO})
        pattern->SetActive(false);
    noQuestText = list->Find<TextController>("Text00");
    // A first text only; _refreshSelectList replaces it with the one for the selected list.
    noQuestText->SetText(GameManager::GetResidentText("QUEST_RAIDO_NO_QUEST"));
}

// Start-up

Task MenuNestInvasionListCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    SetStep(EStep::StartUp);
    // Cleared first, so that opening the screen without settings does not bring back those of an
    // earlier visit.
    currentSettings = {};
    selectListType = EListType::Start;
    if (const auto* settings = ArgAt<NestInvasionListSettings>(arguments, 0))
        currentSettings = *settings;

    const Outcome<ContactResult> failure;
    co_await LoadChildMenu<MenuNestInvasionDetailWindow>({.assetName = "Mamono_QuestData",
                                                          .bundleName = "menu/nestinv/scene-ui-nestinv",
                                                          .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                          .isLoadedNonActive = true},
                                                         failure.Setter());
    detailWindow = ChildMenu<MenuNestInvasionDetailWindow>();
    // The window can be missing without a reported failure. An empty result is passed on then,
    // which is why FinishStartUp tests the window again.
    if (failure || !detailWindow) {
        co_await FinishStartUp(failure.ValueOr({}));
        co_return;
    }
    const auto items = GameManager::LoadSysWindow(ESysWindowType::ItemList_WithComment, this);
    co_await items;
    itemListDialog = items->LoadedWindow().As<SysCmnItemListWithCommentDialogWindow>();
    // Holds the controller, not this screen. With no menu to go back to, the button leads to the
    // quest kinds instead.
    ctrl->SetCallbackPushLeftButton([root = ctrl] {
        if (root->HistoryNum() == 0)
            root->RequestChangeMenu(MenuDefine::EMenuType::QuestKindSelect, false);
        else
            root->BackMenu();
    });
    co_await FinishStartUp({});
    // Comes last, when the step is set and the lists are drawn.
    TutorialManager::Instance()->CheckTrigger(SceneTrigger::NEST_SELECT);
}

Task MenuNestInvasionListCtrl::FinishStartUp(ContactResult result)
{
    // No list is drawn on this path. OnUpdate sees the step and asks for the title.
    if (result.IsError() || !detailWindow) {
        SetIsStartUpEndFadeIn(false);
        SetStep(EStep::ReturnTitle_Ready);
        co_return;
    }
    // Has to come before the refreshes, because SetSelectTabType may end on another tab than the
    // one asked for when that one has nothing to search.
    if (currentSettings.pickUpTabType != _selectTabType)
        SetSelectTabType(currentSettings.pickUpTabType);
    // Taps stay off in this step. OnUpdate moves on to SelectList_Main, and by then the three
    // refreshes below have run.
    SetStep(EStep::SelectList_Ready);
    _refreshTabs();
    _refreshItems();
    _refreshSelectList();
}

Task MenuNestInvasionListCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    Log::Info("NestPart:Root:EXIT");
}

// Steps

// Only the list that waits for taps takes them.
void MenuNestInvasionListCtrl::SetStep(EStep step)
{
    // Change the step through this method alone: writing _step directly would leave taps on or off
    // as the previous step had them.
    _step = step;
    SetRaycastEnable(step == EStep::SelectList_Main, false, true);
}

void MenuNestInvasionListCtrl::OnUpdate()
{
    MenuScene::OnUpdate();
    // Runs whatever the step is and visits free rows in the pool too, so UpdateTime has to cope
    // with a row that was cleared.
    for (const UIMenuNestInvasionBossListItem& row : bossItemList)
        row.UpdateTime();
    switch (_step) {
    case EStep::SelectList_Ready:
        // Each index belongs to one request and -1 means none. Whatever needs an index must read
        // it before the step returns here.
        requestReportIndex = requestDetailIndex = requestRecieveIndex = -1;
        SetStep(EStep::SelectList_Main);
        break;
    case EStep::StartInvasion_Ready: {
        // Leaving the Ready step makes the request go out once. The next update moves on to End,
        // which has no case here, so the screen then rests with taps off.
        SetStep(EStep::StartInvasion_Main);
        SMenuPartySettings settings = SMenuPartySettings::Initial();
        settings.mode = EMenuPartyMode::NestInv;
        settings.nestInvasionData = RecordAt(requestRecieveIndex);
        ctrl->RequestChangeMenu_Party(settings);
        break;
    }
    case EStep::StartInvasion_Main:
        SetStep(EStep::End);
        break;
    case EStep::ReportInvasion_Ready:
        SetStep(EStep::ReturnTitle_Ready);
        break;
    // Reached after a failed start-up, a contact error during stamina recovery or a tap on a
    // report row. ReturnTitle_Main has no case, so the title is requested once.
    case EStep::ReturnTitle_Ready:
        ctrl->RequestReturnTitle();
        SetStep(EStep::ReturnTitle_Main);
        break;
    case EStep::RecoverStamina_Ready:
        // The coroutine's first statement leaves the Ready step, which keeps later updates from
        // starting it again. The detail window below works the same way.
        Start(_procRecoverStamina_Coroutine());
        break;
    case EStep::OpenDetailWindow_Ready:
        Start(_procOpenDetailWindow_Coroutine());
        break;
    default:
        break;
    }
}

Task MenuNestInvasionListCtrl::_procRecoverStamina_Coroutine()
{
    SetStep(EStep::RecoverStamina_Main);
    const auto record = RecordAt(requestRecieveIndex);
    Outcome<Flow::FlowShortageQuest::Result> recovered;
    // If the record has gone, the flow is asked for 0 stamina instead of reading through a null
    // pointer.
    co_await Flow::FlowShortageQuest::Execute({.kind = GameDefine::sutaminaKind::quest,
                                               .needStumina = record ? record->ConsumptionStamina() : 0,
                                               .recoveryStaminaCountMax = 0},
                                              recovered.Setter());
    // A result with any other state, or no result, leads back to the list. Even a successful
    // recovery does not start the invasion: SelectList_Ready clears the index, and the player taps
    // the row again.
    const bool failed = recovered && recovered->state == Flow::FlowShortageQuest::state::contact_error;
    SetStep(failed ? EStep::ReturnTitle_Ready : EStep::SelectList_Ready);
}

Task MenuNestInvasionListCtrl::_procOpenDetailWindow_Coroutine()
{
    SetStep(EStep::OpenDetailWindow_Main);
    // With no record at that index the window is skipped and the list takes taps again.
    if (const auto record = requestDetailIndex >= 0 ? nestInvasionSack.GetData(requestDetailIndex) : nullptr) {
        detailWindow->Open({.data = record});
        // The step stays at OpenDetailWindow_Main meanwhile, which keeps taps off the list. A
        // window reference that turns null ends the wait as well, or the list would stay blocked.
        co_await WaitUntil([window = detailWindow] { return !window || !window->IsOpen(); });
    }
    requestDetailIndex = -1;
    SetStep(EStep::SelectList_Ready);
}

// Taps

std::shared_ptr<UserNestInvasionData> MenuNestInvasionListCtrl::RecordAt(int index) const
{
    // A negative index, no record from the store and an empty record all come out as null, so
    // callers need one check.
    const auto record = index >= 0 ? nestInvasionSack.GetData(index) : nullptr;
    return record && !record->IsEmpty() ? record : nullptr;
}

void MenuNestInvasionListCtrl::_pushMenuButton(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    // Refuses text that is no number, anything outside 0 to 2 and the list already selected, so
    // tapping the same button again redraws nothing.
    if (!index || *index < 0 || *index >= static_cast<int>(EListType::Num) ||
        static_cast<EListType>(*index) == selectListType)
        return;
    selectListType = static_cast<EListType>(*index);
    _refreshTabs();
    _refreshSelectList();
    _refreshItems();
}

void MenuNestInvasionListCtrl::_pushTabButton(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index || *index < 0 || *index >= static_cast<int>(ETabType::Num) ||
        static_cast<ETabType>(*index) == _selectTabType)
        return;
    _selectTabType = static_cast<ETabType>(*index);
    // Must run before the refreshes: if the tapped tab has nothing to search, the selection may
    // change once more here.
    _safeCheckSelectTab();
    _refreshTabs();
    _refreshSelectList();
    _refreshItems();
}

void MenuNestInvasionListCtrl::_pushItem_QuestAndBoss(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    const auto record = index ? RecordAt(*index) : nullptr;
    // The first accepted tap changes the step, so a second one before the next update cannot
    // replace the request.
    if (!record || _step != EStep::SelectList_Main)
        return;
    requestRecieveIndex = *index;
    // A meter that no reply has filled yet is not short: the server checks it when the invasion starts.
    const bool isShort = GameManager::GetUserData().IsQuestStaminaShortOf(record->ConsumptionStamina());
    // Both ways look the record up again through requestRecieveIndex: one for the stamina it
    // costs, the other for the party screen.
    SetStep(isShort ? EStep::RecoverStamina_Ready : EStep::StartInvasion_Ready);
}

void MenuNestInvasionListCtrl::_pushDetail(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index || *index < 0 || _step != EStep::SelectList_Main)
        return;
    // Whether the index has a record is not checked here; _procOpenDetailWindow_Coroutine looks it
    // up.
    requestDetailIndex = *index;
    SetStep(EStep::OpenDetailWindow_Ready);
}

void MenuNestInvasionListCtrl::_pushItem_Report(const std::string& label)
{
    const std::optional<int> index = IndexOf(label);
    if (!index || *index < 0 || _step != EStep::SelectList_Main)
        return;
    requestReportIndex = *index;
    SetStep(EStep::ReportInvasion_Ready);
}

// Tabs and lists

void MenuNestInvasionListCtrl::SetSelectTabType(ETabType tab)
{
    if (tab == _selectTabType)
        return;
    // Nothing is redrawn here. FinishStartUp refreshes afterwards, and another caller has to do so
    // too before the change shows.
    _selectTabType = tab;
    _safeCheckSelectTab();
}

// A tab with no nest to search gives way to the first that has one.
void MenuNestInvasionListCtrl::_safeCheckSelectTab()
{
    if (nestInvasionSack.GetDataListNum(Filter::SearchNest, _selectTabType) > 0)
        return;
    // Normal is tried before Limited. If Limited is selected with 0 nests and Normal has 2, Normal
    // is taken; if both have 0, the selection stays as it was.
    for (const ETabType tab : Tabs) {
        if (nestInvasionSack.GetDataListNum(Filter::SearchNest, tab) > 0) {
            _selectTabType = tab;
            return;
        }
    }
}

void MenuNestInvasionListCtrl::_refreshTabs()
{
    const bool isStart = selectListType == EListType::Start;
    for (int index = 0; index < std::ssize(menuTabList); ++index) {
        const UIMenuTabItem& tab = menuTabList[index];
        tab.top_GO->SetActive(isStart);
        // A hidden tab keeps its old badge and lock. That does no harm, as _pushMenuButton calls
        // this method again on the way back to Start.
        if (!isStart)
            continue;
        tab.badge.SetNum(nestInvasionSack.GetDataListNum(Filter::SearchNest | Filter::ItemCondition, Tabs[index]));
        // Uses the same filter as ShowSearchRows, so a locked tab is one whose list would have no
        // rows.
        const bool isLocked = nestInvasionSack.GetDataListNum(Filter::SearchNest, Tabs[index]) == 0;
        tab.button->SetEnable(!isLocked);
        tab.lockIcon_GO->SetActive(isLocked);
        // The unselected tab is marked by its surface and not through SetEnable, since it must
        // still take the tap that selects it.
        if (!isLocked)
            tab.button->SetSurfaceDisable(Tabs[index] != _selectTabType);
    }
    // The list takes the tabs' place when they hide.
    const float top = isStart ? MENU_LIST_RECT_MAX_OFFSET_Y : MENU_LIST_RECT_MIN_OFFSET_Y;
    // Negative because the top edge moves down from its anchor: -212 below the tabs, -168 without
    // them, which makes the list 44 taller. The x offset is kept.
    list_RectTransform->SetOffsetMax({list_RectTransform->OffsetMax().x, -top});
}

template <class Row>
Row& MenuNestInvasionListCtrl::FreeRow(std::vector<Row>& pool, const Ref<GameObject>& pattern,
                                       void (MenuNestInvasionListCtrl::*onTap)(const std::string&),
                                       SoundDefine::ESECommonUI detailSound)
{
    // The caller must fill the row before asking for another, and SetData has to end its free
    // state; otherwise the next record would be given the same row.
    for (Row& row : pool) {
        if (row.IsFree())
            return row;
    }
    // The three parents lead from the pattern through Content and Viewport to Scroll View, which
    // holds the ScrollRect.
    const Ref<GameObject> clone =
        ExtScrollRect::VQX_AddCloneContent(pattern->Parent()->Parent()->Parent()->GetComponent<ScrollRect>(), pattern);
    // Numbered by the pool's size before the row is added, so the first clone ends in _00 and the
    // twelfth in _11.
    clone->SetName(fmt::format("{}_{:02}", pattern->Name(), pool.size()));
    // Growing the vector can move its rows, so the returned reference holds until the next call
    // for the same pool. The callbacks survive a move because they refer to the screen and take a
    // label, not the row.
    Row& row = pool.emplace_back(clone);
    row.Clear();
    row.button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // Set once for each clone. A reused row keeps its handler and sounds, so calls for one pool
    // must always pass the same ones.
    row.button->SetPushCallback(Bind(this, [onTap](MenuNestInvasionListCtrl& screen, const std::string&,
                                                   const std::string& label) { (screen.*onTap)(label); }));
    row.detailButton->SetPushCmnSEType(detailSound);
    row.detailButton->SetPushCallback(Bind(this, [](MenuNestInvasionListCtrl& screen, const std::string&,
                                                    const std::string& label) { screen._pushDetail(label); }));
    return row;
}

void MenuNestInvasionListCtrl::_refreshItems()
{
    // All three pools are cleared because the list shown before may be another one. The clones
    // stay in their pools for FreeRow to hand out again.
    for (auto& row : questItemList)
        row.Clear();
    for (auto& row : bossItemList)
        row.Clear();
    for (auto& row : rewardItemList)
        row.Clear();
    int shown = 0;
    switch (selectListType) {
    case EListType::Start:
        shown = ShowSearchRows();
        break;
    case EListType::Boss:
        shown = ShowBossRows();
        break;
    case EListType::Report:
        shown = ShowReportRows();
        break;
    default:
        break;
    }
    noQuestText->GetGameObject()->SetActive(shown == 0);
    // Counts all three lists, shown or not. No tab is passed, unlike the tabs' own badges in
    // _refreshTabs.
    for (int index = 0; index < std::ssize(menuButtonList); ++index)
        menuButtonList[index].badge.SetNum(nestInvasionSack.GetDataListNum(MENU_BUTTON_NUM_FILTER[index]));
}

// The nests of the selected tab that can be searched. The headline says when none of them can be afforded.
int MenuNestInvasionListCtrl::ShowSearchRows()
{
    int shown = 0;
    bool anyAffordable = false;
    for (const auto& record : nestInvasionSack.GetDataList(Filter::SearchNest, _selectTabType)) {
        FreeRow(questItemList, questListItemBase_GO, &MenuNestInvasionListCtrl::_pushItem_QuestAndBoss,
                SoundDefine::ESECommonUI::OpenWindow)
            .SetData(record);
        // A nest that cannot be afforded still gets its row; it just does not count towards the
        // headline.
        anyAffordable = anyAffordable || CanAfford(*record);
        ++shown;
    }
    // With no rows the flag stays false, so an empty tab gets the no-quest headline too.
    menuTitle_Text->SetText(MenuText(anyAffordable ? LIST_SELECT_TITLE_TEXT_IDS[0] : LIST_SELECT_NOQUEST_TEXT_IDS[0]));
    return shown;
}

int MenuNestInvasionListCtrl::ShowBossRows()
{
    int shown = 0;
    for (const auto& record : nestInvasionSack.GetDataList(Filter::Boss)) {
        FreeRow(bossItemList, bossListItemBase_GO, &MenuNestInvasionListCtrl::_pushItem_QuestAndBoss,
                SoundDefine::ESECommonUI::TapButton)
            .SetData(record);
        ++shown;
    }
    return shown;
}

// The fights whose rewards wait, and those whose ranking is still being counted.
int MenuNestInvasionListCtrl::ShowReportRows()
{
    int shown = 0;
    for (const auto& record : nestInvasionSack.GetDataList(Filter::ReceiveReward | Filter::WaitRankingAggregation)) {
        FreeRow(rewardItemList, rewardListItemBase_GO, &MenuNestInvasionListCtrl::_pushItem_Report,
                SoundDefine::ESECommonUI::TapButton)
            .SetData(record);
        ++shown;
    }
    return shown;
}

void MenuNestInvasionListCtrl::_refreshSelectList()
{
    const int current = static_cast<int>(selectListType);
    for (int index = 0; index < std::ssize(menuButtonList); ++index)
        menuButtonList[index].button->SetSelect(index == current);
    // Start is left out because ShowSearchRows picks its headline by what can be afforded. That
    // also lets this method and _refreshItems run in either order.
    if (selectListType == EListType::Boss || selectListType == EListType::Report)
        menuTitle_Text->SetText(MenuText(LIST_SELECT_TITLE_TEXT_IDS[current]));
    // None is -1 and Num is 3, both outside the array; for them the text stays as it was.
    if (current >= 0 && current < std::ssize(LIST_SELECT_NOQUEST_TEXT_IDS))
        noQuestText->SetText(MenuText(LIST_SELECT_NOQUEST_TEXT_IDS[current]));
}

} // namespace VQX::Menu
