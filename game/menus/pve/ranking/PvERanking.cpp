/*
 * Shows the first league's ranking for either a season or a term, a choice copied from the
 * controller once at the start. StartUp checks that such a period stands, loads all the rankings
 * in one request, names and binds the tabs and then makes the first changeTab call. From then on a
 * tab press sends nothing: changeTab picks one of the loaded rankings by mode and period, and sets
 * the tab looks, the header and the rows from it. eventData and rankingSack must both be set
 * before that, as the header reads the one and the lists the other.
 */
#include "game/menus/pve/ranking/PvERanking.h"

#include "engine/base/Format.h"
#include "engine/base/Outcome.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(PvERankingScrollParts, "VQX.Menu.PvERankingScrollParts");
VQX_COMPONENT(PvERanking, "VQX.Menu.PvERanking");

namespace {

using PVE_MODE = PvEMenuControler::PVE_MODE;

constexpr const char* NowTabPath = "BUTTON_RankTAB_1";
constexpr const char* OldTabPath = "BUTTON_RankTAB_1 (1)";
// Picture indexes for the title, chosen by turmFseasonT.
constexpr int SeasonTitle = 0;
constexpr int TermTitle = 1;

std::string Text(const char* key)
{
    return GameManager::GetResidentText(key);
}

// Collects the rows by index from 0; a count of 0 gives an empty list, which the header takes as
// no data.
RecordList<UserPvERankingData> TopRows(const UserPvERanking& ranking)
{
    RecordList<UserPvERankingData> rows;
    for (int index = 0; index < ranking.TopRankingNum(); ++index)
        rows.push_back(ranking.GetTopRankingData_ByIndex(index));
    return rows;
}

RecordList<UserPvERankingData> OwnRows(const UserPvERanking& ranking)
{
    RecordList<UserPvERankingData> rows;
    for (int index = 0; index < ranking.MyRankingNum(); ++index)
        rows.push_back(ranking.GetMyRankingData_ByIndex(index));
    return rows;
}

} // namespace

void PvERankingScrollParts::setPlayerData(const UserPvERankingData& row)
{
    // The grade comes from the row itself, so neighbouring rows can show different grades.
    Fill(row, row.PvE_RankImageID());
}

Ref<PvEMenuControler> PvERanking::Controller() const
{
    return ParentNode().As<PvEMenuControler>();
}

void PvERanking::OnCreate()
{
    LeagueRankingDialog::OnCreate();
    ExtTextController::SetText_Safe(
        Find<TextController>(std::string(HeaderPath) + "Header_Info_Base_2/Text_LabelRanking3"),
        Text("PVE_RANKING_UPDATE"));
    ExtTextController::SetText_Safe(
        Find<TextController>(std::string(HeaderPath) + "Header_Info_Base_1/Text_LabelRanking1"),
        Text("PVE_RANKING_MYRANK"));
    nowRTab = Find<ButtonController>(std::string(TabsPath) + NowTabPath);
    oldRTab = Find<ButtonController>(std::string(TabsPath) + OldTabPath);
    // Blank until ShowTabLabels names them, which happens only after the rankings have loaded.
    for (const char* tab : {NowTabPath, OldTabPath})
        ExtTextController::SetText_Safe(Find<TextController>(std::string(TabsPath) + tab + "/gfx/Text00"), "");
}

void PvERanking::BuildItems(const Ref<UIScrollSet>& list, const Ref<GameObject>& pattern)
{
    list->SetBaseObject<PvERankingScrollParts>(pattern, UIScrollSet::FillView);
}

Task PvERanking::StartUp(SceneArgs arguments)
{
    Block(true);
    co_await LeagueRankingDialog::StartUp(arguments);
    // True means season and false means term. It has to be copied before HasPeriod, which checks
    // the open term only in term mode.
    turmFseasonT = Controller()->turmFseasonT;
    // Checked before the load, so no ranking is requested without a period; the block is lifted
    // here because nothing further in this method will run.
    if (!HasPeriod()) {
        Block(false);
        co_return;
    }
    Outcome<bool> loaded;
    co_await Controller()->loadRankingData(loaded.Setter());
    if (!loaded.ValueOr(false)) {
        Start(GiveUp());
        co_return;
    }
    rankingSack = Controller()->RankingSack();
    if (title) {
        title->GetGameObject()->SetActive(true);
        title->SetImage(turmFseasonT ? SeasonTitle : TermTitle);
    }
    ShowTabLabels();
    BindButtons();
    // The fields start as myRank and old, which differ from this pair, so the first call isn't
    // taken for a repeat.
    changeTab(rankTab::topFifth, timeTab::now);
    co_await OpenWhenShown();
}

// The tabs are named after the standing event or its open term: without them the ended one's notice leads home, and
// nothing more is sent.
bool PvERanking::HasPeriod()
{
    // Kept for later: the tab labels and the start of the period are read from it. The null test
    // must stay ahead of the term test, which dereferences it.
    eventData = Controller()->OpenEvent();
    if (!eventData) {
        Controller()->dialogSeasonOpen([] {});
        return false;
    }
    if (!turmFseasonT && eventData->OpenTermData()->NowTermCount() == 0) {
        Controller()->dialogTurmOpen([] {});
        return false;
    }
    return true;
}

// Both tabs get the same name, that of the standing event or its open term; only the surrounding
// text tells the current period from the previous one.
void PvERanking::ShowTabLabels()
{
    const std::string name = turmFseasonT ? eventData->pveEventName : eventData->OpenTermData()->PveTurmName();
    const char* nowKey = turmFseasonT ? "PVE_RANKING_NOW_SEASON" : "PVE_RANKING_NOW_TURM";
    const char* oldKey = turmFseasonT ? "PVE_RANKING_BEFORE_SEASON" : "PVE_RANKING_BEFORE_TURM";
    ExtTextController::SetText_Safe(Find<TextController>(std::string(TabsPath) + NowTabPath + "/gfx/Text00"),
                                    Format(Text(nowKey), name));
    ExtTextController::SetText_Safe(Find<TextController>(std::string(TabsPath) + OldTabPath + "/gfx/Text00"),
                                    Format(Text(oldKey), name));
}

// The handlers read tTab and nowTab when pressed, not when bound. A list tab thus keeps whichever
// period is on show, and a period tab keeps the list.
void PvERanking::BindButtons()
{
    BindButton("Asset_QuestBase/Button_Close", Bind(this, &PvERanking::PushClose), SoundDefine::ESECommonUI::Cancel);
    topTab = BindTab(std::string(RankTabsPath) + "BUTTON_TAB",
                     Bind(this, [](PvERanking& self) { self.PushTab(rankTab::topFifth, self.tTab); }));
    myRTab = BindTab(std::string(RankTabsPath) + "BUTTON_TAB (1)",
                     Bind(this, [](PvERanking& self) { self.PushTab(rankTab::myRank, self.tTab); }));
    nowRTab = BindTab(std::string(TabsPath) + NowTabPath,
                      Bind(this, [](PvERanking& self) { self.PushTab(self.nowTab, timeTab::now); }));
    oldRTab = BindTab(std::string(TabsPath) + OldTabPath,
                      Bind(this, [](PvERanking& self) { self.PushTab(self.nowTab, timeTab::old); }));
}

// Mode and period together choose one of four rankings. The result refers into rankingSack, so it
// is valid only once that is loaded and for as long as it is held.
const UserPvERanking& PvERanking::Period(timeTab time) const
{
    if (turmFseasonT)
        return time == timeTab::now ? rankingSack->nowSeason : rankingSack->oldSeason;
    return time == timeTab::now ? rankingSack->nowTurm : rankingSack->oldTurm;
}

RecordList<UserPvERankingData> PvERanking::ListOf(rankTab tab, timeTab time) const
{
    return tab == rankTab::topFifth ? TopRows(Period(time)) : OwnRows(Period(time));
}

void PvERanking::changeTab(rankTab nextTab, timeTab nextTimeTab)
{
    if (nextTab == nowTab && nextTimeTab == tTab)
        return;
    ResetScroll();
    Select(topTab, nextTab == rankTab::topFifth);
    Select(myRTab, nextTab == rankTab::myRank);
    Select(nowRTab, nextTimeTab == timeTab::now);
    Select(oldRTab, nextTimeTab == timeTab::old);
    // Emptiness is judged on the list about to be shown, so within one period the leaders' tab can
    // show a place while the player's tab says there is no data.
    ShowPeriodHeader(nextTimeTab, ListOf(nextTab, nextTimeTab).empty());
    ShowList(nextTab, nextTimeTab);
    nowTab = nextTab;
    tTab = nextTimeTab;
}

DateTime PvERanking::PeriodStart() const
{
    return turmFseasonT ? eventData->StartDate() : eventData->OpenTermData()->StartDate();
}

// The place is the player's own in that period's own list, on either tab; the list is still shown under a notice.
void PvERanking::ShowPeriodHeader(timeTab time, bool isEmpty)
{
    // Only the current period can still be counting. At 14.5 minutes after the start the notice
    // shows, at exactly 15 it no longer does; a start still ahead gives a negative difference and
    // shows it too.
    if (time == timeTab::now &&
        (GameManager::GetUserData().LocalNowTime() - PeriodStart()).TotalMinutes() < CountingMinutes) {
        const std::string counting = Text("PVE_NOW_UPDATE");
        ShowHeader(counting, counting, counting);
        return;
    }
    // Tested after the counting notice, so an empty list in the first minutes reads as being
    // counted, not as having no data.
    if (isEmpty) {
        const std::string none = Text("PVE_NO_DATA");
        ShowHeader(none, none, none);
        return;
    }
    const UserPvERanking& period = Period(time);
    // Place 7 reads "7位"; a player without a place gets a text instead of a number.
    const std::string place =
        period.CanMyRank() ? std::to_string(period.MyRankNumber()) + "位" : Text("PVE_OUT_OF_RANKING");
    // The empty message takes away a notice left by the tab shown before.
    ShowHeader(place, dateTimeParseText(period.GetModifi()), "");
}

void PvERanking::ShowList(rankTab tab, timeTab time)
{
    // Each row is asked for its own grade as it is filled, unlike the second league, where one id
    // serves the whole list.
    ShowRows(ListOf(tab, time), [](const UserPvERankingData& row) { return row.PvE_RankImageID(); });
}

void PvERanking::PushClose()
{
    // Presses are dropped while the controller is changing scene, and nowClick keeps a second
    // press from closing again.
    if (nowClick || Controller()->NowSceneChange())
        return;
    nowClick = true;
    Controller()->SetNextMode(PVE_MODE::MAIN);
    Close();
}

void PvERanking::PushTab(rankTab tab, timeTab time)
{
    // A refused touch leaves the list and the period as they are.
    if (TakeTouch())
        changeTab(tab, time);
}

} // namespace VQX::Menu
