#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "tests/driver/Battles.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Battle {
namespace {

using CmdSelType = BattleUnit::CmdSelType;

// A tower battle at its first command phase, its HUD over it.
class AutomaticCommandsTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
        Wait("Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack");
    }

    static BattleCtrlNx& Battle() { return *BattleCtrlNx::Instance(); }
    static const BattleUICtrl& Hud() { return *Battle().Hud(); }
};

// The player chooses the first warden's attack, then switches automatic battle on: the battle takes her choice as
// she made it (the first of the turn), gives the others automatic ones, and the unit buttons show them all.
TEST_F(AutomaticCommandsTest, AutomaticBattleKeepsThePlayersChoiceAndGivesTheOthersTheirs)
{
    const Ref<BattleUnit> first = Hud().CmdCtrl()->AssignedUnit();
    ASSERT_TRUE(first);
    Tap("Button_commands_attack");
    WaitUntil("the panel on the next warden", [&] { return Hud().CmdCtrl()->AssignedUnit() != first; });
    EXPECT_EQ(first->CmdSel()->type, CmdSelType::None) << "the HUD drafts; the battle has taken nothing yet";

    Tap("Button_auto");
    WaitUntil("the turn's orders", [] { return Battle().IsStep_WavePerform(); });
    std::vector<Ref<BattleUnit>> wardens;
    Battle().ClientParty()->GetUnitsBy(wardens, [](BattleUnit& unit) { return !unit.IsBench(); });
    ASSERT_GE(wardens.size(), 2U);
    for (const Ref<BattleUnit>& warden : wardens) {
        const BattleUnit::CmdSelWork& taken = *warden->CmdSel();
        const bool isFirst = warden == first;
        if (isFirst)
            EXPECT_EQ(taken.type, CmdSelType::Atk);
        EXPECT_NE(taken.type, CmdSelType::None);
        EXPECT_TRUE(taken.MainTarget);
        EXPECT_EQ(taken.ChainCounter, isFirst ? 1 : 0) << "only the player's choice is numbered";
        const BattleUnit::CmdSelWork* shown = Hud().DraftOf(*warden);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->type, taken.type);
    }
}

} // namespace
} // namespace VQX::Battle
