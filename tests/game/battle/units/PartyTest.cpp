/*
 * Sets a client party on team 0 against an enemy party on team 1 and checks the rules a party
 * keeps: moving and shuffling support cards, paying for them, averaging agility, choosing targets
 * by line and counting the living. Card and Unit build the pieces and link them with their party
 * in both directions. The random generator behind BattleUtil is shared state, so the fixture seeds
 * it before each test, and DrawsSinceSeed tells how far it has moved since.
 */
#include "engine/scene/GameObject.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/util/Random_MT.h"
#include "tests/support/EngineTest.h"

#include <initializer_list>

namespace VQX::Battle {
namespace {

using Belong = BattleParty::EBelong;
using GameDefine::ELine;

class PartyTest : public Testing::EngineTest {
protected:
    // DrawsSinceSeed replays from this value, so a test that seeds again must use it too, or the
    // count comes out wrong.
    static constexpr int Seed = 11;

    PartyTest()
    {
        // The team matters to the rules below: costs, unit gauges and average agility come out
        // differently for team 0 and team 1.
        client->SetTeam(0);
        enemy->SetTeam(1);
        BattleUtil::InitRandomSeed(Seed);
    }

    Ref<BattleSupport> Card(const std::shared_ptr<BattleParty>& party)
    {
        const auto card = GameObject::Create("Card")->AddComponent<BattleSupport>();
        card->SetParty(party);
        party->AddSupport(card);
        return card;
    }

    // The unit starts alive at its full 100 HP. Tests that don't care about agility leave it at 0.
    Ref<BattleUnit> Unit(const std::shared_ptr<BattleParty>& party, int slot, ELine line, int agi = 0)
    {
        const auto unit = GameObject::Create("Unit")->AddComponent<BattleUnit>();
        unit->SetParty(party);
        unit->Param().values.SetValue(EBtlParamName::Life, 100);
        unit->Param().values.SetValue(EBtlParamName::Agi, agi);
        unit->Status().SetNowHp(100);
        unit->SetSlot(slot);
        unit->SetLine(line);
        party->AddUnit(unit);
        return unit;
    }

    // Takes one more number and looks for it in a fresh generator with the same seed. After four
    // draws it equals the fifth replayed number, found at draws == 4. The wide range makes a
    // chance match unlikely. The probe is itself a draw, so a second call without a new seed would
    // count one more. -1 means no match within 32 numbers.
    static int DrawsSinceSeed()
    {
        const int next = BattleUtil::GetRandomInt(0, 1 << 30);
        Random_MT replay(Seed);
        for (int draws = 0; draws < 32; ++draws) {
            if (replay.GetInt(0, 1 << 30) == next)
                return draws;
        }
        return -1;
    }

    std::shared_ptr<BattleParty> client = std::make_shared<BattleParty>();
    std::shared_ptr<BattleParty> enemy = std::make_shared<BattleParty>();
};

TEST_F(PartyTest, ReturningTheHandDrawsFromTheDeckAndThenTheRefilledDiscardPile)
{
    const auto source = Card(client);
    const auto other = Card(client);
    ASSERT_TRUE(client->MoveSupportBelong(source, Belong::Hand));
    ASSERT_TRUE(client->MoveSupportBelong(other, Belong::Hand));

    // There are no cards but these two, so what is drawn back into the hand must come from them.
    // The source went in first and ends up second.
    client->ShuffleReturnSupport(source.Get());
    EXPECT_EQ(client->GetSupportNum(Belong::Hand), 2);
    EXPECT_EQ(client->GetSupport(Belong::Hand, 0), other);
    EXPECT_EQ(client->GetSupport(Belong::Hand, 1), source);
    EXPECT_EQ(client->GetSupportNum(Belong::Deck) + client->GetSupportNum(Belong::Discard), 0);
}

TEST_F(PartyTest, ReturningTheHandIgnoresAnotherPartysCard)
{
    const auto mine = Card(client);
    client->MoveSupportBelong(mine, Belong::Hand);
    client->ShuffleReturnSupport(Card(enemy).Get());
    EXPECT_EQ(client->GetSupportBelong(mine.Get()), Belong::Hand);
}

TEST_F(PartyTest, MovesRefuseNullCardsAFullHandAndCardsOutsideEveryPile)
{
    std::vector<Ref<BattleSupport>> cards;
    for (int i = 0; i < 4; ++i)
        cards.push_back(Card(client));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(client->MoveSupportBelong(cards[i], Belong::Hand));
    // Three cards fill the hand, so the fourth is refused.
    EXPECT_FALSE(client->MoveSupportBelong(cards[3], Belong::Hand));
    EXPECT_FALSE(client->MoveSupportBelong(nullptr, Belong::Deck));
    // A card held by the enemy lies in none of the client's piles.
    EXPECT_FALSE(client->MoveSupportBelong(Card(enemy), Belong::Deck));
    // A pile that does not exist would take the card out and put it nowhere.
    EXPECT_FALSE(client->MoveSupportBelong(cards[0], Belong::Count));
    EXPECT_EQ(client->GetSupportBelong(cards[0].Get()), Belong::Hand);
}

TEST_F(PartyTest, AShuffleOfNCardsTakesNMinusOneDraws)
{
    for (const int count : {1, 2, 5}) {
        BattleParty party;
        for (int i = 0; i < count; ++i)
            party.AddSupport(GameObject::Create("Card")->AddComponent<BattleSupport>());
        // Seeding in each round restarts the count, which the previous round's shuffle and probe
        // have moved.
        BattleUtil::InitRandomSeed(Seed);
        party.SupplySupoprDeck(true);
        EXPECT_EQ(party.GetSupportNum(Belong::Deck), count);
        // One card needs no draw, two need one and five need four.
        EXPECT_EQ(DrawsSinceSeed(), count - 1) << count;
    }
}

TEST_F(PartyTest, CostReductionLastsOneTurn)
{
    // The reduction waits for the next turn: a cost of 3 stays 3 until the first progress. Then 3
    // - 5 stops at 0 and 8 - 5 gives 3, and the second progress ends it.
    client->SetCostDownNxt(5);
    EXPECT_EQ(client->GetSupReducedCost(3), 3);
    client->ProgressSupReduceCost();
    EXPECT_EQ(client->GetSupReducedCost(3), 0);
    EXPECT_EQ(client->GetSupReducedCost(8), 3);
    client->ProgressSupReduceCost();
    EXPECT_FALSE(client->IsSupCostChange());
}

TEST_F(PartyTest, TheEnemyMayPlayACardItCannotPayFor)
{
    client->SetSupportGauge(2);
    enemy->SetSupportGauge(2);
    EXPECT_FALSE(Card(client)->ConsumeGauge(5, true));
    // The enemy's gauge stays at 2: the card is played, but nothing is taken.
    EXPECT_TRUE(Card(enemy)->ConsumeGauge(5, true));
    EXPECT_EQ(enemy->SupportGauge(), 2);
    // A gauge that exactly covers the cost is enough: 2 - 2 leaves 0.
    EXPECT_TRUE(Card(client)->ConsumeGauge(2, true));
    EXPECT_EQ(client->SupportGauge(), 0);
    client->SetSupportGauge(500);
    EXPECT_EQ(client->SupportGauge(), BtlConst::SupGaugeMax());
}

TEST_F(PartyTest, AverageAgilityLeavesOutThePlayersFastestAndSlowest)
{
    for (const int agi : {10, 50, 20})
        Unit(client, 0, ELine::Front, agi);
    // Without 10 and 50 only 20 is left; a plain mean would be 26. All three share slot 0, which
    // the average does not mind.
    EXPECT_EQ(client->GetAverageAgi(), 20);
    Unit(enemy, 0, ELine::Front, 10);
    Unit(enemy, 1, ELine::Front, 50);
    Unit(enemy, 2, ELine::Front, 21);
    // The enemy's mean keeps everyone: (10 + 50 + 21) / 3 = 27.
    EXPECT_EQ(enemy->GetAverageAgi(), 27);
    enemy->AddParam_Agi(5);
    // The party's bonus is added to the finished average: 27 + 5 = 32.
    EXPECT_EQ(enemy->GetAverageAgi(), 32);
    EXPECT_EQ(BattleParty().GetAverageAgi(), 0);
}

TEST_F(PartyTest, SlotsLinesAndWhoCanBeAttacked)
{
    const auto front = Unit(enemy, 0, ELine::Front);
    const auto back = Unit(enemy, 1, ELine::Back);
    const auto archer = Unit(client, 0, ELine::Back);
    // An invalid line matches a unit on whichever line it stands; a real line must be the unit's
    // own.
    EXPECT_EQ(enemy->GetUnitFromSlot(1, ELine::Invalid), back);
    EXPECT_FALSE(enemy->GetUnitFromSlot(1, ELine::Front));

    EXPECT_TRUE(archer->IsAttackableTarget(front.Get()));
    EXPECT_FALSE(archer->IsAttackableTarget(back.Get()));
    // With the front unit down, the back line opens, and the fallen unit is no target itself.
    front->SetNowHp(0);
    EXPECT_TRUE(archer->IsAttackableTarget(back.Get()));
    EXPECT_FALSE(archer->IsAttackableTarget(front.Get()));
    EXPECT_FALSE(archer->IsAttackableTarget(archer.Get()));

    // A front-line unit on the bench blocks nobody either.
    front->SetNowHp(100);
    // Its HP is back at 100, so the bench slot alone must account for the two results below.
    front->SetSlot(static_cast<int>(GameDefine::ESlot::SlotBench));
    EXPECT_TRUE(archer->IsAttackableTarget(back.Get()));
    EXPECT_FALSE(archer->IsAttackableTarget(front.Get()));
}

TEST_F(PartyTest, OnlyThePlayersUnitsHaveAGauge)
{
    const auto foe = Unit(enemy, 0, ELine::Front);
    foe->AddOhgGauge(5);
    EXPECT_EQ(foe->Status().NowGauge(), 0);
    // Nothing was added to the foe's gauge, yet paying 5 succeeds: the cost does not hold an enemy
    // unit back.
    EXPECT_TRUE(foe->ConsumeGauge(5, true));
}

TEST_F(PartyTest, AllDeadAndTheCountsOfTheLiving)
{
    // A party without units counts as all dead.
    EXPECT_TRUE(enemy->IsAllDead());
    const auto one = Unit(enemy, 0, ELine::Front);
    Unit(enemy, 1, ELine::Back)->SetNowHp(0);
    EXPECT_FALSE(enemy->IsAllDead());
    EXPECT_EQ(enemy->GetAliveUnitNum(), 1);
    EXPECT_TRUE(enemy->ExistLine(ELine::Front));
    // A line exists only through its living units, and the one at the back has 0 HP.
    EXPECT_FALSE(enemy->ExistLine(ELine::Back));
    one->SetNowHp(-5);
    EXPECT_EQ(one->NowHp(), 0);
    EXPECT_TRUE(enemy->IsAllDead());
}

} // namespace
} // namespace VQX::Battle
