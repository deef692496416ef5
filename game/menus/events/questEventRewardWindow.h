#pragma once

#include "engine/scene/Component.h"
#include "game/data/wire/quests/EventRecords.h"
#include "game/ui/menu/MenuScene.h"

#include <optional>
#include <vector>

namespace Engine {
class Image;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
class UIIconLoader;
class UINoticeBalloonItem;
class UIScrollSet;
} // namespace VQX

namespace VQX::Menu {

class questEventMenuController;

// One step of an event's point rewards: its total, what it gives, and whether it has been received.
class UIQuestEventRewardItem : public Component {
public:
    void SetData(const questEventConnection::eventReward& step, int receivedPoints);

protected:
    void OnCreate() override;

private:
    void Bind();

    bool isAwake = false;
    Ref<TextController> point_Text;
    Ref<TextController> itemName_Text;
    Ref<UIIconLoader> icon_Loader;
    Ref<GameObject> num_GO;
    Ref<TextController> num_Text;
    Ref<GameObject> getMark;
    Ref<Image> getMarkImage;
};

// The point rewards of an event, those still to come first, with the points and a button that receives every reward
// the points have reached.
class questEventRewardWindow : public MenuScene {
public:
    struct Settings {
        Ref<questEventMenuController> eventController;

        void Clear() {}
    };

    Task StartUp(SceneArgs arguments) override;
    void Open(Settings settings);
    void Close();
    bool IsOpen() const { return isOpen; }

    // Those still to come by their totals, then those received by theirs.
    static void SortSteps(std::vector<questEventConnection::eventReward>& steps, int receivedPoints);
    static int CountReady(const std::vector<questEventConnection::eventReward>& steps, int points, int receivedPoints);

protected:
    void OnCreate() override;

private:
    void ReadController();
    void _sortRewardList();
    void _refreshTotalPointUI() const;
    void _refreshUnacquiredRewardUI() const;
    void _refreshScroll();
    int _calcUnacquiredRewardCount() const;
    void FillRow(int index, Ref<GameObject> row) const;
    Task _recvReward_Coroutine();
    Task _openBanner(std::string url);
    int ReceivedPoints() const;
    void TintReceiveButton(bool isLit) const;

    Ref<GameObject> scrollObj;
    Ref<UIScrollSet> scrollSet;
    Ref<ButtonController> housyuBtn;
    Ref<ButtonController> closeBtn;
    Ref<ButtonController> bannerBtn;
    Ref<Image> housyuBtnImage;
    Ref<ImageController> banner;
    Ref<TextController> housyuBtnText;
    Ref<TextController> ruikei;
    Ref<TextController> texDescription;
    Ref<UINoticeBalloonItem> rewardNoticeBallon_Item;
    std::optional<questEventConnection::responceEventDetail> detailData;
    std::vector<questEventConnection::eventReward> rewardDataList;
    Ref<questEventMenuController> eventController;
    bool isOpen = false;
    bool isListBuilt = false;
};

} // namespace VQX::Menu
