#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class UserQuestDetailData;
} // namespace VQX

namespace VQX::Menu {

class MenuQuestDetailWindow;

// The tower: the areas of the running tower event on one page, the floors of one area on the other. A floor is
// played with training points; one without a battle is reported at once and goes on to its story.
class MenuTowerMain : public MenuScene {
public:
    enum class Page { Area, Floor, Num, None };
    enum class PageAnimType { AreaIn, AreaOut, FloorIn, FloorOut, FloorPageIn, FloorPageOut };
    // The start argument of the home button; it carries nothing.
    struct Setting {};

    static constexpr int AreaButtonNum = 6;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Page NowPage() const { return nowPage; }
    const UserTowerSack& TowerSack() const { return towerSack; }
    const std::string& SelectAreaId() const { return selectAreaId; }
    int GetTowerMedalNum() const;

    // The handlers of the rows and buttons; each does nothing while the menu root is busy.
    void OnArea(const std::string& layerId);
    void OnMiniArea(const std::string& layerId);
    void OnFloor(const std::string& floorId);
    void OnBack();

protected:
    void OnCreate() override;

private:
    // The parts of one row of either list.
    struct Row {
        Ref<GameObject> topGO;
        Ref<ButtonController> button;
    };

    Task FetchTower(Outcome<ContactResult> result);
    void LeaveAfterFailedFetch(const ContactResult& result);
    Task ShowOpening();
    void SetPage(Page page);
    Task ChangePage(Page page, bool isFast = false);
    Task PlayPageAnim(PageAnimType type);
    Task ChangeList(std::string layerId);
    void ShowPage(Page page);
    void FillHeader();
    void FillAreaPage();
    void FillFloorPage(const std::shared_ptr<UserTowerFloorData>& progress,
                       const std::shared_ptr<UserTowerFloorData>& focus);
    void FillAreaRow(const Row& row, const UserTowerAreaData& area);
    void FillFloorRow(const Row& row, const UserTowerFloorData& floor);
    void FillAreaButtons();
    static void ShowClassBackground(const Row& row, int classType);
    static void ShowEnemyAttributes(const Row& row, const UserQuestDetailData& quest);
    void ShowMissionMarks(const Row& row, const UserTowerFloorData& floor, bool withoutBattle);
    void ScrollToFloor(const RecordList<UserTowerFloorData>& floors,
                       const std::shared_ptr<UserTowerFloorData>& focus) const;
    void ScrollToLastOpenArea(const RecordList<UserTowerAreaData>& areas) const;
    void PlaceClimber(const std::string& floorId);
    void ShowClimberJoy(bool joyful);
    void ShowClimberPicture(const Row& row, NestInvDefine::EMiniCharImageType type) const;
    Task CelebrateClimb(std::string latestFloorId, bool staysPut);
    void JumpClimberUp() const;
    Task TurnClimber(bool joyful);
    Ref<RectTransform> ShownClimber() const;
    Row& RowAt(std::vector<Row>& rows, const Ref<GameObject>& base, std::size_t index,
               void (MenuTowerMain::*handler)(const std::string&));
    bool IsShortOfPoints(const UserTowerFloorData& floor) const;
    Task OpenDetail(std::shared_ptr<UserTowerFloorData> floor);
    Task OpenQuest(std::string floorId);
    Task PlayWithoutBattle();
    void RequestParty(const std::shared_ptr<UserTowerFloorData>& floor);
    Task ShowTrainingLack();
    Task OpenRule();
    void OnItemChange();
    bool TakesInput() const;

    Ref<Animator> pageAnim;
    Ref<GameObject> areaPage;
    Ref<GameObject> floorPage;
    Ref<GameObject> areaRowBase;
    Ref<GameObject> floorRowBase;
    Ref<TextController> blankText;
    Ref<TextController> periodText;
    Ref<TextController> pointText;
    Ref<TextController> medalText;
    Ref<TextController> floorTitleText;
    Ref<ScrollRect> areaScroll;
    Ref<ScrollRect> floorScroll;
    std::array<Ref<ButtonController>, AreaButtonNum> areaButtons{};
    std::vector<Row> areaRows;
    std::vector<Row> floorRows;
    Ref<MenuQuestDetailWindow> detailWindow;

    Page nowPage = Page::None;
    Page oldPage = Page::None;
    std::string selectAreaId;
    bool detailFollowUp = false; // the detail window's start button was pressed
    bool isSoundBankRegistered = false;
    std::string climberId; // the character whose pictures climb the floors
    UserTowerSack towerSack;
};

} // namespace VQX::Menu
