#pragma once

#include "engine/scene/Task.h"
#include "game/core/define/QuestTypes.h"
#include "game/core/run/ContactResult.h"

namespace VQX {
class UserPartyData;
}

// Reporting each step of the selected tower floor or raid quest. `StartQuest` opens the run and goes on to its first
// step; `StartBtl` also prepares the battle; the step after a battle sends its result and keeps the server's answer in
// the `BattleData`. The step that was reached is then the `Progress` of `UserData::SelectQuestTemp`.
namespace VQX::GameManager {

// Ordinary quests are not reported in this edition: the task ends at once and never calls back.
Task ReportQuest(GameDefine::EQuestProgressStatus inNextProgress, DelegateContactEnd inCallback, int is_retry = 0);
// After the report it waits for as long as `cbStepWait` gives true.
Task ReportTowerQuest(GameDefine::EQuestProgressStatus inNextProgress, DelegateContactEnd inCallback, int is_retry = 0,
                      std::function<bool()> cbStepWait = {});
Task ReportRaid(GameDefine::EQuestProgressStatus inNextProgress, DelegateContactEnd inCallback, int is_retry = 0);

// While the party screen is open it says here which party is selected in it: a run opens with that party's combat
// power.
void SetSortiePartySource(std::function<std::shared_ptr<UserPartyData>()> source);

} // namespace VQX::GameManager
