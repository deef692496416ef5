#pragma once

#include "game/Prelude.h"

#include "game/core/define/MenuType.h"
#include "game/ui/scenes/SceneArgs.h"

#include <optional>
#include <string>
#include <vector>

// The start arguments of the quest screens.
namespace VQX::Menu {

struct QuestStorySelectSettings {
    enum class MenuType { MainStory, Character, DailyQuest };

    std::string kindID;
    MenuType menuType = MenuType::MainStory;
    std::string pickupQuestDetailID;       // the quest to select and scroll to
    bool isPickupQuestBeforeClear = false; // it had been cleared before the play that led back here
};

struct QuestSpecialSelectSettings {
    std::string kindID;
    std::string pickupQuestDetailID;
};

// For developers: the start arguments of a quest list from words, "KIND [story|character|daily]", or of the event
// screen, "EVENT [ranking-reward]"; none for another menu type or for words that name no list.
std::optional<SceneArgs> QuestListArgumentsOf(MenuDefine::EMenuType type, const std::vector<std::string>& words);

// The sub-screens of the event screen.
enum class QuestEventSceneName {
    Inv = -1,
    Quest_Event_Top,
    Quest_Event,
    Quest_Event_RankingData,
    Floating_RankingReward,
    Quest_Event_Detail,
    TransitionFromHome_QuestEvent,
    TransitionFromHome_Home,
};

struct MenuQuestEventCtrlSettings {
    std::string eventMasterID;
    std::string pickupQuestDetailID;
    // Only TransitionFromHome_QuestEvent changes where the screen starts; for developers, Floating_RankingReward opens
    // the event's page and that window over it, which nothing else opens.
    QuestEventSceneName startRegistScene = QuestEventSceneName::Quest_Event_Top;
};

} // namespace VQX::Menu
