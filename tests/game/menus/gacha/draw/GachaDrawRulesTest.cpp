/*
 * Checks the drawing rules of the gacha cutscene without opening a screen: card ranks built by
 * hand go in, and the scene choices, card places, lights and sound numbers that come out are
 * compared with fixed expectations. Random choices are tested in two ways: weighted ones by
 * counting many seeded runs and allowing a tolerance, fixed ones by requiring the same answer in
 * every run. The generator is shared between tests, so a test that measures shares seeds it first.
 */
#include "game/menus/gacha/draw/GachaDrawRules.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace VQX::Menu::GachaDraw {
namespace {

using testing::ElementsAre;

constexpr CardRank UnitCard(int rarity)
{
    return {.kind = KindUnitCard, .rarity = rarity};
}

constexpr CardRank OtherCard(int rarity)
{
    return {.kind = KindOther, .rarity = rarity};
}

// The share of each camera move, in percent, over many seeded set-ups of one kind of card.
std::map<CameraMoveType, double> CameraMoveShares(CardRank rank, int count)
{
    // The fixed seed makes each run of the test count the same picks, so a share near its
    // tolerance cannot pass one time and fail the next.
    Random::SetSeed(20260115);
    // A move gets an entry only once it has been picked, so the map's size is the number of
    // different moves seen.
    std::map<CameraMoveType, double> shares;
    for (int run = 0; run < count; ++run)
        shares[ChooseField(rank).effCameraMove] += 100.0 / count;
    return shares;
}

TEST(GachaDrawRules, RareUnitCardsTakeTheirCameraMovesByTheirWeights)
{
    const std::map<CameraMoveType, double> shares = CameraMoveShares(UnitCard(4), 10'000);
    EXPECT_EQ(shares.size(), 4U) << "only the four moves of rarity 4";
    // At 10,000 runs a 40 percent share has a standard deviation of about 0.5 points, so 2 leaves
    // room for chance but not for a changed weight.
    EXPECT_NEAR(shares.at(CameraMoveType::Gold), 40, 2);
    EXPECT_NEAR(shares.at(CameraMoveType::GoldSU), 30, 2);
    EXPECT_NEAR(shares.at(CameraMoveType::BronzeGold), 15, 2);
    EXPECT_NEAR(shares.at(CameraMoveType::SilverGold), 15, 2);
}

TEST(GachaDrawRules, CommonCardsAlwaysTakeTheNoonCorridorAndTheBronzeWalk)
{
    Random::SetSeed(3);
    for (const CardRank rank : {UnitCard(1), UnitCard(2), OtherCard(1), OtherCard(2)}) {
        for (int run = 0; run < 50; ++run) {
            const Field field = ChooseField(rank);
            EXPECT_EQ(field.effCorridor, CorridorType::Noon);
            EXPECT_EQ(field.effCameraMove, CameraMoveType::Bronze);
            EXPECT_EQ(field.effDoorCol, DoorEffectColor::White);
            EXPECT_EQ(field.effProbabilityObj, ProbabilityObject::None);
        }
    }
}

TEST(GachaDrawRules, TheFloorIsRedForUnitCardsAndGreenForTheRest)
{
    EXPECT_EQ(ChooseField(UnitCard(3)).effFloorColor, FloorColor::Red);
    EXPECT_EQ(ChooseField(OtherCard(3)).effFloorColor, FloorColor::Green);
}

TEST(GachaDrawRules, TheRarestCardsBringPemmoAndMostlyTheRainbowDoor)
{
    Random::SetSeed(11);
    constexpr int Runs = 4000;
    for (const auto& [rank, rainbowShare] : {std::pair{UnitCard(5), 85.0}, std::pair{OtherCard(5), 70.0}}) {
        int rainbow = 0;
        for (int run = 0; run < Runs; ++run) {
            const Field field = ChooseField(rank);
            EXPECT_EQ(field.effCorridor, CorridorType::Night);
            EXPECT_EQ(field.effProbabilityObj, ProbabilityObject::Pemmo);
            rainbow += field.effDoorCol == DoorEffectColor::Rainbow;
        }
        EXPECT_NEAR(100.0 * rainbow / Runs, rainbowShare, 2.5);
    }
}

TEST(GachaDrawRules, AWeightedPickFollowsTheRunningTotal)
{
    EXPECT_EQ(GetRandomIndex({}), -1);
    const std::array none{0, 0, 0};
    EXPECT_EQ(GetRandomIndex(none), -1);
    const std::array onlyThird{0, 0, 5, 0};
    // The totals run 0, 0, 5, 5: only index 2 raises them, so it is the answer for whatever number
    // is drawn, and no seed is needed.
    EXPECT_EQ(GetRandomIndex(onlyThird), 2);
}

TEST(GachaDrawRules, TheResultScreenStandsUpToTenCardsInOneOrTwoRows)
{
    EXPECT_THAT(*CardPositions(1), ElementsAre(Vector2(0, 0)));
    EXPECT_THAT(*CardPositions(3), ElementsAre(Vector2(-200, 0), Vector2(0, 0), Vector2(200, 0)));
    // Three cards above, four below, 200 apart and each row centred on 0, so the row of four
    // starts at -300.
    EXPECT_THAT(*CardPositions(7),
                ElementsAre(Vector2(-200, 155), Vector2(0, 155), Vector2(200, 155), Vector2(-300, -115),
                            Vector2(-100, -115), Vector2(100, -115), Vector2(300, -115)));
    const std::vector<Vector2> ten = *CardPositions(10);
    // Stops the test here on a wrong size, since the indexing below has no bounds check.
    ASSERT_EQ(ten.size(), 10U);
    EXPECT_EQ(ten[0], Vector2(-400, 155));
    EXPECT_EQ(ten[9], Vector2(400, -115));
    EXPECT_FALSE(CardPositions(11)) << "eleven keep the scene's places";
}

TEST(GachaDrawRules, TheLightAndTheDoorsFlashFollowTheRarity)
{
    // The sound numbers do not rise with rarity: 4 has 16 to itself, while 5 shares 14 with 1 and
    // 2.
    const std::pair<int, std::pair<CardGetLightEffect, int>> cases[] = {
        {1, {CardGetLightEffect::White, 14}},   {2, {CardGetLightEffect::White, 14}},
        {3, {CardGetLightEffect::Gold, 13}},    {4, {CardGetLightEffect::Rainbow, 16}},
        {5, {CardGetLightEffect::Rainbow, 14}},
    };
    for (const auto& [rarity, expected] : cases) {
        EXPECT_EQ(LightEffectOf(rarity), expected.first) << rarity;
        EXPECT_EQ(DoorFlashSoundID(rarity), expected.second) << rarity;
    }
    EXPECT_EQ(CueName(7), "SE_OUI_GACHA_0007");
}

} // namespace
} // namespace VQX::Menu::GachaDraw
