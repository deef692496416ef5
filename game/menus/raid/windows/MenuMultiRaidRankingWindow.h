#pragma once

#include "game/data/records/raid/UserMultiRaidRanking.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIMultiRaidRankingUserDataItem;
} // namespace VQX

namespace VQX::Menu {

class MenuMultiRaidMain;

// The event's rankings: by best score, by total, and by best score in each kind of quest; each from the top or
// around the player. A top row opens that player's party.
class MenuMultiRaidRankingWindow : public MenuScene {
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
    void Close();
    bool IsOpen() const { return isOpen; }
    void SetTab(TabScore score, TabType view, EMultiRaidQuestKind kind);
    void SetKind(EMultiRaidQuestKind kind);
    void SetWindowEnable(bool isShown);
    void SetInputEnable(bool isEnabled);

    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;

private:
    void ShowRows(TabType view, const std::string& scoreTitle, int limit);
    void ShowRank(int rank);
    std::string AttrStr(int kindIndex) const;
    Task CoroutineInfo(std::string label);
    Task CoroutineWindowEnable(bool isShown);

    bool isOpen = false;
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
    Ref<ScrollRect> scroll;
    Ref<GameObject> scrollBase;
    std::vector<Ref<UIMultiRaidRankingUserDataItem>> rows;
    std::vector<UserMultiRaidRanking::MultiRaidUserRankingData> userDataList;
    Ref<TextController> textBlank;
    MenuMultiRaidMain* parentMenu = nullptr; // the lobby, which owns this window
    UserMultiRaidRanking* rankingData = nullptr;
    std::vector<Ref<CanvasGroup>> topCanvasGroupList;
    bool isAwake = false;
};

} // namespace VQX::Menu
