/*
 * Declares the ranking window and the component that writes one of its rows. The window keeps its
 * own ranking record, the open tab and the page, and makes its row objects anew when the tab or
 * the page changes.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/data/wire/quests/EventRecords.h"
#include "game/ui/menu/MenuScene.h"

#include <optional>
#include <vector>

namespace Engine {
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class TextEx;
} // namespace VQX

namespace VQX::Menu {

class questEventMenuController;

// One entry of an event's ranking.
class questEventRankingScrollParts : public Component {
public:
    void setPlayerData(const questEventConnection::ResponseUserRankingData& entry);
};

// An event's point ranking over its page: the leaders, or the entries around the player, ten to a page.
class questEventRankingData : public MenuScene {
public:
    enum class rankTab { topFifth, myRank };

    static constexpr int maxHyouzisu = 10;

    Task StartUp(SceneArgs arguments) override;

    void changeTab(rankTab tab);
    void rankingPageChange(bool isBack);
    int NowPageNum() const { return nowPageNum; }

protected:
    void OnCreate() override;

private:
    void BindButtons();
    void ShowOwnRank() const;
    const std::vector<questEventConnection::ResponseUserRankingData>* ListOf(rankTab tab) const;
    void setTopFifth(int page);
    void setMyRank(int page);
    void FillPage(const std::vector<questEventConnection::ResponseUserRankingData>* list, int page);
    // Sets only the arrows; nowPageNum is left to the callers.
    void setPageNum(int page) const;
    void contactListClear();
    void ScrollToTop() const;

    Ref<questEventMenuController> qCon;
    std::optional<questEventConnection::responceEventDetail> evDetail;
    std::optional<questEventConnection::ResponseUserRanking> rankingData;
    Ref<GameObject> RankItemBase;
    Ref<ScrollRect> scrollRect;
    // The clones now on show, kept so that the next fill can destroy them.
    std::vector<Ref<GameObject>> scrollObjList;
    Ref<ButtonController> topTab;
    Ref<ButtonController> myRTab;
    Ref<ButtonController> nextPage;
    Ref<ButtonController> backPage;
    Ref<TextEx> nowPageText;
    Ref<TextEx> maxPageText;
    // Counted from 0; the label shows one more.
    int nowPageNum = 0;
    // Entries in the open tab's list, not pages.
    int maxDataNum = 0;
    // Must differ from the tab that StartUp opens, or changeTab would take that first call for a
    // repeat and fill nothing.
    rankTab nowTab = rankTab::myRank;
};

} // namespace VQX::Menu
