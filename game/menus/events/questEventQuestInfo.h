#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/data/wire/quests/EventRecords.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
class UIItemIcon2;
class UINoticeBalloonItem;
} // namespace VQX

namespace VQX::Menu {

class questEvent;

// The left half of an event's page: its banner, the nest jump, the missions, the points with the point rewards, the
// ranking, what the exchange and the event gacha take, and the event's periods.
class questEventQuestInfo : public Component {
public:
    // Three items, with the button that leads to where they are spent.
    class ItemGroup {
    public:
        class Item {
        public:
            Item() = default;
            explicit Item(Ref<GameObject> top);
            // An id without an item hides it.
            void Set(const std::string& itemMasterID) const;

        private:
            Ref<GameObject> top_GO;
            Ref<UIItemIcon2> icon;
            Ref<TextController> num_Text;
            Ref<TextController> x_Text;
        };

        ItemGroup() = default;
        explicit ItemGroup(Ref<GameObject> top);
        void SetActive(bool isActive) const;
        void SetTitle(const std::string& title) const;
        void ClearAllItem() const;
        // An index past the three does nothing.
        void SetItem(int index, const std::string& itemMasterID) const;
        void RegistScroll(const Ref<Component>& scroll) const;
        const Ref<ButtonController>& Button() const { return button; }

    private:
        Ref<GameObject> top_GO;
        Ref<ButtonController> button;
        std::array<Item, 3> items{};
        std::array<Ref<GameObject>, 3> itemObjects{};
        Ref<TextController> title_Text;
    };

    // The items that the offers take, each once, in the order in which they first come.
    static std::vector<std::string> PaidItems(const std::vector<questEventConnection::itemExchangeList>& offers);

    // Fills the panel, then lets each reward receipt refill the reward button.
    Task set(Ref<questEvent> page);
    void setHousyu();

private:
    void getUIInfo();
    Task setUIAct();
    void SetBanner();
    void SetNestJump();
    void SetMission();
    void SetPoints();
    void SetRanking();
    void SetExchange();
    void SetGacha();
    void SetPeriods();
    void OpenWebPage(const std::string& url, bool isAPIURL);
    Task _openWebPage(std::string url, bool isAPIURL);
    Task _cantNest();

    Ref<questEvent> top;
    Ref<ImageController> banner;
    Ref<ScrollRect> scrollRect;
    ItemGroup exchangeItemGroup;
    ItemGroup gachaItemGroup;
    Ref<GameObject> mamonoLockIcon;
    Ref<GameObject> rankingObj;
    Ref<ButtonController> bannerBtn;
    Ref<ButtonController> mamonoBtn;
    Ref<ButtonController> missionBtn;
    Ref<ButtonController> housyuKakuninBtn;
    Ref<ButtonController> rankingBtn;
    Ref<ButtonController> rankingHosyuBtn;
    Ref<TextController> ruikeiText;
    Ref<TextController> pointText;
    Ref<TextController> housyuKakuninBtnText;
    Ref<TextController> rankText;
    Ref<TextController> rankingText;
    Ref<TextController> rankingBtnText;
    Ref<TextController> rankingDecideTime;
    Ref<TextController> rankingHosyuBtnText;
    Ref<TextController> openingPeriodText;
    Ref<TextController> exchangePeriodText;
    Ref<UINoticeBalloonItem> mission_NoticeBalloonItem;
    Ref<UINoticeBalloonItem> reward_NoticeBalloonItem;
    bool isBound = false;
};

} // namespace VQX::Menu
