#pragma once

#include "game/menus/pve/ranking/LeagueRankingDialog.h"

#include <memory>

namespace VQX {
class UserNewPvERankingSack;
}

namespace VQX::Menu {

class NewPvEMenuController;

// A row of the second league's ranking: every row of a list shows the list's one grade.
class NewPvERankingScrollParts : public LeagueRankingRow {
public:
    void setPlayerData(const UserPvERankingData& row, const std::string& rankImageId) { Fill(row, rankImageId); }
};

// The second league's ranking over its top: the top league, the player's league and the rows around the player, for
// the current and the previous period. The current one is fetched again each time its tab is chosen anew.
class NewPvERanking : public LeagueRankingDialog {
public:
    enum class rankTab { none = -1, topFifth = 0, myLeague = 1, myRank = 2 };
    enum class timeTab { none = -1, now = 0, old = 1 };

    Task StartUp(SceneArgs arguments) override;

    void changeTab(rankTab nextTab, timeTab nextTimeTab);
    void setRankingUI(const RecordList<UserPvERankingData>& rows, const std::string& rankImageId);
    // The first time tab: the current period during the main battle, else the previous one unless neither has data.
    static timeTab FirstTimeTab(bool isMainBattle, const UserNewPvERankingSack& now, const UserNewPvERankingSack& old);
    // The grade image of a list: the top league's on the top tab, else the player's league's.
    static std::string ListGradeImage(rankTab tab, const UserNewPvERankingSack& ranking);

    rankTab NowTab() const { return nowTab; }
    timeTab TimeTab() const { return tTab; }

protected:
    void OnCreate() override;
    void BuildItems(const Ref<UIScrollSet>& list, const Ref<GameObject>& pattern) override;

private:
    Ref<NewPvEMenuController> Controller() const;
    Task loadNewPveRankingContact(bool isNow, std::function<void(bool)> callback);
    Task raycastTrue();
    void BindButtons();
    void PushClose();
    void PushRankTab(rankTab tab);
    void PushOldTab();
    void PushNowTab();
    Task RefetchNow();
    void ShowRankingHeader(const UserNewPvERankingSack& ranking, const std::string& gradeImage);

    std::shared_ptr<UserNewPvERankingSack> nowRankingSack;
    std::shared_ptr<UserNewPvERankingSack> oldRankingSack;
    Ref<ButtonController> topTab;
    Ref<ButtonController> myLeagueTab;
    Ref<ButtonController> myRankTab;
    Ref<ButtonController> nowRankTab;
    Ref<ButtonController> oldRankTab;
    Ref<ImageAssetController> leagueImg;
    Ref<GameObject> myRank;
    rankTab nowTab = rankTab::none;
    timeTab tTab = timeTab::old;
};

} // namespace VQX::Menu
