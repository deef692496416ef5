#pragma once

#include "game/data/records/raid/UserMultiRaidRanking.h"
#include "game/menus/raid/windows/MultiRaidLobbyWindow.h"

#include <array>
#include <memory>
#include <vector>

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIScrollSet;
} // namespace VQX

namespace VQX::Menu {

class MenuMultiRaidMain;

// The event's rankings: by best score, by total, and by best score in each kind of quest; each from the top or
// around the player. A top row opens that player's party.
class MenuMultiRaidRankingWindow : public MultiRaidLobbyWindow {
public:
    enum class TabScore { None = -1, High, Total, Attribute, Num };
    enum class TabType { None = -1, Top, MyRank, Num };

    struct Settings {
        std::string infoUrl;
        MenuMultiRaidMain* parentMenu = nullptr;
        UserMultiRaidRanking* rankingData = nullptr;

        void Clear() { *this = {}; }
    };

    static constexpr int KindNum = 13;

    // The highest place whose row offers the party: 10 by best score, 3 by total, 1 by kind.
    static int InfoRankLimit(TabScore score);

    void SetData(Settings settings);
    void Open(TabType view);
    void Close() override;
    void SetTab(TabScore score, TabType view, EMultiRaidQuestKind kind);
    void SetKind(EMultiRaidQuestKind kind);

    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;

private:
    void BindScoreTabs(const Ref<GameObject>& main);
    void BindKindButtons();
    void BuildList();
    void ShowRows(TabType view);
    void FillRow(int index, const Ref<GameObject>& row);
    void ShowRank(int rank);
    std::string AttrStr(int kindIndex) const;
    Task CoroutineInfo(std::string label);

    Ref<ButtonController> btnClose;
    Ref<ButtonController> btnReward;
    TabScore nowTabScore = TabScore::None;
    TabType nowTabType = TabType::None;
    std::array<Ref<ButtonController>, 3> btnTabScore;
    Ref<ImageAssetController> imtTabTitle;
    Ref<TextController> textInfoDateStr;
    Ref<TextController> textInfoDate;
    Ref<TextController> textInfoRankStr;
    Ref<TextController> textInfoRank;
    Ref<GameObject> objTitleScore;
    Ref<TextController> textTitle;
    Ref<TextController> textTitleSub;
    Ref<GameObject> objTitleAttr;
    std::vector<Ref<ButtonController>> cateBtnList;
    EMultiRaidQuestKind selKind = EMultiRaidQuestKind::QuestZan;
    int selKindIdx = -2;
    Ref<UIScrollSet> scroll;
    Ref<GameObject> scrollBase;
    std::string rowScoreTitle;
    int rowInfoRankLimit = 0;
    std::vector<UserMultiRaidRanking::MultiRaidUserRankingData> userDataList;
    Ref<TextController> textBlank;
    MenuMultiRaidMain* parentMenu = nullptr; // the lobby, which owns this window
    UserMultiRaidRanking* rankingData = nullptr;
    bool isAwake = false;
};

} // namespace VQX::Menu
