/*
 * Checks how a unit's status keeps its effect tokens: what replaces or blocks what, what runs out,
 * what death and removal effects take off, and how parameter reads are clamped and cached. Tests
 * add tokens through the status and compare the types that remain, in list order. The unit starts
 * in no battle; FightTogether puts it into one, whose skill parameters then decide which effects
 * count as buffs or ailments.
 */
#include "game/battle/skills/BattleSkillParam.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/units/BattleVoices.h"
#include "tests/game/battle/skills/SkillRulesTest.h"

namespace VQX::Battle {
namespace {

using Duration = EBtlSklTokenDuration;
using Testing::E;
using Testing::P;

class StatusTest : public Testing::SkillRulesTest {
protected:
    // The unit is passed for both unit arguments, so a token here needs no second unit. The kind
    // decides which ProgressToken timing counts its duration down.
    std::shared_ptr<BtlEffectToken> Token(E type, Duration kind, int duration)
    {
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(unit.Get(), unit.Get(), nullptr, type, 1, kind, duration);
        return token;
    }

    // Keeps the order of the list, so a comparison with ElementsAre checks the order as well as
    // the contents.
    std::vector<E> Types(const BattleUnitStatus::TokenList& tokens)
    {
        std::vector<E> types;
        for (const auto& token : tokens)
            types.push_back(token->EffectType());
        return types;
    }

    // The unit must be declared before the status: members are initialised in order of
    // declaration, and the reference below is taken from the unit.
    Ref<BattleUnit> unit = MakeUnit(client, GameDefine::EAttributeType::Zan, {{P::Men, 100}, {P::Off, 200}});
    BattleUnitStatus& status = unit->Status();
};

TEST_F(StatusTest, ANewerTokenReplacesTheOlderAndMovesToTheEnd)
{
    const auto first = Token(E::OffUp, Duration::Turn, 3);
    ASSERT_TRUE(status.AddEffectToken(first));
    ASSERT_TRUE(status.AddEffectToken(Token(E::Poison, Duration::Turn, 3)));
    // The newer token wins although it lasts 2 turns against the older one's 3.
    ASSERT_TRUE(status.AddEffectToken(Token(E::OffUp, Duration::Turn, 2)));
    EXPECT_THAT(Types(status.EffectTokens()), testing::ElementsAre(E::Poison, E::OffUp));
    // The replaced token is not dropped at once but handed on in the list of removed tokens.
    ASSERT_EQ(status.RemoveTokens().size(), 1u);
    EXPECT_EQ(status.RemoveTokens()[0], first);
    // Tokens are looked up by identity here: an OffUp is still active, but not this one.
    EXPECT_FALSE(status.ExistsToken(first.get()));
    EXPECT_FALSE(status.AddEffectToken(nullptr));
}

TEST_F(StatusTest, ATokenThatCannotBeRemovedBlocksItsType)
{
    const auto fixed = Token(E::OffUp, Duration::Turn, BtlEffectToken::DurationNotRemovable);
    ASSERT_TRUE(status.AddEffectToken(fixed));
    // Here the newcomer is refused, where an ordinary older token would have given way to it.
    EXPECT_FALSE(status.AddEffectToken(Token(E::OffUp, Duration::Turn, 3)));
    EXPECT_EQ(status.GetTokenFromType(E::OffUp), fixed);
    EXPECT_FALSE(status.RemoveEffectToken(E::OffUp, false));
    // The second argument forces the removal; without it the fixed token stays.
    EXPECT_TRUE(status.RemoveEffectToken(E::OffUp, true));
}

TEST_F(StatusTest, TokensOfTheTimingRunOutAndOthersStay)
{
    status.AddEffectToken(Token(E::OffUp, Duration::Turn, 1));
    status.AddEffectToken(Token(E::DefUp, Duration::Turn, 2));
    status.AddEffectToken(Token(E::PhyUp, Duration::Turn, 1));
    status.AddEffectToken(Token(E::Guts, Duration::GutsExec, 1));
    status.AddEffectToken(Token(E::Counter, Duration::Turn, -1));
    // One turn takes OffUp and PhyUp from 1 to 0 and off the list, though DefUp stands between
    // them. DefUp goes from 2 to 1, Guts counts by another timing, and Counter with -1 does not
    // run out.
    EXPECT_TRUE(status.ProgressToken(1, Duration::Turn));
    EXPECT_THAT(Types(status.EffectTokens()), testing::ElementsAre(E::DefUp, E::Guts, E::Counter));
    EXPECT_EQ(status.GetTokenFromType(E::DefUp)->Duration(), 1);
    // No token here counts by this timing, so the call reports false.
    EXPECT_FALSE(status.ProgressToken(1, Duration::RecvDmg));
}

TEST_F(StatusTest, DeathKeepsTheBlessingsAndWhatCannotBeRemoved)
{
    status.AddEffectToken(Token(E::Blessing, Duration::Turn, 3));
    status.AddEffectToken(Token(E::Poison, Duration::Turn, 3));
    status.AddEffectToken(Token(E::OffUp, Duration::Turn, BtlEffectToken::DurationNotRemovable));
    status.RemoveEffectTokenByDead();
    // Blessing stays for its type, OffUp for its duration; Poison has neither reason and goes.
    EXPECT_THAT(Types(status.EffectTokens()), testing::ElementsAre(E::Blessing, E::OffUp));
    EXPECT_TRUE(unit->IsBlessing());
}

TEST_F(StatusTest, RemovalEffectsTakeOffTheirTypesAndCountThem)
{
    status.AddEffectToken(Token(E::Counter, Duration::Turn, 3));
    status.AddEffectToken(Token(E::Counter2, Duration::Turn, 3));
    status.AddEffectToken(Token(E::Poison, Duration::Turn, 3));
    // One removal effect can cover several types: RmCounter takes off both Counter and Counter2,
    // hence 2.
    EXPECT_EQ(status.RemoveEffectTokenBySkillEffect(E::RmCounter, unit.Get()), 2);
    EXPECT_EQ(status.RemoveEffectTokenBySkillEffect(E::RmBleed, unit.Get()), 0);
    // A retired removal type removes nothing.
    EXPECT_EQ(status.RemoveEffectTokenBySkillEffect(static_cast<E>(112), unit.Get()), 0);
    EXPECT_THAT(Types(status.EffectTokens()), testing::ElementsAre(E::Poison));
}

// The battle that a unit fights in classes the effects by the skill parameters it was handed: a group's removal takes
// off those of its class but what cannot be removed, passives wake on the class, and the unit's voice follows it. In
// no battle, or in one handed none, no effect is of a class.
TEST_F(StatusTest, TheUnitsBattleClassesItsEffectsByTheSkillParametersItWasHanded)
{
    using BattleDefine::EVoiceType;
    status.AddEffectToken(Token(E::Poison, Duration::Turn, 3));
    status.AddEffectToken(Token(E::Bleed, Duration::Turn, 3));
    status.AddEffectToken(Token(E::OffUp, Duration::Turn, 3));
    // Asks the same five questions anew at each call, so the answers can be compared as the battle
    // around the unit changes. The tokens stay the same throughout these calls.
    const auto classedInBattle = [this] {
        return std::tuple(status.IsAnyStAli(), status.IsAnyBuff(), unit->IsBad(),
                          BattleDefine::CheckExecCond(unit->Battle(), EBtlNxExecCondition::AnyBuff, E::OffUp),
                          BattleDefine::GetVoiceTypeFromEffect_BD(unit->Battle(), E::OffUp));
    };
    // StatusDown is the voice for an effect that is not classed as a buff, so it is expected even
    // for OffUp here.
    const auto unclassed = std::tuple(false, false, false, false, EVoiceType::StatusDown);
    EXPECT_EQ(classedInBattle(), unclassed) << "in no battle";
    FightTogether();
    EXPECT_EQ(classedInBattle(), unclassed) << "in a battle handed no skill parameters";
    // Poison and Bleed are both active, but without a list of ailments there is nothing to match
    // them against.
    EXPECT_EQ(status.RemoveEffectTokenBySkillEffect(E::RmAllStAli, unit.Get()), 0);

    const auto classes = MakeAsset<BattleSkillParam>();
    classes->stAliList = {E::Poison, E::Bleed};
    classes->buffList = {E::OffUp};
    // Bleed is in two lists: it counts as an ailment but is kept, so removing all ailments takes
    // off Poison alone and returns 1.
    classes->notRemoveList = {E::Bleed};
    battle->SetSkillParam(classes);
    EXPECT_EQ(classedInBattle(), std::tuple(true, true, true, true, EVoiceType::Positive_Buff));
    // The debuff list was left empty, and neither ailments nor buffs count as debuffs.
    EXPECT_FALSE(status.IsAnyDebuff());
    EXPECT_EQ(status.RemoveEffectTokenBySkillEffect(E::RmAllStAli, unit.Get()), 1);
    EXPECT_THAT(Types(status.EffectTokens()), testing::ElementsAre(E::Bleed, E::OffUp));
}

TEST_F(StatusTest, ReadsAreClampedToTheirRanges)
{
    // Each row sets a base value and gives what must be read back. Limits differ by parameter: Def
    // stops at 0, Life at 1, GiveAtkDmg at -65535. A resistance below zero reads -1, so it stays
    // distinct from a resistance of 0.
    const struct {
        P name;
        int base;
        int read;
    } cases[] = {
        {P::Off, 70000, 65535},          {P::Def, -5, 0},        {P::Life, 0, 1},
        {P::GiveAtkDmg, -70000, -65535}, {P::ResBleed, -30, -1}, {P::ResPoison, 0, 0},
        {P::ResFreeze, 80000, 65535},
    };
    for (const auto& [name, base, read] : cases) {
        unit->Param().values.SetValue(name, base);
        // Reads can be answered from a cached result, and writing the base value does not renew
        // it, so the flags are cleared before each read.
        unit->Status().ClearFlagAll();
        // The three resistances are read through their own getters, the other parameters through
        // ParamRead.
        const int value = name == P::ResBleed    ? unit->ResBleed()
                          : name == P::ResPoison ? unit->ResPoison()
                          : name == P::ResFreeze ? unit->ResFreeze()
                                                 : unit->ParamRead(name);
        EXPECT_EQ(value, read) << static_cast<int>(name);
    }
}

TEST_F(StatusTest, AMenTokenScalesFromTheBaseMenAndTheResultIsCached)
{
    LoadForces({{"SEF_276_0", {50}}});
    status.AddEffectToken(Token(E::MenPerUp, Duration::Turn, 3));
    // The loaded force of 50 is a percentage of the base: 100 + 50 = 150.
    EXPECT_EQ(unit->Men(), 150);
    unit->Param().values.SetValue(P::Men, 300);
    // Still the cached value: writing the parameter directly does not make the status compute
    // again.
    EXPECT_EQ(unit->Men(), 150);
    // Setting the slot drops the cached result, so the next read starts from the new base: 300 +
    // 150 = 450.
    status.SetSlot(1);
    EXPECT_EQ(unit->Men(), 450);
}

} // namespace
} // namespace VQX::Battle
