/*
 * Plays hand-built battle records through the notify coroutines and compares what a recording
 * presenter logged. Records go into one performance's event list, and the coroutine, started on a
 * host unit, sorts them into phases and sends them to the stage. The log is filtered to the lines
 * that matter and matched in exact order. The number after @ is a pop-up's delay, which grows by
 * 0.2 s for further pop-ups on a unit in the same phase. Other tests cover revival timing, dropped
 * chain members, chain bonuses and the choice of a blessing token.
 */
#include "engine/base/Fault.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/presentation/notify/BattleNotify.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/battle/skills/BlessingRevival.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BtlEventArgs.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/RecordingPresenter.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VQX::Battle {
namespace {

using Testing::RecordingPresenter;

using E = EBtlEffectType;
using Event = BtlEventType;
using Tag = EBtlDamageTagBit;

// Holds a two-sided battle without a controller: parties, context and stage are made by hand, and
// the attacker belongs to the client's side.
class NotifyTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override
    {
        client->SetTeam(0);
        enemy->SetTeam(1);
        // The context shares the recording presenter, so whatever the coroutines show ends up in
        // the log that Shown reads.
        context.stage = stage;
        context.parties = {client, enemy};
    }

    // Maximum life is 1000 whatever `hp` says, so a unit made with 0 is dead but has room to be
    // healed. Flags are cleared before the HP is set, so the unit starts from a known state.
    Ref<BattleUnit> MakeUnit(const std::string& name, const std::shared_ptr<BattleParty>& party, int hp = 1000)
    {
        auto unit = GameObject::Create(name)->AddComponent<BattleUnit>();
        unit->SetParty(party);
        unit->Param().values.SetValue(EBtlParamName::Life, 1000);
        unit->Status().ClearFlagAll();
        unit->Status().SetNowHp(hp);
        party->AddUnit(unit);
        return unit;
    }

    // Appends to the event list in call order and returns the same shared record, so values and
    // tags set afterwards are seen when the performance runs.
    template <class Record>
    std::shared_ptr<Record> Add(Event type, const Ref<BattleUnit>& source, const Ref<BattleUnit>& target)
    {
        auto record = std::make_shared<Record>(type);
        record->source = source;
        record->target = target;
        perf->eventList.push_back(record);
        return record;
    }

    // A held token is really put on the target's status as well as named by the event; without it
    // the event carries just the kind in values[0], as for a failed or ended effect.
    std::shared_ptr<BtlEventArgs_Token> AddToken(Event type, const Ref<BattleUnit>& target, E kind, bool isHeld)
    {
        auto event = Add<BtlEventArgs_Token>(type, attacker, target);
        if (isHeld) {
            event->token = std::make_shared<BtlEffectToken>();
            event->token->Setup(attacker.Get(), target.Get(), nullptr, kind, 1, EBtlSklTokenDuration::Turn, 2);
            target->Status().AddEffectToken(event->token);
        }
        event->values[0] = static_cast<int>(kind);
        return event;
    }

    // The log without the lines of the units' own reactions to the rest.
    void Run(bool isWithoutDmgReact)
    {
        // A separate unit runs the coroutine, outside both parties, so it takes no part in what is
        // shown.
        auto host = GameObject::Create("Host")->AddComponent<BattleUnit>();
        done = host->Start(BattleNotify::NotifyCore_Coroutine(context, perf, std::nullopt, isWithoutDmgReact));
        // The handle is true while the coroutine runs. Stepping until it turns false lets the log
        // fill up before a test reads it.
        ASSERT_TRUE(StepUntil([this] { return !done; }));
    }

    // The pop-ups, gauges, reactions and deaths shown, without the calls that go with them (the units shown, hit
    // effects, sounds, HP bars and token icons).
    std::vector<std::string> Shown() const
    {
        return stage->Of(
            {"sys", "heal", "damage", "activate", "take", "gauge", "line", "react", "killed", "death", "support"});
    }

    std::shared_ptr<RecordingPresenter> stage = std::make_shared<RecordingPresenter>();
    std::shared_ptr<BattleParty> client = std::make_shared<BattleParty>();
    std::shared_ptr<BattleParty> enemy = std::make_shared<BattleParty>();
    NotifyContext context;
    std::shared_ptr<BattlePerformance> perf = std::make_shared<BattlePerformance>();
    // Must stay below client: members are initialised in order of declaration, and MakeUnit adds
    // the unit to that party.
    Ref<BattleUnit> attacker = MakeUnit("Attacker", client);
    TaskHandle done;
};

TEST_F(NotifyTest, APerformanceIsShownPhaseByPhase)
{
    const auto revived = MakeUnit("Revived", client);
    const auto mover = MakeUnit("Mover", client);
    const auto healed = MakeUnit("Healed", client);
    const auto target = MakeUnit("Target", enemy);
    const auto resisting = MakeUnit("Resisting", enemy);
    // Set before the performance runs, since the line change event itself carries no line here.
    mover->SetLine(GameDefine::ELine::Back);

    // Listed out of their order of showing, as an action may raise them.
    auto buff = AddToken(Event::TokenBegin, healed, E::OffUp, true);
    auto debuff = AddToken(Event::TokenBegin, target, E::DefDwn, true);
    // Two failures on one unit, Poison and Blind, which the expected log answers with a single
    // Miss.
    AddToken(Event::TokenBegin_Failed, resisting, E::Poison, false);
    AddToken(Event::TokenBegin_Failed, resisting, E::Blind, false);
    auto heal = Add<BtlEventArgs_Skill>(Event::UnitPostHeal, attacker, healed);
    heal->values[0] = 580;
    heal->SetTag(Tag::Heal, true);
    auto hit = Add<BtlEventArgs_Skill>(Event::UnitPostDamage, attacker, target);
    hit->values[0] = 1513;
    // The amount cut is shown as a pop-up of its own ahead of the hit: 136 at 0.0, then 1513 at
    // 0.2.
    hit->damageCut = 136;
    hit->SetTag(Tag::DmgCut, true);
    auto revival = Add<BtlEventArgs_Skill>(Event::UnitPostHeal, attacker, revived);
    revival->values[0] = 300;
    revival->SetTag(Tag::Heal, true);
    // This tag moves the heal out of the ordinary heals: it is shown first, after a Ressurec
    // notice, though it was added after the hit and the other heal.
    revival->SetTag(Tag::Ressurec, true);
    Add<BtlEventArgs_ChangeLine>(Event::UnitChangeLine, mover, mover);
    auto ended = AddToken(Event::TokenEndByEffect, mover, E::RmPoison, false);
    auto gauge = Add<BtlEventArgs_AddOhgGauge>(Event::UnitAddOhgGauge, attacker, revived);
    gauge->values[0] = 1;
    // A party effect has no target unit; it is shown as support points, after everything that
    // belongs to units.
    auto points = Add<BtlEventArgs_Skill>(Event::PartyEffect, attacker, nullptr);
    points->effType = E::SPUp;
    points->values[0] = 10;

    Run(true);
    using testing::ElementsAre;
    // Delays start again at 0.0 with a new phase. Revived shows it: its heal waits 0.2 behind the
    // notice, but its later gauge pop-up is back at 0.0. Debuffs on different units also both
    // start at 0.0, since the delay is counted for each unit.
    EXPECT_THAT(Shown(), ElementsAre("sys Ressurec Revived @0.0", "heal 300 Revived @0.2", "gauge Revived",
                                     "react 1101 Revived",                                         // revival
                                     "take LineChange Mover @0.0", "react 8 Mover", "line Mover",  // line change
                                     "activate DmgCut 136 Target @0.0", "damage 1513 Target @0.2", // pass A
                                     "heal 580 Healed @0.0",                                       // pass B
                                     "take RmPoison Mover @0.0",                                   // token ends
                                     "take AddOhgGauge1 Revived @0.0", "gauge Revived",            // gauges
                                     "take OffUp Healed @0.0",                                     // buffs
                                     "take DefDwn Target @0.0", "sys Miss Resisting @0.0",         // debuffs
                                     "support points 10"));
}

TEST_F(NotifyTest, EachHitShowsWhatItsTagsTell)
{
    const auto target = MakeUnit("Target", enemy);
    auto poison = Add<BtlEventArgs_Skill>(Event::UnitPostDamage, attacker, target);
    poison->values[0] = 40;
    // Damage over time is shown by its effect's name with the amount in the same pop-up, so no
    // separate damage line follows.
    poison->effType = E::Poison;
    poison->SetTag(Tag::Dot, true);
    auto guarded = Add<BtlEventArgs_Skill>(Event::UnitPostDamage, attacker, target);
    guarded->values[0] = 0;
    // Invincible takes precedence: the hit also carries Guts and DmgCut, but neither of them gets
    // a pop-up, and the damage shows as 0.
    for (const Tag tag : {Tag::Invincible, Tag::Guts, Tag::DmgCut})
        guarded->SetTag(tag, true);
    auto pierced = Add<BtlEventArgs_Skill>(Event::UnitPostDamage, attacker, target);
    pierced->values[0] = 700;
    pierced->damageCut = 50;
    // With the invincibility pierced, the other tags count again: the cut of 50 comes first, then
    // Guts, then the full 700.
    for (const Tag tag : {Tag::InvinciblePierce, Tag::Guts, Tag::DmgCut, Tag::Crit})
        pierced->SetTag(tag, true);
    auto granted = AddToken(Event::TokenBegin, target, E::DefDwn, true);
    // The event now names RndDebuff while its token is DefDwn. Both are shown, the random effect
    // first and what it turned into 0.2 s later.
    granted->values[0] = static_cast<int>(E::RndDebuff);

    // Reactions to damage are kept this time, which is why the critical hit's react line is
    // expected.
    Run(false);
    // Three hits on one unit share one run of delays: six pop-ups at steps of 0.2 s reach 1.0, and
    // the token phase after them begins at 0.0 again.
    EXPECT_THAT(Shown(),
                testing::ElementsAre("activate Poison 40 Target @0.0",                            // over time
                                     "activate Invincible 0 Target @0.2", "damage 0 Target @0.4", // invincible
                                     "activate DmgCut 50 Target @0.6", "activate Guts -1 Target @0.8",
                                     "damage 700 Target @1.0", // pierced
                                     "react 9 Target",         // the critical
                                     "take RndDebuff Target @0.0", "take DefDwn Target @0.2"));
}

TEST_F(NotifyTest, ABlessedUnitRevivesHalfASecondAfterItsDeath)
{
    // Already at 0 HP when the hit is shown, so the performance treats it as killed. The token
    // below is what allows it to come back.
    const auto blessed = MakeUnit("Blessed", enemy, 0);
    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(blessed.Get(), blessed.Get(), nullptr, E::Blessing, 1, EBtlSklTokenDuration::Turn, 2);
    blessed->Status().AddEffectToken(token);
    auto hit = Add<BtlEventArgs_Skill>(Event::UnitPostDamage, attacker, blessed);
    hit->values[0] = 900;
    // Makes the stage report this unit as dying for one second, a known length to measure the
    // revival against.
    stage->dyingUntil["Blessed"] = Time::Elapsed() + 1.0;

    const double start = Time::Elapsed();
    Run(true);
    EXPECT_THAT(Shown(), testing::ElementsAre("damage 900 Blessed @0.0", "killed Blessed", "react 10 Blessed",
                                              "death Blessed", "sys Ressurec Blessed @0.0", "heal 1 Blessed @0.2",
                                              "gauge Blessed", "react 1101 Blessed"));
    // The HP began at 0, so a positive value proves that the revival changed the unit and was not
    // just shown.
    EXPECT_GT(blessed->NowHp(), 0);
    ASSERT_TRUE(stage->firstHealAt);
    const double healedAt = *stage->firstHealAt;
    // One second of dying plus the half second gives 1.5 s. The bounds allow two frames early and
    // three late, because waits end on whole frames.
    EXPECT_GE(healedAt - start, 1.5 - 2 * FrameSeconds);
    EXPECT_LE(healedAt - start, 1.5 + 3 * FrameSeconds);
}

TEST_F(NotifyTest, AMemberDroppedFromAChainShowsWhyAndThenThatItCannotAct)
{
    const auto member = MakeUnit("Member", client);
    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(member.Get(), member.Get(), nullptr, E::Paralysis, 1, EBtlSklTokenDuration::Turn, 2);
    member->Status().AddEffectToken(token);
    // No host and no stepping here: both lines have to be logged during the call itself. The
    // paralysis explains why, and the DontAct notice follows 0.2 s behind it on the same unit.
    BattleNotify::NotifyDontAct_Coroutine(context, {member}, true, false, true);
    EXPECT_THAT(Shown(), testing::ElementsAre("activate Paralysis -1 Member @0.0", "sys DontAct Member @0.2"));
}

TEST_F(NotifyTest, AChainLeadersOwnBonusIsAnnouncedAfterItsSkill)
{
    const auto target = MakeUnit("Target", enemy);
    auto hit = Add<BtlEventArgs_Skill>(Event::UnitPostDamage, attacker, target);
    hit->SetTag(Tag::ChnDmgUpSingle, true);
    perf->Source = attacker;
    // An empty child is enough to make this performance a chain with the attacker as its leader.
    perf->ChildPerfs.push_back(std::make_shared<BattlePerformance>());
    auto host = GameObject::Create("Host")->AddComponent<BattleUnit>();
    done = host->Start(BattleNotify::NotifyActiveTarget_Coroutine(context, perf));
    ASSERT_TRUE(StepUntil([this] { return !done; }));
    // The bonus is announced on the attacker, although the tag sits on a hit against the target,
    // and it comes 0.4 s after the chain's own notice.
    EXPECT_THAT(Shown(),
                testing::ElementsAre("sys JingiEffect Attacker @0.0", "activate ChnDmgUp -1 single Attacker @0.4"));
}

TEST_F(NotifyTest, ATemporaryBlessingIsUsedBeforeAPermanentOne)
{
    const auto blessed = MakeUnit("Blessed", client, 0);
    // Tokens are added in call order and differ in kind and duration; -1 is used for the permanent
    // one.
    auto give = [&](E kind, int duration) {
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(blessed.Get(), blessed.Get(), nullptr, kind, 1, EBtlSklTokenDuration::Turn, duration);
        blessed->Status().AddEffectToken(token);
        return token;
    };
    const auto permanent = give(E::Blessing_Psv, -1);
    // While it is alone the permanent blessing is the one chosen, so it is not ignored, merely
    // ranked lower.
    EXPECT_EQ(_getBlessingToken_Notiy(blessed.Get()), permanent);
    const auto temporary = give(E::Blessing, 2);
    // The temporary token was added later, so taking the first one found would still return the
    // permanent one.
    EXPECT_EQ(_getBlessingToken_Notiy(blessed.Get()), temporary);
    // A missing unit yields no token instead of a failure.
    EXPECT_EQ(_getBlessingToken_Notiy(nullptr), nullptr);
}

} // namespace
} // namespace VQX::Battle
