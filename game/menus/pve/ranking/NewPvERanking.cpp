/*
 * Shows the second league's ranking as three lists for each of two periods, and keeps the pair on
 * show in nowTab and tTab. StartUp has the controller fetch both periods, takes their records,
 * binds the buttons and then makes the first changeTab call, which reads both records and the
 * bound tabs and so must come last. Later tab presses end in changeTab too, which switches the tab
 * looks, the header and the rows together. Going back to the current period fetches it first,
 * under a block that ends two frames after the answer.
 */
#include "game/menus/pve/ranking/NewPvERanking.h"

#include "engine/base/Outcome.h"
#include "game/core/define/LeagueTypes.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/League.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/menus/pvp/NewPvEMenuController.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(NewPvERankingScrollParts, "VQX.Menu.NewPvERankingScrollParts");
VQX_COMPONENT(NewPvERanking, "VQX.Menu.NewPvERanking");

namespace {

using PVE_MODE = NewPvEMenuController::PVE_MODE;

// What the header shows over a period that has no data.
constexpr const char* NoDataMark = "－－－－";
constexpr const char* StampLabel = "更新日時";
constexpr const char* StampFormat = "yyyy/MM/dd HH:mm";

} // namespace

Ref<NewPvEMenuController> NewPvERanking::Controller() const
{
    return ParentNode().As<NewPvEMenuController>();
}

// Outside the main battle one period with data is enough for the previous tab, even if that data
// is the current period's: now filled and old empty still gives old.
NewPvERanking::timeTab NewPvERanking::FirstTimeTab(bool isMainBattle, const UserNewPvERankingSack& now,
                                                   const UserNewPvERankingSack& old)
{
    if (isMainBattle)
        return timeTab::now;
    return now.IsNotData() && old.IsNotData() ? timeTab::now : timeTab::old;
}

// The top tab looks its image up by the Champion grade, whoever the player is. A missing master
// row gives an empty id, which hides the grade in the header and in the rows.
std::string NewPvERanking::ListGradeImage(rankTab tab, const UserNewPvERankingSack& ranking)
{
    if (tab != rankTab::topFifth)
        return ranking.PvE_RankImageID();
    const std::string champion(GameDefine::ConvStrFromPvERank(GameDefine::EPvERank::Champion));
    const auto grade = GameManager::GetMasterData_PvERank(champion);
    return grade ? grade->IconPictureMasterID() : std::string();
}

void NewPvERanking::OnCreate()
{
    LeagueRankingDialog::OnCreate();
    ExtTextController::SetText_Safe(
        Find<TextController>(std::string(HeaderPath) + "Header_Info_Base_2/Text_LabelRanking3"), StampLabel);
    ExtTextController::SetText_Safe(
        Find<TextController>(std::string(HeaderPath) + "Header_Info_Base_1/Text_LabelRanking1"),
        GameManager::GetResidentText("PVE_RANKING_MYRANK"));
    // Both finds may come back empty, so later uses of leagueImg and myRank test them first.
    leagueImg = Find<ImageAssetController>(std::string(HeaderPath) + "Image_Grade");
    myRank = Find(std::string(HeaderPath) + "Header_Info_Base_1");
}

void NewPvERanking::BuildItems(const Ref<UIScrollSet>& list, const Ref<GameObject>& pattern)
{
    list->SetBaseObject<NewPvERankingScrollParts>(pattern, UIScrollSet::FillView);
}

Task NewPvERanking::StartUp(SceneArgs arguments)
{
    // Set before the first co_await, so that the whole load runs under the block.
    Block(true);
    co_await LeagueRankingDialog::StartUp(arguments);
    // One period after the other, the current one first. If either fetch fails, the dialog gives
    // up before a record is taken or a button bound.
    for (const bool isNow : {true, false}) {
        Outcome<bool> fetched;
        co_await loadNewPveRankingContact(isNow, fetched.Setter());
        if (!fetched.ValueOr(false)) {
            Start(GiveUp());
            co_return;
        }
    }
    nowRankingSack = Controller()->newPvENowRankingSack();
    oldRankingSack = Controller()->newPvEOldRankingSack();
    const bool isMainBattle = Controller()->newPveDataSack()->isMainBattle();
    if (title)
        title->GetGameObject()->SetActive(true);
    // The labels of the first league's seasons, as they stand: the second league has no season name to put in them.
    for (const auto& [tab, key] : {std::pair{"BUTTON_RankTAB_NOW", "PVE_RANKING_NOW_SEASON"},
                                   std::pair{"BUTTON_RankTAB_OLD", "PVE_RANKING_BEFORE_SEASON"}})
        ExtTextController::SetText_Safe(Find<TextController>(std::string(TabsPath) + tab + "/gfx/Text00"),
                                        GameManager::GetResidentText(key));
    BindButtons();
    // nowTab starts as none, which equals no real tab, so this first call can't be dropped by the
    // early return in changeTab.
    changeTab(rankTab::topFifth, FirstTimeTab(isMainBattle, *nowRankingSack, *oldRankingSack));
    co_await OpenWhenShown();
}

void NewPvERanking::BindButtons()
{
    // The tab handlers lead to changeTab, which dereferences both records, so binding has to wait
    // until StartUp has set them.
    BindButton("Asset_QuestBase/Button_Close", Bind(this, &NewPvERanking::PushClose), SoundDefine::ESECommonUI::Cancel);
    topTab = BindTab(std::string(RankTabsPath) + "BUTTON_TOP_TAB",
                     Bind(this, &NewPvERanking::PushRankTab, rankTab::topFifth));
    myLeagueTab = BindTab(std::string(RankTabsPath) + "BUTTON_LEAGUE_TAB",
                          Bind(this, &NewPvERanking::PushRankTab, rankTab::myLeague));
    myRankTab = BindTab(std::string(RankTabsPath) + "BUTTON_RANK_TAB",
                        Bind(this, &NewPvERanking::PushRankTab, rankTab::myRank));
    nowRankTab = BindTab(std::string(TabsPath) + "BUTTON_RankTAB_NOW", Bind(this, &NewPvERanking::PushNowTab));
    oldRankTab = BindTab(std::string(TabsPath) + "BUTTON_RankTAB_OLD", Bind(this, &NewPvERanking::PushOldTab));
}

Task NewPvERanking::loadNewPveRankingContact(bool isNow, std::function<void(bool)> callback)
{
    co_await Controller()->getNewPveRankingContact(isNow, std::move(callback));
}

// RefetchNow starts this without awaiting it, so the tab change there doesn't wait for these two
// frames.
Task NewPvERanking::raycastTrue()
{
    co_await NextFrame();
    co_await NextFrame();
    Block(false);
}

void NewPvERanking::changeTab(rankTab nextTab, timeTab nextTimeTab)
{
    // The pair on show is compared as a whole: the same list in the other period, or another list
    // in the same period, still goes through.
    if (nextTab == nowTab && nextTimeTab == tTab)
        return;
    const UserNewPvERankingSack& ranking = nextTimeTab == timeTab::old ? *oldRankingSack : *nowRankingSack;
    ResetScroll();
    const RecordList<UserPvERankingData>& rows = nextTab == rankTab::topFifth   ? ranking.topRankingData()
                                                 : nextTab == rankTab::myLeague ? ranking.myLeagueRankingData()
                                                                                : ranking.myRankingData();
    // All five tabs go to normal first and then exactly two are selected, one for the period and
    // one for the list, so no earlier selection can remain.
    for (const Ref<ButtonController>& tab : {topTab, myLeagueTab, myRankTab, nowRankTab, oldRankTab})
        Select(tab, false);
    Select(nextTimeTab == timeTab::now ? nowRankTab : oldRankTab, true);
    Select(nextTab == rankTab::topFifth ? topTab : nextTab == rankTab::myLeague ? myLeagueTab : myRankTab, true);
    // One image id serves the header and the rows, so the two can't show different grades.
    const std::string gradeImage = ListGradeImage(nextTab, ranking);
    ShowRankingHeader(ranking, gradeImage);
    // The player's own place is hidden on the top league's list and comes back on the other two.
    if (myRank)
        myRank->SetActive(nextTab != rankTab::topFifth);
    setRankingUI(rows, gradeImage);
    // Stored only after everything is shown, since the early return above compares against the
    // pair on show.
    nowTab = nextTab;
    tTab = nextTimeTab;
}

// An empty grade image id hides the header's grade, so that none of an earlier list's stays.
void NewPvERanking::ShowRankingHeader(const UserNewPvERankingSack& ranking, const std::string& gradeImage)
{
    // Without data the place, the stamp and the message all get the mark. Only the header ends
    // here: changeTab still hands the period's rows to the list.
    if (ranking.IsNotData()) {
        ShowHeader(NoDataMark, NoDataMark, NoDataMark);
        if (leagueImg)
            leagueImg->GetGameObject()->SetActive(false);
        return;
    }
    if (leagueImg) {
        leagueImg->GetGameObject()->SetActive(!gradeImage.empty());
        if (!gradeImage.empty())
            leagueImg->LoadImage(UIDefine::CreateRankPvEBundleName(gradeImage), gradeImage);
    }
    // Place 12 reads "12位". The empty message hides the line that a period without data may have
    // left over the list.
    ShowHeader(std::to_string(ranking.PvE_RankNo()) + "位", ranking.upDateTime().ToString(StampFormat), "");
}

void NewPvERanking::setRankingUI(const RecordList<UserPvERankingData>& rows, const std::string& rankImageId)
{
    // The id is captured by value because the list keeps this function and calls it again whenever
    // it refills a recycled item, long after rankImageId has gone.
    ShowRows(rows, [rankImageId](const UserPvERankingData&) { return rankImageId; });
}

void NewPvERanking::PushClose()
{
    // A press is dropped, not queued, while the controller is changing mode or its interval is
    // still above zero. nowClick then keeps a second press from setting the mode and closing
    // again.
    if (nowClick || Controller()->ModeChangeInterbal() > 0 || Controller()->IsChanging())
        return;
    nowClick = true;
    Controller()->SetNextMode(PVE_MODE::MAIN);
    Close();
}

void NewPvERanking::PushRankTab(rankTab tab)
{
    if (TakeTouch())
        changeTab(tab, tTab);
}

// The previous period is never fetched again.
void NewPvERanking::PushOldTab()
{
    if (TakeTouch())
        changeTab(nowTab, timeTab::old);
}

void NewPvERanking::PushNowTab()
{
    // The touch is asked for first, so a press on the current tab while it is already on show ends
    // here without a fetch.
    if (!TakeTouch() || tTab == timeTab::now)
        return;
    // Blocked until raycastTrue lifts it, so no other tab can be pressed while the answer is
    // awaited.
    Block(true);
    Start(RefetchNow());
}

// Whatever the answer, the current tab shows: a failed fetch has cleared the record, which then shows no data.
Task NewPvERanking::RefetchNow()
{
    Outcome<bool> fetched;
    co_await loadNewPveRankingContact(true, fetched.Setter());
    Start(raycastTrue());
    // tTab is still the previous period here, so changeTab doesn't return early and the newly
    // fetched record gets shown.
    changeTab(nowTab, timeTab::now);
}

} // namespace VQX::Menu
