/*
 * Checks the battle controller's own state and arithmetic, then the raid break gauge, without a
 * running battle. The controller sits on a bare scene object with no parties, so its tests set a
 * step or a placement directly and read back what it answers. The gauge tests build their input
 * through the server's report record, feed break amounts in, and compare the stored value, the
 * share and the shown percentage. The last one plays a pending break against a recording
 * presenter, which tells a shown break from a silent one.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleTextID.h"
#include "game/battle/flow/turn/RaidBreak.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/RaidParamData.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/RaidLocalData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/RecordingPresenter.h"

#include <limits>

namespace VQX::Battle {
namespace {

using BStep = BattleCtrlNx::Step;

class BattleCtrlTest : public Engine::Testing::EngineTest {
protected:
    // Built anew with the fixture for each test, so the control numbers, step and forced scale
    // start fresh.
    Ref<BattleCtrlNx> ctrl = GameObject::Create("BattleCtrl")->AddComponent<BattleCtrlNx>();
};

TEST_F(BattleCtrlTest, ControlNumbersCountUpFromOne)
{
    EXPECT_EQ(ctrl->NewCtrlNo(), 1);
    EXPECT_EQ(ctrl->NewCtrlNo(), 2);
    // Three calls use up 3, 4 and 5.
    for (int i = 2; i < 5; ++i)
        ctrl->NewCtrlNo();
    EXPECT_EQ(ctrl->NewCtrlNo(), 6);
}

TEST_F(BattleCtrlTest, ThePlayersSpeedPlaysTheActionsButNotTheCommandsOrTheResult)
{
    // The speed lives in the game-wide battle data, not in the controller, so it outlasts this
    // test's controller.
    GameManager::GetBattleData().SpeedType = BattleData::ESpeedType::High;
    // High plays at 1.5 only in steps the player watches; choosing commands and reading the result
    // stay at 1. The first and last steps answer -1, which is no playable speed.
    const struct {
        BStep step;
        float scale;
    } cases[] = {
        {BStep::LoadPre, -1},        {BStep::StartWaveWait, 1.5f},
        {BStep::WaveMain_CmdSel, 1}, {BStep::WaveMain_Perform, 1.5f},
        {BStep::ResultMain, 1},      {BStep::StartReturnRaidMenu, 1.5f},
        {BStep::EndBattle, -1},
    };
    for (const auto& [step, scale] : cases) {
        ctrl->SetStep(step);
        EXPECT_EQ(ctrl->BattleTimeScale(), scale) << static_cast<int>(step);
    }
    GameManager::GetBattleData().SpeedType = BattleData::ESpeedType::VeryHigh;
    ctrl->SetStep(BStep::WaveMain_Perform);
    EXPECT_EQ(ctrl->BattleTimeScale(), 3.0f);
}

TEST_F(BattleCtrlTest, AForcedScaleHoldsUntilANegativeOneGivesTheStepsBack)
{
    ctrl->SetStep(BStep::WaveMain_CmdSel);
    // Zero is a real forced scale, a freeze; only a negative value lifts the force. Time then
    // returns to 1 because the step is still command selection.
    ctrl->SetTimeScaleForce(0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(ctrl->BattleTimeScale(), 0);
    ctrl->SetTimeScaleForce(-1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleCtrlTest, OnlyRetireAndTheForcedCodesEndABattleFromOutside)
{
    for (const auto code :
         {BattleCtrlNx::EExitCode::Invalid, BattleCtrlNx::EExitCode::FromResult, BattleCtrlNx::EExitCode::TurnOver}) {
        // A refused code leaves the exit code at its initial FromResult.
        ctrl->ExitBattle(code);
        EXPECT_EQ(ctrl->ExitCode(), BattleCtrlNx::EExitCode::FromResult);
    }
}

TEST_F(BattleCtrlTest, StepQueries)
{
    ctrl->SetStep(BStep::StartResultWait);
    EXPECT_TRUE(ctrl->IsStep_Result());
    EXPECT_TRUE(ctrl->IsStep_Junction());
    ctrl->SetStep(BStep::StartReturnRaidMenu);
    EXPECT_FALSE(ctrl->IsStep_Junction());
    ctrl->SetStep(BStep::WaveMain_CmdSel);
    EXPECT_TRUE(ctrl->IsStep_WaveCommandSelect());
    EXPECT_FALSE(ctrl->IsStep_Junction());
}

TEST_F(BattleCtrlTest, PlacementIndicesRunByTeamLineAndSlot)
{
    EXPECT_EQ(BattleCtrlNx::GetCharacterPlacementIndex(1, 2, 1), 14);
    EXPECT_EQ(BattleCtrlNx::GetCharacterPlacementIndex(0, 4, 0), -1);
    EXPECT_EQ(BattleCtrlNx::GetCharacterPlacementIndex(0, 1, -1), -1);
    int team = 0;
    int slot = 0;
    int line = 0;
    EXPECT_TRUE(BattleCtrlNx::GetCharacterPlacementSlotLine(13, team, slot, line));
    EXPECT_EQ(std::tie(team, slot, line), std::make_tuple(1, 1, 1));
    // Two teams of eight places end at 15. A refused index still overwrites the three outputs, so
    // callers must check the result before using them.
    EXPECT_FALSE(BattleCtrlNx::GetCharacterPlacementSlotLine(16, team, slot, line));
    EXPECT_EQ(std::tie(team, slot, line), std::make_tuple(-1, 0, -1));
}

TEST_F(BattleCtrlTest, BenchUnitsStandOutOfSightAndThePatternsCentreGivesTheOffsets)
{
    EXPECT_EQ(ctrl->GetCharacterPlacement(1, 2, 1), Vector3(-2.742f, 0, 1.587f));
    // A slot or line outside the formation gives x = 999 instead of an error.
    EXPECT_EQ(ctrl->GetCharacterPlacement(0, 4, 0), Vector3(999, 0, 0));
    EXPECT_EQ(ctrl->GetCharacterPlacement(1, 0, -1), Vector3(999, 0, 0));
    EXPECT_EQ(ctrl->GetBaseRotY(0), -90);
    EXPECT_EQ(ctrl->GetBaseRotY(1), 90);

    std::array<Vector3, 8> pattern{};
    for (int i = 0; i < 8; ++i)
        pattern[i] = {-1.0f - i % 4, 0, 2.0f * (i / 4)};
    ctrl->SetCharacterPlacement(pattern, false);
    ctrl->SetCenterPlacement({5, 0, 5}, false);
    EXPECT_EQ(ctrl->GetCharacterPlacement(1, 3, 1), Vector3(-4, 0, 2));
    // Offsets are taken from the pattern's own mean (-2.5, 0, 1), not from the centre set above:
    // -4 + 2.5 = -1.5 and 2 - 1 = 1. Team 0 was given no pattern and stays at zero.
    EXPECT_EQ(ctrl->GetCharacterPlacementOfs(1, 3, 1), Vector3(-1.5f, 0, 1));
    EXPECT_EQ(ctrl->GetCharacterPlacementOfs(0, 3, 1), Vector3(0, 0, 0));
    EXPECT_EQ(ctrl->GetCenterPlacement(1), Vector3(5, 0, 5));
    EXPECT_EQ(ctrl->GetCenterPlacement(0), Vector3(0, 0, 0));
}

TEST(BattleTextIDTest, AWavesBannerIsTheKeyWithItsNumber)
{
    EXPECT_EQ(BattleTextID::BATTLE_UIPRO_STARTWAVE(2), ResourceTextBank::StringToHash("BATTLE_UIPRO_STARTWAVE2"));
    EXPECT_EQ(BattleTextID::BATTLE_RETIRE_TITLE, ResourceTextBank::StringToHash("BATTLE_RETIRE_TITLE"));
}

// breakHPPercent is what is left of the gauge in hundredths of a percent: 10000 is untouched, 0
// fully broken.
RaidParamData RaidParams(int breakMax, int breakHPPercent)
{
    ReportRaidData report;
    report.breakMax = breakMax;
    report.breakHPPercent = breakHPPercent;
    RaidParamData raid;
    raid.SetData(report);
    return raid;
}

RaidLocalData RaidGauge(int breakMax, int breakHPPercent)
{
    RaidLocalData gauge;
    gauge.SetUp(RaidParams(breakMax, breakHPPercent));
    return gauge;
}

TEST(RaidLocalDataTest, TheGaugeBreaksByHundredthsAndShowsWhatIsLeft)
{
    // The gauge holds breakMax x 100 points, and breakValue counts those already broken. For 1000
    // and an amount of 2500 the share is 2500 / 100000 = 250 hundredths of a percent, leaving 97.5
    // shown. An amount of 1 would be a tenth of a hundredth, so the share rounds up to 1.
    const struct {
        int breakMax;
        int breakHPPercent;
        int amount;
        int value;
        int share;
        float shown;
        bool pending;
    } cases[] = {
        {1000, 10000, 2500, 2500, 250, 97.5f, false},
        {400, 8000, 0, 8000, 2000, 80.0f, false},      // base 300 and 100 added, 80 % left
        {1000, 10000, 1, 1, 1, 99.99f, false},         // any part shows
        {1000, 10000, 200000, 100000, 10000, 0, true}, // no further than the whole
        {400, 0, 0, 40000, 10000, 0, true},            // broken before the battle
    };
    for (const auto& c : cases) {
        RaidLocalData gauge = RaidGauge(c.breakMax, c.breakHPPercent);
        // AddBreak returns false even when the gauge runs out; isChangeBreak is what signals the
        // pending break.
        EXPECT_FALSE(gauge.AddBreak(c.amount));
        gauge.BreakShow();
        EXPECT_EQ(gauge.breakValue, c.value) << c.amount;
        EXPECT_EQ(gauge.break_value_per, c.share) << c.amount;
        EXPECT_FLOAT_EQ(gauge.breakPercent, c.shown) << c.amount;
        EXPECT_EQ(gauge.isChangeBreak, c.pending) << c.amount;
    }
}

// Gauge 400, break base 2, nothing broken before: a hit that takes 900 HP.
TEST(RaidLocalDataTest, AHitsBreakIsShownAsWhatIsLeftAndReportedAsItsShare)
{
    const RaidParamData raid = RaidParams(400, 10000);
    RaidLocalData gauge;
    gauge.SetUp(raid);
    gauge.AddBreak(BattleUnit::BreakOfHit(900, 2, 0));
    gauge.BreakShow();
    EXPECT_EQ(gauge.breakValue, 1100);
    EXPECT_EQ(gauge.breakMax, 40000);
    EXPECT_FLOAT_EQ(gauge.breakPercent, 97.25f);
    // 1100 of 40000 is 2.75 %, reported as 275.
    EXPECT_EQ(gauge.UpdateBreakDamage(raid), 275);
    EXPECT_FALSE(gauge.userBreak);
}

TEST(RaidLocalDataTest, ARunOutGaugeOrOneOfNoSizeChangesNoMore)
{
    RaidLocalData gauge = RaidGauge(1000, 10000);
    gauge.AddBreak(100000);
    // Once the gauge has run out, even a negative amount cannot refill it.
    gauge.AddBreak(-500);
    EXPECT_EQ(gauge.breakValue, 100000);

    // A size of zero means there is no gauge: nothing accumulates, and it must not count as one
    // already broken, or a break would be left pending.
    RaidLocalData none = RaidGauge(0, 10000);
    none.AddBreak(500);
    EXPECT_EQ(none.breakValue, 0);
    EXPECT_EQ(none.break_value_per, 0);
    EXPECT_FALSE(none.isChangeBreak);
}

TEST(RaidLocalDataTest, ABreakUsedUpBeforeTheBattleIsNotThisBattlesOwn)
{
    for (const bool isFirstWave : {true, false}) {
        Testing::RecordingPresenter shown;
        RaidLocalData gauge = RaidGauge(400, 0);
        PlayPendingBreak(gauge, isFirstWave, shown);
        EXPECT_FALSE(gauge.breaking); // nothing is pending before the gauge has been looked at
        // Adding nothing is enough to make the gauge notice that it is already empty and mark the
        // break as pending.
        gauge.AddBreak(0);
        PlayPendingBreak(gauge, isFirstWave, shown);
        EXPECT_TRUE(gauge.breaking);
        EXPECT_FALSE(gauge.isChangeBreak);
        // On the first wave the break was there from the start, so it plays silently and is not
        // credited to the player; on a later wave it is shown and credited.
        EXPECT_EQ(gauge.userBreak, !isFirstWave);
        EXPECT_EQ(shown.log, isFirstWave ? std::vector<std::string>{} : std::vector<std::string>{"DispOnBreak"});
        // The reported share is 0 in both runs, even where userBreak is set, as no amount was
        // added here.
        EXPECT_EQ(gauge.UpdateBreakDamage({}), 0);
    }
}

} // namespace
} // namespace VQX::Battle
