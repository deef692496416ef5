#pragma once

#include "engine/base/Outcome.h"
#include "game/data/wire/quests/EventRecords.h"
#include "game/ui/menu/MenuScene.h"

#include <optional>

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX::Menu {

class questEventMenuController;
class questEventQuestDetail;
class questEventQuestInfo;
class questEventRewardWindow;

// An event's page: its information panel on the left, its quests by group on the right, and its point-reward window,
// loaded hidden with the page.
class questEvent : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task OpenEventRewardWindow_Coroutine();

    Ref<questEventMenuController> QuestController() const { return qCon; }
    const std::optional<questEventConnection::responceEvent>& Event() const { return ev; }
    const std::optional<questEventConnection::responceEventDetail>& EventDetail() const { return evDetail; }
    Ref<questEventRewardWindow> RewardWindow() const { return rewardWindow; }

protected:
    void OnCreate() override;

private:
    Task LoadRewardWindow(Outcome<bool> loaded);
    // With the player's choice to stay after a failed refresh, the page reports ready and gives way to the list.
    void GiveWayToTheList();

    Ref<questEventMenuController> qCon;
    std::optional<questEventConnection::responceEvent> ev;
    std::optional<questEventConnection::responceEventDetail> evDetail;
    Ref<GameObject> rootObj;
    Ref<GameObject> questInfoObj;
    Ref<GameObject> questDetailObj;
    Ref<questEventQuestInfo> qInfo;
    Ref<questEventQuestDetail> qDetail;
    Ref<questEventRewardWindow> rewardWindow;
    Ref<Animator> top_Anim;
};

} // namespace VQX::Menu
