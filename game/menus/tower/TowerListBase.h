#pragma once

#include "game/menus/tower/MenuTowerMain.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VQX {
class UIRewardItem;
}

namespace VQX::Menu {

// One row of either list: its object, and the parts that stand under its button's picture.
class MenuTowerMain::BaseListItem {
public:
    explicit BaseListItem(Ref<GameObject> row);
    virtual ~BaseListItem() = default;
    BaseListItem(const BaseListItem&) = delete;
    BaseListItem& operator=(const BaseListItem&) = delete;

    const Ref<GameObject>& TopGO() const { return topGO; }
    // The row's reward, whose icon loader is told the list's scroll view.
    const Ref<UIRewardItem>& RewardItem() const { return rewardItem; }
    // Destroys the row at once.
    virtual void Dispose();

protected:
    Ref<GameObject> Part(std::string_view path) const;
    template <class T>
    Ref<T> PartOf(std::string_view path) const
    {
        const Ref<GameObject> part = Part(path);
        return part ? part->GetComponent<T>() : nullptr;
    }
    // At most one of the three marks, in `MissionStatus` order: none while the row is locked, else the highest it
    // has reached.
    void ShowStatus(bool locked, bool complete, bool clear, bool isNew) const;

    Ref<GameObject> topGO;
    Ref<UIRewardItem> rewardItem;
    std::array<Ref<GameObject>, static_cast<int>(MissionStatus::Num)> statusGO; // in `MissionStatus` order
};

// A page's list: the scroll view, its content and the row template, which is the content's first child; and the
// page's rule button, which hands the rule page's address to its callback.
class MenuTowerMain::BaseCtrl {
public:
    using LabelCallback = std::function<void(const std::string& label)>;

    BaseCtrl(Ref<GameObject> page, std::string_view scrollPath, LabelCallback onRule);
    virtual ~BaseCtrl() = default;
    BaseCtrl(const BaseCtrl&) = delete;
    BaseCtrl& operator=(const BaseCtrl&) = delete;

    const Ref<ScrollRect>& ScrollView() const { return scrollRect; }
    virtual void Dispose() = 0;

protected:
    // Tells the row's reward icon the list's scroll view.
    void ScrollsReward(const BaseListItem& row) const;
    // A new row from the template, active, as the content's last child.
    Ref<GameObject> CloneRow(std::size_t index) const;
    // A button's press hands its label to the callback.
    static void BindPress(const Ref<ButtonController>& button, LabelCallback callback);
    // Disposes every row and empties the list.
    template <class Item>
    static void DisposeRows(std::vector<std::unique_ptr<Item>>& rows)
    {
        for (const auto& row : rows)
            row->Dispose();
        rows.clear();
    }
    // The rule button's words, and the address of the event's rule page as its label.
    void SetRule(const UserTowerEventData& event) const;

    Ref<GameObject> topGO;
    Ref<GameObject> scrollRoot;
    Ref<GameObject> scrollBase;
    Ref<ScrollRect> scrollRect;
    Ref<ButtonController> btnRule;
    LabelCallback callBackOnRule;
};

} // namespace VQX::Menu
