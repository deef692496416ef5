/*
 * Runs the lobby of a raid event: a header with scores, periods and campaign, above four tabs of
 * quests. StartUp fetches the event, stops at the first error, fills the header and then picks the
 * tab to show; OnUpdate keeps the tab and the campaign's countdown running. The lists come from
 * the shared raidData: SetTab stores the tab in nowTab and UpdateSort turns that tab's stored
 * sort, order and refinement into the rows shown. Button handlers mostly start coroutines, some
 * with the lobby's input switched off meanwhile. Leaving for Home goes through the goHome flag,
 * which OnUpdate acts on once the menu accepts requests.
 */
#include "game/menus/raid/MenuMultiRaidMain.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/run/Hosting.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/menus/exchange/ExchangeSettings.h"
#include "game/menus/missions/MissionListSettings.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidRefineWindow.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/items/UINoticeBalloonItem.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuVoice.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/scenes/SceneArgs.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuMultiRaidMain, "VQX.Menu.MenuMultiRaidMain");

namespace {

using GameDefine::VQXErrorAction;
using MenuDefine::EListOrderType;
using MenuDefine::EListSortType;
using MenuDefine::EMenuType;
using Step = MenuSceneCtrl::EStep;
using Tab = MenuMultiRaidMain::TAB;

constexpr std::string_view RootPath = "anchor_main/anim_main/Asset_MultiRaid";
constexpr std::string_view PeriodFormat = "MM/dd H:mm";
constexpr std::string_view PeriodJoint = " ～ ";
// Limits the display alone: 12,000,000 points are shown as 9999999, while raidData keeps the real
// number.
constexpr int EventPointViewMax = 9'999'999;
// Unsigned, unlike the limit above, because std::min needs both arguments to have one type and
// this one is compared with total_battle_score.
constexpr std::uint32_t TotalScoreViewMax = 999'999'999;
constexpr const char* CampaignIcon = "ICN_RAID_S";
constexpr const char* CampaignBannerUrl = "URL_RAD_CAMP_0000";
// OnRanking compares the pushed button's label with these two, so the buttons and the handler must
// go on using the same constants.
constexpr const char* TopLabel = "top";
constexpr const char* MyLabel = "my";

// By tab: the button, the page, the texts of the button, of the head line and of an empty list.
struct TabTexts {
    const char* button;
    const char* page;
    const char* name;
    const char* info;
    const char* blank;
};
// The order of the rows must match the values of TAB: BindTabs builds tab i from row i, and SetTab
// and UpdateSort look up their texts with the tab's number.
constexpr std::array<TabTexts, MenuMultiRaidMain::TabNum> TabTable = {{
    {"BtnQuest", "Quest", "MULTIRAID_TAB_QUEST", "MULTIRAID_TAB_INFO_QUEST", "MULTIRAID_BLANK_QUEST"},
    {"BtnHelp", "Help", "MULTIRAID_TAB_HELP", "MULTIRAID_TAB_INFO_HELP", "MULTIRAID_BLANK_HELP"},
    {"BtnClear", "Clear", "MULTIRAID_TAB_CLEAR", "MULTIRAID_TAB_INFO_CLEAR", "MULTIRAID_BLANK_CLEAR"},
    {"BtnStory", "Story", "MULTIRAID_TAB_STORY", "MULTIRAID_TAB_INFO_STORY", "MULTIRAID_BLANK_STORY"},
}};

// For arrays with one entry per tab. TAB::None has no entry there, so callers rule it out first.
std::size_t Index(Tab tab)
{
    return static_cast<std::size_t>(tab);
}

// Works because TAB and EMultiRaidCategory number their entries alike, with Clear matching
// Complete. UpdateTabData and ShowReturnPosition cast between them too, so a new tab or category
// has to keep both enums in step.
EMultiRaidCategory CategoryOf(Tab tab)
{
    return static_cast<EMultiRaidCategory>(tab);
}

// Leaves the year out and does not pad the hour: 5 March 9:05 to 12 March 23:59 reads "03/05 9:05
// ～ 03/12 23:59".
std::string Period(DateTime start, DateTime end)
{
    return fmt::format("{}{}{}", start.ToString(PeriodFormat), PeriodJoint, end.ToString(PeriodFormat));
}

UserData& Player()
{
    return GameManager::GetUserData();
}

} // namespace

// The header's parts, found once.
struct MenuMultiRaidMain::Header {
    Ref<GameObject> enemy;
    Ref<ImageController> enemyImage;
    Ref<ButtonController> rule;
    Ref<TextController> totalScoreCaption;
    Ref<TextController> totalScore;
    Ref<ButtonController> topRanking;
    Ref<ButtonController> myRanking;
    Ref<GameObject> topRankingLock;
    Ref<GameObject> myRankingLock;
    Ref<ButtonController> mission;
    Ref<UINoticeBalloonItem> missionBadge;
    Ref<ButtonController> score;
    Ref<TextController> scoreCaption;
    Ref<TextController> scoreValue;
    Ref<GameObject> scoreUpdate;
    Ref<ButtonController> exchange;
    Ref<TextController> eventPeriodCaption;
    Ref<TextController> exchangePeriodCaption;
    Ref<TextController> eventPeriod;
    Ref<TextController> exchangePeriod;
    Ref<GameObject> campaign;
    Ref<ImageController> campaignBanner;
    Ref<ImageAssetController> campaignIcon;
    Ref<TextController> campaignTitle;
    Ref<TextController> campaignTime;
    Ref<TextController> headLine;
    Ref<ButtonController> update;
    Ref<ButtonController> sort;
    Ref<ButtonController> getAll;
    Ref<TextController> blank;
};

void MenuMultiRaidMain::OnCreate()
{
    MenuScene::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    // Created before the binding, because the methods that bind the header write straight into it.
    header = std::make_unique<Header>();
    BindHeader();
    BindTabs();
}

void MenuMultiRaidMain::BindHeader()
{
    // The order matters: hiding the marks and binding the buttons both use refs that this call
    // finds.
    FindHeaderWidgets();
    HideHeaderMarks();
    BindHeaderButtons();
}

void MenuMultiRaidMain::FindHeaderWidgets()
{
    // The paths mirror the scene's object tree, so renaming or moving an object there needs the
    // same change here. Most parts lie under Info; the head line and the list's buttons lie under
    // Quest/Head.
    const Ref<GameObject> root = Find(RootPath);
    const Ref<GameObject> info = root->Find("Info");
    const Ref<GameObject> head = root->Find("Quest/Head");
    Header& h = *header;
    h.enemy = info->Find("ImgEnemy");
    h.enemyImage = h.enemy->GetComponent<ImageController>();
    h.rule = info->Find<ButtonController>("BtnRule");
    h.totalScoreCaption = info->Find<TextController>("TotalScore/gfx/Text");
    h.totalScore = info->Find<TextController>("TotalScore/gfx/TextVal");
    h.topRanking = info->Find<ButtonController>("BtnTopRanking");
    h.myRanking = info->Find<ButtonController>("BtnMyRanking");
    h.topRankingLock = h.topRanking->GetGameObject()->Find("gfx/ImgLock");
    h.myRankingLock = h.myRanking->GetGameObject()->Find("gfx/ImgLock");
    h.mission = info->Find<ButtonController>("BtnMission");
    h.missionBadge = info->Find<UINoticeBalloonItem>("BtnMission/gfx/anim_noticeBalloon");
    h.score = info->Find<ButtonController>("BtnScore");
    h.scoreCaption = info->Find<TextController>("BtnScore/gfx/text01");
    h.scoreValue = info->Find<TextController>("BtnScore/gfx/Image01/TextVal");
    h.scoreUpdate = h.score->GetGameObject()->Find("gfx/Img_UPdate");
    h.exchange = info->Find<ButtonController>("BtnExcItem");
    h.eventPeriodCaption = info->Find<TextController>("Period/gfx/text00");
    h.exchangePeriodCaption = info->Find<TextController>("Period/gfx/text01");
    h.eventPeriod = info->Find<TextController>("Period/gfx/EventTime");
    h.exchangePeriod = info->Find<TextController>("Period/gfx/ExcItemTime");
    h.campaign = info->Find("Campaign");
    h.campaignBanner = h.campaign->Find<ImageController>("Image_01");
    h.campaignIcon = h.campaign->Find<ImageAssetController>("Image_00/Content/ImgIcon");
    h.campaignTitle = h.campaign->Find<TextController>("Image_00/Content/Text");
    h.campaignTime = h.campaign->Find<TextController>("Image_00/TimeLimit/Text00");
    h.headLine = head->Find<TextController>("Info/Image/TextTitle");
    h.update = head->Find<ButtonController>("Info/Renew");
    h.sort = head->Find<ButtonController>("Tab2/Sort");
    h.getAll = head->Find<ButtonController>("Tab2/Receive");
    h.blank = root->Find<TextController>("Quest/Page/Text_Blank");
}

// The marks, the campaign and the blank text stay hidden until there is data that shows them.
void MenuMultiRaidMain::HideHeaderMarks()
{
    const Header& h = *header;
    h.enemy->SetActive(false);
    h.topRankingLock->SetActive(false);
    h.myRankingLock->SetActive(false);
    h.scoreUpdate->SetActive(false);
    h.campaign->SetActive(false);
    h.blank->GetGameObject()->SetActive(false);
}

// The two ranking buttons share a handler, which tells them apart by their labels.
void MenuMultiRaidMain::BindHeaderButtons()
{
    const Header& h = *header;
    h.topRanking->SetLabel(TopLabel);
    h.myRanking->SetLabel(MyLabel);
    // Hands the button's label to the handler, which is how an id or a ranking name stored on the
    // button reaches the code. bindPlain below serves the handlers that need no label.
    const auto bind = [this](const Ref<ButtonController>& button,
                             void (MenuMultiRaidMain::*handler)(const std::string&)) {
        button->SetPushCallback(Bind(this, [handler](MenuMultiRaidMain& lobby, const std::string&,
                                                     const std::string& label) { (lobby.*handler)(label); }));
    };
    const auto bindPlain = [this](const Ref<ButtonController>& button, void (MenuMultiRaidMain::*handler)()) {
        button->SetPushCallback(Bind(
            this, [handler](MenuMultiRaidMain& lobby, const std::string&, const std::string&) { (lobby.*handler)(); }));
    };
    bind(h.rule, &MenuMultiRaidMain::OnRule);
    bind(h.topRanking, &MenuMultiRaidMain::OnRanking);
    bind(h.myRanking, &MenuMultiRaidMain::OnRanking);
    bindPlain(h.mission, &MenuMultiRaidMain::OnMission);
    bindPlain(h.score, &MenuMultiRaidMain::OnScore);
    bind(h.exchange, &MenuMultiRaidMain::OnExcItem);
    // OnUpdate is overloaded, and the lambda's parameter type picks the one that takes a label.
    // Through bindPlain, the same name would bind the per-frame OnUpdate() to the button instead.
    bind(h.update, &MenuMultiRaidMain::OnUpdate);
    bindPlain(h.sort, &MenuMultiRaidMain::OnSort);
    bindPlain(h.getAll, &MenuMultiRaidMain::OnGetAll);
}

void MenuMultiRaidMain::BindTabs()
{
    const Ref<GameObject> root = Find(RootPath);
    // The index i is at once the row of TabTable, the value of TAB, the label of the tab's button
    // and the slot in tabCtrlList. The rest of the class relies on these being one number.
    for (int i = 0; i < TabNum; ++i) {
        const TabTexts& texts = TabTable[static_cast<std::size_t>(i)];
        const Ref<GameObject> button = root->Find(fmt::format("Quest/Head/Tab/{}", texts.button));
        const Ref<GameObject> page = root->Find(fmt::format("Quest/Page/{}", texts.page));
        auto tab = std::make_unique<MultiRaidTabCtrl>(i, button, page, *this);
        const Tab which = static_cast<Tab>(i);
        // The row's label names the quest but not the tab, so the tab is captured by value;
        // OnQuest needs it because a row of the Clear tab opens a result instead of a battle.
        tab->callBackOnItem = Bind(this, [which](MenuMultiRaidMain& lobby, const std::string&,
                                                 const std::string& label) { lobby.OnQuest(which, label); });
        tab->callBackOnDetail = Bind(this, [](MenuMultiRaidMain& lobby, const std::string&, const std::string& label) {
            lobby.OnDetail(label);
        });
        // Help can be asked for from the Quest tab alone; the other tabs leave this callback
        // unset.
        if (which == Tab::Quest)
            tab->callBackOnRelief = Bind(this, [](MenuMultiRaidMain& lobby, const std::string&,
                                                  const std::string& label) { lobby.OnRelief(label); });
        tab->Button()->SetLabel(std::to_string(i));
        tab->Button()->SetPushCallback(Bind(
            this, [](MenuMultiRaidMain& lobby, const std::string&, const std::string& label) { lobby.OnTab(label); }));
        tabCtrlList[static_cast<std::size_t>(i)] = std::move(tab);
    }
}

Task MenuMultiRaidMain::StartUp(SceneArgs arguments)
{
    // Switches the status bar for as long as the lobby is up; CleanUp sets it back to normal.
    ctrl->statusBarModeChange(StatusType::MultiRaid);
    co_await GameManager::StartTask(MenuScene::StartUp(arguments));
    if (const auto* settings = ArgAt<Settings>(arguments))
        Log::Info("* MultiRaid kind:{}", settings->kindID);
    SetFixedTexts();
    ClearShownValues();
    // Each visit starts with the same order for each tab: time left, descending, with no
    // refinement. A choice made in the sort dialog therefore does not survive leaving the lobby.
    orderType.fill(EListOrderType::Desc);
    sortType.fill(EListSortType::LEFT_TIME);
    refinementBit = {};

    // A handle whose copies share one result: StartUpSteps gets it by value, its fetches write
    // through Setter(), and the outcome is still readable here. If nothing was written,
    // ValueOr({}) gives a default ContactResult.
    const Outcome<ContactResult> result;
    co_await StartUpSteps(result);
    FinishStartUp(result.ValueOr({}));
}

// The fetches and pictures of the start-up; the first failure ends them.
Task MenuMultiRaidMain::StartUpSteps(Outcome<ContactResult> result)
{
    // Tests first whether a result has been written at all, so a fetch that reported nothing
    // counts as no failure.
    const auto failed = [result] { return result && result->IsError(); };
    co_await ConnectUpdateRaidData(result.Setter());
    if (failed())
        co_return;
    co_await ContactEventRewardLIst(result.Setter());
    if (failed())
        co_return;
    co_await LoadPartyDataScene(result.Setter());
    if (failed())
        co_return;
    // The pictures and the header read the current event from raidData without testing it, so they
    // must come after the fetches have succeeded.
    co_await LoadPictures();
    FillHeader();
    FillCampaign();
    // FillCampaign has just decided whether the campaign is visible, so without one no banner is
    // requested.
    if (header->campaign->IsActiveSelf())
        co_await LoadCampaignBanner();
}

void MenuMultiRaidMain::SetFixedTexts()
{
    // Without ctrl no menu text is asked for; SetTab and UpdateSort make the same test before
    // their texts.
    if (!ctrl)
        return;
    Header& h = *header;
    h.rule->SetText(MenuText("MULTIRAID_BTN_RULE"));
    h.topRanking->SetText(MenuText("MULTIRAID_BTN_TOP_RANKING"));
    h.myRanking->SetText(MenuText("MULTIRAID_BTN_MY_RANKING"));
    h.mission->SetText(MenuText("MULTIRAID_BTN_MISSION"));
    h.exchange->SetText(MenuText("MULTIRAID_BTN_EXCHANGE"));
    h.scoreCaption->SetText(MenuText("MULTIRAID_BTN_SCORE"));
    h.totalScoreCaption->SetText(MenuText("MULTIRAID_TOTAL_BATTLE_SCORE"));
    h.update->SetText(MenuText("MULTIRAID_BTN_UPDATE"));
    h.sort->SetText(MenuText("MULTIRAID_BTN_SORT"));
    h.getAll->SetText(MenuText("MULTIRAID_BTN_GET_ALL"));
    for (std::size_t i = 0; i < tabCtrlList.size(); ++i)
        tabCtrlList[i]->Button()->SetText(MenuText(TabTable[i].name));
    h.eventPeriodCaption->SetText(MenuText("MULTIRAID_DURATION_TERM"));
    h.exchangePeriodCaption->SetText(MenuText("MULTIRAID_EXCHANGE_ITEM_TERM"));
}

void MenuMultiRaidMain::ClearShownValues()
{
    Header& h = *header;
    // Emptied before the fetches begin, so that no values from the layout or from an earlier visit
    // stand there while the player waits.
    for (const auto& text : {h.blank, h.headLine, h.scoreValue, h.totalScore, h.eventPeriod, h.exchangePeriod})
        text->SetText({});
}

Task MenuMultiRaidMain::LoadPictures()
{
    const auto& event = raidData->CurrentEventData();
    // The event holds an id, and the address is looked up in the master data. If the lookup gives
    // an empty string, the background is left as it is.
    if (const std::string url = GameManager::GetMasterStr_Url(event->RaidBgUrlMasterId()); !url.empty())
        co_await ctrl->LoadBG_WWW(url);
    const std::string enemyUrl = GameManager::GetMasterStr_Url(event->RaidEnemyUrlMasterId());
    header->enemy->SetActive(true);
    header->enemyImage->SetEnable(true);
    if (!enemyUrl.empty()) {
        // Started but not awaited, unlike the background, so the start-up goes on while the
        // picture is still on its way.
        header->enemyImage->LoadImage_WWW(enemyUrl, true, true, false);
    }
}

void MenuMultiRaidMain::FillHeader()
{
    const UserMultiRaidEventData& event = *raidData->CurrentEventData();
    Header& h = *header;
    // The labels carry the event's ids to the handlers: a push on the rule button gives OnRule the
    // id of its page, and a push on the exchange button gives OnExcItem its group. They must
    // therefore be set again whenever the event changes.
    h.rule->SetLabel(event.RaidEventRuleExplainUrlMasterId());
    h.exchange->SetLabel(event.ItemExchangeGroupMasterId());
    h.score->SetLabel(event.RaidEventPointMasterId());
    ShowPlayerValues();
    h.eventPeriod->SetText(Period(event.RaidEventStartData(), event.RaidEventEndData()));
    h.exchangePeriod->SetText(Period(event.RewardStartData(), event.RewardEndData()));
}

// The player's points, total score and mission badge, as the last fetch of the event gave them.
void MenuMultiRaidMain::ShowPlayerValues()
{
    // Used by the start-up and by RunUpdate, so whatever an update can change about the player
    // belongs here rather than in FillHeader.
    ShowEventPoints(raidData->EventPoint());
    header->totalScore->SetText(
        std::to_string(std::min(raidData->RaidBattleData().total_battle_score, TotalScoreViewMax)));
    header->missionBadge->SetCount(raidData->NoticeData().mission);
}

void MenuMultiRaidMain::ShowEventPoints(int points)
{
    header->scoreValue->SetText(std::to_string(std::min(points, EventPointViewMax)));
    ShowRewardMark();
}

void MenuMultiRaidMain::ShowRewardMark()
{
    // Depends on the rewards still to be collected, not on the points, so it can be refreshed
    // alone after rewards are taken.
    header->scoreUpdate->SetActive(eventRewardData.RewardGetNum() > 0);
}

// A campaign of a kind we have no title for shows none.
void MenuMultiRaidMain::FillCampaign()
{
    Header& h = *header;
    // Set before the early return, so that without a campaign the panel is actively hidden.
    h.campaign->SetActive(raidData->IsCampaign());
    const auto group = raidData->CampaignGroupData();
    if (!raidData->IsCampaign() || !group)
        return;
    h.campaignIcon->SetImage(GameManager::GetImageByID(CampaignIcon));
    const std::vector<std::string> parts = Strings::Split(group->boostEffectMasterId, '_');
    constexpr std::size_t KindPart = 2;
    // The third part of the effect's id names the kind: "A_B_0001" splits into "A", "B" and
    // "0001". An id with fewer than three parts gives an empty kind and so no title.
    const std::string kind = parts.size() > KindPart ? parts[KindPart] : std::string();
    const char* titleId = kind == "0000" ? "MULTIRAID_CAMPAIGN_0000" : kind == "0001" ? "MULTIRAID_CAMPAIGN_0001" : "";
    // The title's text holds "$1" where the amount goes, so a boostEffectAmount of 50 puts "50" in
    // its place.
    h.campaignTitle->SetText(
        *titleId ? Strings::Replace(MenuText(titleId), "$1", std::to_string(group->boostEffectAmount)) : std::string());
    // Kept so that UpdateCampaignCountDown can compare against it and rewrite the text when it has
    // changed.
    strCampaignTime = CampaignCountDownText();
    h.campaignTime->SetText(MenuText("MULTIRAID_CAMPAIGN_TIME") + strCampaignTime);
}

std::string MenuMultiRaidMain::CampaignCountDownText() const
{
    const auto campaign = raidData->CampaignData();
    // Without a campaign the end is the earliest possible date, so the time left counts as long
    // past instead of reading through a null pointer.
    const DateTime end = campaign ? campaign->endDate : DateTime::MinValue();
    return GameManager::GetRemainingTimeStrByTimeSpan(end - Player().LocalNowTime(), true);
}

Task MenuMultiRaidMain::LoadCampaignBanner()
{
    const std::string url = GameManager::GetMasterStr_Url(CampaignBannerUrl);
    if (url.empty())
        co_return;
    // The banner's object is switched on after the address is known to exist. The image is not
    // awaited, so a slow download does not hold up the lobby.
    header->campaignBanner->GetGameObject()->SetActive(true);
    header->campaignBanner->LoadImage_WWW(url, true, true, false);
}

void MenuMultiRaidMain::FinishStartUp(const ContactResult& result)
{
    if (result.IsError()) {
        // Without the event there is no lobby to show: leave it, for the title when the error says so.
        if (result.errorAction == VQXErrorAction::ReturnTitle)
            RequestReturnTitle();
        else
            goHome = true;
        return;
    }
    // The tabs get their lists before one is chosen, on both paths below.
    UpdateTabData();
    const auto firstStory = raidData->GetFirstStoryData();
    // During the event, a player who has not yet played its first story is sent straight into it,
    // with the Story tab behind. This path returns early, so it plays no lobby voice and leaves
    // ClearRaidData uncalled.
    if (raidData->IsInEventSession() && !raidData->IsFirstStoryPlay() && firstStory) {
        SetTab(Tab::Story, false);
        Start(OpenQuest(firstStory));
        // If the player comes back with this category still set, ShowReturnPosition opens the
        // Quest tab at its top instead of returning to the Story tab.
        Player().SetSelMultiRaidCategory(EMultiRaidCategory::None);
        return;
    }
    // A remembered raid event means that the player is coming back, and the old position is
    // restored. Otherwise a fresh visit opens the Quest tab, or the Clear tab once the event's end
    // has passed, when results are what is left to look at.
    if (Player().SelMultiRaidEventData())
        ShowReturnPosition();
    else
        SetTab(raidData->CurrentEventData()->RaidEventEndData() < Player().LocalNowTime() ? Tab::Clear : Tab::Quest,
               true);
    // Must follow ShowReturnPosition, which still reads the remembered category and quest from the
    // player's data.
    Player().ClearRaidData();
    if (raidData->IsInEventSession())
        ctrl->LoadAndPlayMenuVoice(MenuVoice::MultiRaid);
}

// Back from a battle or the party screen: the same tab, at the row of the same quest and host.
void MenuMultiRaidMain::ShowReturnPosition()
{
    const EMultiRaidCategory category = Player().SelMultiRaidCategory();
    if (category == EMultiRaidCategory::None) {
        SetTab(Tab::Quest, true);
        Util::SetScrollPosition(0, CurrentTab().Scroll());
        return;
    }
    const Tab tab = static_cast<Tab>(category);
    // Fills the tab before the search below, since the position has to be counted in the rows as
    // they are shown, after sorting and refinement.
    SetTab(tab, true);
    const auto selected = Player().SelMultiRaidQuestData();
    const RecordList<UserMultiRaidQuestData> shown = CurrentTab().GetQuestDataList();
    // Position 0 also serves when no quest is remembered or the remembered one has left the list;
    // the list then starts at its top.
    int position = 0;
    for (std::size_t i = 0; selected && i < shown.size(); ++i) {
        // Both ids are needed because several hosts can have the same quest open. With rows A/host
        // 1, B/host 2, A/host 2 and A/host 2 remembered, the quest's id alone would stop at row 0,
        // while the pair finds row 2.
        if (shown[i]->RaidQuestMasterId() == selected->RaidQuestMasterId() &&
            shown[i]->RaidQuestUserData().userId == selected->RaidQuestUserData().userId) {
            position = static_cast<int>(i);
            break;
        }
    }
    Util::SetScrollPosition(position, CurrentTab().Scroll());
}

Task MenuMultiRaidMain::CleanUp(SceneArgs arguments)
{
    // Undoes StartUp's change of the status bar. The voice that FinishStartUp may have loaded is
    // released after the base has cleaned up.
    ctrl->statusBarModeChange(StatusType::normal);
    co_await MenuScene::CleanUp(std::move(arguments));
    co_await ctrl->UnLoadMenuVoice();
}

void MenuMultiRaidMain::OnUpdate()
{
    MenuScene::OnUpdate();
    // The flag can be raised while the menu is still busy, so the change waits here, frame by
    // frame, until requests are accepted. The flag is then cleared so that Home is requested once,
    // and the return skips the tab's update in that frame.
    if (goHome && IsWaitingForRequests()) {
        ctrl->RequestChangeMenu(EMenuType::Home, false);
        goHome = false;
        return;
    }
    // nowTab is None until FinishStartUp has picked a tab, and this update can run before that.
    if (nowTab != Tab::None)
        CurrentTab().Update();
    // UpdateCampaignCountDown dereferences the campaign without a test of its own, so this check
    // is its precondition.
    if (header->campaign->IsActiveSelf() && raidData->CampaignData())
        UpdateCampaignCountDown();
}

void MenuMultiRaidMain::UpdateCampaignCountDown()
{
    const auto campaign = raidData->CampaignData();
    std::string text = CampaignCountDownText();
    // Runs each frame, but the shown time changes far less often; comparing first avoids setting
    // the same text again and again.
    if (text != strCampaignTime) {
        strCampaignTime = text;
        header->campaignTime->SetText(MenuText("MULTIRAID_CAMPAIGN_TIME") + text);
    }
    // Once the end has passed the panel is hidden, and OnUpdate, which tests the panel, stops
    // calling this method.
    if ((campaign->endDate - Player().LocalNowTime()).TotalSeconds() < 0)
        header->campaign->SetActive(false);
}

bool MenuMultiRaidMain::IsWaitingForRequests() const
{
    // True while the menu controller stands ready for a new request. Several handlers use it as a
    // gate, so that a push during a screen change does nothing.
    return ctrl && ctrl->Step() == Step::RequestWait;
}

void MenuMultiRaidMain::SetLobbyInput(bool isEnabled)
{
    // A handler that switches the input off must see to it that it comes back on at each way out,
    // as RunUpdate and OnRelief do; otherwise the lobby stays on the screen but takes no presses.
    SetRaycastEnable(isEnabled, false, true);
}

MultiRaidTabCtrl& MenuMultiRaidMain::CurrentTab()
{
    // Needs a chosen tab: OnUpdate and UpdateSort test for None first, and ShowReturnPosition
    // calls it after SetTab. at() throws for a number outside the list instead of reading past it.
    return *tabCtrlList.at(Index(nowTab));
}

void MenuMultiRaidMain::SetTab(TAB tab, bool refresh)
{
    // Pressing the current tab again does nothing. Callers whose data may have changed pass
    // refresh as true, which rebuilds the list of the same tab.
    if (tab == nowTab && !refresh)
        return;
    // Stored before anything else because UpdateSort, at the end, reads the tab from here.
    nowTab = tab;
    for (std::size_t i = 0; i < tabCtrlList.size(); ++i)
        tabCtrlList[i]->SetEnable(i == Index(tab));
    header->headLine->SetText(ctrl ? MenuText(TabTable[Index(tab)].info) : std::string());
    header->sort->SetActive(tab == Tab::Help || tab == Tab::Clear);
    header->getAll->SetActive(tab == Tab::Clear);
    UpdateSort();
}

void MenuMultiRaidMain::UpdateSort()
{
    if (nowTab == TAB::None)
        return;
    const std::size_t tab = Index(nowTab);
    // The Quest and Story tabs always show their own order; the sort dialog serves the other two.
    if (nowTab == Tab::Quest || nowTab == Tab::Story) {
        // Written on each pass, so whatever these slots held before has no effect on the two tabs.
        orderType[tab] = EListOrderType::Desc;
        sortType[tab] = nowTab == Tab::Quest ? EListSortType::RAID_KIND : EListSortType::Rarity;
        refinementBit[tab] = {};
    }
    // Gives the ids in display order together with a flag for each whether it passes the
    // refinement; the quests themselves are looked up below.
    const auto info = raidData->GetSortInfo_ByCondition(CategoryOf(nowTab), orderType[tab], sortType[tab],
                                                        refinementBit[tab][0], refinementBit[tab][1]);
    scrollList.clear();
    int shown = 0;
    for (int i = 0; i < info.ItemInfoNum(); ++i) {
        const auto& item = info.GetItemInfo(i);
        if (!item.isDisplay)
            continue;
        // Counts the entries that pass the refinement, before the lookup that may find no quest
        // for an id. The count decides about the blank text: of three entries with one hidden,
        // shown is 2 and no text appears; with all three hidden it is 0 and the tab's own text is
        // set.
        ++shown;
        if (auto quest = raidData->GetRaidQuestDataForDivisionID(item.id))
            scrollList.push_back(std::move(quest));
    }
    const bool isClear = nowTab == Tab::Clear;
    // The second argument concerns the list of completed quests, so it is false for the other
    // tabs.
    CurrentTab().SetData(scrollList, isClear && raidData->IsQuestCompleteListOver());
    SetBlank(shown > 0 || !ctrl ? std::string() : MenuText(TabTable[tab].blank));
    // Looks at the whole category rather than at the refined rows, because OnGetAll collects from
    // that same full list: a refinement that hides each row still leaves the button usable.
    if (isClear)
        header->getAll->SetEnable(!raidData->GetQuestListAtCategory(EMultiRaidCategory::Complete).empty());
}

void MenuMultiRaidMain::UpdateTabData()
{
    for (std::size_t i = 0; i < tabCtrlList.size(); ++i) {
        const auto category = static_cast<EMultiRaidCategory>(i);
        // Hands the lists over through SetTabInfo and leaves the rows to UpdateSort, so callers
        // follow it with SetTab.
        tabCtrlList[i]->SetTabInfo(raidData->GetQuestListAtCategory(category),
                                   category == EMultiRaidCategory::Complete && raidData->IsQuestCompleteListOver());
    }
}

void MenuMultiRaidMain::UpdateData()
{
    for (std::size_t i = 0; i < tabCtrlList.size(); ++i) {
        const auto category = static_cast<EMultiRaidCategory>(i);
        tabCtrlList[i]->SetData(raidData->GetQuestListAtCategory(category),
                                category == EMultiRaidCategory::Complete && raidData->IsQuestCompleteListOver());
    }
    // The loop gives each tab its list without sort or refinement, so the current tab has to be
    // sorted again afterwards or its chosen order would be lost.
    UpdateSort();
}

void MenuMultiRaidMain::SetBlank(const std::string& text)
{
    // An empty string means that nothing is to be said, and it hides the text's object as well.
    header->blank->SetText(text);
    header->blank->GetGameObject()->SetActive(!text.empty());
}

void MenuMultiRaidMain::RequestReturnHome()
{
    // OnUpdate acts on goHome only in this step, so setting it here lets the change to Home happen
    // at the next update.
    ctrl->SetStep(Step::RequestWait);
    goHome = true;
}

void MenuMultiRaidMain::RequestReturnTitle()
{
    ctrl->SetStep(Step::RequestWait);
    ctrl->RequestReturnTitle();
}

bool MenuMultiRaidMain::IsLockTopRanking() const
{
    // The lock has no field of its own: the image's visibility is the state, which
    // SetIsLockTopRanking writes and OnRanking reads. The other ranking works the same way.
    return header->topRankingLock->IsActiveSelf();
}

void MenuMultiRaidMain::SetIsLockTopRanking(bool isLocked)
{
    header->topRankingLock->SetActive(isLocked);
}

bool MenuMultiRaidMain::IsLockMyRanking() const
{
    return header->myRankingLock->IsActiveSelf();
}

void MenuMultiRaidMain::SetIsLockMyRanking(bool isLocked)
{
    header->myRankingLock->SetActive(isLocked);
}

std::shared_ptr<UserMultiRaidQuestData> MenuMultiRaidMain::FindQuest(const std::string& divisionId) const
{
    // Gives null when the id no longer belongs to a quest, for instance after an update has
    // replaced the list under a row; callers test for it.
    return raidData->GetRaidQuestDataForDivisionID(divisionId);
}

// Buttons

void MenuMultiRaidMain::OnRule(const std::string& label)
{
    // The label is empty until FillHeader has set it, and a push before that does nothing.
    if (!label.empty() && IsWaitingForRequests())
        Start(OpenWebView(label));
}

void MenuMultiRaidMain::OnRanking(const std::string& label)
{
    const bool isTop = label == TopLabel;
    // A locked ranking answers with a notice instead of a window. A label that is neither of the
    // two falls through both tests and opens nothing.
    if ((isTop && IsLockTopRanking()) || (label == MyLabel && IsLockMyRanking())) {
        GameManager::CreateDecideWindow({.title = MenuText("MULTIRAID_DLG_NO_RANKING_TITLE"),
                                         .text = MenuText("MULTIRAID_DLG_NO_RANKING_STR_STILL")});
        return;
    }
    if (isTop || label == MyLabel)
        Start(CoroutineRankingWindow(isTop));
}

void MenuMultiRaidMain::OnMission()
{
    ctrl->RequestChangeMenu_Mission({.defaultTabType = UserMissionData::ETabType::Limited});
}

void MenuMultiRaidMain::OnScore()
{
    // Switched off before the coroutine starts, so a second push cannot open the window twice.
    SetLobbyInput(false);
    Start(CoroutineEventRewardWindow());
}

void MenuMultiRaidMain::OnExcItem(const std::string& label)
{
    // The label is the exchange group's id from FillHeader, so the exchange opens directly on that
    // group's list.
    ctrl->RequestChangeMenu_Exchange({.startHierarchy = ExchangeSettings::EHierarchy::List,
                                      .exchangeGroupMasterID = label,
                                      .exchangeGroupType = ExchangeSettings::EExchangeGroupType::ExchangeMenu});
}

void MenuMultiRaidMain::OnUpdate(const std::string&)
{
    SetLobbyInput(false);
    // Two tasks run side by side: one times the button, the other makes the request. The lobby's
    // input returns when the request ends, while this button may have to wait longer.
    Start(LockUpdateButton());
    Start(RunUpdate());
}

// The button stays off for its full time, however soon the request ends.
Task MenuMultiRaidMain::LockUpdateButton()
{
    header->update->SetEnable(false);
    co_await WaitSeconds(UpdateLockSeconds);
    header->update->SetEnable(true);
}

Task MenuMultiRaidMain::RunUpdate()
{
    const Outcome<ContactResult> result;
    co_await ConnectUpdateRaidData(result.Setter());
    const ContactResult done = result.ValueOr({});
    if (done.IsSuccess()) {
        ShowPlayerValues();
        UpdateTabData();
        // The tab stays the same, so refresh has to be true or SetTab would return without showing
        // the new data.
        SetTab(nowTab, true);
    } else if (done.errorAction == VQXErrorAction::ReturnHome) {
        goHome = true;
    } else if (done.errorAction == VQXErrorAction::ReturnTitle) {
        RequestReturnTitle();
    }
    // Reached on success and on each kind of error. An error that asks for neither Home nor the
    // title leaves the old lists in place and simply gives the input back.
    SetLobbyInput(true);
}

void MenuMultiRaidMain::OnSort()
{
    Log::Info("* OnSort:");
    const std::size_t tab = Index(nowTab);
    // The dialog starts from the current tab's own choice, since each tab keeps its sort, order
    // and refinement separately.
    Start(OpenRefineDialog(sortType[tab], orderType[tab], refinementBit[tab]));
}

Task MenuMultiRaidMain::OpenRefineDialog(MenuDefine::EListSortType sort, MenuDefine::EListOrderType order,
                                         std::array<int, 2> bits)
{
    SysCmnMultiRaidRefineWindow::Settings settings;
    settings.Clear();
    // Set after Clear, which would otherwise wipe the choices passed in.
    settings.sortType = sort;
    settings.orderType = order;
    settings.initSelectRefinementIDsBitList = bits;
    settings.SetDefaultRaidItems();
    settings.endCallback = Bind(this, [](MenuMultiRaidMain& lobby, bool cancelled, MenuDefine::EListSortType chosen,
                                         MenuDefine::EListOrderType direction, std::array<int, 2> words) {
        // A cancelled dialog leaves the stored choice and the rows untouched.
        if (!cancelled)
            lobby.ApplySort(chosen, direction, words);
    });
    co_await GameManager::CreateMultiRaidRefineWindow(std::move(settings));
}

void MenuMultiRaidMain::ApplySort(MenuDefine::EListSortType sort, MenuDefine::EListOrderType order,
                                  std::array<int, 2> bits)
{
    const std::size_t tab = Index(nowTab);
    // All three are stored before UpdateSort, which reads them back from these arrays.
    sortType[tab] = sort;
    orderType[tab] = order;
    refinementBit[tab] = bits;
    UpdateSort();
}

void MenuMultiRaidMain::OnGetAll()
{
    Start(CoroutineTotalResultWindow(raidData->GetQuestListAtCategory(EMultiRaidCategory::Complete)));
}

void MenuMultiRaidMain::OnTab(const std::string& label)
{
    // The label is the number that BindTabs wrote on the button: "2" opens the tab of the third
    // table row, while "4" or a word is ignored rather than cast to a tab that does not exist.
    if (const std::optional<int> number = Strings::ParseInt(label); number && *number >= 0 && *number < TabNum)
        SetTab(static_cast<TAB>(*number), false);
}

void MenuMultiRaidMain::OnQuest(TAB tab, const std::string& label)
{
    Log::Info("* OnQuest:{}", label);
    const auto quest = FindQuest(label);
    if (!quest) {
        Log::Error("* Quest is Null! : {}", label);
        return;
    }
    // A quest on the Clear tab is over, so pressing it shows its result, and the conditions below
    // do not matter.
    if (tab == Tab::Clear) {
        Start(CoroutineSingleResultWindow(quest));
        return;
    }
    // A quest that is show-only or needs an item first goes through its condition. One in the
    // Reliefed category skips that step and opens directly, even when a condition is set.
    const bool isConditioned = quest->IsShowOnly() || quest->IsItemCondition();
    if (isConditioned && quest->QuestCategoryType() != EMultiRaidCategory::Reliefed)
        Start(QuestOpenCondition(quest));
    else
        Start(OpenQuest(quest));
}

void MenuMultiRaidMain::OnDetail(const std::string& label)
{
    Log::Info("* OnDetail:{}", label);
    if (!IsWaitingForRequests())
        return;
    if (const auto quest = FindQuest(label))
        Start(CoroutineDetailWindow(quest));
}

void MenuMultiRaidMain::OnRelief(const std::string& label)
{
    Log::Info("* OnRelief:{}", label);
    if (!IsWaitingForRequests())
        return;
    // Off from here until one of the callbacks below, or the early return, switches it on again.
    SetLobbyInput(false);
    const auto quest = FindQuest(label);
    if (!quest) {
        // The row's quest has gone: give the input back rather than leave the lobby dead.
        SetLobbyInput(true);
        return;
    }
    // A reference into the quest, valid because the local shared pointer keeps the quest alive to
    // the end of this method.
    const auto& raid = quest->RaidQuestUserData();
    // A maximum of 0 means that the quest carries no participant figures, and both numbers then
    // come from the fallback constants. With 3 of 10 the real 3 and 10 are passed on; mixing a
    // real number with a fallback maximum is avoided by testing once for both.
    const bool hasFigures = raid.raidParticipantMax != 0;
    const int entryNum = hasFigures ? raid.raidParticipantNum : ReliefParticipantsWithout;
    const int entryMax = hasFigures ? raid.raidParticipantMax : ReliefParticipantMaxWithout;
    // A refused request can still change the row: a full fight shows full, and its help button goes off.
    const auto onEnd = Bind(this, [](MenuMultiRaidMain& lobby, const ContactResult& result) {
        if (result.errorAction == VQXErrorAction::ReturnHome)
            lobby.RequestReturnHome();
        else if (result.errorAction == VQXErrorAction::ReturnTitle)
            lobby.RequestReturnTitle();
        else
            lobby.UpdateSort();
        lobby.SetLobbyInput(true);
    });
    // Ignores the answer: whichever choice the player makes, the input comes back, even where no
    // request follows and onEnd is not reached.
    const auto onSelect = Bind(this, [](MenuMultiRaidMain& lobby, bool) { lobby.SetLobbyInput(true); });
    ConnectRaidFelief(quest, entryNum, entryMax, onEnd, onSelect);
}

Task MenuMultiRaidMain::OpenWebView(std::string urlMasterId)
{
    // The id is taken by value because the coroutine can go on after OnRule, and the label it was
    // given, are gone.
    const std::string url = GameManager::GetMasterStr_Url(urlMasterId);
    // Tested before the input is switched off, so this way out has nothing to restore.
    if (url.empty()) {
        Log::Info("* No URL id:{}", urlMasterId);
        co_return;
    }
    SetLobbyInput(false);
    co_await GameManager::CreateWebViewWindow({.url = url, .isAPIURL = true});
    ctrl->SetIsRaycaterEnable(true);
    SetLobbyInput(true);
}

} // namespace VQX::Menu
