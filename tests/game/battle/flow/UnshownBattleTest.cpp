#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "game/battle/calls/BattleReportData.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleActionLog.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/support/game/RaidRoutes.h"
#include "tests/support/game/RecordingPresenter.h"
#include "tests/support/game/WithoutNotices.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQX::Battle {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

using Step = BattleCtrlNx::Step;

// A battle of the sample takes two or three minutes of play.
constexpr int LongestBattleSeconds = 400;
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
// each unit's life, gauge, place and tokens, the result tally of every unit that fought, the report it sends, a raid
// boss's break gauge, and the log of the skills executed.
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
    const BattleData& handOver = GameManager::GetBattleData();
    lines.push_back(Json::Write(AccountOfFinishedBattle(handOver.IsMultiRaid())));
    if (handOver.IsMultiRaid()) {
        const RaidLocalData& raid = ctrl.GetRaidLocalData();
        lines.push_back(fmt::format("raid break {} of {} broken {} by this battle {}", int{raid.breakValue},
                                    raid.breakMax, raid.breaking, raid.userBreak));
    }
    // The skills as they were executed, wave by wave and turn by turn, which a league battle reports.
    if (const BattleActionLog* log = ctrl.GetActionLog())
        lines.push_back(Json::Write(log->ConvertRequestDataBattleActionLog()));
    return lines;
}

// The way into a battle of one kind, up to its first command phase.
struct WayIn {
    std::string_view name;
    std::string_view script;
    bool isAgainstTheServer = true;
};

// The first tower floor, handed over from the test server's reply.
constexpr WayIn TowerFloor = {"TowerFloor", "battle tower TWR_FLOOR_01", false};

// A first-league challenge of an offered opponent, the party arranged automatically.
constexpr WayIn LeagueChallenge = {"LeagueChallenge", R"(
login
screen Home
tap Button_Menu_PvEMatchMenu
wait Canvas_PvE
tap Button_Decision
wait Canvas_List_PvEPlayer
sleep 1
tap Asset_PvEPlayer_2
wait Canvas_PvE_EnemyPlayerData
sleep 2
tap anim_buttonSets/Button_Challenge
wait BUTTON_Auto
sleep 6
tap BUTTON_Auto
wait Check_2_262144
tap Check_2_262144
tap Button_Decision
gone Check_2_262144
sleep 1
tap BUTTON_DECIDE
reach battle
)"};

// A battle fought by automatic battle from its way in, each time in a game and a server of their own, so that the
// hand-over and the seed are the same, with the same commands: as the game shows it, and again with its notices
// uninstalled, each up to the battle's result. Whatever a notice did that the rules should have done shows as a
// difference between the two.
class UnshownBattleTest : public testing::TestWithParam<WayIn> {
protected:
    struct Fought {
        std::vector<std::string> ruleState;
        std::vector<std::string> noticesShown; // its pops and its falls
    };

    // With a recorder over the battle's own presenter from the first command phase on.
    static Fought FightToTheResult(bool isShown)
    {
        std::optional<Testing::WithoutNotices> withoutNotices;
        if (!isShown)
            withoutNotices.emplace();
        Journey::Driver game;
        if (GetParam().isAgainstTheServer)
            game.StartServer();
        Journey::RunScript(game, GetParam().script, GetParam().name);
        Journey::RunScript(game, fmt::format("wait \"{}\"\nsleep 1", AttackButton), "the first command phase");
        Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance();
        EXPECT_TRUE(ctrl);
        if (!ctrl)
            return {};
        const auto shown = std::make_shared<Testing::RecordingPresenter>(ctrl->SharedPresenter());
        ctrl->SetPresenter(shown);
        Journey::RunScript(game, "tap Button_auto", "automatic battle");
        const auto isOver = [&ctrl] { return !ctrl || ctrl->GetStep() >= Step::StartResultPre; };
        for (int slept = 0; slept < LongestBattleSeconds && !isOver(); slept += PlaySeconds)
            game.Sleep(PlaySeconds);
        game.WaitUntil("the battle's result", isOver);
        Fought fought{.noticesShown = shown->Of({"damage", "heal", "death"})};
        if (ctrl)
            fought.ruleState = RuleState(*ctrl);
        game.Stop();
        game.CheckFaults();
        return fought;
    }
};

TEST_P(UnshownBattleTest, ABattleFoughtWithoutItsNoticesEndsAsTheShownOne)
{
    const Fought asShown = FightToTheResult(true);
    EXPECT_THAT(asShown.noticesShown, Not(IsEmpty()));
    const Fought unshown = FightToTheResult(false);
    EXPECT_THAT(unshown.noticesShown, IsEmpty()) << "nothing was shown by a notice";
    EXPECT_THAT(unshown.ruleState, ElementsAreArray(asShown.ruleState));
}

INSTANTIATE_TEST_SUITE_P(EachKind, UnshownBattleTest,
                         testing::Values(TowerFloor, WayIn{"CanalVoid", Testing::RaidRoutes::IntoTheCanalVoidsBattle},
                                         LeagueChallenge),
                         [](const testing::TestParamInfo<WayIn>& way) { return std::string(way.param.name); });

} // namespace
} // namespace VQX::Battle
