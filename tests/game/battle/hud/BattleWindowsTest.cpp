#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/buttons/UIBattleHudButtons.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/core/run/Hosting.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/menu/windows/WindowTable.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/driver/Battles.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Battle {
namespace {

using Select = Menu::SysCmnSelectDialogWindow;
using PUSH_BUTTON = Menu::PUSH_BUTTON;
using Mode = BattleUICtrl::ESelectWindowMode;

constexpr int PressesYes = 1;

class BattleWindowsTest : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    BattleUICtrl hud;
};

TEST_F(BattleWindowsTest, AQuestionDroppedWhileAnotherWindowIsPendingAnswersNo)
{
    // An automatic yes, as an auto-retrying battle gives to the give-up question.
    hud.OpenSelectWindow(Mode::ContinueConfirm, PressesYes);
    ASSERT_TRUE(hud.IsOpenSelectWindow());
    WaitUntil("the automatic yes", [this] { return !hud.IsOpenSelectWindow(); });
    EXPECT_EQ(hud.GetSelectWindowRet(), PUSH_BUTTON::RIGHT);

    // Another window holds the slot: the question is never shown, and nobody reads the old yes.
    const TaskHandle other = GameManager::CreateSelectWindow({.text = "ほかの確認"});
    WaitUntil("the other window", [] { return GameManager::IsSystemWindowOpenReqest(); });
    hud.OpenSelectWindow(Mode::CancelSupConfrim, 0);
    EXPECT_FALSE(hud.IsOpenSelectWindow());
    EXPECT_EQ(hud.GetSelectWindowRet(), PUSH_BUTTON::LEFT);
    hud.OpenForcedUse(nullptr, 20);
    EXPECT_EQ(hud.GetForcedUsedWindowRet(), PUSH_BUTTON::LEFT);
    Answer(other, "Button_No");
}

// A facade whose main scene is not set up has no blocker: a block reports none shown before it, so that handing that
// back unblocks nothing. With the scene, blocks nest (FacadeTest).
TEST_F(BattleWindowsTest, WithoutItsSceneAFacadeHasNoBlockerToHandBack)
{
    EXPECT_FALSE(hud.SetBlockButton(true));
}

// Mended: a window whose scene could not be used was used unchecked, and whoever waited for it to close waited for
// ever. Here the scenes load but hold no window: the question is a no, the buttons come back and the closer ends.
TEST_F(BattleWindowsTest, AWindowThatCannotBeUsedAnswersNoGivesTheButtonsBackAndLetsItsCloserEnd)
{
    const Asset<GameManager::SysWindowTableAsset> rows =
        Resources::Load<GameManager::SysWindowTableAsset>("SysWindowTable");
    ASSERT_TRUE(rows);
    const std::vector<GameManager::SSysWindowInfo> kept = rows->infoList;
    for (GameManager::SSysWindowInfo& row : rows->infoList) {
        if (row.windowType == Menu::ESysWindowType::BtlForcedUse || row.windowType == Menu::ESysWindowType::CmnRetire)
            row.rootObjectName = "Canvas_NotThere";
    }

    hud.OpenForcedUse(nullptr, 20);
    WaitUntil("the forced use to give up", [this] { return !hud.IsOpenForcedUseWindow(); });
    EXPECT_EQ(hud.GetForcedUsedWindowRet(), PUSH_BUTTON::LEFT);
    EXPECT_FALSE(hud.SetBlockButton(false)) << "the buttons were given back";

    hud.OpenRetireConfirm(BattleUICtrl::EOpenRetire::Option, 0);
    const TaskHandle closing = GameManager::StartTask(hud.CloseRetireWindowCoroutine());
    WaitUntil("the closer to end", [&closing] { return !closing; });
    EXPECT_FALSE(hud.IsOpenRetireWindow());
    EXPECT_EQ(hud.GetRetireWindowRet(), PUSH_BUTTON::LEFT);
    rows->infoList = kept;
}

// The windows of a tower floor's first command phase, with the battle's texts.
class BattleWindowsInBattleTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Journey::EnterTowerBattle(*this, "TWR_FLOOR_01");
        Wait("Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack");
    }

    static BattleUICtrl& Hud() { return *BattleCtrlNx::Instance()->Hud(); }

    // Until the command panel has moved on to a unit still without a command.
    void WaitForTheNextUnit(const Ref<UIBattleCommandButtonCtrl>& panel, const Ref<BattleUnit>& done)
    {
        WaitUntil("the next unit", [&panel, &done] { return panel->AssignedUnit() && panel->AssignedUnit() != done; });
    }
};

// The continue question of a lost battle names the price of the master data (the sample's 10; without one it is 100,
// see TuningTest). Under automatic retries it declines at once, and the give-up question that follows accepts after
// two seconds.
TEST_F(BattleWindowsInBattleTest, TheContinueQuestionNamesItsPriceAndAutomaticPlayDeclinesItAndGivesUp)
{
    constexpr int PressesNo = 2;
    Hud().OpenSelectWindow(Mode::ContinueConfirm, 0);
    Play("expect Dialog_Widget 灯石10個\nsleep 0.5\nshot battle-continue-question.png\ntap Button_No");
    WaitUntil("the answer", [] { return !Hud().IsOpenSelectWindow(); });
    EXPECT_EQ(Hud().GetSelectWindowRet(), PUSH_BUTTON::LEFT);

    Hud().OpenSelectWindow(Mode::ContinueConfirm, PressesNo);
    WaitUntil("the automatic no", [] { return !Hud().IsOpenSelectWindow(); });
    EXPECT_EQ(Hud().GetSelectWindowRet(), PUSH_BUTTON::LEFT);

    const double asked = Time::Elapsed();
    Hud().OpenRetireConfirm(BattleUICtrl::EOpenRetire::Lose, PressesYes);
    WaitUntil("the automatic yes", [] { return !Hud().IsOpenRetireWindow(); });
    EXPECT_EQ(Hud().GetRetireWindowRet(), PUSH_BUTTON::RIGHT);
    EXPECT_NEAR(Time::Elapsed() - asked, 2, 0.5);
}

// A tower battle allows no automatic re-battle, so the auto button cycles between two states; the speed cycles through
// its three.
TEST_F(BattleWindowsInBattleTest, AutoCyclesTwoStatesInATowerAndTheSpeedThree)
{
    using Speed = BattleData::ESpeedType;
    const BattleData& battle = GameManager::GetBattleData();
    Play("expect Button_auto オートOFF\ntap Button_auto\nexpect Button_auto オート\ntap Button_auto\n"
         "expect Button_auto オートOFF");
    EXPECT_EQ(battle.AutoType, BattleData::EAutoType::None);

    Play("tap Button_FF");
    EXPECT_EQ(battle.SpeedType, Speed::High);
    Play("tap Button_FF");
    EXPECT_EQ(battle.SpeedType, Speed::VeryHigh);
    Play("tap Button_FF");
    EXPECT_EQ(battle.SpeedType, Speed::Normal);
}

// The speed is locked while a special move plays, and a push of its button then changes nothing.
TEST_F(BattleWindowsInBattleTest, ASpecialMoveLocksTheSpeedWhileItPlays)
{
    const BattleData& battle = GameManager::GetBattleData();
    const Ref<BattleUnit> first = Hud().GetOvraButtonAssingedUnit(GameDefine::ESlot::Slot0);
    first->Status().SetNowGauge(first->Status().MaxGauge());
    Hud().ResetCmdOvra(first, true);
    const Ref<UIBattleCommandButtonCtrl> panel = Hud().CmdCtrl();
    ASSERT_TRUE(panel->IsDispCmd(UIBattleCommandButtonCtrl::CommandButton::Ohgi));
    EXPECT_FALSE(Hud().FFButton()->IsLock()) << "not while commands are chosen";
    panel->OnPushButtonOK("", UIBattleCommandButtonCtrl::LabelOhgi);
    Ref<BattleUnit> done = first;
    for (int other = 0; other < 2; ++other) {
        WaitForTheNextUnit(panel, done);
        done = panel->AssignedUnit();
        panel->OnPushButtonOK("", UIBattleCommandButtonCtrl::LabelAttack);
    }
    WaitUntil("the special move", [] { return Hud().FFButton()->IsLock(); });
    Hud().FFButton()->GetComponent<ButtonController>()->CallPushClick();
    EXPECT_EQ(battle.SpeedType, BattleData::ESpeedType::Normal) << "locked";
}

} // namespace
} // namespace VQX::Battle
