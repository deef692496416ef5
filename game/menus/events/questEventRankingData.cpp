/*
 * Shows an event's point ranking ten entries to a page, with one tab for the leaders and one for
 * the entries around the player. StartUp has the menu controller fetch the ranking, takes a copy,
 * binds the buttons and opens the leaders' tab. After that, changeTab and rankingPageChange
 * respond to the buttons: they pick the page, have the row clones replaced, and set the arrows and
 * the page number. Both work on nowTab, nowPageNum and maxDataNum, and maxDataNum must belong to
 * the open tab before a page is filled.
 */
#include "game/menus/events/questEventRankingData.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(questEventRankingData, "VQX.Menu.questEventRankingData");
VQX_COMPONENT(questEventRankingScrollParts, "VQX.Menu.questEventRankingScrollParts");

namespace {

using RankingEntry = questEventConnection::ResponseUserRankingData;

constexpr const char* MainPath = "anchor_main/anim_Main";
constexpr const char* RankingPath = "anchor_main/anim_Main/Asset_Ranking/";
constexpr const char* SnapshotFormat = "yyyy/MM/dd H:mm";

// Both 0 and -1 mean no place and give "-", while 12 gives "12". ShowOwnRank relies on this, as it
// passes 0 when there is no event detail.
std::string RankOf(int rank)
{
    return rank == 0 || rank == -1 ? std::string("-") : std::to_string(rank);
}

void SetText(const GameObject& row, std::string_view path, std::string text)
{
    ExtTextController::SetText_Safe(row.Find<TextController>(path), std::move(text));
}

} // namespace

void questEventRankingScrollParts::setPlayerData(const RankingEntry& entry)
{
    const GameObject& row = *GetGameObject();
    SetText(row, "Text_Runk_Num", RankOf(entry.event_ranking) + "位");
    SetText(row, "Text_friendName", entry.user_name);
    SetText(row, "Text_PLv_Num", std::to_string(entry.user_rank));
    SetText(row, "Asset_Power/Text_power", std::to_string(entry.matching_base_combat_power));
    SetText(row, "Asset_Point/Text_power", fmt::format("{}pt", entry.event_point));
    // Set either way, so the frame marks just the rows whose user ID is the player's own.
    row.Find("Image_MyselfFrame")->SetActive(entry.user_id == GameManager::GetUserData().UserID());

    // The icon takes full card data, so the leader's card ID and level go into a shallow record
    // first, and the card data is built from that.
    ResponseUserCardData_Shallow card;
    card.card_master_id = entry.card_master_id;
    card.board_level = entry.card_level;
    auto leader = std::make_shared<UserUnitCardData>();
    leader->SetData_Shallow(card);
    if (const Ref<UIUnitIcon2> icon = row.Find<UIUnitIcon2>("Asset_mainIcon2")) {
        icon->SetData(leader);
        icon->GetGameObject()->SetActive(true);
    }
}

void questEventRankingData::OnCreate()
{
    MenuScene::OnCreate();
    // Without its last slash the path names the ranking object itself; the constant keeps the
    // slash so that child names can be appended.
    const Ref<GameObject> ranking = Find(std::string(RankingPath).substr(0, std::string(RankingPath).size() - 1));
    scrollRect = ranking->Find<ScrollRect>("Scroll View");
    RankItemBase = ranking->Find("Scroll View/Viewport/Content/Group_PlayerRank");
    // Serves only as the template that FillPage clones, so it stays hidden.
    RankItemBase->SetActive(false);
    nowPageText = ranking->Find<TextEx>("Asset_Page/ValueObj_WithImage/leftValue");
    maxPageText = ranking->Find<TextEx>("Asset_Page/ValueObj_WithImage/rightValue");
    nowPageText->SetBodyText({});
    maxPageText->SetBodyText({});
    ranking->Find<TextController>("Asset_UserData/Text_Num")->SetText({});
    ranking->Find<TextController>("Asset_UserData/Text_Time")->SetText({});
    // The window is held hidden while StartUp waits for the ranking; the opening animation plays
    // once the first page is filled.
    Entrance::HoldIn(Find<Animator>(MainPath), Entrance::WindowHidden);
}

Task questEventRankingData::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    qCon = ParentNode().As<questEventMenuController>();
    evDetail = qCon->SelectEventDetail();
    const std::string eventId = evDetail ? evDetail->event_master_id : std::string();
    Outcome<bool> fetched;
    qCon->kousinRanking(eventId, fetched.Setter());
    co_await WaitUntil([fetched] { return fetched.IsDone(); });
    // A failed fetch ends here, before any button is bound or any row is made.
    if (!*fetched) {
        // With the player's choice to stay, the window reports ready and closes onto the page.
        if (!ctrl->IsRequestReturnTitle()) {
            qCon->sceneChangeComp();
            qCon->sceneChangeAfterCurrent(QuestEventSceneName::Quest_Event);
        }
        co_return;
    }
    // With a copy, the list pointers from ListOf don't depend on what the controller later does
    // with its record. If nothing is stored, the window still opens, on page 1 of 1 with no rows
    // and no arrows.
    if (const auto* stored = qCon->getRanking(eventId))
        rankingData = *stored;
    // Must come before changeTab, which uses the tab and arrow buttons found here.
    BindButtons();
    ShowOwnRank();
    changeTab(rankTab::topFifth);
    Entrance::Play(Find<Animator>(MainPath), Entrance::WindowOpening);
    qCon->sceneChangeComp();
}

void questEventRankingData::BindButtons()
{
    using ESECommonUI = SoundDefine::ESECommonUI;
    const auto close = Find<ButtonController>("anchor_main/anim_Main/Asset_QuestBase/Button_Close");
    close->SetPushCmnSEType(ESECommonUI::None);
    close->SetPushCallback(
        Bind(this, [](questEventRankingData& window) { window.qCon->sceneChange(QuestEventSceneName::Quest_Event); }));
    topTab = Find<ButtonController>("anchor_main/anim_Main/Asset_CMNButtonTab2/Content/BUTTON_TAB");
    myRTab = Find<ButtonController>("anchor_main/anim_Main/Asset_CMNButtonTab2/Content/BUTTON_TAB (1)");
    nextPage = Find<ButtonController>(std::string(RankingPath) + "Asset_Page/Button_Arrow_R");
    backPage = Find<ButtonController>(std::string(RankingPath) + "Asset_Page/Button_Arrow_L");
    for (const Ref<ButtonController>& button : {topTab, myRTab, nextPage, backPage})
        button->SetPushCmnSEType(ESECommonUI::TapButton);
    topTab->SetPushCallback(Bind(this, &questEventRankingData::changeTab, rankTab::topFifth));
    myRTab->SetPushCallback(Bind(this, &questEventRankingData::changeTab, rankTab::myRank));
    // The bound flag is isBack, so the right arrow passes false and the left one true.
    nextPage->SetPushCallback(Bind(this, &questEventRankingData::rankingPageChange, false));
    backPage->SetPushCallback(Bind(this, &questEventRankingData::rankingPageChange, true));
}

// The snapshot is the clock at the opening.
void questEventRankingData::ShowOwnRank() const
{
    const int rank = evDetail ? evDetail->event_point_ranking_data->event_ranking : 0;
    Find<TextController>(std::string(RankingPath) + "Asset_UserData/Text_Num")->SetText(RankOf(rank));
    Find<TextController>(std::string(RankingPath) + "Asset_UserData/Text_Time")
        ->SetText(GameManager::GetUserData().LocalNowTime().ToString(SnapshotFormat) + " 時点");
}

// The pointer leads into rankingData and is null while that is empty, so callers have to allow for
// null.
const std::vector<RankingEntry>* questEventRankingData::ListOf(rankTab tab) const
{
    if (!rankingData)
        return nullptr;
    return tab == rankTab::myRank ? &rankingData->my_list : &rankingData->top_list;
}

void questEventRankingData::changeTab(rankTab tab)
{
    // A press on the open tab keeps the current page and scroll position.
    if (tab == nowTab)
        return;
    nowPageNum = 0;
    nowPageText->SetBodyText("1");
    ScrollToTop();
    const auto* list = ListOf(tab);
    // FillPage and setPageNum both count with maxDataNum, so it has to change to the new tab's
    // size before either runs.
    maxDataNum = list ? static_cast<int>(list->size()) : 0;
    // Rounds up to whole pages: 23 entries give (23 + 9) / 10 = 3 and 20 give 2. An empty list
    // gives 0, which is raised to 1 so that the label never reads "1" of "0".
    maxPageText->SetBodyText(std::to_string(std::max(1, (maxDataNum + maxHyouzisu - 1) / maxHyouzisu)));
    nowTab = tab;
    FillPage(list, 0);
    topTab->SetSelect(tab == rankTab::topFifth);
    myRTab->SetSelect(tab == rankTab::myRank);
    setPageNum(0);
}

void questEventRankingData::setTopFifth(int page)
{
    FillPage(ListOf(rankTab::topFifth), page);
}

void questEventRankingData::setMyRank(int page)
{
    FillPage(ListOf(rankTab::myRank), page);
}

void questEventRankingData::FillPage(const std::vector<RankingEntry>* list, int page)
{
    if (!rankingData)
        return;
    contactListClear();
    const int first = page * maxHyouzisu;
    // The last page may be short: with 23 entries, page 2 starts at entry 20 and takes min(3, 10)
    // = 3 rows.
    const int count = std::min(maxDataNum - first, maxHyouzisu);
    for (int i = 0; list && i < count; ++i) {
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRect, RankItemBase);
        row->AddComponent<questEventRankingScrollParts>()->setPlayerData((*list)[first + i]);
        scrollObjList.push_back(row);
    }
}

void questEventRankingData::setPageNum(int page) const
{
    backPage->SetActive(page != 0);
    // The right arrow needs at least one entry beyond this page. With 20 entries, page 0 shows it
    // (10 < 20) and page 1 doesn't (20 < 20 fails).
    nextPage->SetActive(page * maxHyouzisu + maxHyouzisu < maxDataNum);
}

// A page past either end only puts the arrows right.
void questEventRankingData::rankingPageChange(bool isBack)
{
    const int page = nowPageNum + (isBack ? -1 : 1);
    // Pages count from 0, so with 23 entries page 2 passes (20 < 23) and page 3 is refused (30 >=
    // 23). The refusal leaves the rows, the label and nowPageNum as they were.
    if (page < 0 || page * maxHyouzisu >= maxDataNum) {
        setPageNum(nowPageNum);
        return;
    }
    setPageNum(page);
    ScrollToTop();
    nowPageNum = page;
    if (nowTab == rankTab::topFifth)
        setTopFifth(page);
    else
        setMyRank(page);
    nowPageText->SetBodyText(std::to_string(page + 1));
}

// Destroys the clones of the last page. The template isn't in the list and so survives for the
// next fill.
void questEventRankingData::contactListClear()
{
    for (const Ref<GameObject>& row : scrollObjList) {
        if (row)
            row->Destroy();
    }
    scrollObjList.clear();
}

void questEventRankingData::ScrollToTop() const
{
    if (const Ref<RectTransform> content = scrollRect->Content())
        content->SetAnchoredPosition({0, 0});
    // A scroll still under way could carry the content off the top again, so it is stopped as
    // well.
    scrollRect->StopMovement();
}

} // namespace VQX::Menu
