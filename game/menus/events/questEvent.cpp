/*
 * Builds an event's page and brings it into view once its data is there. OnCreate attaches the two
 * panels and holds the window hidden; StartUp then takes the selected event from the parent
 * controller, loads the reward window, refreshes the rewards, fills the panels and plays the
 * opening. If the reward window fails to load, the page asks for the title; if the refresh fails,
 * it gives way to the event list.
 */
#include "game/menus/events/questEvent.h"

#include "engine/animation/Animator.h"
#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/menus/events/questEventQuestDetail.h"
#include "game/menus/events/questEventQuestInfo.h"
#include "game/menus/events/questEventRewardWindow.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

VQX_COMPONENT(questEvent, "VQX.Menu.questEvent");

namespace {

constexpr const char* BasePath = "anchor_main/anim_main/Asset_QuestBase/Img_Window001";
// Ten below the system windows' order, so that those still draw above the reward window.
constexpr int RewardWindowOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW - 10;

} // namespace

void questEvent::OnCreate()
{
    MenuScene::OnCreate();
    rootObj = Find("anchor_main");
    questInfoObj = Find(std::string(BasePath) + "/Event_BG");
    questDetailObj = Find(std::string(BasePath) + "/Quest_BG");
    qInfo = questInfoObj->AddComponent<questEventQuestInfo>();
    qDetail = questDetailObj->AddComponent<questEventQuestDetail>();
    top_Anim = rootObj->Find<Animator>("anim_main");
    Entrance::HoldIn(top_Anim, Entrance::WindowHidden);
}

Task questEvent::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    // The page must be a child of a questEventMenuController, as `qCon` is used from here on
    // without a test.
    qCon = ParentNode().As<questEventMenuController>();
    ev = qCon->SelectEvent();
    evDetail = qCon->SelectEventDetail();

    Outcome<bool> loaded;
    co_await LoadRewardWindow(loaded);
    if (!loaded.ValueOr(false)) {
        ctrl->RequestReturnTitle();
        co_return;
    }
    Outcome<bool> refreshed;
    qCon->kousinReward(ev ? ev->event_master_id : std::string(), refreshed.Setter());
    // `kousinReward` is not awaited itself; it reports through the setter, so the task polls the
    // shared outcome. Only after this wait may `refreshed` be dereferenced.
    co_await WaitUntil([refreshed] { return refreshed.IsDone(); });
    if (!*refreshed) {
        GiveWayToTheList();
        co_return;
    }
    // Both panels are filled before the opening plays, so the window does not come in empty.
    co_await qInfo->set(this);
    qDetail->set(this);
    Entrance::Play(top_Anim, Entrance::WindowOpening);
    qCon->sceneChangeComp();
}

Task questEvent::LoadRewardWindow(Outcome<bool> loaded)
{
    LoadChildMenusSettings settings{.isLoadingEventSystemDisable = false};
    settings.AddRequest({.assetName = "Floating_EventReward",
                         .bundleName = "menu/quest_event/scene-ui-quest_event",
                         .addComponentType = SceneNodeType::Of<questEventRewardWindow>(),
                         .addComponentObjectName = "Canvas_Floating_EventReward",
                         .sortOrder = RewardWindowOrder,
                         .isLoadedNonActive = true});
    Outcome<ContactResult> failure;
    co_await LoadChildMenus(std::move(settings), failure.Setter());
    rewardWindow = ChildMenu<questEventRewardWindow>();
    // An unset `failure` means no error was reported, yet the window must also exist among the
    // children. `loaded` is a copy that shares its state with the one StartUp reads.
    loaded.Set(!(failure && failure->IsError()) && rewardWindow);
}

void questEvent::GiveWayToTheList()
{
    // A return to the title that is already requested takes precedence over the change to the
    // list.
    if (ctrl->IsRequestReturnTitle())
        return;
    qCon->sceneChangeComp();
    qCon->sceneChangeAfterCurrent(QuestEventSceneName::Quest_Event_Top);
}

// The page's own touches are off while the window is open; the window's own are its.
Task questEvent::OpenEventRewardWindow_Coroutine()
{
    SetRaycastEnable(false, false, true);
    rewardWindow->Open({.eventController = qCon});
    // The wait also ends when the window itself is gone, so the page's touches come back in that
    // case too.
    co_await WaitWhile([window = rewardWindow] { return window && window->IsOpen(); });
    SetRaycastEnable(true, false, true);
}

} // namespace VQX::Menu
