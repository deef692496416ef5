#pragma once

#include "game/menus/pve/ranking/LeagueRankingDialog.h"

#include <memory>

namespace VQX {
class UserPvEEventData;
class UserPvERanking;
class UserPvERankingSack;
} // namespace VQX

namespace VQX::Menu {

class PvEMenuControler;

// A row of the first league's ranking, with each player's own grade.
class PvERankingScrollParts : public LeagueRankingRow {
public:
    void setPlayerData(const UserPvERankingData& row);
};

// The first league's ranking over its top: the term's or the season's, as the top chose, with the leaders and the rows
// around the player for the current and the previous period.
class PvERanking : public LeagueRankingDialog {
public:
    enum class rankTab { topFifth = 0, myRank = 1 };
    enum class timeTab { now = 0, old = 1 };

    // Within this many minutes of its start a period's ranking is still being counted.
    static constexpr double CountingMinutes = 15;

    Task StartUp(SceneArgs arguments) override;

    void changeTab(rankTab nextTab, timeTab nextTimeTab);
    void setTopFifthNow() { ShowList(rankTab::topFifth, timeTab::now); }
    void setTopFifthOld() { ShowList(rankTab::topFifth, timeTab::old); }
    void setMyRankNow() { ShowList(rankTab::myRank, timeTab::now); }
    void setMyRankOld() { ShowList(rankTab::myRank, timeTab::old); }

    rankTab NowTab() const { return nowTab; }
    timeTab TimeTab() const { return tTab; }

protected:
    void OnCreate() override;
    void BuildItems(const Ref<UIScrollSet>& list, const Ref<GameObject>& pattern) override;

private:
    Ref<PvEMenuControler> Controller() const;
    bool HasPeriod();
    void BindButtons();
    void ShowTabLabels();
    const UserPvERanking& Period(timeTab time) const;
    RecordList<UserPvERankingData> ListOf(rankTab tab, timeTab time) const;
    void ShowList(rankTab tab, timeTab time);
    void ShowPeriodHeader(timeTab time, bool isEmpty);
    DateTime PeriodStart() const;
    void PushClose();
    void PushTab(rankTab tab, timeTab time);

    std::shared_ptr<UserPvERankingSack> rankingSack;
    bool turmFseasonT = false;
    std::shared_ptr<UserPvEEventData> eventData;
    rankTab nowTab = rankTab::myRank;
    timeTab tTab = timeTab::old;
    Ref<ButtonController> topTab;
    Ref<ButtonController> myRTab;
    Ref<ButtonController> nowRTab;
    Ref<ButtonController> oldRTab;
};

} // namespace VQX::Menu
