/*
 * Checks which load steps make a sequence wait and which let it go on at once. UpdateFCMD answers
 * AsynPlay when a task was started, and GetWaitObject then hands that task over; otherwise the
 * answer is Ok. The units come from a tower floor's party, which has to be set up before a step
 * can be tried.
 */
#include "engine/scene/GameObject.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/loading/BattleSeq_Load.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/support/game/TowerFloorBattle.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using Type = BattleSeq_Load::ELoadType;

// The tower floor's party, registered as its battle would be.
class LoadStepTest : public Testing::TowerFloorBattle {
protected:
    LoadStepTest()
    {
        // The setup must have finished before ProcInitParty runs, as the party's units are read
        // from the controller afterwards.
        Finish(battle.FinalizeBattleSetup());
        Run(ctrl->ProcInitParty());
    }
};

TEST_F(LoadStepTest, AChainsPicturesAreLoadedByATaskEvenWithNothingToLoad)
{
    const Ref<BattleUnit> unit = ctrl->ClientParty()->GetUnitFromIndex(0);
    ASSERT_TRUE(unit);
    BattleSeq_Load step;
    step.loadType = Type::Sprite_Chain;
    EXPECT_EQ(step.UpdateFCMD(unit, 0), Result::AsynPlay);
    TaskHandle wait;
    step.GetWaitObject(unit, wait);
    // A handle turns false once its task has ended, so this waits for the load itself.
    EXPECT_TRUE(StepUntil([&wait] { return !wait; }));
    TaskHandle again;
    EXPECT_FALSE(step.GetWaitObject(unit, again)); // handed out once
}

TEST_F(LoadStepTest, AMotionWithoutACodeOrANonUnitSourceGoesOnAtOnce)
{
    BattleSeq_Load step;
    step.loadType = Type::Anim_Skill; // no skill is running
    EXPECT_EQ(step.UpdateFCMD(ctrl->ClientParty()->GetUnitFromIndex(0), 0), Result::Ok);
    step.loadType = Type::Anim_Entry;
    EXPECT_EQ(step.UpdateFCMD(nullptr, 0), Result::Ok);
    // A value cast from outside the named cases used here: it must be passed over with Ok instead
    // of stalling the sequence.
    step.loadType = static_cast<Type>(6);
    EXPECT_EQ(step.UpdateFCMD(ctrl->ClientParty()->GetUnitFromIndex(0), 0), Result::Ok);
}

} // namespace
} // namespace VQX::Battle
