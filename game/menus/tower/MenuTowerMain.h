#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class UserQuestDetailData;
class UserTowerAreaData;
class UserTowerEventData;
class UserTowerFloorData;
} // namespace VQX

namespace VQX::ResourceUtil {
class ResourceLoader;
}

namespace VQX::Menu {

class MenuQuestDetailWindow;
class MenuTowerCtrl;

// The tower: the areas of the running tower event on one page, the floors of one area on the other. A floor is
// played with training points; one without a battle is reported at once and goes on to its story.
class MenuTowerMain : public MenuScene {
public:
    enum class Page { Area, Floor, Num, None };
    enum class PageAnimType { AreaIn, AreaOut, FloorIn, FloorOut, FloorPageIn, FloorPageOut };
    // The page animator's states, in `PageAnimType` order.
    static constexpr std::array<const char*, 6> pageAnimTypeAnimHash = {"TOWER_AREA_IN",       "TOWER_AREA_OUT",
                                                                        "TOWER_FLOOR_IN",      "TOWER_FLOOR_OUT",
                                                                        "TOWER_FLOOR_PAGE_IN", "TOWER_FLOOR_PAGE_OUT"};
    // The order of a row's three status marks.
    enum class MissionStatus { None = -1, New, Clear, Complete, Num };
    // The start argument of the home button; it carries nothing.
    struct Setting {};

    // Text-bank ids of the screen's texts.
    static constexpr const char* TOWER_EVENT_PERIOD_ID = "TOWER_EVENT_PERIOD";
    static constexpr const char* TOWER_EXCHANGE_PERIOD_ID = "TOWER_EXCHANGE_PERIOD";
    static constexpr const char* TOWER_COMPLETE_NUM_STR_ID = "TOWER_COMPLETE_NUM_STR";
    static constexpr const char* TOWER_DLG_TRAINING_LACK_TITLE_ID = "TOWER_DLG_TRAINING_LACK_TITLE";
    static constexpr const char* TOWER_DLG_TRAINING_LACK_STR_ID = "TOWER_DLG_TRAINING_LACK_STR";
    static constexpr const char* TOWER_BLANK_STR_ID = "BLANK_TOWER_SEASON";
    static constexpr const char* TOWER_BTN_RULE_ID = "TOWER_BTN_RULE";
    static constexpr const char* TOWER_AREA_LIST_TITLE_ID = "TOWER_AREA_LIST_TITLE";
    static constexpr const char* TOWER_FLOOR_LIST_TITLE_ID = "TOWER_FLOOR_LIST_TITLE";
    static constexpr const char* TOWER_HAS_TRAINING_PT_STR_ID = "TOWER_HAS_TRAINING_PT_STR";
    static constexpr const char* TOWER_TO_EXCHANGE_STR_ID = "TOWER_TO_EXCHANGE_STR";

    // The two lists and their rows (TowerAreaCtrl.h, TowerFloorCtrl.h).
    class BaseCtrl;
    class BaseListItem;
    class AreaCtrl;
    class AreaItem;
    class FloorCtrl;
    class FloorItem;
    class MiniAreaItem;
    class AttributeCtrl;
    class ProgressChara;

    MenuTowerMain();
    ~MenuTowerMain() override;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Page NowPage() const { return nowPage; }
    const UserTowerSack& TowerSack() const { return towerSack; }
    const std::string& SelectAreaId() const { return selectAreaId; }
    int GetTowerMedalNum() const;
    FloorCtrl* Floors() const { return floorCtrl.get(); }

    // The handlers of the rows and buttons; each does nothing while the menu root is busy.
    void OnArea(const std::string& layerId);
    void OnMiniArea(const std::string& layerId);
    void OnFloor(const std::string& floorId);
    void OnDetail(const std::string& floorId);
    void OnRule(const std::string& url);
    void OnItemChange(const std::string& groupId);
    void OnBack();
    void PlaySE_Jump();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void RequestReturnTitle();
    Task FetchTower(Outcome<ContactResult> result);
    Task LoadClimber(Outcome<ContactResult> result);
    void LeaveAfterFailure(const ContactResult& result);
    Task ShowOpening();
    void SetPage(Page page);
    Task ChangePage(Page page, bool isFast = false);
    Task PlayPageAnim(PageAnimType type);
    Task ChangeList(std::string layerId);
    void HoldOutOfSight(Page page) const;
    const Ref<GameObject>& PageObject(Page page) const;
    // Shows the page alone.
    void ShowPage(Page page);
    void FillPage(Page page);
    void FillAreaPage();
    void FillFloorPage();
    Task CelebrateClimb(std::shared_ptr<UserTowerFloorData> latest, bool staysPut);
    bool IsShortOfPoints(const UserTowerFloorData& floor) const;
    Task OpenDetail(std::shared_ptr<UserTowerFloorData> floor);
    Task OpenQuest(std::string floorId);
    Task PlayWithoutBattle();
    void RequestParty(const std::shared_ptr<UserTowerFloorData>& floor);
    Task ShowTrainingLack();
    Task OpenRule(std::string url);
    bool TakesInput() const;

    Ref<Animator> pageAnim;
    Ref<GameObject> areaPage;
    Ref<GameObject> floorPage;
    std::unique_ptr<AreaCtrl> areaCtrl;
    std::unique_ptr<FloorCtrl> floorCtrl;
    Ref<MenuTowerCtrl> twrCtrl; // the host that loaded this screen
    Ref<MenuQuestDetailWindow> detailWindow;
    std::unique_ptr<ResourceUtil::ResourceLoader> resLoader; // the climber's pictures

    Page nowPage = Page::None;
    Page oldPage = Page::None;
    std::string selectAreaId;
    bool detailFollowUp = false; // the detail window's start button was pressed
    bool isSoundBankRegistered = false;
    bool goHome = false; // a failed fetch leaves once the menu root is idle
    UserTowerSack towerSack;
};

} // namespace VQX::Menu
