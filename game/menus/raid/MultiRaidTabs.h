#pragma once

#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/records/raid/UserMultiRaidRewards.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class MultiGaugeController;
class TextController;
class TextEx;
class UIIconLoader;
class UINoticeBalloonItem;
class UIRewardItem;
} // namespace VQX

namespace VQX::Menu {

class MenuMultiRaidMain;

// The danger of a raid boss as lit pips over a row of unlit ones. Pips are made as needed and never destroyed.
class MultiRaidDengerRate {
public:
    explicit MultiRaidDengerRate(Ref<GameObject> top);

    void SetData(int lit, int background);

private:
    static void ShowPips(const Ref<GameObject>& root, const Ref<GameObject>& base, std::vector<Ref<GameObject>>& pips,
                         int count);

    Ref<GameObject> topGO;
    Ref<GameObject> objBgRoot;
    Ref<GameObject> objBgItemBase;
    Ref<GameObject> objRoot;
    Ref<GameObject> objItemBase;
    std::vector<Ref<GameObject>> bgItemList;
    std::vector<Ref<GameObject>> itemList;
};

// A place in a raid ranking: a medal for the first three, a numbered plate below them, nothing for none.
class MultiRaidRankingImage {
public:
    static constexpr int MedalRanks = 3;

    explicit MultiRaidRankingImage(Ref<GameObject> top);

    void SetRank(int rank) const;

private:
    Ref<GameObject> topGO;
    Ref<ImageAssetController> imgBg;
    Ref<TextController> textRank;
    Ref<GameObject> objRank;
};

// A reward's icon with its amount, in a raid window's list.
class MultiRaidRewardItemIcon {
public:
    MultiRaidRewardItemIcon(Ref<GameObject> top, Ref<ScrollRect> scroll);

    void Dispose();
    void SetData(const MultiRaidEventRewardData* reward);
    void SetData(const UserMultiRaidQuestData::RewardData* reward);
    Ref<UIIconLoader> Icon() const { return icon; }
    Ref<GameObject> TopGO() const { return topGO; }

private:
    void Show(const std::string& type, const std::string& content, const std::string& option, int num);

    Ref<GameObject> topGO;
    Ref<UIIconLoader> icon;
    Ref<GameObject> objVal;
    Ref<TextController> textVal;
};

// One row of a lobby list, pooled by its tab.
class MultiRaidBaseListItem {
public:
    MultiRaidBaseListItem(Ref<GameObject> top, MenuMultiRaidMain& parent);
    virtual ~MultiRaidBaseListItem() = default;

    virtual void Dispose();
    virtual void SetData(std::shared_ptr<UserMultiRaidQuestData> quest, const UserMultiRaidEvent& raidEvent);
    virtual void Update() {}

    Ref<GameObject> TopGO() const { return topGO; }
    Ref<ButtonController> BtnItem() const { return btnItem; }
    const std::shared_ptr<UserMultiRaidQuestData>& QuestData() const { return questData; }

protected:
    Ref<GameObject> topGO;
    MenuMultiRaidMain* parentMenu; // the lobby owns its tabs and their rows
    Ref<ButtonController> btnItem;
    std::shared_ptr<UserMultiRaidQuestData> questData;
};

// A raid boss on the Quest, Help or Clear tab, with its count-downs.
class MultiRaidQuestListItem : public MultiRaidBaseListItem {
public:
    MultiRaidQuestListItem(Ref<GameObject> top, MenuMultiRaidMain& parent);

    void Dispose() override;
    void SetData(std::shared_ptr<UserMultiRaidQuestData> quest, const UserMultiRaidEvent& raidEvent) override;
    void Update() override;
    void SetEnable(bool isEnabled);

    Ref<ButtonController> BtnDetail() const { return btnDetail; }
    Ref<ButtonController> BtnRelief() const { return btnRelief; }

private:
    struct CountDown {
        Ref<GameObject> box;
        Ref<TextController> text;
        std::string last;
    };

    void ShowCategory(const UserMultiRaidQuestData& quest) const;
    void ShowStamina(const UserMultiRaidQuestData& quest, const UserMultiRaidEvent& raidEvent) const;
    void ShowReliefButton(const UserMultiRaidQuestData& quest) const;
    void ShowHp(const UserMultiRaidQuestData& quest) const;
    void ShowLock(const UserMultiRaidQuestData& quest) const;
    void ShowParticipants(const UserMultiRaidQuestData& quest) const;
    void ShowTimes(const UserMultiRaidQuestData& quest);
    bool IsExpired(const UserMultiRaidQuestData& quest) const;
    void SetExpired();
    // Writes the time left when it changed; false once it has run out.
    static bool Refresh(CountDown& countDown, DateTime end);

    Ref<Animator> categoryAnim;
    Ref<GameObject> objItem;
    Ref<TextController> title;
    std::unique_ptr<MultiRaidDengerRate> dengerRate;
    Ref<TextController> stamina;
    Ref<GameObject> staminaBonusBg;
    Ref<GameObject> staminaBonusBalloon;
    Ref<ButtonController> btnDetail;
    Ref<ButtonController> btnRelief;
    Ref<GameObject> reliefFull;
    Ref<TextController> reliefFullText;
    Ref<ImageAssetController> attribute;
    Ref<TextController> level;
    Ref<TextController> hp;
    Ref<MultiGaugeController> hpGauge;
    Ref<GameObject> newMark;
    Ref<ImageAssetController> newImage;
    Ref<GameObject> clearMark;
    CountDown breakTime;
    CountDown limitedTime;
    CountDown periodTime;
    Ref<GameObject> lock;
    Ref<GameObject> openLock;
    Ref<GameObject> users;
    Ref<TextEx> usersNow;
    Ref<TextEx> usersMax;
};

// A story chapter on the Story tab, with its first-clear reward.
class MultiRaidStoryListItem : public MultiRaidBaseListItem {
public:
    MultiRaidStoryListItem(Ref<GameObject> top, MenuMultiRaidMain& parent);

    void Dispose() override;
    void SetData(std::shared_ptr<UserMultiRaidQuestData> quest, const UserMultiRaidEvent& raidEvent) override;

private:
    Ref<TextController> title;
    Ref<UIRewardItem> reward;
    Ref<GameObject> newMark;
    Ref<GameObject> lock;
    Ref<GameObject> openLock;
};

// One tab of the lobby: its button with the new mark and badge, its page, and the pool of its rows, which only grows.
class MultiRaidTabCtrl {
public:
    MultiRaidTabCtrl(int tab, Ref<GameObject> button, Ref<GameObject> page, MenuMultiRaidMain& parent);

    Ref<ButtonController> Button() const { return btnCtrl; }
    Ref<ScrollRect> Scroll() const { return scrollRect; }
    void SetEnable(bool isEnabled);
    void CreateItem(int count);
    void SetData(const RecordList<UserMultiRaidQuestData>& quests, bool isShowOver);
    void SetTabInfo(const RecordList<UserMultiRaidQuestData>& quests, bool isShowOver);
    RecordList<UserMultiRaidQuestData> GetQuestDataList() const;
    int GetShowItemNum() const;
    void Update();
    const std::vector<std::unique_ptr<MultiRaidBaseListItem>>& Items() const { return itemList; }

    ButtonController::PushCallback callBackOnItem;
    ButtonController::PushCallback callBackOnDetail;
    ButtonController::PushCallback callBackOnRelief;

private:
    bool IsStory() const;
    bool IsHelp() const;
    bool IsClear() const;
    void ScrollToFirstPlayable(const RecordList<UserMultiRaidQuestData>& quests) const;

    int tab;
    Ref<GameObject> btnGO;
    Ref<ButtonController> btnCtrl;
    Ref<GameObject> objNew;
    Ref<UINoticeBalloonItem> noticeBtn;
    Ref<GameObject> pageGO;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> scrollItemGO;
    std::vector<std::unique_ptr<MultiRaidBaseListItem>> itemList;
    MenuMultiRaidMain* parentMenu;
};

// The stamina that a quest's row shows: none for a help request not yet joined; under a campaign the first rate's
// campaign rule, never below 1. An event without rates reduces nothing.
int ShownRaidStamina(const UserMultiRaidQuestData& quest, const UserMultiRaidEvent& raidEvent);

} // namespace VQX::Menu
