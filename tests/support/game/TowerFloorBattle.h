#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/game/ResidentTest.h"

namespace VQX::Testing {

// The sample's first tower floor handed over to a battle controller on an object of its own, as the floor's report
// would hand it over, with the sample player logged in. Nothing has started: a test runs the controller's steps it
// needs with `Run`. The battle's screens and presentation are not loaded, so what asks for them is expected.
class TowerFloorBattle : public ResidentTest {
protected:
    TowerFloorBattle();

    // Runs the step on the controller until it has ended.
    void Run(Task step);

    Engine::Testing::ExpectedFaults notBuilt;
    Battle::BattleData& battle = GameManager::GetBattleData();
    Ref<GameObject> root = GameObject::Create("BattleCtrl");
    Ref<GameObject> units = GameObject::Create("units", root);
    Ref<GameObject> objects = GameObject::Create("objects", root);
    Ref<Battle::BattleCtrlNx> ctrl = root->AddComponent<Battle::BattleCtrlNx>();
};

} // namespace VQX::Testing
