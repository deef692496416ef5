#pragma once

#include "game/menus/tower/TowerAttributeCtrl.h"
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

// One floor of the floor page: storey, name, class, type, enemies, cost, missions, and its look by boss and lock.
class MenuTowerMain::FloorItem : public BaseListItem {
public:
    enum class FloorItemType { Normal, MBoss, LBoss, NormalLock, MBossLock, LBossLock };
    static constexpr std::array<const char*, 6> floorItemTypeAnimHash = {
        "Area_Floor_Normal", "Area_Floor_M_Boss_Normal", "Area_Floor_L_Boss_Normal",
        "Area_Floor_Lock",   "Area_Floor_M_Boss_Lock",   "Area_Floor_L_Boss_Lock"};
    static constexpr int MBossColor = 10;
    static constexpr int LBossColor = 11;
    static constexpr int MissionMarkNum = 3;

    explicit FloorItem(Ref<GameObject> row);
    // The last floor of the event has no stairs above it.
    void SetData(const std::shared_ptr<UserTowerFloorData>& floor, bool isLastFloor);
    void Forget() { floorData.reset(); }
    const std::shared_ptr<UserTowerFloorData>& FloorData() const { return floorData; }
    const Ref<ButtonController>& Button() const { return btnCtrl; }
    // The row's detail button: made and labelled with its floor, but always hidden.
    const Ref<ButtonController>& DetailButton() const { return btnDetail; }
    static FloorItemType TypeOf(const UserTowerFloorData& floor);
    void Dispose() override;

private:
    void ShowClass(const UserTowerFloorData& floor) const;
    void ShowType(const UserTowerFloorData& floor) const;
    void ShowEnemies(const UserTowerFloorData& floor) const;
    void ShowMissions(const UserTowerFloorData& floor, bool withoutBattle) const;

    Ref<ButtonController> btnCtrl;
    Ref<ButtonController> btnDetail;
    Ref<Animator> anim;
    Ref<TextController> textTitle;
    Ref<TextController> textStorey;
    Ref<TextController> textCost;
    Ref<GameObject> lockGO;
    Ref<GameObject> missionSymbolGO;
    std::array<Ref<GameObject>, MissionMarkNum> missionSymbolList; // each lit once its mission is complete
    Ref<GameObject> noBattleGO;
    Ref<GameObject> imgStairs;
    Ref<GameObject> imgBoss;
    // The optional groups, each used only where the row has it.
    Ref<GameObject> classGO;
    Ref<ImageAssetController> imgClassBG;
    Ref<TextController> textClass;
    Ref<GameObject> classEmptyGO;
    Ref<GameObject> typeGO;
    Ref<TextController> textType;
    Ref<GameObject> enemyAttriGO;
    std::unique_ptr<AttributeCtrl> attributeCtrl;
    std::shared_ptr<UserTowerFloorData> floorData;
};

// One of the floor page's six area buttons.
class MenuTowerMain::MiniAreaItem {
public:
    enum class MiniAreaType { Normal, Select, Lock };
    // The shown area is the one lit; the others stand in shadow.
    static constexpr std::array<const char*, 3> miniAreaTypeAnimHash = {"Floor_Button_Shadow", "Floor_Button_Normal",
                                                                        "Floor_Button_Lock"};

    // On the slot object, whose child "anim_Button" is the button.
    explicit MiniAreaItem(Ref<GameObject> slot);
    // Without an area the button is off.
    void SetData(const std::shared_ptr<UserTowerAreaData>& area);
    void SetType(MiniAreaType type);
    MiniAreaType AreaType() const { return areaType; }
    const std::shared_ptr<UserTowerAreaData>& AreaData() const { return areaData; }
    const Ref<ButtonController>& Button() const { return btnCtrl; }
    const Ref<GameObject>& TopGO() const { return topGO; }

private:
    Ref<GameObject> topGO;
    Ref<ButtonController> btnCtrl;
    Ref<Animator> btnAnim;
    MiniAreaType areaType = MiniAreaType::Normal;
    std::shared_ptr<UserTowerAreaData> areaData;
};

// The floor page: the floors of one area top first with its counters, the climber on the progress floor, and the
// area buttons.
class MenuTowerMain::FloorCtrl : public BaseCtrl {
public:
    static constexpr int MiniAreaNum = 6;

    FloorCtrl(Ref<GameObject> page, LabelCallback onFloor, LabelCallback onDetail, LabelCallback onMiniArea,
              LabelCallback onRule);

    void SetMiniChara(std::string characterId, const ResourceUtil::ResourceLoader& loader, float rowHeight);
    // One row and the spacing below it: how far the climber goes up a floor.
    float GetItemHeight() const;
    void SetData(const std::shared_ptr<UserTowerAreaData>& area, const UserTowerEventData& event,
                 const std::shared_ptr<UserTowerFloorData>& progress, const std::shared_ptr<UserTowerFloorData>& focus);
    void SetProgCharaPos(const std::shared_ptr<UserTowerFloorData>& floor);
    void SelectMiniArea(const std::string& layerId);
    ProgressChara& Chara() { return *progChara; }
    const std::shared_ptr<UserTowerAreaData>& AreaData() const { return areaData; }
    const MiniAreaItem& MiniArea(int slot) const { return *miniAreaList[slot]; }
    const std::vector<std::unique_ptr<FloorItem>>& Items() const { return itemList; }
    void Dispose() override;

private:
    void SetCounters(const UserTowerAreaData& area, const UserTowerEventData& event) const;
    void SetListData(const RecordList<UserTowerFloorData>& floors, const std::shared_ptr<UserTowerFloorData>& focus,
                     const UserTowerEventData& event);
    void CreateList(std::size_t count);
    void SetMiniAreas(const RecordList<UserTowerAreaData>& areas);
    void ScrollTo(const RecordList<UserTowerFloorData>& floors, const std::shared_ptr<UserTowerFloorData>& focus) const;
    void RestoreListChara();
    void CharaInList();

    LabelCallback callBackOnFloor;
    LabelCallback callBackOnDetail;
    LabelCallback callBackOnMiniArea;
    Ref<TextController> textArea;
    Ref<TextController> textTitle;
    Ref<TextController> textComplete;
    Ref<RectTransformGroup> textClearVal;
    Ref<TextController> textTraining;
    Ref<RectTransformGroup> textTrainingVal;
    Ref<GameObject> progCharaGO;
    Ref<ProgressChara> progChara;
    std::array<std::unique_ptr<MiniAreaItem>, MiniAreaNum> miniAreaList;
    std::vector<std::unique_ptr<FloorItem>> itemList;
    std::shared_ptr<UserTowerAreaData> areaData;
};

} // namespace VQX::Menu
