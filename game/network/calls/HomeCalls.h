#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/menus/NewsRecords.h"
#include "game/data/wire/menus/StoryRecords.h"

// The home screen's stories and review prompt, the movies, and skipping the tutorial. The caller reads the reply.
namespace VQX::GameManager {

Task GetHomeAdventureData(DelegateContactEnd callback = {});
// These two tell the server which stories have been seen.
Task PutHomeAdventure(RequestHomeAdventure request, DelegateContactEnd callback = {});
Task PutForcedAdventure(RequestForcedAdventure request, DelegateContactEnd callback = {});
Task ReviewInduction(int reviewInduction, DelegateContactEnd callback = {});

Task GetMovieTitleList(DelegateContactEnd callback = {});
Task GetMovieCookie(DelegateContactEnd callback = {});
Task PutMovieStart(HttpDefine::RequestMovieStart request, DelegateContactEnd callback = {});

Task GetTutorialSkip(DelegateContactEnd callback = {});

} // namespace VQX::GameManager
