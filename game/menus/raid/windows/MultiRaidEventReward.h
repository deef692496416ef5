/*
 * Declares a raid menu scene that lists the steps of an event's point rewards and receives the
 * ones reached. Open takes a Setting, and the EndCallback in it gets an optional ContactResult, so
 * the window can end with or without a result to pass on. RewardButton and RewardItem are plain
 * helper objects built around scene objects, not scenes of their own, and the window holds both
 * kinds through unique_ptr. Opening and receiving are coroutines, so their work can go on over
 * several frames.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/raid/UserMultiRaidRewards.h"
#include "game/menus/raid/MultiRaidTabs.h"
#include "game/ui/menu/MenuScene.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class TextController;
class UIScrollSet;
class UserMultiRaidEvent;
} // namespace VQX

namespace VQX::Menu {

class MenuMultiRaidMain;

// The steps of the event's point rewards with what each gives, the player's points, and one button that receives
// every step reached. It stays open after a receipt; its close button hands the lobby back.
class MultiRaidEventReward : public MenuScene {
public:
    using EndCallback = std::function<void(std::optional<ContactResult> result)>;

    // The two raw pointers are borrowed: the menu and the reward data must outlive the window's
    // use of them. raidData is shared instead, so holding it keeps that object alive.
    struct Setting {
        MenuMultiRaidMain* parentMenu = nullptr;
        std::shared_ptr<UserMultiRaidEvent> raidData;
        UserMultiRaidEventRewardData* eventRewardData = nullptr;
        EndCallback endCallBack;
    };

    // The receive button with its count badge.
    class RewardButton {
    public:
        static constexpr int ShownMax = 99;

        explicit RewardButton(Ref<GameObject> top);

        // Const, so the button object does not store the count; the caller passes the full number
        // whenever it changes.
        void SetRewardNum(int count) const;
        Ref<ButtonController> Button() const { return btn; }

    private:
        Ref<GameObject> topGO;
        Ref<ButtonController> btn;
        Ref<GameObject> objNum;
        Ref<TextController> textNum;
    };

    // One step.
    class RewardItem {
    public:
        explicit RewardItem(Ref<GameObject> top);

        void SetData(const UserMultiRaidEventRewardData::EventRewardSetData& step, Ref<ScrollRect> scroll);
        void SetAcquired(bool isReceived) const;
        Ref<GameObject> TopGO() const { return topGO; }

    private:
        Ref<GameObject> topGO;
        Ref<Animator> animInfo;
        Ref<ImageAssetController> imgBg;
        Ref<TextController> textPoint;
        Ref<GameObject> objGet;
        Ref<GameObject> objItemRoot;
        Ref<GameObject> objItemBase;
        std::vector<MultiRaidRewardItemIcon> itemList;
    };

    void Open(Setting setting);
    bool IsOpen() const { return isOpen; }
    void OnClose();
    void OnAcquire(const std::string& label);
    // Static, so it needs no open window: it works from the reward data alone and takes that as
    // const.
    static void TakeReceivedSteps(const UserMultiRaidEventRewardData& rewards);

    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BuildList();
    void ShowSteps();
    void FillStep(int index, const Ref<GameObject>& row);
    RewardItem& ItemOf(const Ref<GameObject>& row);
    void ScrollToFirstNotReceived() const;
    Task Opening();
    Task CoroutineAcquire();

    Ref<Animator> topAnim;
    Ref<CanvasGroup> topCanGroup;
    Ref<TextController> textTitle;
    Ref<TextController> texDescription;
    std::unique_ptr<RewardButton> btnRewardGet;
    Ref<TextController> ruikei;
    Ref<ButtonController> closeBtn;
    Ref<UIScrollSet> scrollSet;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> scrollObj;
    // The items sit behind pointers so that a RewardItem& handed out earlier, as ItemOf returns,
    // stays valid when the vector grows and moves its elements.
    std::vector<std::unique_ptr<RewardItem>> scrollItemList;
    RecordList<UserMultiRaidEventRewardData::EventRewardSetData> itemDataList;
    MenuMultiRaidMain* parentMenu = nullptr; // the lobby, which owns this window
    std::shared_ptr<UserMultiRaidEvent> raidData;
    UserMultiRaidEventRewardData* rewardData = nullptr;
    ContactResult contactResult;
    EndCallback endCallBack;
    bool isOpen = false;
    bool isAwake = false;
};

} // namespace VQX::Menu
