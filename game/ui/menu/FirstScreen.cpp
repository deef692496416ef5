#include "game/ui/menu/FirstScreen.h"

#include "engine/base/PerRun.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/menus/quests/QuestSettings.h"

namespace VQX::Menu {
namespace {

using GameDefine::EQuestKindType;
using MenuDefine::EMenuType;

struct Memory {
    std::string _previousScene;
    std::optional<EMenuType> overriddenType;
};

PerRun<Memory> memory;

FirstScreen StoryList(const UserData& player, QuestStorySelectSettings::MenuType list, EMenuType wayBack)
{
    const bool isMainStory = list == QuestStorySelectSettings::MenuType::MainStory;
    const QuestStorySelectSettings settings{.kindID = player.ReturnMenuQuestKindID(),
                                            .menuType = list,
                                            .pickupQuestDetailID = player.ReturnMenuQuestDetailID(),
                                            .isPickupQuestBeforeClear =
                                                isMainStory && player.SelectQuestTemp().IsClear()};
    return {EMenuType::QuestStoryDetailSelect, {settings}, {EMenuType::Home, wayBack}};
}

MenuQuestEventCtrlSettings EventSettings(const UserData& player)
{
    const bool isFromHome = memory->_previousScene == "Home";
    return {.eventMasterID = player.ReturnMenuQuestEventID(),
            .pickupQuestDetailID = player.ReturnMenuQuestDetailID(),
            .startRegistScene =
                isFromHome ? QuestEventSceneName::TransitionFromHome_QuestEvent : QuestEventSceneName::Quest_Event_Top};
}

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
    default:
        return {EMenuType::NestInvationList, {}, viaQuestKinds};
    }
}

} // namespace

void MenuSceneCtrl::Set_PreviousScene(std::string name)
{
    memory->_previousScene = std::move(name);
}

FirstScreen ChooseFirstScreen(EMenuType startMenuType)
{
    const std::optional<EMenuType> overridden = std::exchange(memory->overriddenType, {});
    const UserData& player = GameManager::GetUserData();
    if (!overridden && !player.ReturnMenuQuestDetailID().empty())
        return AfterQuest(player);

    const EMenuType type = overridden.value_or(startMenuType);
    if (type == EMenuType::None || type == EMenuType::Home)
        return {};
    return {.menuType = type, .history = {EMenuType::Home}};
}

void OverrideFirstScreen(EMenuType menuType)
{
    memory->overriddenType = menuType;
}

} // namespace VQX::Menu
