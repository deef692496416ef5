#pragma once

#include "engine/base/Outcome.h"
#include "engine/scene/Task.h"
#include "game/core/define/MenuType.h"
#include "game/ui/scenes/RootChange.h"

namespace VQX::Adv {

// Where the game goes when a story has ended.
struct StoryRoute {
    std::string rootTag = RootTag::Menu;
    MenuDefine::EMenuType startMenuType = MenuDefine::EMenuType::None;
    // For another story.
    SceneArgs storyArguments;
};

// The story that is due in the selected quest, tower floor or raid; empty when there is none.
std::string SelectedQuestScriptID();

// Reports that this story is over, and follows the progress that the report leaves.
Task ReportQuestStory(Outcome<StoryRoute> route);

// After a story of the library: its second half, if it has one, or else back there.
StoryRoute RouteAfterEpisode(const std::string& nextScriptName);

} // namespace VQX::Adv
