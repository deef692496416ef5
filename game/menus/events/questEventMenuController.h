#pragma once

#include "engine/base/Outcome.h"
#include "game/data/wire/quests/EventRecords.h"
#include "game/menus/events/QuestEventConnection.h"
#include "game/menus/quests/QuestSettings.h"
#include "game/ui/menu/MenuScene.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace VQX::Menu {

class questEventMenuController;

// Switches the event screen's sub-screens, one at a time: the pages replace one another, and a window is shown over
// the page, which stays loaded under it. A switch asked for while one runs is dropped.
class questEventScene {
public:
    using name = QuestEventSceneName;

    // `closeSound` plays when a page comes back from under a window.
    Task change(name kind, Ref<questEventMenuController> parent, bool closeSound);
    void changeComp() { sceneChangeComp = true; }

    name nowSceneName = name::Inv;
    Ref<MenuScene> nowScene;
    Ref<MenuScene> oldScene;
    bool nowWindow = false;
    bool sceneChangeComp = false;
    bool nowSceneChange = false;

private:
    struct Row;

    Task sceneChange(Ref<questEventMenuController> parent, Row row, bool closeSound);
    Task LeaveShown(Ref<questEventMenuController> parent, bool forWindow);
    Task LoadAndOpen(Ref<questEventMenuController> parent, Row row, Outcome<bool> shown);
    Task openQuestDetail(Ref<questEventMenuController> parent, Row row);
    static void SetBackButton(const Ref<questEventMenuController>& parent, name kind);
};

// The event screen: the running events with their details, point rewards and rankings, the player's choice of event,
// quest group and quest, and one sub-screen at a time: the list, an event's page, its ranking or a quest's detail.
class questEventMenuController : public MenuScene {
public:
    using MenuQuestEventCtrlSettings = Menu::MenuQuestEventCtrlSettings;
    using responceEvent = questEventConnection::responceEvent;
    using responceEventDetail = questEventConnection::responceEventDetail;
    using eventReward = questEventConnection::eventReward;
    using ResponseUserRanking = questEventConnection::ResponseUserRanking;
    using Done = std::function<void(bool)>;

    Task StartUp(SceneArgs arguments) override;
    Task OnPostClose() override;

    // Sub-screens call these.
    void sceneChange(questEventScene::name kind);
    void sceneChangeComp() { scene.changeComp(); }
    void Set_nowSceneChange(bool running) { scene.nowSceneChange = running; }
    questEventScene& Scene() { return scene; }

    const std::vector<responceEvent>& getEventList() const { return eventList; }
    std::optional<responceEvent> findEventData(const std::string& eventId) const;
    std::optional<responceEventDetail> findEventDetailData(const std::string& eventId) const;
    void setSelectEvent(const std::string& eventId) { selectEvent = findEventData(eventId); }
    void setSelectEventDetail(const std::string& eventId) { selectEventDetail = findEventDetailData(eventId); }
    // The rewards that the points have reached and that have not been received.
    int nokoriHosyuSuu(const std::string& eventId) const;

    void kousinEventDetail(const std::string& eventId, Done callback);
    void kousinReward(const std::string& eventId, Done callback);
    void kousinRewardAll(Done callback);
    void kousinRanking(const std::string& eventId, Done callback);
    // Receives the rewards reached, and reads the steps and the detail again: the marks are the server's.
    void rewardUketori(const std::string& eventId, Done callback);
    const std::vector<eventReward>* getReward(const std::string& eventId) const;
    const ResponseUserRanking* getRanking(const std::string& eventId) const;
    void addRewardAct(std::function<void()> action) { getRewardAct.push_back(std::move(action)); }
    void resetRewardAct() { getRewardAct.clear(); }

    static MenuQuestEventCtrlSettings getArg(const SceneArgs& arguments);
    void setSelectDatas(const std::string& eventId, const std::string& questDetailId);

    const std::optional<responceEvent>& SelectEvent() const { return selectEvent; }
    void SetSelectEvent(std::optional<responceEvent> event) { selectEvent = std::move(event); }
    const std::optional<responceEventDetail>& SelectEventDetail() const { return selectEventDetail; }
    void SetSelectEventDetail(std::optional<responceEventDetail> detail) { selectEventDetail = std::move(detail); }
    const std::optional<ResponseQuestGroupData>& SelectQuestGroup() const { return selectQuestGroup; }
    void SetSelectQuestGroup(std::optional<ResponseQuestGroupData> group) { selectQuestGroup = std::move(group); }
    const std::optional<ResponseQuestDetailData>& SelectQuestDetail() const { return selectQuestDetail; }
    void SetSelectQuestDetail(std::optional<ResponseQuestDetailData> quest) { selectQuestDetail = std::move(quest); }

    // Leaves the screen as its back button does before the first switch: back in the history, or home.
    void LeaveScreen();

    // For a sub-screen whose start-up failed with the player's choice to stay: once the running switch has ended,
    // switches to `kind`, or leaves the screen for `Inv`.
    void sceneChangeAfterCurrent(questEventScene::name kind);

private:
    Task LoadEvents(Outcome<bool> loaded);
    Task ShowBackground();
    questEventScene::name FirstScene(const MenuQuestEventCtrlSettings& settings) const;
    Task _sceneChangeAfterCurrent(questEventScene::name kind);
    Task LeaveOnceAtRest();
    Task _kousinEventDetail(std::string eventId, Done callback);
    Task _kousinReward(std::string eventId, Done callback);
    Task _kousinRewardAll(Done callback);
    Task _kousinRanking(std::string eventId, Done callback);
    Task _rewardUketori(std::string eventId, Done callback);

    questEventScene scene;
    std::vector<responceEvent> eventList;
    std::map<std::string, std::optional<responceEventDetail>> eventDetailList;
    std::optional<responceEvent> selectEvent;
    std::optional<responceEventDetail> selectEventDetail;
    std::optional<ResponseQuestGroupData> selectQuestGroup;
    std::optional<ResponseQuestDetailData> selectQuestDetail;
    std::map<std::string, std::optional<std::vector<eventReward>>> rewardList;
    std::map<std::string, ResponseUserRanking> rankingList;
    std::vector<std::function<void()>> getRewardAct;
};

} // namespace VQX::Menu
