/*
 * Feeds GaugeLevelUps the fill ratios of successive frames and compares its count of level-ups
 * with the expected one, for runs that cross none, one or two thresholds or meet the highest
 * level.
 */
#include "game/menus/swords/GaugeLevelUps.h"

#include <gtest/gtest.h>

#include <vector>

namespace VQX::Menu {
namespace {

struct GaugeRun {
    const char* what;
    int level;
    int maxLevel;
    float start;
    std::vector<float> frames;
    int levelUps;
};

int LevelUpsOf(const GaugeRun& run)
{
    GaugeLevelUps levelUps(run.level, run.maxLevel, run.start);
    for (const float ratio : run.frames)
        levelUps.Passes(ratio);
    return levelUps.Count();
}

TEST(GaugeLevelUpsTest, EachThresholdPassedIsOneLevelUpUpToTheHighestLevel)
{
    // A rarity-4 sword from 5,270 to 6,070 experience: level 5 (4,000) to 6 (6,000), then on towards 8,400.
    const std::vector<float> fiveToSix{0.74f, 0.87f, 0.99f, 0.01f, 0.02f, 0.03f};
    // The start 0.635 is (5,270 - 4,000) / 2,000, and the last 0.03 is about 70 / 2,400. A fall
    // such as 0.99 to 0.01 marks a passed threshold; at the last one the ratio stays at 1 and must
    // still count just once.
    const GaugeRun runs[] = {
        {"one threshold, then rising again in the next level", 5, 10, 0.635f, fiveToSix, 1},
        {"two thresholds", 4, 10, 0.5f, {0.9f, 0.2f, 0.6f, 0.95f, 0.1f, 0.3f}, 2},
        {"no threshold", 3, 6, 0.1f, {0.2f, 0.5f, 0.8f}, 0},
        {"past the last threshold the gauge stays full", 9, 10, 0.9f, {0.95f, 1.f, 1.f, 1.f}, 1},
        {"none at the highest level", 6, 6, 0.635f, fiveToSix, 0},
    };
    for (const GaugeRun& run : runs)
        EXPECT_EQ(LevelUpsOf(run), run.levelUps) << run.what;
}

} // namespace
} // namespace VQX::Menu
