/*
 * Fills the event's information panel, from the banner and the points down to the exchange, gacha
 * and periods. Setting the page binds the parts once, runs one setter for each section, waits for
 * the banner picture, and then hands the controller a function that redraws the reward section
 * alone. The nest button and the ranking, exchange and gacha blocks are hidden when the detail is
 * missing or does not ask for them. Presses lead to another menu, a sub-screen, a window or a web
 * page, and the nest jump and the web pages turn the page's input off first.
 */
#include "game/menus/events/questEventQuestInfo.h"

#include "engine/base/Format.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/rewards/UserMissionSack.h"
#include "game/data/records/nest/UserNestInvasionSack.h"
#include "game/menus/events/questEvent.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/menus/exchange/ExchangeSettings.h"
#include "game/menus/gacha/GachaListSettings.h"
#include "game/menus/missions/MissionListSettings.h"
#include "game/menus/nest/NestInvasionListSettings.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/items/UINoticeBalloonItem.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(questEventQuestInfo, "VQX.Menu.questEventQuestInfo");

namespace {

using GameManager::GetResidentText;
using ESECommonUI = SoundDefine::ESECommonUI;

// Child names are added straight to this path, so the closing slash must stay.
constexpr const char* Content = "PlayerData_BG/Scroll View/Viewport/Content/";
constexpr const char* SnapshotFormat = "yyyy/MM/dd H:mm";
constexpr const char* PeriodFormat = "MM/dd HH:mm";
constexpr int ItemSlots = 3;

// SetRanking adds its suffix to either result, so rank 12 is shown as 12位 and rank 0 as -位.
std::string RankText(int rank)
{
    return rank == 0 || rank == -1 ? std::string("-") : std::to_string(rank);
}

// The buttons that lead away keep the label of what they lead to.
void BindLabelled(const Ref<ButtonController>& button, std::function<void(const std::string&)> handler,
                  ESECommonUI sound = ESECommonUI::TapButton)
{
    button->SetPushCmnSEType(sound);
    // The label arrives with the press, so the handler need not capture the id or address that it
    // leads to.
    button->SetPushCallback(
        [handler = std::move(handler)](const std::string&, const std::string& label) { handler(label); });
}

} // namespace

// The slot starts hidden and is shown once Set finds an item for it. The icon's own button is kept
// from taking presses, as the slot is there to display.
questEventQuestInfo::ItemGroup::Item::Item(Ref<GameObject> top) : top_GO(std::move(top))
{
    icon = top_GO->Find("ItemIcon_Item2")->GetOrAddComponent<UIItemIcon2>();
    if (const Ref<ButtonController> iconButton = icon->GetGameObject()->GetComponent<ButtonController>())
        iconButton->SetPushEnable(false);
    x_Text = top_GO->Find<TextController>("Image_RewardNoBG/Image_Dot");
    num_Text = top_GO->Find<TextController>("Image_RewardNoBG/Text_ItemNum");
    top_GO->SetActive(false);
}

void questEventQuestInfo::ItemGroup::Item::Set(const std::string& itemMasterID) const
{
    // An empty id skips the lookup. A lookup that gives null hides the slot in the same way.
    const auto item = itemMasterID.empty() ? nullptr : GameManager::GetMasterData_Item(itemMasterID);
    top_GO->SetActive(item != nullptr);
    if (!item)
        return;
    icon->SetMasterData(item);
    x_Text->SetText("×");
    // The number is how many the player holds when the slot is set, not a price.
    num_Text->SetText(std::to_string(GameManager::GetUserData().GetItemHaveNum_ByMasterID(itemMasterID)));
}

questEventQuestInfo::ItemGroup::ItemGroup(Ref<GameObject> top) : top_GO(std::move(top))
{
    title_Text = top_GO->Find<TextController>("Text_TotalItem");
    button = top_GO->Find<ButtonController>("Button_Change");
    for (int i = 0; i < ItemSlots; ++i) {
        // The slot number has two digits, so the paths end in 00, 01 and 02.
        itemObjects[i] = top_GO->Find(fmt::format("Contents/Img_RewardBG_{:02}", i));
        items[i] = Item(itemObjects[i]);
    }
    ClearAllItem();
}

void questEventQuestInfo::ItemGroup::SetActive(bool isActive) const
{
    top_GO->SetActive(isActive);
}

void questEventQuestInfo::ItemGroup::SetTitle(const std::string& title) const
{
    ExtTextController::SetText_Safe(title_Text, title);
}

// Setting an empty id hides a slot, so this empties the group without touching its title or
// button.
void questEventQuestInfo::ItemGroup::ClearAllItem() const
{
    for (const Item& item : items)
        item.Set({});
}

void questEventQuestInfo::ItemGroup::SetItem(int index, const std::string& itemMasterID) const
{
    // An index outside the slots is ignored.
    if (index >= 0 && index < ItemSlots)
        items[index].Set(itemMasterID);
}

// A drag that starts on an icon moves the panel.
void questEventQuestInfo::ItemGroup::RegistScroll(const Ref<Component>& scroll) const
{
    for (const Ref<GameObject>& object : itemObjects) {
        if (const Ref<ButtonController> iconButton = object->Find<ButtonController>("ItemIcon_Item2"))
            iconButton->RegistScrollControll(scroll);
    }
}

// A caller that awaits this goes on once the sections are filled and the banner has stopped
// loading.
Task questEventQuestInfo::set(Ref<questEvent> page)
{
    top = page;
    getUIInfo();
    co_await setUIAct();
    const Ref<questEventMenuController> controller = top->QuestController();
    // Emptying the list first keeps actions of an earlier set from piling up: straight after this
    // it holds this panel's setHousyu alone.
    controller->resetRewardAct();
    controller->addRewardAct(Bind(this, &questEventQuestInfo::setHousyu));
}

void questEventQuestInfo::getUIInfo()
{
    if (std::exchange(isBound, true))
        return;
    const GameObject& panel = *GetGameObject();
    const std::string content = Content;
    scrollRect = panel.Find<ScrollRect>("PlayerData_BG/Scroll View");
    banner = panel.Find<ImageController>("Button_Confirm/gfx/webview");
    bannerBtn = panel.Find<ButtonController>("Button_Confirm");
    mamonoBtn = panel.Find<ButtonController>("Button_Mamono");
    mamonoLockIcon = panel.Find("Button_Mamono/gfx/Image_Lock");
    missionBtn = panel.Find<ButtonController>("Button_Mission");
    mission_NoticeBalloonItem = panel.Find<UINoticeBalloonItem>("Button_Mission/gfx/Asset_Updata");
    ruikeiText = panel.Find<TextController>(content + "Image_TotalPoint/Text_pt");
    pointText = panel.Find<TextController>(content + "Image_TotalPoint/Text_TotalPoint");
    housyuKakuninBtn = panel.Find<ButtonController>(content + "Image_TotalPoint/Button_Confirm");
    housyuKakuninBtnText = panel.Find<TextController>(content + "Image_TotalPoint/Button_Confirm/gfx/text00");
    reward_NoticeBalloonItem =
        panel.Find<UINoticeBalloonItem>(content + "Image_TotalPoint/Button_Confirm/gfx/Asset_Updata");
    rankingObj = panel.Find(content + "Image_Ranking");
    rankText = panel.Find<TextController>(content + "Image_Ranking/Text_TotalRanking");
    rankingText = panel.Find<TextController>(content + "Image_Ranking/Text_pt_001");
    rankingBtn = panel.Find<ButtonController>(content + "Image_Ranking/Button_Confirm (1)");
    rankingBtnText = panel.Find<TextController>(content + "Image_Ranking/Button_Confirm (1)/gfx/text00");
    rankingDecideTime = panel.Find<TextController>(content + "Image_Ranking/Text_Term");
    rankingHosyuBtn = panel.Find<ButtonController>(content + "Image_Ranking/Button_Confirm");
    rankingHosyuBtnText = panel.Find<TextController>(content + "Image_Ranking/Button_Confirm/gfx/text00");
    // Building a group also hides its slots, so both groups must be built before SetExchange and
    // SetGacha fill them.
    exchangeItemGroup = ItemGroup(panel.Find(content + "Image_EventItem"));
    gachaItemGroup = ItemGroup(panel.Find(content + "Image_GachaItem"));
    openingPeriodText = panel.Find<TextController>("Period/Text_00");
    exchangePeriodText = panel.Find<TextController>("Period/Text_01");
}

Task questEventQuestInfo::setUIAct()
{
    SetBanner();
    SetNestJump();
    SetMission();
    SetPoints();
    setHousyu();
    SetRanking();
    SetExchange();
    SetGacha();
    SetPeriods();
    co_await NextFrame();
    // A banner that is gone counts as done, so the wait cannot hang on it.
    co_await WaitWhile([image = banner] { return image && image->IsLoading(); });
}

void questEventQuestInfo::SetBanner()
{
    const auto& event = top->Event();
    // The event holds ids, and the master data turns them into addresses. When no address comes
    // back, the picture or the label stays as it was.
    const std::string picture = GameManager::GetMasterStr_Url(event ? event->event_banner_url_master_id : "");
    if (!picture.empty())
        banner->LoadImage(picture);
    const std::string page = GameManager::GetMasterStr_Url(event ? event->event_url_master_id : "");
    if (!page.empty())
        bannerBtn->SetLabel(page);
    // The label can be empty when the event has no page, and the press then does nothing.
    BindLabelled(bannerBtn, Bind(this, [](questEventQuestInfo& panel, const std::string& label) {
                     if (!label.empty())
                         panel.OpenWebPage(label, true);
                 }));
}

// Past its end the jump stays in sight, greyed; a locked nest explains itself.
void questEventQuestInfo::SetNestJump()
{
    const auto& detail = top->EventDetail();
    if (!detail || detail->use_nest_jump == 0) {
        mamonoBtn->SetActive(false);
        return;
    }
    mamonoBtn->SetActive(true);
    // Read once and captured by the callback, so a later unlock takes effect here only when the
    // panel is set again.
    const bool isUnlocked = GameManager::GetUserData().IsFunctionAllow(GameDefine::EFunctionAllowType::NestInvasion);
    mamonoLockIcon->SetActive(!isUnlocked);
    const auto& event = top->Event();
    // An end date that cannot be parsed becomes the minimum date and so counts as over, while a
    // missing event does not.
    const bool isOver = event && DateTime::ParseOrMin(event->end_date) < GameManager::GetUserData().LocalNowTime();
    mamonoBtn->SetPushEnable(!isOver);
    mamonoBtn->SetSurfaceDisable(isOver);
    mamonoBtn->SetPushCmnSEType(ESECommonUI::TapButton);
    mamonoBtn->SetPushCallback(Bind(this, [isUnlocked](questEventQuestInfo& panel) {
        // Input goes off before either way out. On the locked branch _cantNest gives it back; the
        // other branch asks for a different menu and leaves it off here.
        panel.top->SetRaycastEnable(false, false, true);
        if (isUnlocked)
            panel.top->Ctrl()->RequestChangeMenu_NestInvList(
                {.pickUpTabType = UserNestInvasionData::ETabType::Limited});
        else
            panel.Start(panel._cantNest());
    }));
}

Task questEventQuestInfo::_cantNest()
{
    // Input comes back only after this wait, so the button cannot be pressed again in the
    // meantime.
    co_await GameManager::CreateDecideWindow(
        {.title = GetResidentText("QUEST_EVENT_CANT_NEST_TITLE"), .text = GetResidentText("QUEST_EVENT_CANT_NEST")});
    top->SetRaycastEnable(true, false, true);
}

void questEventQuestInfo::SetMission()
{
    // The balloon may be absent from the layout, unlike the button.
    if (mission_NoticeBalloonItem)
        mission_NoticeBalloonItem->SetCount(GameManager::GetUserData().NoticeCount_Mission());
    missionBtn->SetPushCmnSEType(ESECommonUI::TapButton);
    missionBtn->SetPushCallback(Bind(this, [](questEventQuestInfo& panel) {
        panel.top->Ctrl()->RequestChangeMenu_Mission({.defaultTabType = UserMissionData::ETabType::Limited});
    }));
}

void questEventQuestInfo::SetPoints()
{
    const auto& detail = top->EventDetail();
    // A missing detail reads as 0pt, and 1500 points read as 1500pt.
    ruikeiText->SetText(fmt::format("{}pt", detail ? detail->user_event_point_data->event_point : 0));
    pointText->SetText(GetResidentText("QUEST_EVENT_POINT"));
}

// This is also the action that set gives to the controller, so it must be able to run again on its
// own: it just overwrites the texts, the callback and the count.
void questEventQuestInfo::setHousyu()
{
    housyuKakuninBtnText->SetText(GetResidentText("QUEST_EVENT_REWARD_BUTTON"));
    housyuKakuninBtn->SetPushCmnSEType(ESECommonUI::None);
    // The window's coroutine is the page's own method, so it is started on the page and not on
    // this panel.
    housyuKakuninBtn->SetPushCallback(
        Bind(this, [](questEventQuestInfo& panel) { panel.top->Start(panel.top->OpenEventRewardWindow_Coroutine()); }));
    const auto& event = top->Event();
    reward_NoticeBalloonItem->SetCount(event ? top->QuestController()->nokoriHosyuSuu(event->event_master_id) : 0);
}

void questEventQuestInfo::SetRanking()
{
    rankText->SetText(GetResidentText("QUEST_EVENT_RANKING"));
    const auto& detail = top->EventDetail();
    rankingObj->SetActive(detail && detail->is_event_ranking != 0);
    // The ranking record is read only past this point, so an event without a ranking does not need
    // one.
    if (!detail || detail->is_event_ranking == 0)
        return;
    rankingText->SetText(RankText(detail->event_point_ranking_data->event_ranking) + "位");
    // This is the time at which the text is filled, so it stands still until the panel is set
    // again.
    rankingDecideTime->SetText(GameManager::GetUserData().LocalNowTime().ToString(SnapshotFormat) + " 時点");
    rankingBtnText->SetText(GetResidentText("QUEST_EVENT_RANKING_BUTTON"));
    rankingBtn->SetPushCmnSEType(ESECommonUI::None);
    rankingBtn->SetPushCallback(Bind(this, [](questEventQuestInfo& panel) {
        panel.top->QuestController()->sceneChange(QuestEventSceneName::Quest_Event_RankingData);
    }));
    rankingHosyuBtnText->SetText(GetResidentText("QUEST_EVENT_REWARD_BUTTON"));
    // Copied into the callback, so that the press does not depend on the detail, which the
    // controller can replace meanwhile.
    const std::string rewardsPage = detail->event_reward_list_url_master_id;
    rankingHosyuBtn->SetActive(!rewardsPage.empty());
    BindLabelled(rankingHosyuBtn, Bind(this, [rewardsPage](questEventQuestInfo& panel, const std::string&) {
                     // The address is looked up at the press, whereas the banner's is looked up
                     // when the panel is filled.
                     if (!rewardsPage.empty())
                         panel.OpenWebPage(GameManager::GetMasterStr_Url(rewardsPage), false);
                 }));
}

// The first three of the items that the offers take.
void questEventQuestInfo::SetExchange()
{
    const auto& detail = top->EventDetail();
    const bool exists = detail && detail->exists_item_exchange_group != 0;
    exchangeItemGroup.SetActive(exists);
    if (exists) {
        exchangeItemGroup.SetTitle(GetResidentText("QUEST_EVENT_ITEM"));
        // Fewer than three items may follow, and without this the slots of an earlier fill would
        // stay in sight.
        exchangeItemGroup.ClearAllItem();
        exchangeItemGroup.RegistScroll(scrollRect);
        // For offers that take A, B, A, C and D the list is A, B, C, D, and the slots show A, B
        // and C.
        const std::vector<std::string> paid = PaidItems(detail->item_exchange_list);
        for (int i = 0; i < std::min<int>(ItemSlots, static_cast<int>(paid.size())); ++i)
            exchangeItemGroup.SetItem(i, paid[i]);
    }
    // The button is bound even while its group is hidden; a missing detail just gives it an empty
    // label.
    const Ref<ButtonController>& button = exchangeItemGroup.Button();
    button->SetLabel(detail ? detail->item_exchange_group_master_id : std::string());
    button->SetText(GetResidentText("QUEST_EVENT_EXCHANGE_BUTTON"));
    BindLabelled(button, Bind(this, [](questEventQuestInfo& panel, const std::string& label) {
                     panel.top->Ctrl()->RequestChangeMenu_Exchange(
                         {.startHierarchy = ExchangeSettings::EHierarchy::List,
                          .exchangeGroupMasterID = label,
                          .exchangeGroupType = ExchangeSettings::EExchangeGroupType::ExchangeMenu});
                 }));
}

// Several offers can take the same item, so each id is kept once, at the place of its first offer.
// That order decides which three SetExchange shows.
std::vector<std::string>
questEventQuestInfo::PaidItems(const std::vector<questEventConnection::itemExchangeList>& offers)
{
    std::vector<std::string> paid;
    for (const auto& offer : offers) {
        if (std::ranges::find(paid, offer.low_order_item_master_id) == paid.end())
            paid.push_back(offer.low_order_item_master_id);
    }
    return paid;
}

void questEventQuestInfo::SetGacha()
{
    const auto& detail = top->EventDetail();
    const bool exists = detail && detail->exists_event_gacha != 0;
    gachaItemGroup.SetActive(exists);
    if (exists) {
        gachaItemGroup.SetTitle(GetResidentText("QUEST_EVENT_GACHA_ITEM_TITLE"));
        gachaItemGroup.ClearAllItem();
        gachaItemGroup.RegistScroll(scrollRect);
        // The gacha record is read only when the detail says that there is one. Its items are
        // taken as listed, without the removal of repeats that the exchange has.
        const auto& payItems = detail->gacha_list->pay_item_master_ids;
        for (int i = 0; i < std::min<int>(ItemSlots, static_cast<int>(payItems.size())); ++i)
            gachaItemGroup.SetItem(i, payItems[i]);
    }
    const Ref<ButtonController>& button = gachaItemGroup.Button();
    button->SetLabel(detail ? detail->gacha_group_master_id : std::string());
    button->SetText(GetResidentText("QUEST_EVENT_GACHA_BUTTON"));
    // The group id set as the label above comes back with the press and goes into the gacha menu's
    // settings.
    BindLabelled(button, Bind(this, [](questEventQuestInfo& panel, const std::string& label) {
                     panel.top->Ctrl()->RequestChangeMenu(MenuDefine::EMenuType::Gacha, true,
                                                          {MenuGachaListSettings{.defultGroupMasterID = label}});
                 }));
}

void questEventQuestInfo::SetPeriods()
{
    const auto& event = top->Event();
    // With no event both texts keep what they had.
    if (!event)
        return;
    const std::string to = GetResidentText("CMN_STR_TIME_TO");
    // The two ends are separate dates: the first text shows the event's own end, the second that
    // of its rewards.
    openingPeriodText->SetText(event->EventEndDate.ToString(PeriodFormat) + to);
    exchangePeriodText->SetText(event->RewardEndDate.ToString(PeriodFormat) + to);
}

void questEventQuestInfo::OpenWebPage(const std::string& url, bool isAPIURL)
{
    Start(_openWebPage(url, isAPIURL));
}

// The address is taken by value because the caller's string may be gone while the coroutine waits
// for the window.
Task questEventQuestInfo::_openWebPage(std::string url, bool isAPIURL)
{
    top->SetRaycastEnable(false, false, true);
    co_await GameManager::CreateWebViewWindow(url, isAPIURL);
    top->SetRaycastEnable(true, false, true);
}

} // namespace VQX::Menu
