#pragma once

#include "game/menus/tower/TowerListBase.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class RectTransformGroup;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// One area of the area page: its name, subtitle, completed floors, marks, and its lock with the condition.
class MenuTowerMain::AreaItem : public BaseListItem {
public:
    enum class AreaItemType { Normal, NormalLock };
    static constexpr std::array<const char*, 2> areaItemTypeAnimHash = {"Area_List", "Area_List_Lock"};

    explicit AreaItem(Ref<GameObject> row);
    void SetData(const std::shared_ptr<UserTowerAreaData>& area);
    const Ref<ButtonController>& Button() const { return btnCtrl; }

private:
    Ref<ButtonController> btnCtrl;
    Ref<Animator> anim;
    Ref<TextController> textTitle;
    Ref<TextController> textSymbol;
    Ref<TextController> textMissionClearTitle;
    Ref<RectTransformGroup> textMissionClearNum;
    Ref<GameObject> lockGO;
    Ref<TextController> textLock;
};

// The area page: the event's period, the areas top first, the blank note when the event has none, and the medal
// exchange.
class MenuTowerMain::AreaCtrl : public BaseCtrl {
public:
    AreaCtrl(Ref<GameObject> page, LabelCallback onArea, LabelCallback onExcItem, LabelCallback onRule);

    // The rows are made once, from the event's areas top first; without areas only the blank note and the exchange
    // period show.
    void SetData(const std::shared_ptr<UserTowerEventData>& event);
    void CreateList(const RecordList<UserTowerAreaData>& areas);
    // Fills the rows again and scrolls to just above the last open area.
    void RefreshList(const RecordList<UserTowerAreaData>& areas);
    void SetTowerMedalNum(int num);
    void Dispose() override;

private:
    LabelCallback callBackOnArea;
    LabelCallback callBackOnExcItem;
    void SetExchange(const UserTowerEventData& event) const;
    void SetPeriod(const UserTowerEventData& event, bool hasAreas) const;

    Ref<GameObject> titleGO;
    Ref<TextController> textTitle;
    Ref<TextController> textTimePeriod;
    Ref<GameObject> blankBgGO;
    Ref<TextController> textBlank;
    Ref<ButtonController> btnExcItem; // only where the page has one
    Ref<TextController> textExcItemStr;
    Ref<TextController> textExcItemNum;
    Ref<ImageAssetController> imgExcItemIcon;
    std::vector<std::unique_ptr<AreaItem>> itemList;
};

} // namespace VQX::Menu
