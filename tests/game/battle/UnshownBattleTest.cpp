#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "game/battle/calls/BattleReportData.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/RecordingPresenter.h"
#include "tests/support/game/WithoutNotices.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

using Step = BattleCtrlNx::Step;

// The floor's battle takes some two minutes of play.
constexpr int LongestBattleSeconds = 300;
constexpr int PlaySeconds = 5;
constexpr std::string_view AttackButton = "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack";

std::string PartyState(BattleParty& party)
{
    using EBelong = BattleParty::EBelong;
    return fmt::format("party gauge {} cost down {} hand {} deck {} discard {}", party.SupportGauge(),
                       party.CostDownNow(), party.GetSupportNum(EBelong::Hand), party.GetSupportNum(EBelong::Deck),
                       party.GetSupportNum(EBelong::Discard));
}

std::string UnitState(BattleUnit& unit)
{
    std::string line =
        fmt::format("{} hp {}/{} gauge {} slot {} line {} blessing {}", unit.Name(), unit.NowHp(), unit.Life(),
                    unit.Status().NowGauge(), unit.Slot(), static_cast<int>(unit.Line()), unit.IsBlessing());
    for (const auto& token : unit.Status().EffectTokens())
        if (token)
            line += fmt::format(" {}:{}:{}", NameOf(token->EffectType()), token->ForceValue(), token->Duration());
    return line;
}

std::string TallyOf(const BtlUnitResult& unit)
{
    return fmt::format("tally {}{} hp {}/{} gauge {} taken {} at most {} fell {}", std::string(unit.UUID),
                       int{unit.UserCardId}, int{unit.NowHp}, int{unit.MaxHp}, int{unit.NowOhgi}, int{unit.RecvDamage},
                       int{unit.MaxDamage}, int{unit.DeadCount});
}

// What the rules hold of a battle, a line for each thing: its wave and turns, each party's support gauge and cards,
// each unit's life, gauge, place and tokens, the result tally of every unit that fought, and the report it sends.
std::vector<std::string> RuleState(BattleCtrlNx& ctrl)
{
    std::vector<std::string> lines = {fmt::format("wave {} turn {} of {} won by {}", ctrl.WaveIndex(),
                                                  ctrl.WaveTurnCount(), ctrl.GlobalTurnCount(), ctrl.WaveWinTeam())};
    for (const auto& party : {ctrl.ClientParty(), ctrl.EnemyParty()}) {
        if (!party)
            continue;
        lines.push_back(PartyState(*party));
        party->FuncUnitsBy([&lines](BattleUnit& unit) { lines.push_back(UnitState(unit)); });
    }
    const BtlResultInfo& result = GameManager::GetBattleData().ResultInfo();
    for (const BtlResultInfo::Unit& unit : result.units)
        lines.push_back(TallyOf(*unit));
    lines.push_back(Json::Write(AccountOfFinishedBattle(false)));
    return lines;
}

// The sample's first tower floor fought by automatic battle from the same hand-over, and so from the same seed, with
// the same commands: as the game shows it, and again with its notices uninstalled, each up to the battle's result.
// Whatever a notice did that the rules should have done shows as a difference between the two.
class UnshownBattleTest : public Testing::GameTest {
protected:
    // With a recorder over the battle's own presenter from the first command phase on.
    std::vector<std::string> FightToTheResult()
    {
        Play("battle tower TWR_FLOOR_01");
        Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance();
        EXPECT_TRUE(ctrl);
        if (!ctrl)
            return {};
        shown = std::make_shared<Testing::RecordingPresenter>(ctrl->SharedPresenter());
        ctrl->SetPresenter(shown);
        Play(fmt::format("wait \"{}\"\ntap Button_auto", AttackButton));
        const auto isOver = [&ctrl] { return !ctrl || ctrl->GetStep() >= Step::StartResultPre; };
        for (int slept = 0; slept < LongestBattleSeconds && !isOver(); slept += PlaySeconds)
            Play(fmt::format("sleep {}", PlaySeconds));
        WaitUntil("the battle's result", isOver);
        return ctrl ? RuleState(*ctrl) : std::vector<std::string>{};
    }

    std::shared_ptr<Testing::RecordingPresenter> shown;
};

TEST_F(UnshownBattleTest, AFloorFoughtWithoutItsNoticesEndsAsTheShownOne)
{
    const std::vector<std::string> asShown = FightToTheResult();
    EXPECT_THAT(shown->Of({"damage"}), Not(IsEmpty()));
    EXPECT_THAT(shown->Of({"death"}), Not(IsEmpty()));

    Play("restart");
    const Testing::WithoutNotices withoutNotices;
    const std::vector<std::string> unshown = FightToTheResult();
    EXPECT_THAT(shown->Of({"damage", "heal", "death"}), IsEmpty()) << "nothing was shown by a notice";
    EXPECT_THAT(unshown, ElementsAreArray(asShown));
}

} // namespace
} // namespace VQX::Battle
