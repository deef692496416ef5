#pragma once

namespace VQX::GameManager {

struct BattleResidentSteps;

// What the stores' clearing does to the hand-over (`SetBattleDataClearer`), and how the resident resources load and
// free the battle's with it (`InstallBattleResidentSteps`).
void ClearBattleData();
BattleResidentSteps BattleResidentOfHandOver();

} // namespace VQX::GameManager
