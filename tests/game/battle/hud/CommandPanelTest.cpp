#include "engine/assets/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/commands/UIBattleCommandButton.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SkillEffect.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/support/game/TowerFloorBattle.h"

#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using CmdSelType = BattleUnit::CmdSelType;
using Button = UIBattleCommandButtonCtrl::CommandButton;

// The sample's tower floor at its first command phase, with the main HUD over it.
class CommandPanelTest : public Testing::TowerFloorBattle {
protected:
    CommandPanelTest()
    {
        SceneLoader::Load(BattleDefine::SCENENAME_UI_MAIN, SceneLoader::Mode::Additive);
        hud.Init(BattleDefine::SCENENAME_UI_MAIN);
        Run(ctrl->ProcInitParty());
        Run(ctrl->ProcStartWave());
        hud.ResetOvras(ctrl->ClientTeam);
    }

    // The facade steps its parts each frame.
    bool StepHudUntil(const std::function<bool()>& condition)
    {
        return StepUntil([this, &condition] {
            hud.UpdateSelf();
            return condition();
        });
    }

    Ref<BattleUnit> Unit(int slot) const { return hud.GetOvraButtonAssingedUnit(static_cast<GameDefine::ESlot>(slot)); }
    // The slot's command as the HUD drafts it; an empty one where it has none.
    BattleUnit::CmdSelWork Work(int slot) const
    {
        const BattleUnit::CmdSelWork* work = hud.DraftOf(*Unit(slot));
        return work ? *work : BattleUnit::CmdSelWork{};
    }

    BattleUICtrl hud;
};

TEST_F(CommandPanelTest, AnAttackThenAChainOnItThenTheLastAttackHandTheTurnsCommandsBack)
{
    ASSERT_TRUE(Unit(0) && Unit(1) && Unit(2));
    const Ref<UIBattleCommandButtonCtrl> panel = hud.CmdCtrl();
    Outcome<BattleCommands> commands;
    hud.BeginCommandInput(commands);

    hud.ResetCmdOvra(Unit(1));
    EXPECT_EQ(panel->AssignedUnit(), Unit(1));
    EXPECT_FALSE(panel->IsDispCmd(Button::Chain1)); // nobody has attacked yet
    panel->OnPushButtonOK("", UIBattleCommandButtonCtrl::LabelAttack);
    ASSERT_TRUE(StepHudUntil([&] { return panel->AssignedUnit() == Unit(0); }));
    EXPECT_EQ(Work(1).type, CmdSelType::Atk);
    EXPECT_TRUE(Work(1).MainTarget);
    EXPECT_EQ(Work(1).ChainCounter, 1);

    // The first unit may chain on the second's attack.
    ASSERT_TRUE(panel->IsDispCmd(Button::Chain1));
    panel->OnPushButtonOK("", UIBattleCommandButtonCtrl::LabelChain1);
    ASSERT_TRUE(StepHudUntil([&] { return panel->AssignedUnit() == Unit(2); }));
    EXPECT_EQ(static_cast<int>(Work(0).type), static_cast<int>(CmdSelType::Chain0) + Unit(1)->Slot());
    EXPECT_EQ(Work(0).MainTarget, Unit(1));
    EXPECT_EQ(Work(0).ChainCounter, 2);
    EXPECT_FALSE(commands.IsDone());
    EXPECT_EQ(hud.DoneCmdSel(), BattleUICtrl::EDoneCmdSel::None);

    panel->OnPushButtonOK("", UIBattleCommandButtonCtrl::LabelAttack);
    ASSERT_TRUE(StepHudUntil([&] { return commands.IsDone(); }));
    EXPECT_EQ(commands->done, BattleUICtrl::EDoneCmdSel::Normal);
    EXPECT_EQ(hud.DoneCmdSel(), BattleUICtrl::EDoneCmdSel::Normal);
    EXPECT_FALSE(panel->AssignedUnit());
    // The value handed back holds each unit's command as it was decided, and stays so when the draft changes; the
    // units' own records are the battle's, and the HUD leaves them as they were.
    for (int slot : {0, 1, 2}) {
        ASSERT_TRUE(commands->Find(*Unit(slot))) << slot;
        EXPECT_EQ(commands->Find(*Unit(slot))->type, Work(slot).type) << slot;
        EXPECT_EQ(commands->Find(*Unit(slot))->ChainCounter, slot == 2 ? 3 : 2 - slot) << slot;
        EXPECT_EQ(Unit(slot)->CmdSel()->type, CmdSelType::None) << slot;
    }
    EXPECT_EQ(commands->Find(*Unit(0))->MainTarget, Unit(1));
    hud.ResetCmdOvra(Unit(1), true);
    EXPECT_EQ(Work(1).type, CmdSelType::None);
    EXPECT_EQ(commands->Find(*Unit(1))->type, CmdSelType::Atk);
    // Input ends once: a later finish leaves the commands as they were handed back.
    hud.FinishCommandInput(BattleUICtrl::EDoneCmdSel::Force);
    EXPECT_EQ(commands->done, BattleUICtrl::EDoneCmdSel::Normal);
}

TEST_F(CommandPanelTest, APushOutsideTheCommandStepOrAnUnknownLabelChangesNothing)
{
    const Ref<UIBattleCommandButtonCtrl> panel = hud.CmdCtrl();
    panel->OnPushButtonOK("", UIBattleCommandButtonCtrl::LabelAttack); // no unit yet
    EXPECT_EQ(panel->ChainCounter(), 0);
    hud.ResetCmdOvra(Unit(0));
    panel->OnPushButtonOK("", "Chain9");
    EXPECT_EQ(Work(0).type, CmdSelType::None);
    // The same unit again, unforced, leaves the panel as it is; forced, it is filled afresh.
    hud.ResetCmdOvra(Unit(0));
    EXPECT_EQ(panel->GetStep(), UIBattleCommandButtonCtrl::Step::SelectCommand);
    panel->EndTurn();
    EXPECT_EQ(panel->GetStep(), UIBattleCommandButtonCtrl::Step::Invalid);
}

} // namespace

// The gatekeeper's roar (the sample boss's first skill) seals special moves: a warden under it, with her gauge full, is
// offered her special move only as a button that refuses with the error sound and chooses nothing.
TEST_F(CommandPanelTest, ASealedSpecialMoveWithAFullGaugeIsShownButRefused)
{
    const auto roar = GameManager::GetMasterData_Skill("SKL_ACT10_0003");
    ASSERT_TRUE(roar && roar->_getSkillEffect(1));
    EXPECT_EQ(roar->_getSkillEffect(1)->GetEffectType(0), EBtlEffectType::BlkOhg);

    const Ref<BattleUnit> sealed = Unit(0);
    sealed->Status().SetNowGauge(sealed->Status().MaxGauge());
    auto seal = std::make_shared<BtlEffectToken>();
    seal->Setup(sealed.Get(), sealed.Get(), nullptr, EBtlEffectType::BlkOhg, 1, EBtlSklTokenDuration::Turn, 2);
    sealed->Status().AddEffectToken(seal);
    ASSERT_TRUE(sealed->IsBlkOhg());

    const Ref<UIBattleCommandButtonCtrl> panel = hud.CmdCtrl();
    hud.ResetCmdOvra(sealed);
    ASSERT_TRUE(panel->IsDispCmd(Button::Ohgi));
    const Ref<ButtonController> button = panel->GetCommandButton(static_cast<int>(Button::Ohgi))->Button();
    EXPECT_EQ(button->PushCmnSEType(), SoundDefine::ESECommonUI::NG);
    button->CallPushClick();
    EXPECT_EQ(Work(0).type, CmdSelType::None);
    EXPECT_EQ(panel->AssignedUnit(), sealed);
}

} // namespace VQX::Battle
