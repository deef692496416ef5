#pragma once

#include "game/data/records/raid/UserMultiRaidRewards.h"
#include "game/menus/raid/MultiRaidTabs.h"
#include "game/ui/menu/windows/SysWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace VQX {
class TextController;
class UserData;
} // namespace VQX

namespace VQX::Menu {

// What finished raids leave the player: one session's rewards by block, or every session's in one list. Either
// button ends it; the lobby claims them on yes.
class SysMultiRaidResultWindow : public SysWindow {
public:
    enum class ResultType { Single, Total };
    enum class Page { SingleReward, TotalReward, Num };

    using EndCallback = std::function<void(bool isCancel)>;

    struct Settings {
        std::string expeditionName; // not read
        ResultType resutlType = ResultType::Single;
        std::shared_ptr<UserMultiRaidQuestRewardMyList> myListData;
        EndCallback endCallBack;
        std::string strTitle; // not read

        void Clear()
        {
            resutlType = ResultType::Single;
            myListData = nullptr;
            endCallBack = nullptr;
            strTitle.clear();
        }
    };

    // A block of rewards with its title, and "なし" when it has none.
    class RewardItemList {
    public:
        RewardItemList(Ref<GameObject> top, Ref<ScrollRect> scroll);

        void SetTitle(const std::string& title) const;
        void SetData(const UserMultiRaidQuestData::RewardList& rewards);

    private:
        Ref<TextController> textTitle;
        Ref<TextController> textBlank;
        Ref<GameObject> itemRoot;
        Ref<GameObject> itemBase;
        Ref<ScrollRect> scroll;
        std::vector<MultiRaidRewardItemIcon> itemList;
    };

    void Open(Settings settings);
    void Close();
    bool IsOpen() const { return isOpen; }
    void SetPage(Page page);
    Page NowPage() const { return nowPage; }

protected:
    void OnCreate() override;

private:
    void Set(const Settings& settings);
    void FillSingle(const UserMultiRaidQuestRewardMyList* list);
    void FillTotal(const UserMultiRaidQuestRewardMyList* list);
    void OnBtn(const std::string& label);

    Ref<GameObject> windowTop;
    Ref<TextController> textInfo;
    std::array<Ref<GameObject>, static_cast<std::size_t>(Page::Num)> PageList;
    Ref<ButtonController> btnYes;
    Ref<ButtonController> btnNo;
    std::unique_ptr<MultiRaidRankingImage> rankingImg;
    std::unique_ptr<RewardItemList> contList;
    std::unique_ptr<RewardItemList> joinList;
    std::unique_ptr<RewardItemList> discList;
    Ref<TextController> totalTitle;
    Ref<TextController> totalBlank;
    Ref<ScrollRect> totalScroll;
    Ref<GameObject> totalRowBase;
    std::vector<MultiRaidRewardItemIcon> totalRows;
    EndCallback endCallBack;
    bool isOpen = false;
    bool isAwake = false;
    Page nowPage = Page::SingleReward;
};

// The rank of the player in one finished session; 0 when the player has no row.
int PlayersRankIn(const UserMultiRaidQuestRewardMyList::QuestRewardMyListData& session, int playerId);

// Adds to what the player holds every reward the window shows of the claimed sessions but their points, which the
// lobby's counter takes: the server pays a claim at once and its reply names nothing, while the present box of this
// edition lists nothing.
void TakeClaimedRewards(const UserMultiRaidQuestRewardMyList& claimed, UserData& player);

} // namespace VQX::Menu
