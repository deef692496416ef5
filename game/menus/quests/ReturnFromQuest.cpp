/*
 * Chooses the first menu screen after a quest from what the player's data remembers about where
 * the quest was started. AfterQuest switches on the remembered kind; each known kind gets its
 * list's settings with the quest to pick up, and the screens that lead back to Home. Story,
 * character and daily quests share one screen and differ in list type and way back.
 */
#include "game/menus/quests/ReturnFromQuest.h"

#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/menus/quests/QuestSettings.h"
#include "game/ui/menu/FirstScreen.h"

// After a quest the menus open on the list from which it was started.
namespace VQX::Menu {
namespace {

using GameDefine::EQuestKindType;
using MenuDefine::EMenuType;

FirstScreen StoryList(const UserData& player, QuestStorySelectSettings::MenuType list, EMenuType wayBack)
{
    // The cleared flag is passed on for the main story alone; character and daily lists get false
    // even when SelectQuestTemp() is cleared.
    const bool isMainStory = list == QuestStorySelectSettings::MenuType::MainStory;
    const QuestStorySelectSettings settings{.kindID = player.ReturnMenuQuestKindID(),
                                            .menuType = list,
                                            .pickupQuestDetailID = player.ReturnMenuQuestDetailID(),
                                            .isPickupQuestBeforeClear =
                                                isMainStory && player.SelectQuestTemp().IsClear()};
    // For a daily quest the way back is Home and QuestKindSelect; for story and character quests
    // it is Home and Quest_Move.
    return {EMenuType::QuestStoryDetailSelect, {settings}, {EMenuType::Home, wayBack}};
}

MenuQuestEventCtrlSettings EventSettings(const UserData& player)
{
    // The previous scene decides the start: coming from "Home" takes the transition entry, while
    // another scene, such as a battle, opens the event's top page.
    const bool isFromHome = PreviousScene() == "Home";
    return {.eventMasterID = player.ReturnMenuQuestEventID(),
            .pickupQuestDetailID = player.ReturnMenuQuestDetailID(),
            .startRegistScene =
                isFromHome ? QuestEventSceneName::TransitionFromHome_QuestEvent : QuestEventSceneName::Quest_Event_Top};
}

} // namespace

FirstScreen AfterQuest(const UserData& player)
{
    using enum QuestStorySelectSettings::MenuType;
    const std::vector viaQuestKinds = {EMenuType::Home, EMenuType::QuestKindSelect};

    switch (player.ReturnMenuQuestKindType()) {
    case EQuestKindType::Story:
        return StoryList(player, MainStory, EMenuType::Quest_Move);
    case EQuestKindType::Character:
        return StoryList(player, Character, EMenuType::Quest_Move);
    case EQuestKindType::DailyQuest:
        return StoryList(player, DailyQuest, EMenuType::QuestKindSelect);
    case EQuestKindType::Event:
        return {EMenuType::QuestEvent, {EventSettings(player)}, viaQuestKinds};
    case EQuestKindType::SpecialQuest: {
        const QuestSpecialSelectSettings settings{.kindID = player.ReturnMenuQuestKindID(),
                                                  .pickupQuestDetailID = player.ReturnMenuQuestDetailID()};
        return {EMenuType::QuestSpecialDetailSelect, {settings}, viaQuestKinds};
    }
    // A kind without a list of its own opens NestInvationList with no arguments, so there is a
    // first screen for each value.
    default:
        return {EMenuType::NestInvationList, {}, viaQuestKinds};
    }
}
} // namespace VQX::Menu
