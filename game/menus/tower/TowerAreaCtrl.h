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
    void ShowStatus(MissionStatus status) const;

    Ref<ButtonController> btnCtrl;
    Ref<Animator> anim;
};

// The area page: the areas top first, the blank note when the event has none, and the medal exchange.
class MenuTowerMain::AreaCtrl : public BaseCtrl {
public:
    AreaCtrl(Ref<GameObject> page, LabelCallback onArea, LabelCallback onExcItem);

    // The rows are made once, from the event's areas top first; without areas only the blank note shows.
    void SetData(const std::shared_ptr<UserTowerEventData>& event);
    void CreateList(const RecordList<UserTowerAreaData>& areas);
    // Fills the rows again and scrolls to just above the last open area.
    void RefreshList(const RecordList<UserTowerAreaData>& areas);
    void SetTowerMedalNum(int num);
    void Dispose() override;

private:
    LabelCallback callBackOnArea;
    LabelCallback callBackOnExcItem;
    Ref<GameObject> titleGO;
    Ref<GameObject> blankGO;
    Ref<TextController> textBlank;
    Ref<ButtonController> btnExcItem;
    Ref<TextController> textExcItemNum;
    std::vector<std::unique_ptr<AreaItem>> itemList;
};

} // namespace VQX::Menu
